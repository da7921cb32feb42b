/*
 * Reads an xlsx workbook held in memory into one ZSheet per sheet, plus a parallel list of sheet
 * names and ids. parseData turns away compound files, opens the zip, and lets readWorkbook list
 * the sheets, their parts and the 1904 date flag. readStyles and readSharedStrings then fill the
 * members that SheetHandler reads: the date kind of each cell style, and one text pool with an
 * (offset, length) entry per shared string. These two must run before any readSheet. Each part is
 * streamed through a SAX handler by streamInto, so no part is held whole as XML.
 */
#include "datasource/DzXlsxParser.h"

#include "datasource/CompoundFile.h"
#include "datasource/NumberFormat.h"
#include "datasource/XmlSaxReader.h"
#include "datasource/ZipMemoryReader.h"
#include "util/DzLanguage.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Converts a UTF-8 view, such as an attribute value from the SAX reader, into a QString.
QString xlsxParserText(std::string_view v)
{
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

// "AB12" → column 28, row 12. Either part may be missing; 0 when absent or out of range.
void splitReference(std::string_view ref, uint32_t *col, uint32_t *row)
{
    // Both parts are built in 64 bits and clamped to one past their limit, so a long run of
    // letters or digits cannot overflow and ends up as 0.
    uint64_t c = 0;
    uint64_t r = 0;
    size_t i = 0;
    // Leading '$' marks of an absolute reference are skipped, so "$B$3" gives column 2 and row 3.
    while (i < ref.size() && ref[i] == '$')
        ++i;
    for (; i < ref.size(); ++i) {
        char ch = ref[i];
        // Lowercase letters count like uppercase ones.
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z')
            break;
        c = c * 26 + uint64_t(ch - 'A' + 1);
        if (c > ZSheet::kMaxColumn)
            c = ZSheet::kMaxColumn + 1;
    }
    // One '$' may stand between the letters and the digits.
    if (i < ref.size() && ref[i] == '$')
        ++i;
    // With no digits the row stays 0, so "C" gives column 3 and row 0.
    bool digits = false;
    for (; i < ref.size() && ref[i] >= '0' && ref[i] <= '9'; ++i) {
        digits = true;
        r = r * 10 + uint64_t(ref[i] - '0');
        if (r > ZSheet::kMaxRow)
            r = ZSheet::kMaxRow + 1;
    }
    *col = (c >= 1 && c <= ZSheet::kMaxColumn) ? uint32_t(c) : 0;
    *row = (digits && r >= 1 && r <= ZSheet::kMaxRow) ? uint32_t(r) : 0;
}

// Succeeds only when every character is a digit and the text is not empty: "12a", "" and "+5" all
// fail.
uint64_t parseUnsigned(std::string_view v, bool *ok)
{
    uint64_t n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    *ok = ec == std::errc() && end == v.data() + v.size() && !v.empty();
    return n;
}

// Decodes the "_xHHHH_" escapes of spreadsheet text in place (characters
// XML cannot carry, such as a carriage return, and "_x005F_" for "_").
void decodeEscapes(QByteArray *xlsxParserText, qsizetype from)
{
    // Scanning starts at from, so earlier strings in a shared pool are left as they are; with no
    // "_x" nothing is copied.
    const qsizetype first = xlsxParserText->indexOf("_x", from);
    if (first < 0)
        return;
    const auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    // Gives the 16-bit value of a seven-byte "_xHHHH_" escape at i, or -1 when the bytes there do
    // not form one.
    const auto unitAt = [&](qsizetype i) -> int {
        if (i + 7 > xlsxParserText->size() || xlsxParserText->at(i) != '_' || xlsxParserText->at(i + 1) != 'x' || xlsxParserText->at(i + 6) != '_')
            return -1;
        int v = 0;
        for (int k = 2; k < 6; ++k) {
            const int d = hex(xlsxParserText->at(i + k));
            if (d < 0)
                return -1;
            v = v * 16 + d;
        }
        return v;
    };
    // The new buffer starts with the unchanged text before the first escape.
    QByteArray out = xlsxParserText->left(first);
    qsizetype i = first;
    while (i < xlsxParserText->size()) {
        const int unit = unitAt(i);
        // A byte that does not begin a well-formed escape is copied as it is, so "_xZZ" stays
        // literal.
        if (unit < 0) {
            out.append(xlsxParserText->at(i++));
            continue;
        }
        uint32_t cp = uint32_t(unit);
        i += 7;
        // A high surrogate escape joins a following low one: "_xD83D__xDE00_" gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. Without a low one it becomes U+FFFD, and the next escape
        // is read on its own.
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            const int low = unitAt(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + uint32_t(low - 0xDC00);
                i += 7;
            } else {
                cp = 0xFFFD;
            }
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        const char32_t c = char32_t(cp);
        // The code point is appended as UTF-8, so "_x000D_" becomes the single byte 0x0D.
        out.append(QString::fromUcs4(&c, 1).toUtf8());
    }
    *xlsxParserText = std::move(out);
}

// Collects the text of an element, skipping the phonetic runs of East Asian text.
class SharedStringsHandler : public XmlSaxReader {
public:
    // Both targets are set by the caller. Each shared string is recorded as an (offset, length)
    // pair into pool, in document order, so a cell's index selects it.
    QByteArray *pool = nullptr;
    std::vector<std::pair<uint32_t, uint32_t>> *strings = nullptr;

protected:
    enum Node : uint8_t { Other, Si, T, R, Phonetic };
    void startElement(std::string_view name, const Attribute *, int) override
    {
        Node node = Other;
        if (name == "si")
            node = Si;
        else if (name == "t")
            node = T;
        else if (name == "r")
            node = R;
        else if (name == "rPh")
            node = Phonetic;
        if (node == Si) {
            // Going past the limit aborts the read with a localized error.
            if (qsizetype(strings->size()) >= DzXlsxParser::kMaxSharedStrings) {
                abort(DzLanguage::stringForKey(QStringLiteral("工作簿的共享文本太多")));
                return;
            }
            // The string's start is kept so that escape decoding and the length cover this string
            // alone.
            m_start = uint32_t(pool->size());
            m_inSi = true;
        }
        m_stack.push_back(node);
        // Text is collected only for a t element directly under si or under si/r. A t inside rPh
        // has a Phonetic parent, so its text is dropped.
        m_collect = m_inSi && node == T && inTextOfSi();
    }
    void endElement(std::string_view) override
    {
        if (m_stack.empty())
            return;
        const Node node = m_stack.back();
        m_stack.pop_back();
        // Any closing tag stops collection until the next qualifying t opens, so text between runs
        // is not taken.
        m_collect = false;
        if (node == Si && m_inSi) {
            m_inSi = false;
            // The length is measured after decoding, because decoding can shorten the pool.
            decodeEscapes(pool, m_start);
            strings->push_back({m_start, uint32_t(pool->size()) - m_start});
        }
    }
    void characters(const char *t, int n) override
    {
        if (m_collect)
            pool->append(t, n);
    }

private:
    // <si><t> or <si><r><t>, directly.
    bool inTextOfSi() const
    {
        const size_t n = m_stack.size();
        if (n >= 2 && m_stack[n - 2] == Si)
            return true;
        return n >= 3 && m_stack[n - 2] == R && m_stack[n - 3] == Si;
    }
    std::vector<Node> m_stack;
    bool m_inSi = false;
    bool m_collect = false;
    uint32_t m_start = 0;
};

// Records each sheet's name, sheet id and relationship id in document order, and the workbook's
// 1904 date flag.
class WorkbookHandler : public XmlSaxReader {
public:
    struct Sheet {
        QString name, sheetId, relationId;
    };
    QList<Sheet> sheets;
    bool date1904 = false;

protected:
    void startElement(std::string_view name, const Attribute *a, int n) override
    {
        if (name == "sheet") {
            sheets.append(Sheet{xlsxParserText(attribute(a, n, "name")), xlsxParserText(attribute(a, n, "sheetId")), xlsxParserText(attribute(a, n, "id"))});
        } else if (name == "workbookPr") {
            const std::string_view v = attribute(a, n, "date1904");
            date1904 = v == "1" || v == "true";
        }
    }
    void endElement(std::string_view) override {}
    void characters(const char *, int) override {}
};

// Maps each relationship Id to its Target; targets marked External are left out.
class RelationshipsHandler : public XmlSaxReader {
public:
    QHash<QString, QString> targets;

protected:
    void startElement(std::string_view name, const Attribute *a, int n) override
    {
        if (name == "Relationship" && attribute(a, n, "TargetMode") != "External")
            targets.insert(xlsxParserText(attribute(a, n, "Id")), xlsxParserText(attribute(a, n, "Target")));
    }
    void endElement(std::string_view) override {}
    void characters(const char *, int) override {}
};

// formats maps custom number format ids to their codes. cellFormatIds holds the numFmtId of each
// xf in cellXfs in order, so position k belongs to cell style k. Ids at or above 100000, or that
// do not parse, are read as 0.
class StylesHandler : public XmlSaxReader {
public:
    QHash<int, QString> formats;
    std::vector<int> cellFormatIds;

protected:
    void startElement(std::string_view name, const Attribute *a, int n) override
    {
        if (name == "numFmt") {
            bool ok = false;
            const uint64_t id = parseUnsigned(attribute(a, n, "numFmtId"), &ok);
            if (ok && id < 100000)
                formats.insert(int(id), xlsxParserText(attribute(a, n, "formatCode")));
        } else if (name == "cellXfs") {
            m_inCellXfs = true;
        } else if (name == "xf" && m_inCellXfs && cellFormatIds.size() < 100000) {
            bool ok = false;
            const uint64_t id = parseUnsigned(attribute(a, n, "numFmtId"), &ok);
            cellFormatIds.push_back(ok && id < 100000 ? int(id) : 0);
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "cellXfs")
            m_inCellXfs = false;
    }
    void characters(const char *, int) override {}

private:
    bool m_inCellXfs = false;
};

// All pointers are set by readSheet before the first feed. cellCount is shared across sheets, so
// the cell limit covers the whole workbook.
class SheetHandler : public XmlSaxReader {
public:
    ZSheet *sheet = nullptr;
    const QByteArray *sharedText = nullptr;
    const std::vector<std::pair<uint32_t, uint32_t>> *shared = nullptr;
    const std::vector<uint8_t> *styleDateKinds = nullptr;
    bool date1904 = false;
    qsizetype *cellCount = nullptr;

protected:
    enum Type : uint8_t { Number, Shared, Inline, Boolean, Other };

    void startElement(std::string_view name, const Attribute *a, int n) override
    {
        // Everything before sheetData, such as column widths, is ignored.
        if (!m_inSheetData) {
            if (name == "sheetData")
                m_inSheetData = true;
            return;
        }
        if (name == "row") {
            // A row without a number follows the one before it.
            const std::string_view r = attribute(a, n, "r");
            if (r.empty()) {
                // kBeyond marks a row outside the sheet, and the cells of that row are then
                // dropped.
                m_row = std::min<uint64_t>(m_row + 1, kBeyond);
            } else {
                bool ok = false;
                const uint64_t v = parseUnsigned(r, &ok);
                // A row number of 0, or one that does not parse, is treated as beyond the sheet.
                m_row = ok && v >= 1 ? std::min<uint64_t>(v, kBeyond) : kBeyond;
            }
            m_col = 0;
        } else if (name == "c") {
            m_inCell = true;
            m_hasValue = false;
            m_value.clear();
            // A cell without a reference follows the one before it in its row;
            // positions beyond the sheet's limits keep no cell.
            uint32_t col = 0;
            uint32_t row = 0;
            const std::string_view r = attribute(a, n, "r");
            if (r.empty()) {
                // A cell without a reference takes the next column after the previous cell in its
                // row.
                m_col = std::min<uint64_t>(m_col + 1, kBeyond);
                col = m_col <= ZSheet::kMaxColumn ? uint32_t(m_col) : 0;
                row = m_row <= ZSheet::kMaxRow ? uint32_t(m_row) : 0;
            } else {
                splitReference(r, &col, &row);
                // A reference with letters only, such as "C", takes the current row number.
                if (row == 0 && r.find_first_of("0123456789") == std::string_view::npos)
                    row = m_row <= ZSheet::kMaxRow ? uint32_t(m_row) : 0;
                // An unusable column is recorded as beyond, and cells after it without references
                // count on from there.
                m_col = col != 0 ? col : kBeyond;
            }
            m_cellCol = col;
            m_cellRow = row;
            const std::string_view t = attribute(a, n, "t");
            // Types other than these, for example "str" or "e", become Other and keep their raw
            // text.
            m_type = t.empty() || t == "n" ? Number : t == "s" ? Shared : t == "inlineStr" ? Inline : t == "b" ? Boolean : Other;
            bool ok = false;
            const uint64_t style = parseUnsigned(attribute(a, n, "s"), &ok);
            // A missing or unknown style index gives date kind 0, and the value is then read as a
            // plain number.
            m_dateKind = ok && style < styleDateKinds->size() ? (*styleDateKinds)[size_t(style)] : 0;
        } else if (m_inCell && name == "v") {
            m_inV = true;
            m_hasValue = true;
        } else if (m_inCell && name == "is") {
            m_inInline = true;
            // An is element counts as a value only in a cell typed as inline text.
            m_hasValue = m_type == Inline;
        } else if (m_inInline && name == "t") {
            // A t inside a phonetic run is not collected, because the depth counter is then above
            // zero.
            m_inInlineText = m_depthInInline == 0;
            m_hasValue = m_type == Inline;
        } else if (m_inInline && name == "rPh") {
            ++m_depthInInline;
        }
    }

    void endElement(std::string_view name) override
    {
        if (!m_inSheetData)
            return;
        if (name == "sheetData") {
            m_inSheetData = false;
        } else if (name == "v") {
            m_inV = false;
        } else if (name == "t") {
            m_inInlineText = false;
        } else if (name == "rPh") {
            if (m_depthInInline > 0)
                --m_depthInInline;
        } else if (name == "is") {
            m_inInline = false;
        } else if (name == "c" && m_inCell) {
            m_inCell = false;
            finishCell();
        }
    }

    void characters(const char *t, int n) override
    {
        // v carries the value for every type except inline text, whose value comes from is/t.
        if ((m_inV && m_type != Inline) || (m_inInlineText && m_type == Inline))
            m_value.append(t, size_t(n));
    }

private:
    void finishCell()
    {
        // Only cells inside the sheet's limits count towards the cell limit.
        if (m_cellRow == 0 || m_cellCol == 0)
            return; // outside the sheet's limits
        if (++*cellCount > DzXlsxParser::kMaxCells) {
            abort(DzLanguage::stringForKey(QStringLiteral("工作簿的单元格太多")));
            return;
        }
        // A cell with no value is still recorded, as absent.
        if (!m_hasValue) {
            sheet->appendAbsent(m_cellRow, m_cellCol);
            return;
        }
        if (m_type == Shared) {
            bool ok = false;
            const uint64_t index = parseUnsigned(trimmed(m_value), &ok);
            // A shared index that does not parse or lies past the table gives an absent cell.
            if (!ok || index >= shared->size()) {
                sheet->appendAbsent(m_cellRow, m_cellCol);
                return;
            }
            const auto &[offset, length] = (*shared)[size_t(index)];
            sheet->append(m_cellRow, m_cellCol, sharedText->constData() + offset, length);
            return;
        }
        // A number in a date style is shown as formatted text. An empty result, or a value that
        // does not parse, falls through to the raw number text.
        if (m_type == Number && m_dateKind != 0) {
            const std::string_view v = trimmed(m_value);
            double serial = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), serial);
            if (ec == std::errc() && end == v.data() + v.size()) {
                const QByteArray shown = NumberFormat::text(serial, m_dateKind, date1904);
                if (!shown.isEmpty()) {
                    sheet->append(m_cellRow, m_cellCol, shown);
                    return;
                }
            }
        }
        if (m_type == Boolean) {
            const std::string_view v = trimmed(m_value);
            // "1" and "0" become TRUE and FALSE; any other boolean text falls through and is kept
            // raw.
            if (v == "1" || v == "0") {
                sheet->append(m_cellRow, m_cellCol, QByteArray(v == "1" ? "TRUE" : "FALSE"));
                return;
            }
        }
        // Number values skip escape decoding, and text with no "_x" is stored without a copy.
        if (m_type != Number && m_value.find("_x") != std::string::npos) {
            QByteArray decoded(m_value.data(), qsizetype(m_value.size()));
            decodeEscapes(&decoded, 0);
            sheet->append(m_cellRow, m_cellCol, decoded);
            return;
        }
        sheet->append(m_cellRow, m_cellCol, m_value.data(), m_value.size());
    }

    // Removes the spaces, tabs and line breaks that pretty-printed XML can leave around a value.
    static std::string_view trimmed(const std::string &s)
    {
        std::string_view v(s);
        while (!v.empty() && (v.front() == ' ' || v.front() == '\n' || v.front() == '\r' || v.front() == '\t'))
            v.remove_prefix(1);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\n' || v.back() == '\r' || v.back() == '\t'))
            v.remove_suffix(1);
        return v;
    }

    bool m_inSheetData = false;
    bool m_inCell = false;
    bool m_inV = false;
    bool m_inInline = false;
    bool m_inInlineText = false;
    int m_depthInInline = 0;
    bool m_hasValue = false;
    Type m_type = Number;
    uint8_t m_dateKind = 0;
    // One past the row limit; it marks a row or column that is beyond the sheet.
    static constexpr uint64_t kBeyond = uint64_t(ZSheet::kMaxRow) + 1;
    uint64_t m_row = 0;
    uint64_t m_col = 0;
    uint32_t m_cellRow = 0;
    uint32_t m_cellCol = 0;
    std::string m_value;
};

