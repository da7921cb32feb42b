/*
 * Adapts minizip to a zip archive held in a QByteArray. open() installs memory-backed I/O
 * callbacks that move a Stream position over the bytes. It walks the central directory once, vets
 * each entry name and stores the entry's position under a lowercased key. stream() later jumps to
 * that position and inflates the entry in 64 KiB chunks into a sink, counting bytes against the
 * limits, and read() collects one stream into a buffer. Entries can only be found after open() has
 * succeeded.
 */
#include "datasource/ZipMemoryReader.h"

#include "util/DzLanguage.h"

#include <minizip/unzip.h>

#include <cstring>

struct ZipMemoryReader::Stream {
    const QByteArray *data = nullptr;
    quint64 pos = 0;
};

namespace {

voidpf ZCALLBACK memOpen(voidpf opaque, const void *, int mode)
{
    // Only a read-mode open is accepted. The opaque pointer, the reader's Stream, then serves as
    // the file handle for every other callback.
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
        return nullptr;
    return opaque;
}

uLong ZCALLBACK memRead(voidpf, voidpf stream, void *buf, uLong size)
{
    auto *s = static_cast<ZipMemoryReader::Stream *>(stream);
    const quint64 total = quint64(s->data->size());
    // At or past the end, the read reports 0 bytes.
    if (s->pos >= total)
        return 0;
    // Copies no more than what is left. With 100 bytes, pos 90 and a request of 64, n is 10.
    const quint64 n = std::min<quint64>(size, total - s->pos);
    memcpy(buf, s->data->constData() + s->pos, size_t(n));
    s->pos += n;
    return uLong(n);
}

// The archive is read-only here, so every write reports 0 bytes.
uLong ZCALLBACK memWrite(voidpf, voidpf, const void *, uLong) { return 0; }

ZPOS64_T ZCALLBACK memTell(voidpf, voidpf stream) { return static_cast<ZipMemoryReader::Stream *>(stream)->pos; }

long ZCALLBACK memSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto *s = static_cast<ZipMemoryReader::Stream *>(stream);
    const quint64 total = quint64(s->data->size());
    quint64 base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = s->pos; break;
    case ZLIB_FILEFUNC_SEEK_END: base = total; break;
    default: return -1;
    }
    // Testing offset against total first keeps base + offset within twice total, so the sum cannot
    // wrap. Seeking exactly to the end is allowed.
    if (offset > total || base + offset > total)
        return -1;
    s->pos = base + offset;
    return 0;
}

// Close and error do nothing, because the Stream belongs to the reader and is deleted in its
// destructor.
int ZCALLBACK memClose(voidpf, voidpf) { return 0; }
int ZCALLBACK memError(voidpf, voidpf) { return 0; }

} // namespace

ZipMemoryReader::ZipMemoryReader()
    : ZipMemoryReader(Limits())
{
}

ZipMemoryReader::ZipMemoryReader(Limits limits)
    : m_limits(limits)
{
}

ZipMemoryReader::~ZipMemoryReader()
{
    // The handle is closed before the Stream is deleted, so the Stream is still alive while
    // minizip's close goes through the callbacks.
    if (m_zip)
        unzClose(static_cast<unzFile>(m_zip));
    delete m_stream;
}

bool ZipMemoryReader::isSafeEntryName(const QByteArray &name)
{
    // Refuses empty, absolute, backslashed and NUL-containing names.
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains('\0'))
        return false;
    if (name.size() >= 2 && name.at(1) == ':')
        return false; // drive letter
    // Only a segment that is exactly ".." is refused. "a/../b" fails, "a..b" passes.
    for (const QByteArray &segment : name.split('/')) {
        if (segment == "..")
            return false;
    }
    return true;
}

