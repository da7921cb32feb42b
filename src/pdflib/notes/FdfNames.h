#pragma once

#include <QByteArray>
#include <QString>

// The names FDF and PDF give to note values, both ways, and the one way
// keys and names are written. A name not in a table reads as that table's
// first fallback; a number outside it writes as its default name.
namespace Fdf {

// "/" and the name, unchanged (no "#" escaping).
void appendFDFName(QString &out, QLatin1String name);

// Border style: 0 "S" (solid), 1 "D" (dashed), 2 "B" (beveled), 3 "I"
// (inset), 4 "U" (underline); other numbers "S", other names 0.
QLatin1String borderStyleName(int style);
int borderStyleFromName(QByteArrayView name);

// Line ending: 0 "None", 1 "Square", 2 "Circle", 3 "Diamond", 4
// "OpenArrow", 5 "ClosedArrow"; other numbers "None", other names 0.
QLatin1String lineEndingName(int style);
int lineEndingFromName(QByteArrayView name);

// Text-note icon: 0 "Comment", 1 "Key", 2 and 3 "Note", 4 "NewParagraph",
// 5 "Paragraph", 6 "Insert"; other numbers "Note", other names 2.
QLatin1String iconName(int icon);
int iconFromName(QByteArrayView name);

// Free-text quadding to our alignment and back (left 0, right 1, centred
// 2 against PDF's left 0, centred 1, right 2): swaps 1 and 2, anything
// else is 0.
int convertQuadding(int value);

} // namespace Fdf
