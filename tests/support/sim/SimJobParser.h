#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Parsers of the byte streams a label printer receives, shared by the
// simulated printers of every link (Bluetooth LE, USB, serial). Feed them
// bytes in pieces of any size; they record what a printer would have seen.
namespace sim {

// One printed page as decoded from the stream.
struct SimPage {
    int widthBytes = 0;
    int height = 0;
    QByteArray rows;        // height rows of widthBytes bytes, as the printer got them
    bool setBitIsDot = false; // small-label rasters: 1 = black; desktop: 1 = white
    int copies = 1;         // "PRINT 1,N" or the 1F 11 21 n byte
    QString bitmapMode;     // desktop: "4" or "3"
    QStringList header;     // desktop: the text lines before the bitmap
    bool trailer = false;   // small-label: a 0A followed the raster

    int width() const { return widthBytes * 8; }
    // True where the printer puts a dot (prints black).
    bool isDot(int x, int y) const;
    // The page as the printer would print it: black dots on white.
    QImage image() const;
};

// Desktop text command stream: lines ended by CR LF, a "BITMAP" block with
// LZO-packed rows (mode "4": length-prefixed blocks ended by four zero
// bytes; mode "3": one stream whose length is in the header), "PRINT".
class DesktopJobParser {
public:
    // Every complete command line ("SSSGETPAPER", "SIZE 40 mm,30 mm", the
    // BITMAP header without its data, "PRINT 1,2").
    std::function<void(const QString &)> onCommand;
    // A page was completed by "PRINT".
    std::function<void(const SimPage &)> onPage;

    void feed(const QByteArray &bytes);
    const QStringList &errors() const { return m_errors; }
    // Bytes waiting for the rest of a command.
    qsizetype pending() const { return m_buffer.size(); }

    // Largest raster accepted (bytes), so a broken header cannot make the
    // simulator allocate without bound.
    static constexpr qsizetype kMaxRaster = 64 * 1024 * 1024;

private:
    enum class State { Text, Mode4Blocks, Mode3Stream };
    bool parseBitmapHeader();
    void finishBitmap();

    State m_state = State::Text;
    QByteArray m_buffer;
    QStringList m_header;
    QStringList m_errors;
    int m_b = 0, m_h = 0;
    qsizetype m_streamLength = 0;
    QString m_mode;
    QByteArray m_raster;
    bool m_haveRaster = false;
};

// Small-label binary stream: 1F 11 xx commands and queries, 1B 4E / 1B 64
// set-up commands, the GS v 0 raster, 0A trailers.
class SmallLabelJobParser {
public:
    // Every complete command (for the raster: its 8-byte header only).
    std::function<void(const QByteArray &)> onCommand;
    std::function<void(const SimPage &)> onPage;
    // A 0A directly after a raster (the trailer of some models' copies).
    std::function<void()> onTrailer;
    // The firmware image announced by 1F 11 14 and its 32-bit length, once whole.
    std::function<void(const QByteArray &)> onFirmwareImage;

    void feed(const QByteArray &bytes);
    const QStringList &errors() const { return m_errors; }
    qsizetype pending() const { return m_buffer.size(); }

    static constexpr qsizetype kMaxRaster = 64 * 1024 * 1024;

private:
    QByteArray m_buffer;
    QStringList m_errors;
    int m_copies = 1;
    bool m_lastWasPage = false;
    qsizetype m_imageRemaining = 0;
    QByteArray m_image;
};

} // namespace sim
