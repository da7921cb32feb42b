#pragma once

#include <QList>
#include <QString>
#include <optional>

class QTextDocument;
class WdLabel;

// The content boxes of the barcode and 2D-code panels with data-column
// tags: a bound element's text format shown with one tag per placeholder
// (the shared data-field tags, drawn in the code style), and the way back
// from an edited box to content, format and bound columns.
namespace CodeContentTags {

// One tag of a box: its column (from 1) and the value it shows.
struct Tag {
    int column = 0;
    QString value;
    friend bool operator==(const Tag &, const Tag &) = default;
};

// Puts a bound element's format into the box, each placeholder a tag with
// the value of its column on the label's current record. False, with the
// box untouched, when the label has no data table or fewer records than the
// record it shows (the caller then shows the element's plain content).
bool showFormat(QTextDocument &box, const QString &format, const WdLabel &label);

// The tags of the box in text order.
QList<Tag> tagsOf(const QTextDocument &box);

// What an edited box stands for: the content (each tag replaced by its
// value), the format (each tag replaced by its placeholder) and the columns
// present, each once, in text order. The n-th tag character takes the n-th tag.
struct Derived {
    QString content;
    QString format;
    QList<int> columns;
};
Derived derive(const QString &plainText, const QList<Tag> &tags);

// The bound columns that still have a tag in the text, in the element's
// order, when tags were deleted; none when every bound column is present.
std::optional<QString> remainingColumns(const QString &selectedDataIndexs, const QList<int> &present);

} // namespace CodeContentTags
