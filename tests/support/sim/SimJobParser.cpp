/*
 * Decodes the byte streams the simulated printers receive, in pieces of any size: each feed
 * appends to a buffer and consumes only what it can interpret, leaving the rest for the next call.
 * The desktop parser is a three-state machine: text lines until a BITMAP header, then LZO-packed
 * raster data (mode 4 blocks or one mode 3 stream), then back to text, where PRINT turns the
 * collected header lines and raster into a SimPage. The small-label parser dispatches on each
 * command's first byte and emits rasters as pages. Both report through callbacks and record
 * problems as error strings instead of stopping.
 */
#include "support/sim/SimJobParser.h"

#include <algorithm>
#include <utility>

#include <lzo/lzo1x.h>

namespace sim {

// Rows are packed most significant bit first: x = 10 is in byte 1 of its row with mask 0x80 >> 2 =
// 0x20. Points outside the page are never dots, and a set bit is a dot only when setBitIsDot is
// true.
bool SimPage::isDot(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height)
        return false;
    const uchar byte = uchar(rows[qsizetype(y) * widthBytes + x / 8]);
    const bool set = byte & (0x80 >> (x % 8));
    return set == setBitIsDot;
}

QImage SimPage::image() const
{
    // Each pixel is 0 where isDot holds and 255 elsewhere.
    QImage img(width(), height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        uchar *line = img.scanLine(y);
        for (int x = 0; x < width(); ++x)
            line[x] = isDot(x, y) ? 0 : 255;
    }
    return img;
}

namespace {

bool lzoReady()
{
    // lzo_init runs once, on the first call, as a function-local static; if it failed, every later
    // decompress fails as well.
    static const bool ok = lzo_init() == LZO_E_OK;
    return ok;
}

// Decompresses into at most `limit` bytes; false on a broken stream.
bool decompress(const QByteArray &in, qsizetype limit, QByteArray &out)
{
    if (!lzoReady())
        return false;
    // The buffer is exactly limit bytes; lzo1x_decompress_safe returns an error instead of writing
    // past it, and outLen comes back as the number of bytes produced.
    QByteArray buf(limit, Qt::Uninitialized);
    lzo_uint outLen = lzo_uint(limit);
    const int r = lzo1x_decompress_safe(reinterpret_cast<const unsigned char *>(in.constData()),
                                        lzo_uint(in.size()), reinterpret_cast<unsigned char *>(buf.data()),
                                        &outLen, nullptr);
    if (r != LZO_E_OK)
        return false;
    buf.truncate(qsizetype(outLen));
    out = buf;
    return true;
}

// Reads little-endian: bytes 05 01 00 00 give 261. The caller must make sure four bytes exist from
// at.
quint32 le32(const QByteArray &b, qsizetype at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
           | quint32(uchar(b[at + 3])) << 24;
}

} // namespace

// ---------------------------------------------------------------- desktop

bool DesktopJobParser::parseBitmapHeader()
{
    // "BITMAP x,y,B,H,4," or "BITMAP x,y,B,H,3,L,": wait for enough commas.
    int commas = 0;
    qsizetype end = -1;
    // Only the first 96 bytes are searched; at the fifth comma the mode field (the fifth after
    // "BITMAP ") decides whether a sixth field, the mode 3 length, must follow.
    for (qsizetype i = 0; i < m_buffer.size() && i < 96; ++i) {
        if (m_buffer[i] != ',')
            continue;
        ++commas;
        if (commas == 5) {
            const QList<QByteArray> f = m_buffer.mid(7, i - 7).split(',');
            if (f.value(4) != "3") {
                end = i + 1;
                break;
            }
        } else if (commas == 6) {
            end = i + 1;
            break;
        }
    }
    // No complete header yet: wait for more bytes, unless 96 are already buffered, in which case
    // the whole buffer is discarded.
    if (end < 0) {
        if (m_buffer.size() >= 96) {
            m_errors << QStringLiteral("BITMAP header not understood");
            m_buffer.clear();
        }
        return false;
    }
    const QString header = QString::fromLatin1(m_buffer.left(end));
    // Removing the header first leaves the raster data at the front of the buffer.
    m_buffer.remove(0, end);
    const QStringList f = header.mid(7).split(QLatin1Char(','));
    bool okB = false, okH = false;
    m_b = f.value(2).toInt(&okB);
    m_h = f.value(3).toInt(&okH);
    m_mode = f.value(4);
    // onCommand receives the header with its trailing comma, e.g. "BITMAP 0,0,50,240,4,".
    if (onCommand)
        onCommand(header);
    m_raster.clear();
    m_haveRaster = false;
    // An unusable size sets B and H to 0, so the data is still consumed and finishBitmap reports
    // any bytes as a mismatch.
    if (!okB || !okH || m_b < 0 || m_h < 0 || qint64(m_b) * m_h > kMaxRaster) {
        m_errors << QStringLiteral("BITMAP size not usable: %1").arg(header);
        m_b = m_h = 0;
    }
    // Only "3" selects the single stream; any other mode is read as mode 4 blocks.
    if (m_mode == QLatin1String("3")) {
        bool ok = false;
        m_streamLength = f.value(5).toLongLong(&ok);
        if (!ok || m_streamLength < 0 || m_streamLength > kMaxRaster) {
            m_errors << QStringLiteral("BITMAP length not usable: %1").arg(header);
            m_streamLength = 0;
        }
        m_state = State::Mode3Stream;
    } else {
        m_state = State::Mode4Blocks;
    }
    return true;
}

