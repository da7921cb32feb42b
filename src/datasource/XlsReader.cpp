/*
 * Reads the cells of an xls workbook. XlsReader::read opens the compound file, picks the Workbook
 * or Book stream and hands it to Biff, which walks the BIFF records straight from that buffer.
 * Biff first reads the globals substream (code page, date system, number formats, XF records,
 * sheet list, shared strings), then reads each worksheet entry from its recorded offset. It turns
 * number, text, boolean, error and formula-result records into 1-based cells appended to a ZSheet.
 * Pieces joins a record with its CONTINUE records so texts can span them, and Utf16ToUtf8 turns
 * decoded text into UTF-8, while caps on cells, shared strings, sheets and bytes walked bound the
 * work.
 */
#include "datasource/XlsReader.h"

#include "datasource/CompoundFile.h"
#include "datasource/NumberFormat.h"
#include "util/DzLanguage.h"

#include <QHash>

#include <unicode/ucnv.h>

#include <cstring>
#include <memory>

namespace {

// Record type ids of the BIFF records handled here. kBof is the BIFF5/BIFF8 id; other BOF ids are
// recognised only by their low byte 0x09.
enum : uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kFormat = 0x041E,
    kBof = 0x0809,
};

// Substream types found in the second word of a BOF record.
constexpr uint16_t kGlobals = 0x0005;
constexpr uint16_t kWorksheet = 0x0010;

// Little-endian read: each byte goes through uint8_t first, so a byte of 0x80 or more is not
// sign-extended. For example, bytes 34 12 give 0x1234.
uint16_t readU16(const char *p)
{
    return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8);
}

uint32_t readU32(const char *p)
{
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 | uint32_t(uint8_t(p[3])) << 24;
}

// Reads a little-endian IEEE double; memcpy moves the bits without breaking type aliasing rules.
double f64(const char *p)
{
    uint64_t bits = uint64_t(readU32(p)) | uint64_t(readU32(p + 4)) << 32;
    double v;
    memcpy(&v, &bits, sizeof v);
    return v;
}

// Decodes an RK number. With bit 1 set, the upper 30 bits are a signed integer, kept signed by the
// arithmetic shift; with bit 1 clear, they are the top 30 bits of a double whose other bits are
// zero. Bit 0 divides the value by 100. Example: 403 = 0x193 has both bits set, and 403 >> 2 =
// 100, which gives 1.0.
double rkValue(uint32_t rk)
{
    double v;
    if (rk & 2) {
        v = double(int32_t(rk) >> 2);
    } else {
        const uint64_t bits = uint64_t(rk & 0xFFFFFFFC) << 32;
        memcpy(&v, &bits, sizeof v);
    }
    return rk & 1 ? v / 100 : v;
}

// Unknown codes give an empty text, and callers then append no cell.
QByteArray errorText(uint8_t code)
{
    switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    case 0x2B: return "#GETTING_DATA";
    default: return {};
    }
}

// Encodes one code point as 1 to 4 UTF-8 bytes; for example, U+00E9 gives 0xC3 0xA9.
void appendUtf8(QByteArray *out, uint32_t cp)
{
    if (cp < 0x80) {
        out->append(char(cp));
    } else if (cp < 0x800) {
        out->append(char(0xC0 | cp >> 6));
        out->append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out->append(char(0xE0 | cp >> 12));
        out->append(char(0x80 | (cp >> 6 & 0x3F)));
        out->append(char(0x80 | (cp & 0x3F)));
    } else {
        out->append(char(0xF0 | cp >> 18));
        out->append(char(0x80 | (cp >> 12 & 0x3F)));
        out->append(char(0x80 | (cp >> 6 & 0x3F)));
        out->append(char(0x80 | (cp & 0x3F)));
    }
}

// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
class Utf16ToUtf8 {
public:
    explicit Utf16ToUtf8(QByteArray *out) : m_out(out) {}
    // Destruction flushes, so a text ending in a high surrogate still gets its U+FFFD.
    ~Utf16ToUtf8() { flush(); }
    void put(char16_t u)
    {
        // A waiting high surrogate joins a following low one: D83D then DE00 give 0x10000 + (0x3D
        // << 10) + 0x200 = 0x1F600. Any other unit after it first flushes U+FFFD and is then
        // handled on its own.
        if (m_high) {
            if (u >= 0xDC00 && u <= 0xDFFF) {
                appendUtf8(m_out, 0x10000 + ((uint32_t(m_high) - 0xD800) << 10) + (u - 0xDC00));
                m_high = 0;
                return;
            }
            flush();
        }
        if (u >= 0xD800 && u <= 0xDBFF)
            m_high = u;
        else if (u >= 0xDC00 && u <= 0xDFFF)
            appendUtf8(m_out, 0xFFFD);
        else
            appendUtf8(m_out, u);
    }
    void flush()
    {
        if (m_high)
            appendUtf8(m_out, 0xFFFD);
        m_high = 0;
    }

private:
    QByteArray *m_out;
    // A high surrogate waiting for its low half; 0 means none is waiting.
    char16_t m_high = 0;
};

// A record and the CONTINUE records after it, read as one run of bytes; a
// text that runs on into the next piece starts there with its flags again.
class Pieces {
public:
    void add(const char *data, uint32_t size) { m_parts.push_back({data, size}); }
    // Bytes left in the current piece, or 0 once every piece is used up.
    uint32_t available() const { return m_part < m_parts.size() ? m_parts[m_part].second - m_pos : 0; }
    // Steps past exhausted and empty pieces, so this query can move the position.
    bool atEnd()
    {
        while (m_part < m_parts.size() && available() == 0)
            nextPart();
        return m_part >= m_parts.size();
    }
    // Copies across piece boundaries. If the data runs out, it returns false with out partly
    // filled.
    bool read(char *out, uint32_t n)
    {
        while (n > 0) {
            if (atEnd())
                return false;
            const uint32_t take = std::min(n, available());
            memcpy(out, m_parts[m_part].first + m_pos, take);
            m_pos += take;
            out += take;
            n -= take;
        }
        return true;
    }
    bool skip(uint64_t n)
    {
        while (n > 0) {
            if (atEnd())
                return false;
            const uint32_t take = uint32_t(std::min<uint64_t>(n, available()));
            m_pos += take;
            n -= take;
        }
        return true;
    }
    // cch characters, one or two bytes each as the flags say.
    bool chars(uint32_t count, bool high, QByteArray *out)
    {
        // When a piece runs out mid-text, the next piece starts with a fresh flags byte whose bit
        // 0 sets the width from then on, so one text can switch between 8- and 16-bit characters.
        // A count of 0 returns true at once; a missing or empty next piece returns false.
        Utf16ToUtf8 utf8(out);
        while (count > 0) {
            if (available() == 0) {
                nextPart();
                if (m_part >= m_parts.size() || available() == 0)
                    return false;
                high = m_parts[m_part].first[m_pos++] & 1;
            }
            const char *p = m_parts[m_part].first + m_pos;
            const uint32_t width = high ? 2 : 1;
            const uint32_t take = std::min(count, available() / width);
            if (take == 0) {
                m_pos = m_parts[m_part].second; // half a character: damaged, go on in the next piece
                continue;
            }
            if (high) {
                for (uint32_t i = 0; i < take; ++i)
                    utf8.put(char16_t(readU16(p + 2 * i)));
            } else {
                // 8-bit characters are code points 0 to 255, so byte 0xE9 becomes 0xC3 0xA9. A
                // pending high surrogate is flushed first so it is not paired across the switch.
                utf8.flush();
                for (uint32_t i = 0; i < take; ++i)
                    appendUtf8(out, uint8_t(p[i]));
            }
            m_pos += take * width;
            count -= take;
        }
        return true;
    }

private:
    void nextPart()
    {
        ++m_part;
        m_pos = 0;
    }
    // Pointers into the stream, which Pieces does not own; the stream must outlive it.
    std::vector<std::pair<const char *, uint32_t>> m_parts;
    size_t m_part = 0;
    uint32_t m_pos = 0;
};

