#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

// Small pieces the text panel's rows share.
namespace RowParts {
// How a caption fits its room: on one line at `largest` (or, with
// `shrinkOneLine`, at the largest size down to `smallest` that holds it), else
// on lines broken between words at the largest size the room's height holds,
// else cut with an ellipsis at `smallest` (then `shown` is not the text).
struct FittedText {
    double pointSize = 0;
    bool wrap = false;
    QString shown;
};
FittedText fitText(const QString &text, QFont font, const QSize &room, double largest, double smallest,
                   bool shrinkOneLine);

// A white system-font label sized to its text.
QLabel *whiteText(const QString &text, double pointSize, QWidget *parent);
// A white caption placed inside `room`, aligned to the room's right edge:
// in `pointSize` when it fits, else smaller (down to 7 points), else on two
// lines (broken between words) at the largest size that holds them, else cut
// with an ellipsis and whole in its tip; it never reaches past the room onto
// the controls beside it.
QLabel *fittedText(const QString &text, double pointSize, const QRect &room, QWidget *parent);
// The fold arrow: down when open, right when folded.
QPixmap arrowPixmap(bool open);
// An invisible button over a header or swatch that still shows keyboard focus.
QPushButton *invisibleButton(QWidget *parent, const QString &accessibleName);
// The row header: arrow at (12, 12), white 12-point title, the fold button
// (210 × `buttonHeight`) over both. Returns the button; the arrow in `arrow`.
QPushButton *header(QWidget *row, const QString &title, int buttonHeight, QLabel **arrow, bool open);
} // namespace RowParts