// A relationship target of the workbook as a part name, or empty when it
// leaves the package.
QString resolvePart(const QString &target)
{
    // Relative targets resolve against "xl/", and a leading '/' resolves from the package root.
    // "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", and "../../x" climbs above the
    // root and gives an empty name.
    QString path = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
    QStringList out;
    for (const QString &segment : path.split(u'/')) {
        if (segment.isEmpty() || segment == u".")
            continue;
        if (segment == u"..") {
            if (out.isEmpty())
                return {};
            out.removeLast();
            continue;
        }
        out.append(segment);
    }
    return out.join(u'/');
}

// Feeds the part chunk by chunk to the handler, and calls finish even when streaming stopped. A
// zip message takes precedence over an XML one.
bool streamInto(ZipMemoryReader &zip, const QString &part, XmlSaxReader &handler, QString *error)
{
    QString zipError;
    const bool streamed = zip.stream(part, [&handler](const char *data, int size) { return handler.feed(data, size); }, &zipError);
    QString xmlError;
    const bool parsed = handler.finish(&xmlError);
    if (!streamed && !zipError.isEmpty()) {
        *error = zipError;
        return false;
    }
    if (!parsed) {
        *error = DzLanguage::stringForKey(QStringLiteral("工作簿的部件 %1 无法读取：%2")).arg(part, xmlError);
        return false;
    }
    // A stream that stopped without a zip message still gives false here.
    return streamed;
}

} // namespace