// A BIFF8 text: 8- or 16-bit length, flags, optional run and phonetic
// counts, characters, then the runs and phonetic data (skipped).
bool readUnicodeString(Pieces &in, bool longLength, QByteArray *out)
{
    char head[3];
    if (!in.read(head, longLength ? 3 : 2))
        return false;
    // Example: long-length bytes 05 00 with flags 01 mean five 16-bit characters.
    const uint32_t count = longLength ? readU16(head) : uint8_t(head[0]);
    const uint8_t flags = uint8_t(head[longLength ? 2 : 1]);
    uint32_t runs = 0;
    uint32_t phonetic = 0;
    char extra[4];
    // Flag 0x08 adds a 16-bit rich-text run count, and 0x04 adds a 32-bit phonetic size.
    if (flags & 0x08) {
        if (!in.read(extra, 2))
            return false;
        runs = readU16(extra);
    }
    if (flags & 0x04) {
        if (!in.read(extra, 4))
            return false;
        phonetic = readU32(extra);
    }
    // On failure, out may already hold part of the text, since characters are appended as they are
    // decoded.
    if (!in.chars(count, flags & 1, out))
        return false;
    // Each run takes 4 bytes, so 2 runs and 10 phonetic bytes skip 18 bytes. uint64_t keeps the
    // sum from wrapping.
    return in.skip(uint64_t(runs) * 4 + phonetic);
}

// A record header; data points into the stream at the record body.
struct Record {
    uint16_t type = 0;
    uint16_t size = 0;
    const char *data = nullptr;
};

// Walks the BIFF records of one workbook stream: the globals first, then each worksheet.
class Biff {
public:
    Biff(const QByteArray &stream) : m_stream(stream) {}

    bool read(QList<ZSheet> *sheets, QList<QVariantMap> *names, QString *error);

private:
    // One BOUNDSHEET entry: the stream offset of the sheet's BOF, its type byte (0 for a
    // worksheet) and its name in UTF-8.
    struct SheetEntry {
        uint32_t offset;
        uint8_t type;
        QByteArray name;
    };

    // Fills r from the header even when the body runs past the stream, but then returns false.
    // Offset 100 with size 20 needs a stream of at least 124 bytes.
    bool recordAt(qsizetype offset, Record *r) const
    {
        if (offset < 0 || offset + 4 > m_stream.size())
            return false;
        const char *p = m_stream.constData() + offset;
        r->type = readU16(p);
        r->size = readU16(p + 2);
        r->data = p + 4;
        return offset + 4 + r->size <= m_stream.size();
    }
    // The record at the offset and the CONTINUE records after it.
    qsizetype gather(qsizetype offset, const Record &r, Pieces *pieces) const
    {
        // Returns the offset just after the last CONTINUE record, where the caller resumes.
        pieces->add(r.data, r.size);
        qsizetype next = offset + 4 + r.size;
        Record c;
        while (recordAt(next, &c) && c.type == kContinue) {
            pieces->add(c.data, c.size);
            next += 4 + c.size;
        }
        return next;
    }
    bool readGlobals(QString *error);
    bool readSheet(const SheetEntry &entry, ZSheet *sheet, QString *error);
    void appendNumber(ZSheet *sheet, uint32_t row, uint32_t col, uint16_t xf, double value);
    // Counts a cell inside the sheet's columns.
    bool takeCell(uint32_t col)
    {
        // The count rises only for in-range columns. The call that passes kMaxCells returns false
        // and leaves m_cells above the limit, which readSheet then reports.
        return col < ZSheet::kMaxColumn && ++m_cells <= XlsReader::kMaxCells;
    }
    // Decodes text in the workbook's code page (BIFF5).
    void codePageText(const char *data, size_t size, QByteArray *out);
    bool shortText(const char *data, size_t size, QByteArray *out);

