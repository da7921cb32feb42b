/*
 * Builds byte jobs for small-label printers. Each image is fitted to the label in dots for its
 * model, turned into a 1-bit raster packed 8 dots to a byte, and wrapped in a block carrying a
 * copy byte, the row width and the height. Overloads without Settings use currentSettings(). PDF
 * files are drawn page by page into one job and handed to BLEHelper, with the printing flags and a
 * status notice set around the send. A stage that cannot make its bytes gives an empty result, so
 * no job is ever sent in part.
 */
#include "printer/SmallLabelPrinterTool.h"

#include "util/DzLanguage.h"
#include "pdf/PDFPageExt.h"
#include "pdf/PdfDoc.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"
#include "context/PrintDispatchHooks.h"
#include "printer/ble/BLEHelper.h"
#include "render/raster/LLOpenCVWrapper.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {

// Pixel count of a fractional size: whole dots only.
int dots(double v)
{
    // The negated test also sends NaN to 0; fractions are cut, not rounded, so 319.7 becomes 319,
    // and sizes stop at kMaxSide.
    if (!(v > 0))
        return 0;
    return int(std::min(v, double(LLOpenCVWrapper::kMaxSide)));
}

// The image redrawn (stretched) at w × h on white.
QImage redraw(const QImage &image, double w, double h)
{
    const int iw = dots(w), ih = dots(h);
    // The result is null when a side cuts to zero dots or the canvas passes kMaxPixels. The target
    // keeps its fractional size, so 319.7 dots are drawn onto a 319-dot canvas and the rest is
    // clipped.
    if (image.isNull() || iw == 0 || ih == 0 || qint64(iw) * ih > LLOpenCVWrapper::kMaxPixels)
        return {};
    QImage out(iw, ih, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, w, h), image);
    p.end();
    return out;
}

void postSmallLabelPrintStatus()
{
    NotificationCenter::shared().post(QStringLiteral("SLBLEPrintStatusChangeNotic"));
}

} // namespace

// Example: 300 dpi gives 11.81 dots per mm, and 0 gives 203 / 25.4 ≈ 7.99.
double SmallLabelPrinterTool::Settings::dotsPerMM() const
{
    // A printer record without a resolution prints at the common 203 dpi.
    return double(productDpi > 0 ? productDpi : 203) / 25.4;
}

// ---------------------------------------------------------------- jobs

QByteArray SmallLabelPrinterTool::block(const QImage &fitted, int copyByte, bool lineFeed, const Settings &settings)
{
    const int w = fitted.width();
    const int h = fitted.height();
    // The height is sent in two bytes, so it cannot exceed 65535 rows.
    if (fitted.isNull() || w <= 0 || h <= 0 || h > 0xFFFF)
        return {};
    // Either quality name listed here picks getSmallPrinterForStuckiDitheringV2; any other value,
    // empty included, picks getSmallPrinterForTSPLPrintWith.
    const bool dithered = settings.printQuality == QStringLiteral("文本和图像")
                          || settings.printQuality == QStringLiteral("图像");
    const QByteArray rows = dithered ? LLOpenCVWrapper::getSmallPrinterForStuckiDitheringV2(fitted)
                                     : LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(fitted);
    // Rows round up to whole bytes: 384 dots give 48 bytes, 385 give 49.
    const int rowBytes = (w + 7) / 8;
    // A raster the converter could not make is never sent in part.
    if (rows.size() != qsizetype(rowBytes) * h)
        return {};
    QByteArray out;
    out.reserve(12 + rows.size() + 1);
    // Layout: a 4-byte prefix whose last byte is the low 8 bits of the copy count (256 becomes 0),
    // then a fixed 4-byte prefix, then bytes per row and row count, each low byte first (300 rows:
    // 0x2C, 0x01), then the rows.
    out.append(char(0x1F)).append(char(0x11)).append(char(0x21)).append(char(copyByte & 0xFF));
    out.append(char(0x1D)).append(char(0x76)).append(char(0x30)).append(char(0x00));
    out.append(char(rowBytes & 0xFF)).append(char((rowBytes >> 8) & 0xFF));
    out.append(char(h & 0xFF)).append(char((h >> 8) & 0xFF));
    out.append(rows);
    if (lineFeed)
        out.append(char(0x0A));
    return out;
}

QByteArray SmallLabelPrinterTool::print(const QImage &image, int copies)
{
    return print(image, copies, currentSettings());
}