bool DzXlsxParser::readWorkbook(ZipMemoryReader &zip, QList<SheetEntry> *sheets, QString *error)
{
    if (!zip.contains(QStringLiteral("xl/workbook.xml"))) {
        *error = DzLanguage::stringForKey(QStringLiteral("压缩包中没有工作簿（不是 xlsx 文件）"));
        return false;
    }
    WorkbookHandler workbook;
    // Any failure reading the workbook part ends the read with its error.
    if (!streamInto(zip, QStringLiteral("xl/workbook.xml"), workbook, error))
        return false;
    m_date1904 = workbook.date1904;
    RelationshipsHandler relationships;
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    // A relationships part that cannot be read is treated as absent, and the targets are cleared.
    if (zip.contains(relsPart)) {
        QString relsError;
        if (!streamInto(zip, relsPart, relationships, &relsError))
            relationships.targets.clear();
    }
    int position = 0;
    for (const WorkbookHandler::Sheet &s : std::as_const(workbook.sheets)) {
        ++position;
        QString part;
        // When a relationship list exists but lacks this sheet's id, the part stays empty and the
        // sheet is listed without cells. Only with no targets at all are sheets named "sheetN.xml"
        // by their position, counting from 1.
        const auto it = relationships.targets.constFind(s.relationId);
        if (it != relationships.targets.cend())
            part = resolvePart(*it);
        else if (relationships.targets.isEmpty())
            part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(position);
        sheets->append(SheetEntry{s.name, s.sheetId, part});
    }
    return true;
}