    // A reference: the stream must outlive this Biff.
    const QByteArray &m_stream;
    // Set from the BOF version; it decides how every text record is decoded.
    bool m_biff8 = true;
    bool m_date1904 = false;
    // Used when no CODEPAGE record appears.
    uint16_t m_codePage = 1252;
    // Opened on the first non-ASCII code-page text and kept for the rest of the workbook.
    std::unique_ptr<UConverter, void (*)(UConverter *)> m_converter{nullptr, ucnv_close};
    // Format codes by format index, from FORMAT records.
    QHash<int, QString> m_formats;
    // Format index of each XF record in record order, so a cell's XF index picks its entry.
    std::vector<uint16_t> m_xfFormats;
    // Number format kind per XF, built once the globals are read.
    std::vector<uint8_t> m_xfKinds;
    // All shared strings end to end in UTF-8; m_shared holds the offset and length of each.
    QByteArray m_sharedText;
    std::vector<std::pair<uint32_t, uint32_t>> m_shared;
    std::vector<SheetEntry> m_sheets;
    qsizetype m_cells = 0;
    qint64 m_budget = 0; // bytes of records left to walk
};

void Biff::codePageText(const char *data, size_t size, QByteArray *out)
{
    bool ascii = true;
    for (size_t i = 0; i < size && ascii; ++i)
        ascii = uint8_t(data[i]) < 0x80;
    // Pure ASCII text, or code page 1200, is copied unchanged without opening a converter.
    if (ascii || m_codePage == 1200) {
        out->append(data, qsizetype(size));
        return;
    }
    if (!m_converter) {
        UErrorCode status = U_ZERO_ERROR;
        UConverter *c = nullptr;
        // Converter names are tried in order, skipping empty ones, with windows-1252 as the last
        // fallback. If none opens, the text is dropped.
        const QByteArray names[] = {
            m_codePage == 10000 || m_codePage == 32768 ? QByteArray("macintosh") : QByteArray(),
            m_codePage == 32769 ? QByteArray("windows-1252") : QByteArray(),
            "windows-" + QByteArray::number(m_codePage),
            "cp" + QByteArray::number(m_codePage),
            "ibm-" + QByteArray::number(m_codePage),
            "windows-1252",
        };
        for (const QByteArray &name : names) {
            if (name.isEmpty())
                continue;
            status = U_ZERO_ERROR;
            c = ucnv_open(name.constData(), &status);
            if (U_SUCCESS(status) && c)
                break;
            c = nullptr;
        }
        if (!c)
            return;
        m_converter.reset(c);
    }
    // Leaves room for twice the input in UTF-16 units. If ucnv_toUChars fails, nothing is
    // appended.
    std::vector<UChar> wide(size * 2 + 4);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(m_converter.get(), wide.data(), int32_t(wide.size()), data, int32_t(size), &status);
    if (U_FAILURE(status))
        return;
    Utf16ToUtf8 utf8(out);
    for (int32_t i = 0; i < n; ++i)
        utf8.put(wide[size_t(i)]);
}

// A sheet name or format code: BIFF8 short Unicode text, BIFF5 bytes with
// an 8-bit length.
bool Biff::shortText(const char *data, size_t size, QByteArray *out)
{
    if (m_biff8) {
        Pieces p;
        p.add(data, uint32_t(size));
        return readUnicodeString(p, false, out);
    }
    // The length byte must fit in the data: 03 'a' 'b' 'c' with size 4 passes, since 3 + 1 = 4.
    if (size < 1 || size_t(uint8_t(data[0])) + 1 > size)
        return false;
    codePageText(data + 1, uint8_t(data[0]), out);
    return true;
}

