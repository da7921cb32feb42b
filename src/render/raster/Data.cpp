/*
 * Byte services for printing: two LZO packings of a raster, LZO decoding, zlib compression,
 * CRC-32, hexadecimal text and atomic file writes. The two packings share a per-thread output
 * buffer and LZO work area, so the views that packedBlocksView and packedStreamView return stay
 * valid only until that thread packs again. minilzoPackageData and ll_minilzoEnCode copy those
 * views into owned arrays. Every LZO entry point first passes lzoReady, which runs the library's
 * start-up check once per process and remembers a failure.
 */
#include "render/raster/Data.h"

#include "platform/AtomicFile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <lzo/lzo1x.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

constexpr qsizetype kBlock = 4096;

bool lzoReady()
{
    static std::once_flag once;
    static bool ok = false;
    // call_once makes lzo_init run exactly once even when several print threads start together; a
    // failed check makes every later LZO call return nullopt.
    std::call_once(once, [] { ok = lzo_init() == LZO_E_OK; });
    return ok;
}

// Worst-case LZO1X-1 output for n input bytes.
qsizetype compressBound(qsizetype n)
{
    // For a full block of 4096 bytes this is 4096 + 256 + 67 = 4419 bytes, the room compressInto
    // needs at `out`.
    return n + n / 16 + 64 + 3;
}

// Compresses `len` bytes into `out` (room for compressBound(len)); the
// compressed length, or -1 on failure.
qsizetype compressInto(const uint8_t *in, qsizetype len, uint8_t *out, void *work)
{
    lzo_uint outLen = 0;
    const int rc = lzo1x_1_compress(in, lzo_uint(len), out, &outLen, work);
    if (rc != LZO_E_OK || qsizetype(outLen) > compressBound(len)) {
        qWarning("internal error - compression failed: %d", rc);
        return -1;
    }
    return qsizetype(outLen);
}

// The buffers of the packing, kept by each thread that packs: a print run
// packs page after page without asking the heap for (and giving back) the
// LZO work area and a worst-case output every page.
struct PackBuffers {
    std::unique_ptr<unsigned char[]> work;
    std::vector<uint8_t> out;
};

// Output kept by a thread between packings; a larger one (a very long label)
// is let go at the next packing that needs less.
constexpr size_t kKeptOutput = size_t(1) << 20;

// The thread's buffers with room for `outBytes` of output.
PackBuffers &threadBuffers(size_t outBytes)
{
    thread_local PackBuffers buffers;
    if (!buffers.work)
        buffers.work.reset(new unsigned char[LZO1X_1_MEM_COMPRESS]);
    // A kept buffer over 1 MiB is freed only when this packing fits in 1 MiB; the next line then
    // allocates just what is needed.
    if (buffers.out.size() > kKeptOutput && outBytes <= kKeptOutput)
        std::vector<uint8_t>().swap(buffers.out);
    // The buffer never shrinks here, and a resize may move it, which is what ends the life of a
    // view handed out by the last packing.
    if (buffers.out.size() < outBytes)
        buffers.out.resize(outBytes);
    return buffers;
}

void putLE32(uint8_t *p, quint32 v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

std::optional<QByteArrayView> packBlocks(QByteArrayView data)
{
    if (!lzoReady())
        return std::nullopt;
    const qsizetype n = data.size();
    // Rounds up: 10000 bytes give 3 blocks (4096, 4096, 1808), and the request is 3 * (4 + 4419) +
    // 4 = 13273 bytes.
    const qsizetype blocks = (n + kBlock - 1) / kBlock;
    // Room for every block's worst case.
    PackBuffers &buffers = threadBuffers(size_t(blocks * (4 + compressBound(kBlock)) + 4));
    uint8_t *dst = buffers.out.data();
    const auto *src = reinterpret_cast<const uint8_t *>(data.data());
    qsizetype pos = 0;
    for (qsizetype off = 0; off < n; off += kBlock) {
        const qsizetype len = std::min(kBlock, n - off);
        // The compressed bytes go 4 bytes past `pos`, leaving room for the length prefix that is
        // written once the length is known.
        const qsizetype c = compressInto(src + off, len, dst + pos + 4, buffers.work.get());
        if (c < 0)
            return std::nullopt;
        putLE32(dst + pos, quint32(c));
        pos += 4 + c;
    }
    // The zero length ends the stream; for empty input the loop never runs, so only these 4 bytes
    // are produced.
    putLE32(dst + pos, 0);
    pos += 4;
    return QByteArrayView(buffers.out.data(), pos);
}

std::optional<QByteArrayView> compressWhole(QByteArrayView data)
{
    if (!lzoReady())
        return std::nullopt;
    PackBuffers &buffers = threadBuffers(size_t(compressBound(data.size())));
    const qsizetype c = compressInto(reinterpret_cast<const uint8_t *>(data.data()), data.size(),
                                     buffers.out.data(), buffers.work.get());
    if (c < 0)
        return std::nullopt;
    return QByteArrayView(buffers.out.data(), c);
}

template<class Pack>
std::optional<QByteArrayView> guardedPack(Pack pack, QByteArrayView data, const char *what)
{
    // Only allocation failure is caught, which here can come from threadBuffers growing its
    // buffers.
    try {
        return pack(data);
    } catch (const std::bad_alloc &) {
        qWarning("%s: out of memory", what);
        return std::nullopt;
    }
}

} // namespace