void DzXlsxParser::readStyles(ZipMemoryReader &zip)
{
    // Cleared first so that style indices from an earlier workbook do not carry over.
    m_styleDateKinds.clear();
    const QString part = QStringLiteral("xl/styles.xml");
    if (!zip.contains(part))
        return;
    StylesHandler styles;
    QString error;
    if (!streamInto(zip, part, styles, &error))
        return; // numbers then read as numbers
    // Each cell style index maps to the date kind of its number format: a custom code when
    // present, otherwise the built-in id alone.
    for (int id : styles.cellFormatIds)
        m_styleDateKinds.push_back(NumberFormat::kindOf(id, styles.formats.value(id)));
}

bool DzXlsxParser::readSharedStrings(ZipMemoryReader &zip, QString *error)
{
    const QString part = QStringLiteral("xl/sharedStrings.xml");
    // A workbook without shared strings is valid, because its cells can hold inline text or
    // numbers.
    if (!zip.contains(part))
        return true;
    SharedStringsHandler handler;
    handler.pool = &m_sharedText;
    handler.strings = &m_shared;
    return streamInto(zip, part, handler, error);
}

bool DzXlsxParser::readSheet(ZipMemoryReader &zip, const QString &part, ZSheet *sheet, QString *error)
{
    SheetHandler handler;
    handler.sheet = sheet;
    handler.sharedText = &m_sharedText;
    handler.shared = &m_shared;
    handler.styleDateKinds = &m_styleDateKinds;
    handler.date1904 = m_date1904;
    handler.cellCount = &m_cellCount;
    return streamInto(zip, part, handler, error);
}