bool Biff::readGlobals(QString *error)
{
    Record r;
    qsizetype at = 0;
    // Any record whose low byte is 0x09 counts as a BOF here. A BOF of another version therefore
    // reaches the version check below and gets that error rather than this one.
    if (!recordAt(0, &r) || (r.type & 0xFF) != 0x09 || r.size < 4) {
        *error = DzLanguage::stringForKey("文件不是 xls 工作簿");
        return false;
    }
    const uint16_t version = readU16(r.data);
    // Only the BIFF5/BIFF8 BOF id with version 0x0500 or 0x0600 is read.
    if (r.type != kBof || (version != 0x0500 && version != 0x0600)) {
        *error = DzLanguage::stringForKey("工作簿的格式太旧，无法读取");
        return false;
    }
    if (readU16(r.data + 2) != kGlobals) {
        *error = DzLanguage::stringForKey("文件中没有工作簿");
        return false;
    }
    m_biff8 = version == 0x0600;
    at += 4 + r.size;
    // Stops at EOF or at a record cut off by the end of the stream.
    while (recordAt(at, &r) && r.type != kEof) {
        const qsizetype next = at + 4 + r.size;
        switch (r.type) {
        // A FILEPASS record means the workbook is encrypted, so reading stops.
        case kFilePass:
            *error = DzLanguage::stringForKey("工作簿受密码保护");
            return false;
        case kCodePage:
            if (r.size >= 2)
                m_codePage = readU16(r.data);
            break;
        case kDateMode:
            if (r.size >= 2)
                m_date1904 = readU16(r.data) == 1;
            break;
        case kFormat:
            // Two bytes of format index, then the code: BIFF8 uses a 16-bit length, BIFF5 an 8-bit
            // one.
            if (r.size >= 3) {
                QByteArray code;
                bool ok;
                if (m_biff8) {
                    Pieces p;
                    p.add(r.data + 2, r.size - 2u);
                    ok = readUnicodeString(p, true, &code);
                } else {
                    ok = shortText(r.data + 2, r.size - 2u, &code);
                }
                // A later FORMAT with the same index replaces the earlier one.
                if (ok)
                    m_formats.insert(readU16(r.data), QString::fromUtf8(code));
            }
            break;
        case kXf:
            // XF indices are 16-bit, so at most 65536 entries are kept.
            if (r.size >= 4 && m_xfFormats.size() < 65536)
                m_xfFormats.push_back(readU16(r.data + 2));
            break;
        case kBoundSheet:
            if (r.size >= 7 && m_sheets.size() < size_t(XlsReader::kMaxSheets)) {
                // Bytes 0 to 3 hold the BOF offset, byte 5 the sheet type, and the name starts at
                // byte 6. A damaged name still keeps the entry with whatever was decoded.
                SheetEntry e{readU32(r.data), uint8_t(r.data[5]), {}};
                shortText(r.data + 6, r.size - 6u, &e.name);
                m_sheets.push_back(std::move(e));
            }
            break;
        case kSst:
            // An SST gathers its CONTINUE records. Its header holds the total count, then the
            // unique count; only the unique count is used.
            if (m_biff8 && r.size >= 8) {
                Pieces p;
                const qsizetype after = gather(at, r, &p);
                char counts[8];
                p.read(counts, 8);
                const uint32_t unique = readU32(counts + 4);
                // Each string takes at least 3 bytes, so the reservation is capped by the stream
                // size. A large header count cannot reserve more than the file could hold.
                m_shared.reserve(std::min<size_t>(unique, size_t(m_stream.size() / 3)));
                while (m_shared.size() < unique && !p.atEnd()) {
                    if (qsizetype(m_shared.size()) >= XlsReader::kMaxSharedStrings) {
                        *error = DzLanguage::stringForKey("工作簿的单元格太多");
                        return false;
                    }
                    // A string that fails part way leaves bytes in m_sharedText but gets no entry.
                    const uint32_t start = uint32_t(m_sharedText.size());
                    if (!readUnicodeString(p, true, &m_sharedText))
                        break; // a cut table keeps the strings read so far
                    m_shared.push_back({start, uint32_t(m_sharedText.size()) - start});
                }
                // Resumes after the CONTINUE records instead of walking them as globals.
                at = after;
                continue;
            }
            break;
        default:
            break;
        }
        at = next;
    }
    // All sheets share one budget of about twice the stream's bytes: a 1 MB stream allows about 2
    // MB of records before reading fails. This bounds repeated or overlapping sheet offsets.
    m_budget = 2 * m_stream.size() + 4096;
    // Kinds are worked out only now, when every FORMAT record has been seen, whatever order the XF
    // and FORMAT records came in.
    for (uint16_t f : m_xfFormats)
        m_xfKinds.push_back(NumberFormat::kindOf(f, m_formats.value(f)));
    return true;
}

void Biff::appendNumber(ZSheet *sheet, uint32_t row, uint32_t col, uint16_t xf, double value)
{
    // An XF index with no XF record reads as a plain number. Cells are stored 1-based, so row 0,
    // column 0 becomes (1, 1).
    const uint8_t kind = xf < m_xfKinds.size() ? m_xfKinds[xf] : NumberFormat::Plain;
    const QByteArray text = NumberFormat::text(value, kind, m_date1904);
    if (!text.isEmpty())
        sheet->append(row + 1, col + 1, text);
}