namespace Data {

std::optional<QByteArrayView> packedBlocksView(QByteArrayView data)
{
    return guardedPack(packBlocks, data, "raster packing");
}

std::optional<QByteArrayView> packedStreamView(QByteArrayView data)
{
    return guardedPack(compressWhole, data, "raster compression");
}

std::optional<QByteArray> minilzoPackageData(const QByteArray &data)
{
    const std::optional<QByteArrayView> packed = packedBlocksView(data);
    if (!packed)
        return std::nullopt;
    // The copy lets the result outlive the thread's next packing.
    return packed->toByteArray();
}

std::optional<QByteArray> ll_minilzoEnCode(const QByteArray &data)
{
    const std::optional<QByteArrayView> packed = packedStreamView(data);
    if (!packed)
        return std::nullopt;
    return packed->toByteArray();
}

std::optional<QByteArray> ll_minilzoDeCode(const QByteArray &data, qsizetype limit)
{
    if (!lzoReady() || limit < 0)
        return std::nullopt;
    QByteArray out(limit, Qt::Uninitialized);
    // On entry outLen is the room in `out`; the safe decoder fails rather than writing past it,
    // and on success sets the decoded length used by the truncate below.
    lzo_uint outLen = lzo_uint(limit);
    const int rc = lzo1x_decompress_safe(reinterpret_cast<const unsigned char *>(data.constData()),
                                         lzo_uint(data.size()), reinterpret_cast<unsigned char *>(out.data()),
                                         &outLen, nullptr);
    if (rc != LZO_E_OK) {
        qWarning("internal error - decompression failed: %d", rc);
        return std::nullopt;
    }
    out.truncate(qsizetype(outLen));
    return out;
}

bool ll_lzo_init()
{
    return lzoReady();
}

std::optional<QByteArray> ll_zlibCompressedData(const QByteArray &data)
{
    // Empty input is handed back unchanged, not as an empty zlib stream.
    if (data.isEmpty())
        return data;
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // A window size of 15 without an offset selects the zlib wrapper (header and Adler-32 trailer)
    // rather than raw deflate or gzip.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    QByteArray out;
    qsizetype produced = 0;
    const auto *src = reinterpret_cast<const Bytef *>(data.constData());
    qsizetype offered = 0;
    int rc = Z_OK;
    // Fed in slices that fit zlib's 32-bit counters.
    constexpr qsizetype kSlice = qsizetype(1) << 30;
    while (true) {
        // New input is offered only once zlib has taken all of the previous slice.
        if (zs.avail_in == 0 && offered < data.size()) {
            const qsizetype take = std::min(kSlice, data.size() - offered);
            zs.next_in = const_cast<Bytef *>(src + offered);
            zs.avail_in = uInt(take);
            offered += take;
        }
        // When the output is full it grows by at least 2048 bytes, or by zlib's bound for the
        // input still waiting.
        if (produced == out.size())
            out.resize(out.size() + std::max<qsizetype>(2048, qsizetype(deflateBound(&zs, zs.avail_in))));
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        const qsizetype room = std::min(kSlice, out.size() - produced);
        zs.avail_out = uInt(room);
        // Z_FINISH is asked for only once the last slice has been offered; until then zlib may
        // hold back output.
        rc = deflate(&zs, offered == data.size() ? Z_FINISH : Z_NO_FLUSH);
        produced += room - qsizetype(zs.avail_out);
        if (rc == Z_STREAM_END)
            break;
        // Z_BUF_ERROR only means no progress was possible this round; the loop grows the output or
        // supplies input and calls again.
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            deflateEnd(&zs);
            return std::nullopt;
        }
    }
    if (deflateEnd(&zs) != Z_OK)
        return std::nullopt;
    out.truncate(produced);
    return out;
}

qint32 crc32(const QByteArray &data)
{
    uLong c = ::crc32(0L, Z_NULL, 0);
    const auto *p = reinterpret_cast<const Bytef *>(data.constData());
    qsizetype left = data.size();
    while (left > 0) {
        const uInt take = uInt(std::min<qsizetype>(left, qsizetype(1) << 30));
        // Feeding the bytes in slices of at most 2^30 gives the same CRC as a single call over all
        // of them.
        c = ::crc32(c, p, take);
        p += take;
        left -= take;
    }
    // The unsigned CRC is reinterpreted as signed: 0xFFFFFFFF comes back as -1.
    return qint32(quint32(c));
}

QString ll_convertToNSStringWithNSData(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex());
}

QString hexadecimalString(const QByteArray &data)
{
    return ll_convertToNSStringWithNSData(data);
}

bool writeToFilePath(const QByteArray &data, const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return false;
    return AtomicFile::write(path, data);
}

} // namespace Data
