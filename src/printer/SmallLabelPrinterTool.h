#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Print jobs of the small-label printers (every printer that is no desktop
// printer): per copy a 1F 11 21 n header and the label as a GS v 0 raster of
// packed 1-bit rows (1 = dot), with a trailing 0A on "J917BT"; the image is
// first fitted to the model. Also the PDF print operations, which send their
// job over the Bluetooth LE link themselves, and the set-up command builders.
class SmallLabelPrinterTool {
public:
    // What a job is built from: the selected printer, the edited label's size
    // and the print-quality preference.
    struct Settings {
        qint64 productDpi = 0;   // 0 prints at 203 dots an inch
        QString productName;
        double labelWidth = 0;   // mm (the label's printed width)
        double labelHeight = 0;
        QString printQuality;    // "文本和图像" or "图像": dithered raster
        double dotsPerMM() const;
    };
    // The selected Bluetooth printer, the edited label and the preference.
    static Settings currentSettings();

    // ---- jobs ----
    static QByteArray print(const QImage &image, int copies);
    static QByteArray print(const QImage &image, int copies, const Settings &settings);
    static QByteArray printW817bt(const QImage &image, int printCount, bool isPDFLastPage);
    static QByteArray printW817bt(const QImage &image, int printCount, bool isPDFLastPage,
                                  const Settings &settings);
    // The raster block of one fitted image (header 1F 11 21 with `copyByte`);
    // empty when the image cannot be rasterised.
    static QByteArray block(const QImage &fitted, int copyByte, bool lineFeed, const Settings &settings);

    // ---- fitting ----
    static QImage getTrueImge(const QImage &image);
    static QImage getTrueImge(const QImage &image, const Settings &settings);
    static QImage getW817BTPrinterImge(const QImage &image, bool isLastIndex);
    static QImage getW817BTPrinterImge(const QImage &image, bool isLastIndex, const Settings &settings);

    // ---- PDF files: every page of every copy, sent as one job ----
    static void printWithW817BTPdfPath(const QString &path, int printCount, bool isUsbMode);
    static void printWithPdfPath(const QString &path, int printCount, int pageIndex, bool isUsbMode);
    // The job of such a PDF (no sending).
    static QByteArray pdfJob(const QString &path, int printCount, bool w817bt, const Settings &settings);
    // How long the "W817BT" waits before its PDF job goes out (ms).
    static int &w817btPdfDelayMs();

    static double millimetersToPoints(double mm, double dpi) { return mm / 25.4 * dpi; }

    // ---- set-up commands ----
    QByteArray setPrintSpeed(int speed) const;
    QByteArray setPrintDensity(qint64 density) const;
    QByteArray setCopies(int copies) const;
    QByteArray setPaperType(qint64 type) const;
    static QByteArray PrintAndFeednLines();
};
