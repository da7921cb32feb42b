/*
 * Builds xls files byte by byte for tests. Little-endian helpers feed record(), which frames each
 * BIFF record as type, length and body, and the cell, globals and formula helpers build on it.
 * workbookStream lays out the globals and each sheet's substream, with BOUNDSHEET offsets into
 * that same stream. compoundFile wraps streams in a compound file with FAT, mini FAT, directory
 * and, when needed, DIFAT sectors, and xls() chains the two. Callers assemble globals and cell
 * bytes themselves, so record order within them is theirs.
 */
#include "support/sheets/XlsWriter.h"

#include <cstring>

namespace XlsWriter {

namespace {

// Chain markers in FAT and mini FAT entries: end of chain, unused, a sector holding FAT, a sector
// holding DIFAT.
constexpr uint32_t kEnd = 0xFFFFFFFE;
constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kDifatSector = 0xFFFFFFFC;

bool isLatin1(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

// Writes characters without length or flags: two bytes each when wide, else the low byte, which is
// exact only for Latin-1 text.
QByteArray characters(const QString &text, bool wide)
{
    QByteArray out;
    for (QChar c : text) {
        if (wide)
            out += u16(c.unicode());
        else
            out += char(uint8_t(c.unicode()));
    }
    return out;
}

// The six bytes that open every cell record: row, column, XF index.
QByteArray cell(uint16_t row, uint16_t col, uint16_t xf)
{
    return u16(row) + u16(col) + u16(xf);
}

QByteArray bof(bool biff8, uint16_t kind)
{
    // BIFF8 BOF bodies are 16 bytes and BIFF5 ones 8; `kind` tells globals from sheet substreams,
    // as workbookStream passes it.
    if (biff8)
        return record(0x0809, u16(0x0600) + u16(kind) + u16(0x0DBB) + u16(0x07CC) + u32(0) + u32(6));
    return record(0x0809, u16(0x0500) + u16(kind) + u16(0x0DBB) + u16(0x07CC));
}

QByteArray formula(uint16_t row, uint16_t col, uint16_t xf, const QByteArray &result)
{
    // The 8-byte result is followed by a zero option word, a zero 32-bit field and a zero formula
    // length, so the record holds only a cached result and no expression.
    return record(0x0006, cell(row, col, xf) + result + u16(0) + u32(0) + u16(0));
}

QByteArray specialResult(uint8_t kind, uint8_t value)
{
    // The top two bytes set to 0xFF make the eight bytes a NaN pattern rather than a usable
    // double; byte 0 is the kind (0 text, 1 boolean, 2 error, as the callers pass it) and byte 2
    // the value.
    QByteArray r(8, '\0');
    r[0] = char(kind);
    r[2] = char(value);
    r[6] = char(0xFF);
    r[7] = char(0xFF);
    return r;
}

} // namespace

QByteArray u16(uint16_t v)
{
    // Low byte first: 0x1234 gives bytes 34 12; u32 and f64 build on this, so the output does not
    // depend on host byte order.
    const char bytes[2] = {char(v & 0xFF), char(v >> 8)};
    return QByteArray(bytes, 2);
}

QByteArray u32(uint32_t v)
{
    return u16(uint16_t(v & 0xFFFF)) + u16(uint16_t(v >> 16));
}

QByteArray f64(double v)
{
    uint64_t bits;
    // The double's bit pattern, written low 32 bits first.
    memcpy(&bits, &v, sizeof bits);
    return u32(uint32_t(bits)) + u32(uint32_t(bits >> 32));
}

QByteArray record(uint16_t type, const QByteArray &body)
{
    // Four bytes of framing: a 10-byte body gives a 14-byte record whose length field reads 10.
    return u16(type) + u16(uint16_t(body.size())) + body;
}

QByteArray unicodeText(const QString &text, bool longLength)
{
    const bool wide = !isLatin1(text);
    // The length counts characters, one byte when longLength is false (as for BIFF8 sheet names),
    // else two; "Ω" gives length 1, flag 1 and two character bytes.
    QByteArray out = longLength ? u16(uint16_t(text.size())) : QByteArray(1, char(text.size()));
    out += char(wide ? 1 : 0);
    return out + characters(text, wide);
}

QByteArray codePage(uint16_t page)
{
    return record(0x0042, u16(page));
}

QByteArray dateMode1904()
{
    return record(0x0022, u16(1));
}

QByteArray format(uint16_t id, const QString &code, bool biff8)
{
    // Both versions use the same record type; BIFF5 takes a length byte and the code's Latin-1
    // bytes.
    if (biff8)
        return record(0x041E, u16(id) + unicodeText(code));
    return biff5Format(id, code.toLatin1());
}

QByteArray biff5Format(uint16_t id, const QByteArray &code)
{
    return record(0x041E, u16(id) + char(code.size()) + code);
}

QByteArray xf(uint16_t formatId, bool biff8)
{
    // Font 0, the format, then zeros: 20 body bytes for BIFF8, 16 for BIFF5.
    return record(0x00E0, u16(0) + u16(formatId) + QByteArray(biff8 ? 16 : 12, '\0'));
}

QByteArray filePass(bool rc4)
{
    // Both kinds hold fixed bytes, none computed from a password: XOR as type 0 with two fixed
    // words, RC4 as type 1, two more words of 1 and 48 repeated bytes.
    if (!rc4)
        return record(0x002F, u16(0) + u16(0x1234) + u16(0xABCD));
    return record(0x002F, u16(1) + u16(1) + u16(1) + QByteArray(48, '\x5A'));
}

QByteArray sst(const QStringList &strings, int maxRecord)
{
    QByteArray out;
    // Both 32-bit counts are the list size, so repeated strings are counted as distinct.
    QByteArray current = u32(uint32_t(strings.size())) + u32(uint32_t(strings.size()));
    bool first = true;
    // The first flush emits the SST record, each later one a CONTINUE record (0x003C).
    const auto flush = [&] {
        out += record(first ? 0x00FC : 0x003C, current);
        first = false;
        current.clear();
    };
    for (const QString &s : strings) {
        const bool wide = !isLatin1(s);
        // A string's 3-byte header of length and flags never splits across records; only its
        // characters do.
        if (current.size() + 3 > maxRecord)
            flush();
        current += u16(uint16_t(s.size())) + char(wide ? 1 : 0);
        const int width = wide ? 2 : 1;
        qsizetype i = 0;
        while (i < s.size()) {
            // Room counts whole characters, so a wide character is never split. With maxRecord 12
            // and "abcdef", the 8 count bytes plus the 3-byte header leave room for "a"; the next
            // pass finds room 0, flushes a 12-byte SST, and "bcdef" follows a fresh flag byte in a
            // CONTINUE.
            const qsizetype room = (maxRecord - current.size()) / width;
            if (room <= 0) {
                flush();
                current += char(wide ? 1 : 0); // the text goes on with its flags
                continue;
            }
            const qsizetype take = std::min(room, s.size() - i);
            current += characters(s.mid(i, take), wide);
            i += take;
        }
    }
    // The last record, possibly part-filled; an empty list still gives an SST holding two zero
    // counts.
    flush();
    return out;
}

QByteArray number(uint16_t row, uint16_t col, uint16_t xf, double value)
{
    return record(0x0203, cell(row, col, xf) + f64(value));
}

QByteArray rk(uint16_t row, uint16_t col, uint16_t xf, uint32_t value)
{
    return record(0x027E, cell(row, col, xf) + u32(value));
}

uint32_t rkInteger(int32_t value, bool hundredths)
{
    // The value shifted left two, with bit 1 marking an integer and bit 0 a value to divide by
    // 100: 5 gives 22, or 23 with hundredths (read as 0.05). The shift drops the two top bits, so
    // only values that fit in 30 bits survive.
    return (uint32_t(value) << 2) | 2u | (hundredths ? 1u : 0u);
}

QByteArray mulRk(uint16_t row, uint16_t firstCol, const QList<QPair<uint16_t, uint32_t>> &cells)
{
    QByteArray body = u16(row) + u16(firstCol);
    for (const auto &[xfIndex, value] : cells)
        body += u16(xfIndex) + u32(value);
    // The record ends with the last column, derived from the count: three cells from column 2 end
    // at column 4.
    return record(0x00BD, body + u16(uint16_t(firstCol + cells.size() - 1)));
}

QByteArray label(uint16_t row, uint16_t col, uint16_t xf, const QString &text)
{
    return record(0x0204, cell(row, col, xf) + unicodeText(text));
}

QByteArray biff5Label(uint16_t row, uint16_t col, uint16_t xf, const QByteArray &bytes)
{
    return record(0x0204, cell(row, col, xf) + u16(uint16_t(bytes.size())) + bytes);
}

QByteArray labelSst(uint16_t row, uint16_t col, uint16_t xf, uint32_t index)
{
    return record(0x00FD, cell(row, col, xf) + u32(index));
}

// After the text: a run count of 1, then one run starting at character 0 with font 1.
QByteArray rString(uint16_t row, uint16_t col, uint16_t xf, const QString &text)
{
    // One formatting run after the text.
    return record(0x00D6, cell(row, col, xf) + unicodeText(text) + u16(1) + u16(0) + u16(1));
}

QByteArray boolErr(uint16_t row, uint16_t col, uint16_t xf, uint8_t value, bool error)
{
    return record(0x0205, cell(row, col, xf) + char(value) + char(error ? 1 : 0));
}

QByteArray blank(uint16_t row, uint16_t col, uint16_t xf)
{
    return record(0x0201, cell(row, col, xf));
}

QByteArray formulaNumber(uint16_t row, uint16_t col, uint16_t xf, double value)
{
    return formula(row, col, xf, f64(value));
}

QByteArray formulaText(uint16_t row, uint16_t col, uint16_t xf, const QString &text, bool biff8)
{
    // FORMULA comes first and its STRING record right after; BIFF5 stores that text as a 16-bit
    // length and Latin-1 bytes.
    const QByteArray string = biff8 ? unicodeText(text) : u16(uint16_t(text.size())) + text.toLatin1();
    return formula(row, col, xf, specialResult(0, 0)) + record(0x0207, string);
}

QByteArray formulaBool(uint16_t row, uint16_t col, uint16_t xf, bool value)
{
    return formula(row, col, xf, specialResult(1, value ? 1 : 0));
}

QByteArray formulaError(uint16_t row, uint16_t col, uint16_t xf, uint8_t code)
{
    return formula(row, col, xf, specialResult(2, code));
}

QByteArray workbookStream(const Book &book)
{
    const auto boundSheet = [&book](const Sheet &s, uint32_t offset) {
        // BIFF8 names take a one-byte length; BIFF5 names take a length byte and Latin-1 bytes.
        const QByteArray name = book.biff8 ? unicodeText(s.name, false) : char(s.name.size()) + s.name.toLatin1();
        return record(0x0085, u32(offset) + char(s.hidden ? 1 : 0) + char(s.kind) + name);
    };
    QList<QByteArray> substreams;
    for (const Sheet &s : book.sheets)
        substreams.append(bof(book.biff8, s.kind == 2 ? 0x0020 : 0x0010) + s.cells + record(0x000A, {}));
    // A BOUNDSHEET's size does not depend on its offset, so the globals' size is known first: BOF,
    // the caller's globals, one BOUNDSHEET per sheet, and the 4-byte EOF. Sheets then follow in
    // order: with 100 bytes of globals and substreams of 50 and 70 bytes, the offsets are 100 and
    // 150.
    qsizetype globalsSize = bof(book.biff8, 0x0005).size() + book.globals.size() + 4;
    for (const Sheet &s : book.sheets)
        globalsSize += boundSheet(s, 0).size();
    QByteArray out = bof(book.biff8, 0x0005) + book.globals;
    uint32_t offset = uint32_t(globalsSize);
    for (qsizetype i = 0; i < book.sheets.size(); ++i) {
        out += boundSheet(book.sheets.at(i), offset);
        offset += uint32_t(substreams.at(i).size());
    }
    out += record(0x000A, {});
    for (const QByteArray &s : substreams)
        out += s;
    return out;
}

QByteArray compoundFile(const QList<QPair<QString, QByteArray>> &streams, bool bigSectors)
{
    const uint32_t sectorSize = bigSectors ? 4096 : 512;
    const uint32_t perSector = sectorSize / 4;
    const auto sectorsFor = [sectorSize](qsizetype bytes) { return uint32_t((bytes + sectorSize - 1) / sectorSize); };

    // Small streams in the mini stream, in 64-byte pieces.
    QByteArray mini;
    std::vector<uint32_t> miniFat;
    std::vector<uint32_t> starts(size_t(streams.size()), kEnd);
    for (qsizetype i = 0; i < streams.size(); ++i) {
        const QByteArray &data = streams.at(i).second;
        // Streams of 4,096 bytes and more get regular sectors below; empty ones keep kEnd and take
        // no space.
        if (data.size() >= 4096 || data.isEmpty())
            continue;
        const uint32_t first = uint32_t(miniFat.size());
        // One mini FAT entry per 64-byte piece, each linking to the next: a 100-byte stream takes
        // pieces first and first + 1, then kEnd, and 28 zero bytes pad the last piece.
        const uint32_t count = uint32_t((data.size() + 63) / 64);
        for (uint32_t k = 0; k < count; ++k)
            miniFat.push_back(k + 1 < count ? first + k + 1 : kEnd);
        starts[size_t(i)] = first;
        mini += data;
        mini += QByteArray(qsizetype(count) * 64 - data.size(), '\0');
    }
    // Sectors: big streams, the mini stream, the mini table, the directory.
    std::vector<QByteArray> sectorData;
    std::vector<std::pair<uint32_t, uint32_t>> chains; // first, count
    // Appends whole sectors, the last zero-padded, and records the chain for the FAT. Sector
    // numbers are positions in sectorData, so the order of calls fixes the layout.
    const auto place = [&](const QByteArray &data) -> uint32_t {
        if (data.isEmpty())
            return kEnd;
        const uint32_t first = uint32_t(sectorData.size());
        const uint32_t count = sectorsFor(data.size());
        for (uint32_t k = 0; k < count; ++k)
            sectorData.push_back(data.mid(qsizetype(k) * sectorSize, sectorSize).leftJustified(sectorSize, '\0'));
        chains.push_back({first, count});
        return first;
    };
    for (qsizetype i = 0; i < streams.size(); ++i) {
        if (streams.at(i).second.size() >= 4096)
            starts[size_t(i)] = place(streams.at(i).second);
    }
    // The mini stream itself sits in regular sectors; the root entry points to it.
    const uint32_t miniStart = place(mini);
    QByteArray miniTable;
    for (uint32_t v : miniFat)
        miniTable += u32(v);
    const uint32_t miniTableSectors = sectorsFor(miniTable.size());
    // 0xFF padding makes the unused mini FAT slots read as kFree.
    miniTable = miniTable.leftJustified(qsizetype(miniTableSectors) * sectorSize, '\xFF');
    const uint32_t miniTableStart = place(miniTable);

    const auto entry = [&](const QString &name, uint8_t type, uint32_t right, uint32_t child, uint32_t start, uint64_t size) {
        QByteArray e;
        for (QChar c : name)
            e += u16(c.unicode());
        e += u16(0);
        e = e.leftJustified(64, '\0');
        // Name length in bytes with its terminator ("Book" gives 10), type, colour byte, left
        // sibling always kFree, right sibling, child.
        e += u16(uint16_t((name.size() + 1) * 2)) + char(type) + char(1) + u32(kFree) + u32(right) + u32(child);
        e += QByteArray(16 + 4 + 16, '\0');
        e += u32(start) + u32(uint32_t(size)) + u32(uint32_t(size >> 32));
        return e;
    };
    // The root (type 5) holds the mini stream and has the first stream as its child; the streams
    // (type 2) form a chain through their right siblings, entry i + 1 pointing at i + 2.
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, kFree, streams.isEmpty() ? kFree : 1, miniStart, uint64_t(mini.size()));
    for (qsizetype i = 0; i < streams.size(); ++i) {
        const uint32_t right = i + 1 < streams.size() ? uint32_t(i + 2) : kFree;
        directory += entry(streams.at(i).first, 2, right, kFree, starts[size_t(i)], uint64_t(streams.at(i).second.size()));
    }
    const uint32_t dirSectors = sectorsFor(directory.size());
    // Unused directory slots are empty entries.
    directory = directory.leftJustified(qsizetype(dirSectors) * sectorSize, '\0');
    // The directory is placed last, after all the data it points to.
    const uint32_t dirStart = place(directory);