bool Biff::readSheet(const SheetEntry &entry, ZSheet *sheet, QString *error)
{
    Record r;
    qsizetype at = entry.offset;
    if (!recordAt(at, &r) || r.type != kBof || r.size < 4 || readU16(r.data + 2) != kWorksheet)
        return true; // not a worksheet where the workbook says: listed without cells
    at += 4 + r.size;
    int depth = 0;
    bool pendingString = false;
    uint32_t pendingRow = 0;
    uint32_t pendingCol = 0;
    QByteArray text;
    while (recordAt(at, &r)) {
        // Every record walked counts against the budget, nested substreams included.
        m_budget -= 4 + r.size;
        if (m_budget < 0) {
            *error = DzLanguage::stringForKey("工作簿已损坏");
            return false;
        }
        qsizetype next = at + 4 + r.size;
        // A BOF inside the sheet opens a nested substream. Its records are skipped until the
        // matching EOF lowers the depth again.
        if ((r.type & 0xFF) == 0x09 && (r.type >> 8) <= 8) {
            ++depth; // an embedded chart or another substream
        } else if (r.type == kEof) {
            if (depth == 0)
                break;
            --depth;
        } else if (depth == 0) {
            const char *d = r.data;
            // Row and column are the first two words of a cell record; shorter records read as 0.
            const uint32_t row = r.size >= 4 ? readU16(d) : 0;
            const uint32_t col = r.size >= 4 ? readU16(d + 2) : 0;
            switch (r.type) {
            case kNumber:
                // Each cell record clears the pending formula string, so a STRING record is used
                // only when no other cell record comes between it and its FORMULA.
                pendingString = false;
                if (r.size >= 14 && takeCell(col))
                    appendNumber(sheet, row, col, readU16(d + 4), f64(d + 6));
                break;
            case kRk:
                pendingString = false;
                if (r.size >= 10 && takeCell(col))
                    appendNumber(sheet, row, col, readU16(d + 4), rkValue(readU32(d + 6)));
                break;
            case kMulRk:
                pendingString = false;
                if (r.size >= 6) {
                    // After the row, first column and XF-less header, each cell takes 6 bytes (XF
                    // and RK), with 2 bytes for the last column at the end. A record of size 18
                    // yields (18 - 6) / 6 = 2 cells.
                    const uint32_t count = (r.size - 6u) / 6u;
                    for (uint32_t i = 0; i < count; ++i) {
                        if (takeCell(col + i))
                            appendNumber(sheet, row, col + i, readU16(d + 4 + 6 * i), rkValue(readU32(d + 6 + 6 * i)));
                    }
                }
                break;
            case kLabelSst:
                pendingString = false;
                if (r.size >= 10 && takeCell(col)) {
                    const uint32_t index = readU32(d + 6);
                    // Out-of-range indices and empty strings add no cell.
                    if (index < m_shared.size() && m_shared[index].second > 0)
                        sheet->append(row + 1, col + 1, m_sharedText.constData() + m_shared[index].first, m_shared[index].second);
                }
                break;
            case kLabel:
            case kRString:
                pendingString = false;
                if (r.size >= 8 && takeCell(col)) {
                    text.clear();
                    if (m_biff8) {
                        Pieces p;
                        p.add(d + 6, r.size - 6u);
                        readUnicodeString(p, true, &text);
                    } else {
                        // A BIFF5 label is a 16-bit length followed by code-page bytes, clamped to
                        // the record size.
                        const uint16_t length = readU16(d + 6);
                        codePageText(d + 8, std::min<size_t>(length, r.size - 8u), &text);
                    }
                    if (!text.isEmpty())
                        sheet->append(row + 1, col + 1, text);
                }
                break;
            case kBoolErr:
                pendingString = false;
                if (r.size >= 8 && takeCell(col)) {
                    // If byte 7 is set, byte 6 is an error code; otherwise byte 6 is the boolean.
                    const QByteArray value = d[7] ? errorText(uint8_t(d[6])) : QByteArray(d[6] ? "TRUE" : "FALSE");
                    if (!value.isEmpty())
                        sheet->append(row + 1, col + 1, value);
                }
                break;
            case kFormula:
                pendingString = false;
                if (r.size >= 20 && takeCell(col)) {
                    // The result takes bytes 6 to 13. If bytes 12 and 13 are not 0xFFFF, they form
                    // a double; otherwise byte 6 gives the result type and byte 8 its value, and
                    // other types add no cell.
                    if (readU16(d + 12) != 0xFFFF) {
                        appendNumber(sheet, row, col, readU16(d + 4), f64(d + 6));
                    } else if (d[6] == 0) {
                        // The text result is in the STRING record that follows.
                        pendingString = true;
                        pendingRow = row;
                        pendingCol = col;
                    } else if (d[6] == 1) {
                        sheet->append(row + 1, col + 1, QByteArray(d[8] ? "TRUE" : "FALSE"));
                    } else if (d[6] == 2) {
                        const QByteArray value = errorText(uint8_t(d[8]));
                        if (!value.isEmpty())
                            sheet->append(row + 1, col + 1, value);
                    }
                }
                break;
            case kString:
                if (pendingString && r.size >= 2) {
                    text.clear();
                    if (m_biff8) {
                        Pieces p;
                        // A long result can continue in CONTINUE records; next moves past them.
                        next = gather(at, r, &p);
                        readUnicodeString(p, true, &text);
                    } else {
                        codePageText(d + 2, std::min<size_t>(readU16(d), r.size - 2u), &text);
                    }
                    if (!text.isEmpty())
                        sheet->append(pendingRow + 1, pendingCol + 1, text);
                }
                pendingString = false;
                break;
            default:
                break;
            }
            // Checked after each record, since takeCell lets the count pass the limit by one.
            if (m_cells > XlsReader::kMaxCells) {
                *error = DzLanguage::stringForKey("工作簿的单元格太多");
                return false;
            }
        }
        at = next;
    }
    return true;
}

