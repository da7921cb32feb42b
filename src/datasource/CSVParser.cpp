/*
 * Turns delimited text into records. decodeToUtf8 first makes the bytes UTF-8, using isValidUtf8
 * to tell plain UTF-8 from GB18030. forEachRecord then picks one separator for the whole text and
 * walks it once, passing each record's fields to a sink. readSheet's sink keeps non-empty fields
 * as sheet cells, and readCSVData's keeps every field as a string. A record's field texts share
 * one buffer that is cleared for the next record, so a sink must copy what it keeps.
 */
#include "datasource/CSVParser.h"

#include "util/DzLanguage.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The order is the preference order: chooseSeparator returns the earliest entry seen, and seen[]
// below is indexed in step with this array.
constexpr char kSeparators[] = {',', ';', '\t', '|', '#'};

// The file's separator: among the separators outside quotes in the first
// record that has any, the first in order of preference.
char chooseSeparator(const char *p, const char *end)
{
    bool quoted = false;
    bool seen[5] = {};
    bool any = false;
    for (; p < end; ++p) {
        const char c = *p;
        // A quote only toggles the state, so a doubled quote inside a quoted field toggles twice
        // and leaves it quoted.
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        // Line breaks before any separator has been seen are passed over, so lines without one do
        // not decide. With "name\na;b,c\n", the second line sees ';' and ',', and ',' wins as it
        // comes first in kSeparators.
        if (c == '\n' || c == '\r') {
            if (any)
                break;
            continue;
        }
        for (int i = 0; i < 5; ++i) {
            if (c == kSeparators[i]) {
                seen[i] = true;
                any = true;
            }
        }
    }
    for (int i = 0; i < 5; ++i) {
        if (seen[i])
            return kSeparators[i];
    }
    return ',';
}

struct Field {
    uint32_t col;
    qsizetype start; // into the record buffer
    qsizetype length;
};

} // namespace