bool DzXlsxParser::parseData(const QByteArray &bytes, QString *error)
{
    // The outputs are cleared first, so a failed read leaves no sheets from an earlier one.
    _contents.clear();
    _sheetArray.clear();
    // A compound file is reported as a password-protected workbook when it holds encryption
    // streams, and otherwise as a file that is not xlsx.
    if (CompoundFile::hasSignature(bytes)) {
        // Encrypted packages travel inside a compound file.
        CompoundFile file;
        QString ignored;
        if (file.open(bytes, &ignored) && (file.contains(QStringLiteral("EncryptedPackage")) || file.contains(QStringLiteral("EncryptionInfo"))))
            *error = DzLanguage::stringForKey(QStringLiteral("工作簿受密码保护"));
        else
            *error = DzLanguage::stringForKey(QStringLiteral("文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）"));
        return false;
    }
    ZipMemoryReader zip;
    if (!zip.open(bytes, error))
        return false;
    QList<SheetEntry> entries;
    if (!readWorkbook(zip, &entries, error))
        return false;
    if (entries.isEmpty()) {
        *error = DzLanguage::stringForKey(QStringLiteral("工作簿没有工作表"));
        return false;
    }
    // Styles and shared strings must be read before any sheet, because SheetHandler reads both. A
    // styles failure only costs date formatting.
    readStyles(zip);
    if (!readSharedStrings(zip, error))
        return false;
    QList<ZSheet> sheets;
    for (const SheetEntry &entry : std::as_const(entries)) {
        ZSheet sheet;
        // A sheet whose part is missing is listed without cells.
        if (!entry.part.isEmpty() && zip.contains(entry.part) && !readSheet(zip, entry.part, &sheet, error))
            return false;
        sheets.append(std::move(sheet));
    }
    _contents = std::move(sheets);
    // _sheetArray is built in the same order as _contents, so index k of each belongs to the same
    // sheet.
    for (const SheetEntry &entry : std::as_const(entries))
        _sheetArray.append(QVariantMap{{QStringLiteral("sheetName"), entry.name}, {QStringLiteral("sheetId"), entry.sheetId}});
    return true;
}
