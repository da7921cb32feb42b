/*
 * Reads streams out of an in-memory compound file. open reads the header, collects the
 * allocation-table sectors from the header and the DIFAT chain, and builds the table. It then
 * reads the directory, lists the root's streams and loads the mini stream with its own table. read
 * looks up a root stream by name and follows either the regular chain or the chain of 64-byte mini
 * sectors, chosen by m_miniCutoff. Every read uses the tables that open left and the bytes that
 * m_bytes points at, which must still exist.
 */
#include "datasource/CompoundFile.h"

#include "util/DzLanguage.h"

#include <cstring>

namespace {

constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;
constexpr uint32_t kMiniSector = 64;
constexpr uint8_t kStream = 2;
constexpr uint8_t kRoot = 5;

// Little-endian reads done byte by byte, so neither alignment nor host byte order matters.
uint16_t u16(const char *p)
{
    return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8);
}

uint32_t u32(const char *p)
{
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 | uint32_t(uint8_t(p[3])) << 24;
}

QString damaged()
{
    return DzLanguage::stringForKey(QStringLiteral("工作簿已损坏"));
}

} // namespace

bool CompoundFile::hasSignature(const QByteArray &bytes)
{
    return bytes.size() >= 8 && memcmp(bytes.constData(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) == 0;
}

const char *CompoundFile::sector(uint32_t id) const
{
    if (id >= m_sectorCount)
        return nullptr;
    // The header takes up the first sector-size bytes, so sector id starts at (id + 1) × sector
    // size. The last sector may be short, and callers limit their reads to the bytes left.
    return m_bytes->constData() + (qint64(id) + 1) * m_sectorSize;
}

bool CompoundFile::sectorChain(const std::vector<uint32_t> &table, uint32_t start, uint64_t maxSectors,
                               std::vector<uint32_t> *chain) const
{
    // A chain that comes back to a sector it has passed has looped.
    chain->clear();
    // An id outside the table, a repeat or a chain longer than maxSectors fails. A start of
    // kEndOfChain gives an empty chain and true.
    std::vector<bool> seen(table.size(), false);
    for (uint32_t id = start; id != kEndOfChain; id = table[id]) {
        if (id >= table.size() || seen[id] || chain->size() >= maxSectors)
            return false;
        seen[id] = true;
        chain->push_back(id);
    }
    return true;
}

bool CompoundFile::open(const QByteArray &bytes, QString *error)
{
    m_bytes = &bytes;
    // All tables are cleared first, so a failed open leaves no streams from an earlier file.
    m_entries.clear();
    m_rootStreams.clear();
    m_fat.clear();
    m_miniFat.clear();
    m_miniStream.clear();
    if (!hasSignature(bytes) || bytes.size() < 512) {
        *error = DzLanguage::stringForKey(QStringLiteral("文件不是 xls 工作簿"));
        return false;
    }
    const char *h = bytes.constData();
    const uint16_t sectorShift = u16(h + 30);
    // A sector shift of 9 or 12 gives 512- or 4096-byte sectors.
    if (u16(h + 28) != 0xFFFE || (sectorShift != 9 && sectorShift != 12) || u16(h + 32) != 6) {
        *error = damaged();
        return false;
    }
    m_sectorSize = 1u << sectorShift;
    if (bytes.size() <= qsizetype(m_sectorSize)) {
        *error = damaged();
        return false;
    }
    // A last sector cut short counts; the bytes beyond the file read as free.
    m_sectorCount = uint32_t((quint64(bytes.size()) - m_sectorSize + m_sectorSize - 1) / m_sectorSize);
    const uint32_t fatSectors = u32(h + 44);
    const uint32_t firstDirectory = u32(h + 48);
    const uint32_t firstMiniFat = u32(h + 60);
    const uint32_t miniFatSectors = u32(h + 64);
    uint32_t difat = u32(h + 68);
    if (fatSectors == 0 || fatSectors > m_sectorCount) {
        *error = damaged();
        return false;
    }

    // The sectors of the allocation table: 109 in the header, the rest in the
    // chain of DIFAT sectors.
    std::vector<uint32_t> fatIds;
    for (int i = 0; i < 109 && fatIds.size() < fatSectors; ++i) {
        const uint32_t id = u32(h + 76 + 4 * i);
        if (id != kFree)
            fatIds.push_back(id);
    }
    const uint32_t perSector = m_sectorSize / 4;
    for (uint32_t walked = 0; fatIds.size() < fatSectors && difat != kEndOfChain && difat != kFree; ++walked) {
        const char *s = sector(difat);
        // walked bounds a looping DIFAT chain, and each DIFAT sector must lie whole within the
        // file.
        if (!s || walked >= m_sectorCount || quint64(difat + 1) * m_sectorSize + m_sectorSize > quint64(bytes.size())) {
            *error = damaged();
            return false;
        }
        // The last slot of each DIFAT sector links to the next DIFAT sector, so it is read after
        // this loop and not taken as a table sector.
        for (uint32_t i = 0; i + 1 < perSector && fatIds.size() < fatSectors; ++i) {
            const uint32_t id = u32(s + 4 * i);
            if (id != kFree)
                fatIds.push_back(id);
        }
        difat = u32(s + 4 * (perSector - 1));
    }
    m_fat.reserve(size_t(fatIds.size()) * perSector);
    for (uint32_t id : fatIds) {
        const char *s = sector(id);
        if (!s) {
            *error = damaged();
            return false;
        }
        const quint64 offset = quint64(id + 1) * m_sectorSize;
        const quint64 available = std::min<quint64>(m_sectorSize, quint64(bytes.size()) - offset);
        for (uint32_t i = 0; i < perSector; ++i)
            m_fat.push_back(4 * i + 4 <= available ? u32(s + 4 * i) : kFree);
    }

    // The directory.
    std::vector<uint32_t> chain;
    if (!sectorChain(m_fat, firstDirectory, m_sectorCount, &chain) || chain.empty()) {
        *error = damaged();
        return false;
    }
    for (uint32_t id : chain) {
        const quint64 offset = quint64(id + 1) * m_sectorSize;
        if (id >= m_sectorCount || offset + m_sectorSize > quint64(bytes.size()))
            break; // entries of a cut sector are not read
        // Entries are 128 bytes each. Their position across the chain is the index that left,
        // right and child refer to.
        for (uint32_t at = 0; at + 128 <= m_sectorSize; at += 128) {
            const char *e = sector(id) + at;
            Entry entry;
            // The name length is given in bytes and capped at the 64-byte field. Characters are
            // UTF-16 little-endian and stop at the first NUL.
            const uint16_t nameBytes = std::min<uint16_t>(u16(e + 64), 64);
            for (int i = 0; i + 1 < nameBytes; i += 2) {
                const char16_t ch = u16(e + i);
                if (ch == 0)
                    break;
                entry.name.append(QChar(ch));
            }
            entry.type = uint8_t(e[66]);
            entry.left = u32(e + 68);
            entry.right = u32(e + 72);
            entry.child = u32(e + 76);
            entry.start = u32(e + 116);
            // Files with 512-byte sectors use only the low 32 bits of the size.
            entry.size = m_sectorSize == 512 ? u32(e + 120) : (quint64(u32(e + 124)) << 32 | u32(e + 120));
            m_entries.push_back(std::move(entry));
        }
    }
    if (m_entries.empty() || m_entries.front().type != kRoot) {
        *error = damaged();
        return false;
    }

    // The root's streams: its children's tree, each entry visited once.
    std::vector<bool> seen(m_entries.size(), false);
    // Only left and right links are followed from the root's child, so streams inside sub-storages
    // are not listed. seen stops a cyclic tree from looping.
    std::vector<uint32_t> pending{m_entries.front().child};
    while (!pending.empty()) {
        const uint32_t id = pending.back();
        pending.pop_back();
        if (id == kNoEntry || id >= m_entries.size() || seen[id])
            continue;
        seen[id] = true;
        const Entry &e = m_entries[id];
        if (e.type == kStream)
            m_rootStreams.push_back(int(id));
        pending.push_back(e.left);
        pending.push_back(e.right);
    }

    // The mini stream and its table, needed only by small streams.
    const Entry &root = m_entries.front();
    if (root.size > 0 && root.start != kEndOfChain) {
        // A mini stream that cannot be read does not fail open; only reads of streams below the
        // cutoff fail later.
        if (root.size > quint64(bytes.size()) || !readChain(root.start, root.size, &m_miniStream))
            m_miniStream.clear(); // small streams then cannot be read
    }
    if (miniFatSectors > 0 && firstMiniFat != kEndOfChain
        && sectorChain(m_fat, firstMiniFat, std::min(miniFatSectors, m_sectorCount), &chain)) {
        for (uint32_t id : chain) {
            const char *s = sector(id);
            if (!s)
                break;
            const quint64 offset = quint64(id + 1) * m_sectorSize;
            const quint64 available = std::min<quint64>(m_sectorSize, quint64(bytes.size()) - offset);
            for (uint32_t i = 0; i < perSector; ++i)
                m_miniFat.push_back(4 * i + 4 <= available ? u32(s + 4 * i) : kFree);
        }
    }
    return true;
}

bool CompoundFile::readChain(uint32_t start, uint64_t size, QByteArray *out) const
{
    out->clear();
    // A size beyond the whole file fails before anything is reserved.
    if (size > quint64(m_bytes->size()))
        return false;
    out->reserve(qsizetype(size));
    std::vector<bool> seen(m_sectorCount, false);
    uint32_t id = start;
    // Reading stops once size bytes are taken, so the chain need not reach kEndOfChain. It fails
    // on a repeated sector, an id outside the table or file, or a sector too short for the bytes
    // still wanted.
    while (quint64(out->size()) < size) {
        if (id >= m_fat.size() || id >= m_sectorCount || seen[id])
            return false;
        seen[id] = true;
        const quint64 offset = quint64(id + 1) * m_sectorSize;
        const quint64 available = std::min<quint64>(m_sectorSize, quint64(m_bytes->size()) - offset);
        const quint64 want = std::min<quint64>(size - quint64(out->size()), m_sectorSize);
        if (want > available)
            return false;
        out->append(m_bytes->constData() + offset, qsizetype(want));
        id = m_fat[id];
    }
    return true;
}

bool CompoundFile::readMiniChain(uint32_t start, uint64_t size, QByteArray *out) const
{
    out->clear();
    // Only whole 64-byte mini sectors count, so a short tail of the mini stream cannot be read.
    const quint64 miniSectors = quint64(m_miniStream.size()) / kMiniSector;
    std::vector<bool> seen(size_t(miniSectors), false);
    uint32_t id = start;
    while (quint64(out->size()) < size) {
        if (id >= m_miniFat.size() || id >= miniSectors || seen[id])
            return false;
        seen[id] = true;
        const quint64 want = std::min<quint64>(size - quint64(out->size()), kMiniSector);
        out->append(m_miniStream.constData() + quint64(id) * kMiniSector, qsizetype(want));
        id = m_miniFat[id];
    }
    return true;
}

int CompoundFile::findStream(const QString &name) const
{
    // The first match in directory-walk order wins; -1 when there is none.
    for (int id : m_rootStreams) {
        if (m_entries[size_t(id)].name.compare(name, Qt::CaseInsensitive) == 0)
            return id;
    }
    return -1;
}

QStringList CompoundFile::streamNames() const
{
    QStringList names;
    for (int id : m_rootStreams)
        names.append(m_entries[size_t(id)].name);
    return names;
}

bool CompoundFile::read(const QString &name, QByteArray *out, QString *error) const
{
    const int id = findStream(name);
    if (id < 0) {
        *error = damaged();
        return false;
    }
    const Entry &e = m_entries[size_t(id)];
    // Streams below the cutoff, 4096 here, come from the mini stream: 4095 bytes go through
    // readMiniChain, 4096 through readChain.
    const bool ok = e.size < m_miniCutoff ? readMiniChain(e.start, e.size, out) : readChain(e.start, e.size, out);
    if (!ok) {
        // On failure out is emptied, so no partial stream comes back.
        out->clear();
        *error = damaged();
    }
    return ok;
}
