#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

struct PageRaster;

// The print job of the desktop label printers: a few CR LF text lines that
// set up the label, one BITMAP block carrying the page as LZO-packed 1-bit
// rows, and the PRINT line. Built from explicit settings so it can run on
// any thread; MenuHelper::getSendDataBy fills the settings from the context.
class TextCommandJob {
public:
    struct Settings {
        qint64 productDpi = 0;   // below 300 (0 included): SIZE from the image's pixels
        QString getMode;         // "4": block-packed raster; anything else: one stream
        double labelWidth = 0;   // mm, for SIZE at 300 dpi and above
        double labelHeight = 0;
        qint64 gapType = 0;      // 0 gaps, 1 continuous, 2 sheet layout, 3 black marks
        QString darkness;        // the darkness preference text
        // A darkness chosen among the driver's choices: printed as it is,
        // 0 included. Unset: `darkness` by the preference's rule.
        std::optional<int> chosenDensity;
    };

    // The density printed when none is chosen: the empty preference's, and
    // the printer description's default.
    static constexpr int kDefaultDensity = 11;

    // The compressors of the raster. Unset members use the LZO packers;
    // tests put failing ones in.
    struct Packers {
        std::function<std::optional<QByteArray>(const QByteArray &)> blocks; // mode "4"
        std::function<std::optional<QByteArray>(const QByteArray &)> stream; // mode "3"
    };
    static void setPackers(Packers packers);

    // The settings of the connected printer, the edited label and the
    // darkness preference, as MenuHelper::getSendDataBy uses them (main
    // thread), so jobs can then be built on another thread.
    static Settings currentSettings();

    // The DENSITY value: the preference's leading whole number, 11 for 0.
    static int density(const QString &darkness);
    // The DENSITY value of a job: the chosen one, else the preference's.
    static int density(const Settings &settings);
    // The gap line with its CR LF, or nothing for sheet layouts and unknown kinds.
    static QByteArray gapLine(qint64 gapType);
    // The 1-bit rows: floor(width / 8) bytes a row, one row a pixel row, bit 1 = white.
    static QByteArray raster(const QImage &image);
    // The BITMAP header and the packed raster, without the closing CR LF.
    // nullopt when the raster cannot be made or packed: no broken raster is
    // ever handed on.
    static std::optional<QByteArray> bitmapData(const QImage &image, bool packaging);
    // The same from a raster already made (a page drawn straight to 1-bit).
    static std::optional<QByteArray> bitmapData(const PageRaster &raster, bool packaging);
    // The whole job for one page image (one pixel a printer dot) and copy count.
    static std::optional<QByteArray> build(const QImage &image, int printCount, const Settings &settings);
    static std::optional<QByteArray> build(const PageRaster &raster, int printCount, const Settings &settings);
    // The whole job around a BITMAP block made earlier for a page of `page`
    // dots, so a page is packed once however often and with whatever copy
    // count it is printed.
    static QByteArray jobAround(const QByteArray &bitmap, QSize page, int printCount, const Settings &settings);
    // Whether `settings` pack the raster in blocks (mode "4").
    static bool packsInBlocks(const Settings &settings) { return settings.getMode == QLatin1String("4"); }
};