// Lead bytes C2–DF, E0–EF and F0–F4 take one, two or three continuation bytes of the form
// 10xxxxxx; C0, C1 and F5 upward fail at once.
bool CSVParser::isValidUtf8(const char *data, qsizetype size)
{
    const auto *s = reinterpret_cast<const unsigned char *>(data);
    const auto *end = s + size;
    while (s < end) {
        // Runs of ASCII eight bytes at a time.
        while (end - s >= 8) {
            uint64_t chunk;
            memcpy(&chunk, s, 8);
            // A byte with its high bit set ends the fast path, and the byte-by-byte check resumes
            // at the start of that eight-byte block.
            if (chunk & 0x8080808080808080ULL)
                break;
            s += 8;
        }
        if (s >= end)
            break;
        const unsigned char c = *s;
        if (c < 0x80) {
            ++s;
            continue;
        }
        int extra;
        uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and its continuations must all fit. E2 followed by one byte at the end
        // gives end - s = 2 with extra = 2, so it fails.
        if (end - s <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((s[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i] & 0x3F);
        }
        // Rejects overlong three- and four-byte forms, surrogate code points and values above
        // U+10FFFF; two-byte overlongs are already excluded by the C2 lower bound.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        s += extra + 1;
    }
    return true;
}

bool CSVParser::decodeToUtf8(const QByteArray &bytes, QByteArray *utf8)
{
    const auto starts = [&bytes](const char *mark, int n) { return bytes.size() >= n && memcmp(bytes.constData(), mark, size_t(n)) == 0; };
    // A byte-order mark is removed before anything else is checked, and text after a UTF-8 mark
    // must still validate.
    if (starts("\xEF\xBB\xBF", 3)) {
        *utf8 = bytes.mid(3);
        return isValidUtf8(utf8->constData(), utf8->size());
    }
    if (starts("\xFF\xFE", 2) || starts("\xFE\xFF", 2)) {
        QStringDecoder decoder(starts("\xFF\xFE", 2) ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decoder(QByteArrayView(bytes).sliced(2));
        if (decoder.hasError())
            return false;
        *utf8 = text.toUtf8();
        return true;
    }
    // Unmarked text that passes as UTF-8 is kept as it is. Only otherwise is GB18030 tried, and a
    // build without that codec fails.
    if (isValidUtf8(bytes.constData(), bytes.size())) {
        *utf8 = bytes;
        return true;
    }
    QStringDecoder gb("GB18030");
    if (!gb.isValid())
        return false;
    const QString text = gb(bytes);
    if (gb.hasError())
        return false;
    *utf8 = text.toUtf8();
    return true;
}

namespace {

// Splits decoded text into records and hands each to the sink as its row
// number and fields. Every line is a record: one without the separator is a
// record of one field, an empty line one empty field.
template <typename Sink>
uint32_t forEachRecord(const QByteArray &text, Sink &&sink)
{
    const char *p = text.constData();
    const char *const end = p + text.size();
    const char sep = chooseSeparator(p, end);
    std::vector<Field> fields;
    QByteArray record; // field texts of the current record, back to back
    uint32_t row = 0;
    // Each pass reads one record. A final line break leaves p at end, so no empty record follows
    // it.
    while (p < end) {
        fields.clear();
        record.clear();
        uint32_t col = 1;
        bool recordEnded = false;
        while (!recordEnded) {
            const qsizetype start = record.size();
            // A field opening with a quote takes separators and line breaks inside as text; with
            // no closing quote it runs to the end of the text.
            if (p < end && *p == '"') {
                ++p;
                for (;;) {
                    const char *q = static_cast<const char *>(memchr(p, '"', size_t(end - p)));
                    if (!q)
                        q = end;
                    record.append(p, q - p);
                    p = q;
                    if (p >= end)
                        break;
                    // Inside quotes, "" adds one quote: "a""b" gives a"b.
                    if (p + 1 < end && p[1] == '"') { // doubled quote
                        record.append('"');
                        p += 2;
                        continue;
                    }
                    ++p; // closing quote
                    break;
                }
            }
            // Unquoted text, or what follows a closing quote, up to the separator or line end.
            const char *q = p;
            // Text after a closing quote joins the same field, so "ab"c gives abc.
            while (q < end && *q != sep && *q != '\n' && *q != '\r')
                ++q;
            record.append(p, q - p);
            p = q;
            // Fields past the last spreadsheet column are left out.
            if (col <= ZSheet::kMaxColumn)
                fields.push_back(Field{col, start, record.size() - start});
            ++col;
            if (p >= end) {
                recordEnded = true;
            } else if (*p == sep) {
                ++p;
            } else {
                // CR, LF or CRLF.
                if (*p == '\r' && p + 1 < end && p[1] == '\n')
                    ++p;
                ++p;
                recordEnded = true;
            }
        }
        // Empty lines count as rows too. Reading stops after ZSheet::kMaxRow records, and the
        // returned value is the last row number passed to the sink.
        ++row;
        sink(row, fields, record);
        if (row >= ZSheet::kMaxRow)
            break;
    }
    return row;
}

} // namespace

bool CSVParser::readSheet(const QByteArray &bytes, ZSheet *sheet, QString *error)
{
    sheet->name = QStringLiteral("sheetName1");
    QByteArray text;
    if (!decodeToUtf8(bytes, &text)) {
        *error = DzLanguage::stringForKey(QStringLiteral("文件不是 UTF-8、UTF-16 或 GB18030 编码的文本"));
        return false;
    }
    sheet->reserve(size_t(text.size() / 8), text.size());
    forEachRecord(text, [sheet](uint32_t row, const std::vector<Field> &fields, const QByteArray &record) {
        // Empty fields hold nothing: the table reads them as empty anyway.
        for (const Field &f : fields) {
            if (f.length > 0)
                sheet->append(row, f.col, record.constData() + f.start, size_t(f.length));
        }
    });
    // A file whose fields are all empty counts as having no data.
    if (sheet->isEmpty()) {
        *error = DzLanguage::stringForKey(QStringLiteral("文件中没有数据"));
        return false;
    }
    return true;
}

QList<QStringList> CSVParser::readCSVData(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened or decoded gives the same empty list as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text;
    if (!decodeToUtf8(file.readAll(), &text))
        return {};
    QList<QStringList> records;
    // Row numbers are ignored and empty fields are kept, so an empty line becomes a list holding
    // one empty string.
    forEachRecord(text, [&records](uint32_t, const std::vector<Field> &fields, const QByteArray &record) {
        QStringList list;
        for (const Field &f : fields)
            list.append(QString::fromUtf8(record.constData() + f.start, f.length));
        records.append(list);
    });
    return records;
}