void DesktopJobParser::finishBitmap()
{
    // A mismatch is only recorded; PRINT later pads or cuts the raster to B times H.
    if (m_raster.size() != qsizetype(m_b) * m_h)
        m_errors << QStringLiteral("raster holds %1 bytes, header says %2 x %3")
                        .arg(m_raster.size())
                        .arg(m_b)
                        .arg(m_h);
    m_haveRaster = true;
    m_state = State::Text;
}

void DesktopJobParser::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    for (;;) {
        if (m_state == State::Mode4Blocks) {
            if (m_buffer.size() < 4)
                return;
            // A mode 4 block is a 4-byte little-endian length followed by that many packed bytes,
            // which decompress to at most 4096 bytes; a zero length ends the bitmap.
            const quint32 len = le32(m_buffer, 0);
            if (len == 0) {
                m_buffer.remove(0, 4);
                finishBitmap();
                continue;
            }
            // After an oversized length the stream can no longer be framed, so the buffer is
            // dropped and parsing restarts as text.
            if (len > quint32(2 * 4096 + 64)) {
                m_errors << QStringLiteral("packed block of %1 bytes is too long").arg(len);
                m_buffer.clear();
                m_state = State::Text;
                return;
            }
            if (m_buffer.size() < qsizetype(4 + len))
                return;
            QByteArray out;
            // A block that fails adds nothing to the raster but is still consumed, so the next
            // block stays in step.
            if (!decompress(m_buffer.mid(4, len), 4096, out))
                m_errors << QStringLiteral("packed block does not decompress");
            m_raster.append(out);
            m_buffer.remove(0, 4 + len);
            continue;
        }
        if (m_state == State::Mode3Stream) {
            // Mode 3 waits for the whole stream, decompresses it into at most B times H bytes, and
            // replaces the raster.
            if (m_buffer.size() < m_streamLength)
                return;
            QByteArray out;
            if (!decompress(m_buffer.left(m_streamLength), qsizetype(m_b) * m_h, out))
                m_errors << QStringLiteral("raster stream does not decompress");
            m_raster = out;
            m_buffer.remove(0, m_streamLength);
            finishBitmap();
            continue;
        }
        // BITMAP is checked before line splitting because its header ends in a comma rather than
        // CR LF, and binary data follows it.
        if (m_buffer.startsWith("BITMAP")) {
            if (!parseBitmapHeader())
                return;
            continue;
        }
        const qsizetype eol = m_buffer.indexOf("\r\n");
        if (eol < 0) {
            // More than 4096 bytes without CR LF are discarded as one broken line.
            if (m_buffer.size() > 4096) {
                m_errors << QStringLiteral("line without end");
                m_buffer.clear();
            }
            return;
        }
        const QString line = QString::fromLatin1(m_buffer.left(eol));
        m_buffer.remove(0, eol + 2);
        if (line.isEmpty())
            continue; // the empty line that closes the bitmap block
        if (onCommand)
            onCommand(line);
        // Copies come from the second field: "PRINT 1,2" gives 2, and a missing field gives 0.
        if (line.startsWith(QLatin1String("PRINT"))) {
            SimPage page;
            page.header = m_header;
            page.bitmapMode = m_mode;
            const QStringList f = line.mid(6).split(QLatin1Char(','));
            page.copies = f.value(1).toInt();
            if (m_haveRaster) {
                page.widthBytes = m_b;
                page.height = m_h;
                page.rows = m_raster;
                // Short rasters are padded with 0xFF, which is white in desktop polarity; long
                // ones are cut.
                page.rows.resize(qsizetype(m_b) * m_h, char(0xFF));
            } else {
                m_errors << QStringLiteral("PRINT without a bitmap");
            }
            // Each page starts a new header and needs its own BITMAP.
            m_header.clear();
            m_haveRaster = false;
            if (onPage)
                onPage(page);
        } else if (!line.startsWith(QLatin1String("SSS"))) {
            m_header << line;
        }
    }
}

// ---------------------------------------------------------------- small-label