bool ZipMemoryReader::open(const QByteArray &archive, QString *error)
{
    // The Stream keeps a pointer to the caller's bytes and no copy, which is why the archive must
    // outlive the reader.
    m_stream = new Stream{&archive, 0};
    zlib_filefunc64_def functions{};
    functions.zopen64_file = memOpen;
    functions.zread_file = memRead;
    functions.zwrite_file = memWrite;
    functions.ztell64_file = memTell;
    functions.zseek64_file = memSeek;
    functions.zclose_file = memClose;
    functions.zerror_file = memError;
    functions.opaque = m_stream;
    unzFile zip = unzOpen2_64("memory", &functions);
    // On failure m_zip stays null, so a later stream() reports the entry as missing.
    if (!zip) {
        *error = DzLanguage::stringForKey(QStringLiteral("文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）"));
        return false;
    }
    // The handle is kept before the remaining checks, so the destructor closes it whichever check
    // fails next.
    m_zip = zip;
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
        *error = DzLanguage::stringForKey(QStringLiteral("zip 压缩包已损坏"));
        return false;
    }
    if (global.number_entry > quint64(m_limits.maxEntries)) {
        *error = DzLanguage::stringForKey(QStringLiteral("zip 压缩包的条目太多"));
        return false;
    }
    // The header's count is only a first check. The entries are counted again while walking, so an
    // archive whose directory holds more than the header claims still stops at maxEntries.
    int count = 0;
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        if (++count > m_limits.maxEntries) {
            *error = DzLanguage::stringForKey(QStringLiteral("zip 压缩包的条目太多"));
            return false;
        }
        // The buffer holds 1024 name bytes plus one. A size_filename of 1025 or more means the
        // name did not fit, and the entry is refused instead of being read cut short.
        char name[1025];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK
            || info.size_filename >= sizeof name) {
            *error = DzLanguage::stringForKey(QStringLiteral("zip 压缩包有一个损坏的条目"));
            return false;
        }
        const QByteArray entryName(name, qsizetype(info.size_filename));
        if (!isSafeEntryName(entryName)) {
            *error = DzLanguage::stringForKey(QStringLiteral("zip 压缩包有一个指向其外部的条目（“%1”）"))
                         .arg(QString::fromUtf8(entryName.left(80)));
            return false;
        }
        unz64_file_pos pos{};
        if (unzGetFilePos64(zip, &pos) != UNZ_OK) {
            *error = DzLanguage::stringForKey(QStringLiteral("zip 压缩包已损坏"));
            return false;
        }
        // Keys are lowercased. When two entries differ only in case, the first one found is kept.
        const QString key = QString::fromUtf8(entryName).toLower();
        if (!m_entries.contains(key))
            m_entries.insert(key, Position{pos.pos_in_zip_directory, pos.num_of_file});
    }
    return true;
}

bool ZipMemoryReader::contains(const QString &name) const
{
    return m_entries.contains(name.toLower());
}

bool ZipMemoryReader::stream(const QString &name, const std::function<bool(const char *, int)> &sink, QString *error)
{
    const auto it = m_entries.constFind(name.toLower());
    if (it == m_entries.cend() || !m_zip) {
        *error = DzLanguage::stringForKey(QStringLiteral("压缩包中没有部件“%1”")).arg(name);
        return false;
    }
    auto *zip = static_cast<unzFile>(m_zip);
    unz64_file_pos pos{it->posInZipDirectory, it->numOfFile};
    unz_file_info64 info{};
    if (unzGoToFilePos64(zip, &pos) != UNZ_OK
        || unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        *error = DzLanguage::stringForKey(QStringLiteral("zip 压缩包已损坏"));
        return false;
    }
    // Bit 0 of the general-purpose flag marks an encrypted entry.
    if (info.flag & 1) {
        *error = DzLanguage::stringForKey(QStringLiteral("工作簿受密码保护"));
        return false;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        *error = DzLanguage::stringForKey(QStringLiteral("部件“%1”无法解压")).arg(name);
        return false;
    }
    char buffer[64 * 1024];
    qint64 entryBytes = 0;
    bool ok = true;
    for (;;) {
        const int n = unzReadCurrentFile(zip, buffer, sizeof buffer);
        if (n < 0) {
            *error = DzLanguage::stringForKey(QStringLiteral("部件“%1”已损坏")).arg(name);
            ok = false;
            break;
        }
        if (n == 0)
            break;
        // entryBytes restarts for each entry, but m_inflated is never reset. The total cap
        // therefore spans every entry this reader has inflated.
        entryBytes += n;
        m_inflated += n;
        if (entryBytes > m_limits.maxEntryBytes || m_inflated > m_limits.maxTotalBytes) {
            *error = DzLanguage::stringForKey(QStringLiteral("工作簿解压后的数据超出可读取的范围"));
            ok = false;
            break;
        }
        // A sink that answers false leaves *error as the sink set it.
        if (!sink(buffer, n)) {
            ok = false;
            break;
        }
    }
    // The entry is closed on every path. A CRC mismatch is reported only when nothing else failed
    // first, so an earlier error is not overwritten.
    const int closed = unzCloseCurrentFile(zip);
    if (ok && closed == UNZ_CRCERROR) {
        *error = DzLanguage::stringForKey(QStringLiteral("部件“%1”已损坏（校验和）")).arg(name);
        ok = false;
    }
    return ok;
}

bool ZipMemoryReader::read(const QString &name, QByteArray *out, QString *error)
{
    // out is cleared first. After a failure it holds whatever bytes came before the failure.
    out->clear();
    return stream(name, [out](const char *data, int size) {
        out->append(data, size);
        return true;
    }, error);
}