QByteArray SmallLabelPrinterTool::print(const QImage &image, int copies, const Settings &settings)
{
    if (copies <= 0)
        return {};
    // Only J917BT blocks end with a 0x0A byte.
    const QByteArray one = block(getTrueImge(image, settings), copies,
                                 settings.productName == QLatin1String("J917BT"), settings);
    if (one.isEmpty())
        return {};
    // Every copy is a whole block carrying the count byte, as the printers expect.
    QByteArray job;
    job.reserve(one.size() * copies);
    for (int i = 0; i < copies; ++i)
        job.append(one);
    return job;
}

QByteArray SmallLabelPrinterTool::printW817bt(const QImage &image, int printCount, bool isPDFLastPage)
{
    return printW817bt(image, printCount, isPDFLastPage, currentSettings());
}

QByteArray SmallLabelPrinterTool::printW817bt(const QImage &image, int printCount, bool isPDFLastPage,
                                              const Settings &settings)
{
    QByteArray job;
    // Counting down puts k == 1 last, so only the final block can get the long end feed, and only
    // when isPDFLastPage is set; a printCount of 0 or less gives an empty job.
    for (int k = printCount; k >= 1; --k) {
        const QByteArray one =
            block(getW817BTPrinterImge(image, k == 1 && isPDFLastPage, settings), 1, false, settings);
        if (one.isEmpty())
            return {};
        job.append(one);
    }
    return job;
}

// ---------------------------------------------------------------- fitting

QImage SmallLabelPrinterTool::getTrueImge(const QImage &image)
{
    return getTrueImge(image, currentSettings());
}

QImage SmallLabelPrinterTool::getTrueImge(const QImage &image, const Settings &settings)
{
    const double d = settings.dotsPerMM();
    const double W = settings.labelWidth;
    const double H = settings.labelHeight;
    const QString &model = settings.productName;
    if (model == QLatin1String("R330")) {
        const double w = W * d, h = H * d;
        // The canvas width lies halfway between the label and 72 mm: a 40 mm label at 203 dpi is
        // 319.7 dots on a 447-dot canvas, with white on the right.
        const double cw = (72 * d - w) / 2 + w;
        // The label at the left of a wider white canvas.
        const int icw = dots(cw), ih = dots(h);
        if (image.isNull() || icw == 0 || ih == 0)
            return {};
        QImage out(icw, ih, QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, w, h), image);
        p.end();
        return out;
    }
    if (model == QLatin1String("J27")) {
        // Wider labels are scaled down to 18 mm, keeping the aspect: 36 × 24 mm prints as 18 × 12
        // mm.
        if (W > 18)
            return redraw(image, 18 * d, (H * 18 / W) * d);
        return redraw(image, W * d, H * d);
    }
    if (model == QLatin1String("W817BT"))
        return image;
    if (model == QLatin1String("J917BT"))
        return redraw(image.mirrored(true, false), W * d, H * d);
    return redraw(image, W * d, H * d);
}

QImage SmallLabelPrinterTool::getW817BTPrinterImge(const QImage &image, bool isLastIndex)
{
    return getW817BTPrinterImge(image, isLastIndex, currentSettings());
}