    const uint32_t data = uint32_t(sectorData.size());
    uint32_t fatSectors = 1;
    uint32_t difatSectors = 0;
    // Finds the fewest FAT sectors that cover every sector, their own and the DIFAT's included.
    // With 128 entries per 512-byte sector and 200 data sectors, one FAT sector covers 128 < 201,
    // and two cover 256 ≥ 202. Past 109 FAT sectors, DIFAT sectors list the rest, 127 locations
    // plus a link each.
    for (;;) {
        difatSectors = fatSectors > 109 ? (fatSectors - 109 + perSector - 2) / (perSector - 1) : 0;
        if (uint64_t(fatSectors) * perSector >= uint64_t(data) + fatSectors + difatSectors)
            break;
        ++fatSectors;
    }
    std::vector<uint32_t> fat(size_t(fatSectors) * perSector, kFree);
    for (const auto &[first, count] : chains) {
        for (uint32_t k = 0; k < count; ++k)
            fat[first + k] = k + 1 < count ? first + k + 1 : kEnd;
    }
    // FAT and DIFAT sectors come after all data sectors and mark themselves in the FAT.
    for (uint32_t k = 0; k < fatSectors; ++k)
        fat[data + k] = kFatSector;
    for (uint32_t k = 0; k < difatSectors; ++k)
        fat[data + fatSectors + k] = kDifatSector;

