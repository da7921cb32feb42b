#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Byte-level services around printing: LZO packing of printer rasters,
// CRC-32, hexadecimal text, zlib, and file writes.
namespace Data {

// Raster packing of bitmap mode "4": the input cut into blocks of at most
// 4096 bytes, each written as its LZO1X-1 compressed length (4 bytes, little
// endian) and the compressed bytes, then four zero bytes. Empty input gives
// just the zero bytes. nullopt when a block fails to compress: a broken
// raster is never handed on. Thread-safe.
std::optional<QByteArray> minilzoPackageData(const QByteArray &data);

// The bare LZO1X-1 stream of the whole input (bitmap mode "3"); nullopt on failure.
std::optional<QByteArray> ll_minilzoEnCode(const QByteArray &data);

// The same two packings into a buffer the calling thread keeps (with its LZO
// work area) from one packing to the next: the view is valid until the
// thread packs again. For the print loop, which copies the bytes into its
// job at once.
std::optional<QByteArrayView> packedBlocksView(QByteArrayView data);
std::optional<QByteArrayView> packedStreamView(QByteArrayView data);

// One block decompressed into at most `limit` bytes; nullopt when the block
// is broken or would decode to more.
std::optional<QByteArray> ll_minilzoDeCode(const QByteArray &data, qsizetype limit = 4096);

// Whether the LZO library's start-up check passes.
bool ll_lzo_init();

// zlib stream (RFC 1950) at the default level; empty input comes back as it
// is; nullopt when the compressor fails.
std::optional<QByteArray> ll_zlibCompressedData(const QByteArray &data);

// CRC-32 (ISO-HDLC, as zlib and PNG) as a signed 32-bit value; 0 for no bytes.
qint32 crc32(const QByteArray &data);

// Two lower-case hexadecimal digits a byte, no separators.
QString ll_convertToNSStringWithNSData(const QByteArray &data);
QString hexadecimalString(const QByteArray &data);

// Writes the bytes atomically to `path`, creating its folder first. false when
// the folder cannot be made or the write fails (an old file is left as it was).
bool writeToFilePath(const QByteArray &data, const QString &path);

} // namespace Data