bool Biff::read(QList<ZSheet> *sheets, QList<QVariantMap> *names, QString *error)
{
    if (!readGlobals(error))
        return false;
    // Results stay local until every sheet is read, so a failure leaves the outputs untouched.
    QList<ZSheet> read;
    QList<QVariantMap> listed;
    for (const SheetEntry &entry : m_sheets) {
        if (entry.type != 0)
            continue; // chart, macro and module sheets
        ZSheet sheet;
        sheet.name = QString::fromUtf8(entry.name);
        if (!readSheet(entry, &sheet, error))
            return false;
        listed.append(QVariantMap{{QStringLiteral("sheetName"), sheet.name}});
        read.append(std::move(sheet));
    }
    // A workbook listing only non-worksheet sheets is refused.
    if (read.isEmpty()) {
        *error = DzLanguage::stringForKey("工作簿没有工作表");
        return false;
    }
    *sheets = std::move(read);
    *names = std::move(listed);
    return true;
}

} // namespace

QByteArray XlsReader::numberText(double value)
{
    return NumberFormat::numberText(value);
}

bool XlsReader::read(const QByteArray &bytes, QList<ZSheet> *sheets, QList<QVariantMap> *sheetArray, QString *error)
{
    // Clearing first means every failing return leaves both lists empty.
    sheets->clear();
    sheetArray->clear();
    CompoundFile file;
    if (!file.open(bytes, error))
        return false;
    // An EncryptedPackage stream is treated as a password-protected workbook.
    if (file.contains(QStringLiteral("EncryptedPackage"))) {
        *error = DzLanguage::stringForKey("工作簿受密码保护");
        return false;
    }
    QByteArray stream;
    // Workbook is preferred; Book is read only when Workbook is absent.
    const QString name = file.contains(QStringLiteral("Workbook")) ? QStringLiteral("Workbook") : QStringLiteral("Book");
    if (!file.contains(name)) {
        *error = DzLanguage::stringForKey("文件中没有工作簿");
        return false;
    }
    if (!file.read(name, &stream, error))
        return false;
    // biff keeps a reference to stream, which lives until this function returns.
    Biff biff(stream);
    return biff.read(sheets, sheetArray, error);
}