    QByteArray header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header += QByteArray(16, '\0');
    // Sector shifts are powers of two: 9 for 512, 12 for 4,096, 6 for the 64-byte mini pieces.
    header += u16(0x003E) + u16(bigSectors ? 4 : 3) + u16(0xFFFE) + u16(bigSectors ? 12 : 9) + u16(6);
    header += QByteArray(6, '\0');
    // The directory sector count is written only for 4,096-byte sectors; 4,096 is the same mini
    // stream cutoff used above.
    header += u32(bigSectors ? dirSectors : 0) + u32(fatSectors) + u32(dirStart) + u32(0) + u32(4096);
    header += u32(miniTableStart) + u32(miniTableSectors);
    header += u32(difatSectors ? data + fatSectors : kEnd) + u32(difatSectors);
    // The header lists the first 109 FAT sectors; unused slots hold kFree.
    for (uint32_t k = 0; k < 109; ++k)
        header += u32(k < fatSectors ? data + k : kFree);
    // The header fills a whole sector at either size, so sector n starts at byte (n + 1) ×
    // sectorSize.
    header = header.leftJustified(sectorSize, '\0');

    QByteArray out = header;
    for (const QByteArray &s : sectorData)
        out += s;
    for (uint32_t k = 0; k < fatSectors; ++k) {
        for (uint32_t i = 0; i < perSector; ++i)
            out += u32(fat[size_t(k) * perSector + i]);
    }
    // DIFAT sectors carry on from the 110th FAT sector; each one's last slot links to the next
    // DIFAT sector, or kEnd.
    uint32_t nextFat = 109;
    for (uint32_t k = 0; k < difatSectors; ++k) {
        for (uint32_t i = 0; i + 1 < perSector; ++i, ++nextFat)
            out += u32(nextFat < fatSectors ? data + nextFat : kFree);
        out += u32(k + 1 < difatSectors ? data + fatSectors + k + 1 : kEnd);
    }
    return out;
}

QByteArray xls(const Book &book, bool bigSectors)
{
    // A single root stream, named by BIFF version.
    return compoundFile({{book.biff8 ? QStringLiteral("Workbook") : QStringLiteral("Book"), workbookStream(book)}}, bigSectors);
}

} // namespace XlsWriter
