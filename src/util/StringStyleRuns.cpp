/*
 * Reads and rewrites style-run strings. These are records separated by ";", each starting with
 * "location,length," and followed by fields: flags for bold, underline and italic at positions 2
 * to 4, or a font tail. Queries use stringStyleRunsCovers to find the records covering
 * range.location (the range's length is not used), then read a flag field or the text after the
 * prefix. The change functions rebuild every record to a fixed field count through rewrite.
 */
#include "util/StringExt.h"

namespace {

// Visits the non-empty records of a run string in order; stops when `visit`
// returns false.
template <class Visit>
void stringStyleRunsForEachRecord(const QString &runs, Visit visit)
{
    for (QStringView record : QStringView(runs).split(u';', Qt::SkipEmptyParts)) {
        if (!visit(record))
            return;
    }
}

// The record covers `position` (with isExcel, only one-character records count).
bool stringStyleRunsCovers(QStringView record, qsizetype position, bool isExcel)
{
    const qsizetype location = String::LocationFromTextFormat(record);
    const qsizetype length = String::LengthFromTextFormat(record);
    if (isExcel && length != 1)
        return false;
    // The check is half-open: "3,2,..." covers positions 3 and 4 but not 5, and a zero length
    // covers nothing.
    return location <= position && position < location + length;
}

// Everything after the canonical "location,length," prefix.
QStringView tail(QStringView record)
{
    const QString prefix = QString::number(String::LocationFromTextFormat(record)) + u','
                           + QString::number(String::LengthFromTextFormat(record)) + u',';
    // Skips as many units as the canonical prefix has, so "0,5,F" gives "F". The min keeps a short
    // record like "3" (prefix "3,0,") from overrunning and gives the empty text.
    return record.mid(std::min(prefix.size(), record.size()));
}

bool flagAt(const QString &runs, TextRange range, int field)
{
    bool found = false;
    stringStyleRunsForEachRecord(runs, [&](QStringView record) {
        if (!stringStyleRunsCovers(record, range.location, false))
            return true;
        const auto fields = record.split(u',');
        // Any covering record with a nonzero flag wins, not just the first: in
        // "0,5,0,0,0;0,9,1,0,0", position 2 is bold. A record too short to hold the field counts
        // as unset.
        if (fields.size() > field && String::intValue(fields[field]) != 0) {
            found = true;
            return false;
        }
        return true;
    });
    return found;
}

// Rebuilds every record from its first `count` fields, with field `replaced`
// set to `value`. Missing fields of a short record are written as "0".
QString rewrite(const QString &runs, qsizetype count, qsizetype replaced, const QString &value)
{
    QStringList out;
    stringStyleRunsForEachRecord(runs, [&](QStringView record) {
        const auto fields = record.split(u',');
        QStringList rebuilt;
        rebuilt.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            if (i == replaced)
                rebuilt.append(value);
            else if (i < fields.size())
                rebuilt.append(fields[i].toString());
            else
                rebuilt.append(QStringLiteral("0"));
        }
        out.append(rebuilt.join(u','));
        return true;
    });
    return out.join(u';');
}

} // namespace

namespace String {

int LocationFromTextFormat(QStringView record)
{
    const qsizetype comma = record.indexOf(u',');
    // Without a comma, the whole record is the location.
    return String::intValue(comma < 0 ? record : record.left(comma));
}

int LengthFromTextFormat(QStringView record)
{
    const auto fields = record.split(u',');
    // A record with fewer than two fields has length 0 and so covers no position.
    return fields.size() < 2 ? 0 : String::intValue(fields[1]);
}

bool isBoldBy(const QString &runs, TextRange range)
{
    return flagAt(runs, range, 2);
}

bool isUnderlineBy(const QString &runs, TextRange range)
{
    return flagAt(runs, range, 3);
}

bool isItalicizeBy(const QString &runs, TextRange range)
{
    return flagAt(runs, range, 4);
}

std::optional<QStringList> getRngaeFontHeightBy(const QString &runs, TextRange range, bool isExcel)
{
    std::optional<QStringList> result;
    stringStyleRunsForEachRecord(runs, [&](QStringView record) {
        if (!stringStyleRunsCovers(record, range.location, isExcel))
            return true;
        QStringList parts;
        for (QStringView p : tail(record).split(u','))
            parts.append(p.toString());
        // The first covering record ends the search; nothing is returned when no record covers the
        // position.
        result = parts;
        return false;
    });
    return result;
}

QString getRngaeFontNameBy(const QString &runs, TextRange range, bool isExcel)
{
    QString result = QStringLiteral("");
    stringStyleRunsForEachRecord(runs, [&](QStringView record) {
        if (!stringStyleRunsCovers(record, range.location, isExcel))
            return true;
        result = tail(record).toString();
        return false;
    });
    return result;
}

QString changeTextFormatByIsBold(const QString &runs, bool bold)
{
    // Every record is cut or padded to five fields: "0,5" with bold true becomes "0,5,1,0,0", and
    // an empty run string stays empty.
    return rewrite(runs, 5, 2, bold ? QStringLiteral("1") : QStringLiteral("0"));
}

QString changeTextFormatByIsUnderline(const QString &runs, bool underline)
{
    return rewrite(runs, 5, 3, underline ? QStringLiteral("1") : QStringLiteral("0"));
}

QString changeTextFormatByIsItalicize(const QString &runs, bool italic)
{
    return rewrite(runs, 5, 4, italic ? QStringLiteral("1") : QStringLiteral("0"));
}

QString changeFontSizeFormatBy(const QString &runs, const QString &fontName)
{
    // Records are cut to four fields with the name in the fourth: "0,5,1,9" with name "F" becomes
    // "0,5,1,F", and any fields past it are dropped.
    return rewrite(runs, 4, 3, fontName);
}

} // namespace String