QImage SmallLabelPrinterTool::getW817BTPrinterImge(const QImage &image, bool isLastIndex, const Settings &settings)
{
    const double d = settings.dotsPerMM();
    const double w = settings.labelWidth * d;
    const double h = settings.labelHeight * d;
    double pad = 0;
    double bandHeight = h;
    // Example at 203 dpi: a 15 mm label gets 4 mm of white above and below it; with the 2.8 mm
    // feed the canvas is 206 dots tall, and 373 dots with the last page's 23.7 mm feed.
    if (settings.labelHeight < 23) {
        // Short labels are centred in a 23 mm band.
        pad = (23 * d - h) / 2;
        bandHeight = 2 * pad + h;
    }
    const double feed = isLastIndex ? d * 23.7 : d * 2.8;
    const int iw = dots(w), ih = dots(bandHeight + feed);
    if (image.isNull() || iw == 0 || ih == 0 || qint64(iw) * ih > LLOpenCVWrapper::kMaxPixels)
        return {};
    QImage out(iw, ih, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The band turned by 180 degrees at the top; the feed stays white below
    // it. The turn is an exact copy (mirrored both ways): turning through
    // the painter would resample and shift grey levels across the threshold.
    p.drawImage(QRectF(0, bandHeight - pad - h, w, h), image.mirrored(true, true));
    p.end();
    return out;
}

// ---------------------------------------------------------------- PDF files

int &SmallLabelPrinterTool::w817btPdfDelayMs()
{
    // Callers get a writable reference to one shared value, 2000 ms until changed; each W817BT PDF
    // print reads it.
    static int delay = 2000;
    return delay;
}

QByteArray SmallLabelPrinterTool::pdfJob(const QString &path, int printCount, bool w817bt, const Settings &settings)
{
    // A file that does not open has zero pages, so the job is empty and sendPdfJob() reports a
    // failure.
    const auto document = PdfDoc::open(path).document;
    const int pages = document ? document->pageCount() : 0;
    const double side = settings.labelWidth * 44;
    QByteArray job;
    // Copies are the outer loop and pages the inner one: the whole document repeats for each copy,
    // and only the last page of the last copy gets the long W817BT feed.
    for (int copy = 1; copy <= printCount; ++copy) {
        for (int page = 0; page < pages; ++page) {
            const QImage image = PDFPage::thumbnailWithSize(document->page(page), side, 0);
            const QByteArray part = w817bt
                                        ? printW817bt(image, 1, copy == printCount && page == pages - 1, settings)
                                        : print(image, 1, settings);
            // A page that cannot be drawn fails the document; no part of it is sent.
            if (part.isEmpty())
                return {};
            job.append(part);
        }
    }
    return job;
}

namespace {

void showFailed()
{
    if (const auto &alert = PrintDispatchHooks::shared().showAlert)
        alert(QString(), DzLanguage::stringForKey("打印失败"), DzLanguage::stringForKey("确定"));
}

void endSmallLabelPrint()
{
    // Both printing flags are cleared and a status notice is posted at the end of every job,
    // failed or not.
    BLEHelper::shared().setIsPrinting(false);
    MenuHelper::shared().setIsPrinting(false);
    postSmallLabelPrintStatus();
}

void sendPdfJob(const QByteArray &job, int delayMs)
{
    BLEHelper &link = BLEHelper::shared();
    if (job.isEmpty()) {
        // A document that could not be read or drawn prints nothing: say so.
        endSmallLabelPrint();
        showFailed();
        return;
    }
    link.setIsPrinting(true);
    postSmallLabelPrintStatus();
    // The job is captured by value so it outlives this function while the send waits on the timer.
    auto send = [job] {
        BLEHelper::shared().sendPrintData(job, 0, [](int result, int) {
            endSmallLabelPrint();
            // Only a result of -1 raises the alert; the flags above are cleared for every result.
            if (result == -1)
                showFailed();
        });
    };
    // The wait lets the printer settle; it never blocks the main thread.
    if (delayMs > 0)
        QTimer::singleShot(delayMs, &link, send);
    else
        send();
}

} // namespace

void SmallLabelPrinterTool::printWithW817BTPdfPath(const QString &path, int printCount, bool)
{
    sendPdfJob(pdfJob(path, printCount, true, currentSettings()), w817btPdfDelayMs());
}

void SmallLabelPrinterTool::printWithPdfPath(const QString &path, int printCount, int, bool)
{
    sendPdfJob(pdfJob(path, printCount, false, currentSettings()), 0);
}

// ---------------------------------------------------------------- set-up commands

QByteArray SmallLabelPrinterTool::setPrintSpeed(int speed) const
{
    // The value is clamped before it becomes the last byte: speed 9 sends 5 and 0 sends 1; density
    // is kept to 1–15 and copies to 0–255 in the same way.
    const char n = char(std::clamp(speed, 1, 5));
    return QByteArray("\x1B\x4E\x0D", 3) + n;
}

QByteArray SmallLabelPrinterTool::setPrintDensity(qint64 density) const
{
    const char n = char(std::clamp<qint64>(density, 1, 15));
    return QByteArray("\x1B\x4E\x04", 3) + n;
}

QByteArray SmallLabelPrinterTool::setCopies(int copies) const
{
    const char n = char(std::clamp(copies, 0, 255));
    return QByteArray("\x1F\x11\x21", 3) + n;
}

QByteArray SmallLabelPrinterTool::setPaperType(qint64 type) const
{
    // Types 3 and 1 each have their own byte; any other value, 0 included, sends 0x0A.
    const char t = type == 3 ? char(0x26) : type == 1 ? char(0x0B) : char(0x0A);
    return QByteArray("\x1F\x11", 2) + t;
}

QByteArray SmallLabelPrinterTool::PrintAndFeednLines()
{
    // The explicit length keeps the trailing zero byte, which a C-string constructor would stop
    // before.
    return QByteArray("\x1B\x64\x00", 3);
}
