#include "datasource/CSVParser.h"

#include <QFile>
#include <QStringDecoder>

namespace {

constexpr char kSeparators[] = {',', ';', '\t', '|', '#'};

bool isSeparatorChar(char c)
{
    return c == ',' || c == ';' || c == '\t' || c == '|' || c == '#';
}

// The file's separator: among the separators outside quotes in the first
// record that has any, the first in order of preference.
char chooseSeparator(const char *p, const char *end)
{
    bool quoted = false;
    bool seen[5] = {};
    bool any = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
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

bool CSVParser::isValidUtf8(const char *data, qsizetype size)
{
    const auto *s = reinterpret_cast<const unsigned char *>(data);
    const auto *end = s + size;
    while (s < end) {
        // Runs of ASCII eight bytes at a time.
        while (end - s >= 8) {
            uint64_t chunk;
            memcpy(&chunk, s, 8);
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
        if (end - s <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((s[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i] & 0x3F);
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        s += extra + 1;
    }
    return true;
}

bool CSVParser::decodeToUtf8(const QByteArray &bytes, QByteArray *utf8)
{
    const auto starts = [&bytes](const char *mark, int n) { return bytes.size() >= n && memcmp(bytes.constData(), mark, size_t(n)) == 0; };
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

bool CSVParser::readSheet(const QByteArray &bytes, ZSheet *sheet, QString *error)
{
    sheet->name = QStringLiteral("sheetName1");
    QByteArray text;
    if (!decodeToUtf8(bytes, &text)) {
        *error = QStringLiteral("the file is not text in UTF-8, UTF-16 or GB18030");
        return false;
    }
    const char *p = text.constData();
    const char *const end = p + text.size();
    const char sep = chooseSeparator(p, end);
    sheet->reserve(size_t(text.size() / 8), text.size());

    std::vector<Field> fields;
    QByteArray record;   // field texts of the current record, back to back
    uint32_t row = 0;

    while (p < end) {
        fields.clear();
        record.clear();
        bool anySeparator = false;
        uint32_t col = 1;
        bool recordEnded = false;
        while (!recordEnded) {
            // One field.
            const qsizetype start = record.size();
            if (p < end && *p == '"') {
                ++p;
                for (;;) {
                    const char *q = p;
                    while (q < end && *q != '"') {
                        if (isSeparatorChar(*q))
                            anySeparator = true;
                        ++q;
                    }
                    record.append(p, q - p);
                    p = q;
                    if (p >= end)
                        break;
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
            while (q < end && *q != sep && *q != '\n' && *q != '\r') {
                if (isSeparatorChar(*q))
                    anySeparator = true;
                ++q;
            }
            record.append(p, q - p);
            p = q;
            // Fields past the last spreadsheet column are left out.
            if (col <= ZSheet::kMaxColumn)
                fields.push_back(Field{col, start, record.size() - start});
            ++col;
            if (p >= end) {
                recordEnded = true;
            } else if (*p == sep) {
                anySeparator = true;
                ++p;
            } else {
                // CR, LF or CRLF.
                if (*p == '\r' && p + 1 < end && p[1] == '\n')
                    ++p;
                ++p;
                recordEnded = true;
            }
        }
        if (!anySeparator)
            continue; // no separator at all: not a record (blank lines too)
        ++row;
        for (const Field &f : fields)
            sheet->append(row, f.col, record.constData() + f.start, size_t(f.length));
    }
    if (row == 0) {
        *error = QStringLiteral("the file holds no separated values");
        return false;
    }
    return true;
}

QList<QStringList> CSVParser::readCSVData(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ZSheet sheet;
    QString error;
    readSheet(file.readAll(), &sheet, &error);
    QList<QStringList> records;
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const ZCell &c = sheet.cells()[size_t(i)];
        while (records.size() < qsizetype(c.row))
            records.append(QStringList());
        records.last().append(QString::fromUtf8(sheet.utf8At(i)));
    }
    return records;
}