void SmallLabelJobParser::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    // take passes each complete command to onCommand before the caller reads it further.
    auto take = [this](qsizetype n) {
        const QByteArray cmd = m_buffer.left(n);
        m_buffer.remove(0, n);
        if (onCommand)
            onCommand(cmd);
        return cmd;
    };
    while (!m_buffer.isEmpty()) {
        // Firmware image bytes are collected without parsing until the announced length is
        // reached, then delivered whole.
        if (m_imageRemaining > 0) {
            const qsizetype n = std::min(m_imageRemaining, m_buffer.size());
            m_image.append(m_buffer.left(n));
            m_buffer.remove(0, n);
            m_imageRemaining -= n;
            if (m_imageRemaining == 0 && onFirmwareImage)
                onFirmwareImage(std::exchange(m_image, {}));
            continue;
        }
        const uchar b0 = uchar(m_buffer[0]);
        if (b0 == 0x1F) {
            // 1F commands need three bytes before dispatch; an unknown second byte is recorded,
            // and two bytes are skipped.
            if (m_buffer.size() < 3)
                return;
            if (uchar(m_buffer[1]) != 0x11) {
                m_errors << QStringLiteral("unknown command 1F %1").arg(uchar(m_buffer[1]), 2, 16, QLatin1Char('0'));
                m_buffer.remove(0, 2);
                continue;
            }
            const uchar c = uchar(m_buffer[2]);
            if (c == 0x21) {
                if (m_buffer.size() < 4)
                    return;
                // 1F 11 21 n sets the copies of every later raster to n.
                m_copies = uchar(take(4)[3]);
            } else if (c == 0x14) {
                if (m_buffer.size() < 7)
                    return;
                // The 32-bit little-endian image length sits in bytes 3 to 6; the image follows in
                // the stream, and a zero length is delivered as an empty image at once.
                const QByteArray start = take(7);
                quint32 length = 0;
                for (int i = 0; i < 4; ++i)
                    length |= quint32(uchar(start[3 + i])) << (8 * i);
                if (qsizetype(length) > kMaxRaster) {
                    m_errors << QStringLiteral("firmware image too large");
                    m_buffer.clear();
                    return;
                }
                m_image.clear();
                m_imageRemaining = length;
                if (length == 0 && onFirmwareImage)
                    onFirmwareImage({});
            } else {
                take(3);
            }
            // Any command other than a raster breaks the raster-then-0A order that a trailer
            // needs.
            m_lastWasPage = false;
        } else if (b0 == 0x1B) {
            // 1B 64 is taken as three bytes and 1B 4E as four; unknown 1B commands skip two bytes.
            if (m_buffer.size() < 3)
                return;
            const uchar c = uchar(m_buffer[1]);
            if (c == 0x4E) {
                if (m_buffer.size() < 4)
                    return;
                take(4);
            } else if (c == 0x64) {
                take(3);
            } else {
                m_errors << QStringLiteral("unknown command 1B %1").arg(c, 2, 16, QLatin1Char('0'));
                m_buffer.remove(0, 2);
            }
            m_lastWasPage = false;
        } else if (b0 == 0x1D) {
            if (m_buffer.size() < 8)
                return;
            // Only GS v 0 with mode 0 is known; anything else skips one byte so parsing can pick
            // up at the next.
            if (!m_buffer.startsWith(QByteArray("\x1D\x76\x30\x00", 4))) {
                m_errors << QStringLiteral("unknown command 1D");
                m_buffer.remove(0, 1);
                continue;
            }
            // Bytes 4 to 7 hold the width in bytes and the height, little-endian: 32 00 F0 00 is
            // 50 by 240, giving 12000 raster bytes.
            const int x = uchar(m_buffer[4]) | uchar(m_buffer[5]) << 8;
            const int y = uchar(m_buffer[6]) | uchar(m_buffer[7]) << 8;
            const qsizetype size = qsizetype(x) * y;
            if (size > kMaxRaster) {
                m_errors << QStringLiteral("raster too large");
                m_buffer.clear();
                return;
            }
            // The header is reported only once the whole raster has arrived.
            if (m_buffer.size() < 8 + size)
                return;
            take(8);
            SimPage page;
            page.widthBytes = x;
            page.height = y;
            page.rows = m_buffer.left(size);
            page.setBitIsDot = true;
            page.copies = m_copies;
            m_buffer.remove(0, size);
            m_lastWasPage = true;
            if (onPage)
                onPage(page);
        } else if (b0 == 0x0A) {
            // 0A right after a raster triggers onTrailer; anywhere else it is only consumed.
            take(1);
            if (m_lastWasPage && onTrailer)
                onTrailer();
            m_lastWasPage = false;
        } else {
            // Unknown leading bytes are skipped one at a time.
            m_errors << QStringLiteral("unknown byte %1").arg(b0, 2, 16, QLatin1Char('0'));
            m_buffer.remove(0, 1);
        }
    }
}

} // namespace sim
