#pragma once

#include "elements/AttributedText.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextFormat>
#include <functional>
#include <memory>
#include <optional>

class QTextDocument;
class SizeModel;

// Data placeholders shown as tags while a text is edited: one tag character
// (U+FFFC) per placeholder, carrying the column's style record and a small
// picture of the column's value on the current record. Used by the in-place
// text editor and by the content fields of the code panels.
namespace DataFieldTags {

// Object type of a tag character in a QTextDocument, and the properties of
// its format: the column record (std::shared_ptr<SizeModel>) and the picture
// (QImage whose device-independent size is the tag's size in the text).
constexpr int kObjectType = QTextFormat::UserObject + 7;
constexpr int kModelProperty = QTextFormat::UserProperty + 0x56;
constexpr int kImageProperty = QTextFormat::UserProperty + 0x57;

// The text a tag shows: text tags keep 3 characters of a value of 4 or more
// ("..." after them) and pad one of 3 or fewer with three spaces; code tags
// keep 2 of 3 or more and pad one of at most 1.
QString shortenedText(const QString &value, bool isTextType);
// Size of the tag's text: (size − 7) × scale for text tags, (size − 2) ×
// scale for code tags; never below 1.
double tagFontSize(double fontSize, double scale, bool isTextType);

// Tag pictures, drawn at `scale` and sized (device-independently) like the
// text they stand for. A text tag needs a value; a code tag without a font
// uses the interface font at 12.
QImage textTagImage(const QString &value, const QFont &font, double scale, bool bold, bool underline, bool italic);
QImage codeTagImage(const QString &value, const std::optional<QFont> &font, double scale);

// What the replacement needs to know of the bound data.
struct Columns {
    // The value of a column (from 1) on the record being shown.
    std::function<QString(int column)> value;
    // One style record per column, in column order.
    QList<std::shared_ptr<SizeModel>> records;
    // Copies the editor's style at a range into a record (the editor installs it).
    std::function<void(TextRange range, SizeModel &record)> styleFromEditor;
};
// The edited label's data on its current record: the bound element's column
// records, or one made per column of the data table.
Columns editedLabelColumns();

// Replaces every placeholder of the text (first one first) by a tag
// character whose format carries the column record, its picture and, as its
// title, the column's value. A placeholder without a record (column 0 or
// beyond the records) gets a tag with a record of its own, so nothing fails.
// Answers the number replaced.
int imageStringWithString(AttributedText &text, double scale, bool isTextType, const Columns &columns,
                          std::optional<QTextCharFormat> tagAttributes = std::nullopt);

// The column record a format carries, if it is a tag's.
std::shared_ptr<SizeModel> modelOf(const QTextFormat &format);

// Lets a document draw tag characters (once per document).
void registerWith(QTextDocument *document);

} // namespace DataFieldTags

Q_DECLARE_METATYPE(std::shared_ptr<SizeModel>)
