#include "print/dispatch/PrintImageFiles.h"

#include "label/WdLabel.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "context/MenuHelper.h"
#include "printer/ConsumableInfo.h"
#include "printer/Product.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "render/raster/PageRaster.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace PrintImageFiles {

namespace {

const char *variantStem(bool isMirror, bool isVerMirror)
{
    if (isMirror && isVerMirror)
        return "previewHorVerMirrorImage";
    if (isMirror)
        return "previewMirrorImage";
    if (isVerMirror)
        return "previewVerMirrorImage";
    return "previewImage";
}

// Pictures larger than this are not read back (a broken file cannot make us
// allocate without bound).
constexpr int kMaxReadMB = 512;

} // namespace

QString imageName(bool isMirror, bool isVerMirror, qint64 number)
{
    return QString::fromLatin1(variantStem(isMirror, isVerMirror)) + QString::number(number) + QStringLiteral(".jpg");
}

QString pdfName(bool isMirror, bool isVerMirror)
{
    return QString::fromLatin1(variantStem(isMirror, isVerMirror)) + QStringLiteral("1.pdf");
}

QString path(const QString &fileName)
{
    return QDir(Paths::temporaryFolder()).filePath(fileName);
}

WriteSettings currentWriteSettings(bool isMirror, bool isVerMirror, qint64 masksToBoundsType)
{
    WriteSettings s;
    s.isMirror = isMirror;
    s.isVerMirror = isVerMirror;
    s.masksToBoundsType = masksToBoundsType;
    const MenuHelper &helper = MenuHelper::shared();
    const std::shared_ptr<Product> &printer = helper.connectDevice();
    const WdLabel *label = helper.editLabel();
    // Labels of PDF pages are written at the printer's resolution; a printer
    // record without one (none connected) must not give a zero resolution.
    if (label && label->pdf() && printer && printer->productDpi() > 0)
        s.dpi = int(printer->productDpi());
    if (label) {
        s.labelHorizontal = label->isPrintHorizontal();
        s.isRotate180 = label->isRotate180();
        const QString model = printer ? printer->productName().value_or(QString()) : QString();
        const auto roll = label->consumableInfo();
        s.coatingMirror = (model == QLatin1String("J917BT") || model == QLatin1String("W817BT")) && roll
                          && roll->coatingType() == 1;
    }
    return s;
}

QImage transformed(QImage image, const WriteSettings &s)
{
    QImage out = std::move(image);
    if (s.isVerMirror)
        out = out.mirrored(false, true);
    if (s.isMirror)
        out = out.mirrored(true, false);
    if (s.labelHorizontal)
        out = out.transformed(QTransform().rotate(90));
    if (s.coatingMirror)
        out = out.mirrored(true, false);
    if (s.isRotate180)
        out = out.transformed(QTransform().rotate(-180));
    return out;
}

PageTurn turn(const WriteSettings &s)
{
    PageTurn t;
    t.mirrorVertical = s.isVerMirror;
    t.mirrorHorizontal = s.isMirror;
    t.quarterTurn = s.labelHorizontal;
    t.mirrorAfterTurn = s.coatingMirror;
    t.halfTurn = s.isRotate180;
    return t;
}

std::optional<QSizeF> write(QImage image, const QString &fileName, const WriteSettings &s)
{
    if (image.isNull())
        return std::nullopt;
    // Pages are large: the picture is changed in place where it is not shared.
    QImage out = transformed(std::move(image), s);
    const bool atDots = s.dotsPerMM > 0;
    const double dpi = atDots ? s.dotsPerMM * 25.4 : s.dpi > 0 ? s.dpi : 300;
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    out.setDotsPerMeterX(dotsPerMeter);
    out.setDotsPerMeterY(dotsPerMeter);
    const bool round = s.masksToBoundsType == 2 || s.masksToBoundsType == 3;
    if (!round && (out.format() == QImage::Format_ARGB32_Premultiplied || out.format() == QImage::Format_ARGB32)) {
        // JPEG has no transparency: transparent parts are paper. Paper laid
        // under the picture leaves every dot opaque, which reads the same as RGB32.
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        p.fillRect(out.rect(), Qt::white);
        p.end();
        out.reinterpretAsFormat(QImage::Format_RGB32);
    } else if (!round && out.hasAlphaChannel()) {
        QImage flat(out.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        flat.setDotsPerMeterX(dotsPerMeter);
        flat.setDotsPerMeterY(dotsPerMeter);
        QPainter p(&flat);
        p.drawImage(0, 0, out);
        p.end();
        out = flat;
    }
    if (atDots && !round && out.format() != QImage::Format_Mono) {
        // A page at the printer's dots is handed on as the dots it prints
        // (the printer's threshold, one bit a dot): a page of a few
        // kilobytes, which the print server's filter takes dot for dot.
        const QImage dots = picture(PageRaster::of(out));
        if (dots.isNull())
            return std::nullopt;
        out = dots;
        out.setDotsPerMeterX(dotsPerMeter);
        out.setDotsPerMeterY(dotsPerMeter);
    }
    AtomicFile::Device file(path(fileName));
    if (!file.open())
        return std::nullopt;
    // Reading decides the format from the content, so the name stays ".jpg".
    const bool lossless = round || atDots;
    QImageWriter writer(&file, lossless ? "png" : "jpg");
    if (!lossless)
        writer.setQuality(100);
    if (!writer.write(out) || !file.commit())
        return std::nullopt;
    return QSizeF(out.width() * 72.0 / dpi, out.height() * 72.0 / dpi);
}

namespace {

// Rows of a page at the dots drawn and thresholded at a time.
constexpr int kBandRows = 64;

// An RGB32 image of `size` of which only rows [top, top + count) exist, laid
// with white paper in `buffer`: Qt draws into it and reads from it in the
// whole image's coordinates, so those rows get exactly the pixels they would
// get on the whole image. Its other rows must never be touched: a painter on
// it is clipped to the band, a painter reading it only needs the band's rows,
// and the image is never copied.
QImage bandWindow(std::vector<QRgb> &buffer, QSize size, int top, int count)
{
    const std::uintptr_t line = std::uintptr_t(size.width()) * sizeof(QRgb);
    buffer.assign(size_t(size.width()) * size_t(count), qRgb(255, 255, 255));
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(buffer.data());
    auto *origin = reinterpret_cast<uchar *>(first - std::uintptr_t(top) * line);
    return QImage(origin, size.width(), size.height(), qsizetype(line), QImage::Format_RGB32);
}

// The raster of a page at `dots`, a band of rows at a time: `bring` paints
// the page (white already) with a painter clipped to the band's rows [top,
// bottom), in the page's coordinates.
PageRaster bandedRaster(QSize dots, const std::function<void(QPainter &, int top, int bottom)> &bring)
{
    PageRaster raster;
    raster.page = dots;
    const int rowBytes = raster.rowBytes();
    if (rowBytes <= 0)
        return raster; // as a page under 8 dots wide thresholds: no rows
    raster.rows = QByteArray(qsizetype(rowBytes) * dots.height(), Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(raster.rows.data());
    thread_local std::vector<QRgb> buffer;
    for (int top = 0; top < dots.height(); top += kBandRows) {
        const int count = std::min(kBandRows, dots.height() - top);
        QImage band = bandWindow(buffer, dots, top, count);
        {
            QPainter painter(&band);
            painter.setClipRect(QRect(0, top, dots.width(), count));
            bring(painter, top, top + count);
        }
        if (!LLOpenCVWrapper::desktopRowsInto(band, top, count, out + qsizetype(top) * rowBytes, rowBytes))
            return PageRaster{dots, {}};
    }
    return raster;
}

// Sizes the raster routines take.
bool fits(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= LLOpenCVWrapper::kMaxSide
           && size.height() <= LLOpenCVWrapper::kMaxSide
           && qint64(size.width()) * size.height() <= LLOpenCVWrapper::kMaxPixels;
}

// Whether atDots takes the picture as it is.
bool takenAsItIs(const QImage &source, QSize dots)
{
    return source.size() == dots
           && (source.format() == QImage::Format_RGB32
               || (source.format() == QImage::Format_Mono && !source.hasAlphaChannel()));
}

} // namespace

QImage atDots(const QImage &source, QSize dots)
{
    if (source.isNull() || dots.isEmpty())
        return {};
    // Opaque pages already at the dots are taken as they are: the raster is
    // read from their own pixels (a page file of printed dots stays 1-bit).
    if (takenAsItIs(source, dots))
        return source;
    QImage page(dots, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    if (source.size() == dots) {
        // Already at the dots: only laid on paper, pixel for pixel.
        p.drawImage(QPoint(0, 0), source);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, dots.width(), dots.height()), source);
    }
    p.end();
    return page;
}

PageRaster rasterAtDots(const QImage &source, QSize dots)
{
    if (source.isNull() || dots.isEmpty() || !fits(dots))
        return {};
    // A picture at the dots is thresholded from its own pixels.
    if (takenAsItIs(source, dots))
        return PageRaster::of(source);
    const bool same = source.size() == dots;
    return bandedRaster(dots, [&](QPainter &painter, int, int) {
        // As atDots draws it.
        if (same) {
            painter.drawImage(QPoint(0, 0), source);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(0, 0, dots.width(), dots.height()), source);
        }
    });
}

PageRaster rasterAtDots(QSize size, const std::function<void(QPainter &)> &draw, bool mirrorX, bool mirrorY,
                        QSize dots)
{
    if (!draw || !fits(size) || !fits(dots))
        return {};
    thread_local std::vector<QRgb> drawnRows;
    thread_local std::vector<QRgb> pageRows;
    const int h = size.height();
    // Rows [lo, hi) of the page, mirrored, as a band window.
    const auto pageBand = [&](int lo, int hi) {
        const int from = mirrorY ? h - hi : lo;
        QImage drawn = bandWindow(mirrorX || mirrorY ? drawnRows : pageRows, size, from, hi - lo);
        {
            QPainter painter(&drawn);
            painter.setClipRect(QRect(0, from, size.width(), hi - lo));
            draw(painter);
        }
        if (!mirrorX && !mirrorY)
            return drawn;
        QImage page = bandWindow(pageRows, size, lo, hi - lo);
        for (int y = lo; y < hi; ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(drawn.constScanLine(mirrorY ? h - 1 - y : y));
            auto *to = reinterpret_cast<QRgb *>(page.scanLine(y));
            if (mirrorX)
                std::reverse_copy(in, in + size.width(), to);
            else
                std::copy(in, in + size.width(), to);
        }
        return page;
    };
    if (size == dots)
        return bandedRaster(dots, [&](QPainter &painter, int top, int bottom) {
            painter.drawImage(QPoint(0, 0), pageBand(top, bottom));
        });
    // The page rows a band of the dots is smoothed from (two rows each),
    // with room to spare.
    const double rowsPerDot = double(h) / dots.height();
    return bandedRaster(dots, [&](QPainter &painter, int top, int bottom) {
        const int lo = std::clamp(int(std::floor((top + 0.5) * rowsPerDot - 0.5)) - 2, 0, h - 1);
        const int hi = std::clamp(int(std::ceil((bottom - 0.5) * rowsPerDot - 0.5)) + 3, lo + 1, h);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, dots.width(), dots.height()), pageBand(lo, hi));
    });
}

QImage picture(const PageRaster &raster)
{
    if (!raster.isValid())
        return {};
    QImage out(raster.page, QImage::Format_Mono);
    if (out.isNull())
        return {};
    out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Bit 1 is white in both: the rows go in as they are.
    const int bytes = raster.rowBytes();
    const qsizetype line = out.bytesPerLine();
    for (int y = 0; y < raster.page.height(); ++y) {
        uchar *to = out.scanLine(y);
        std::memcpy(to, raster.rows.constData() + qsizetype(y) * bytes, size_t(bytes));
        std::memset(to + bytes, 0xFF, size_t(line - bytes));
    }
    return out;
}

namespace {

QImage read(const QString &fileName, QSize scaledTo)
{
    QImageReader reader(path(fileName));
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kMaxReadMB);
    if (!scaledTo.isEmpty())
        reader.setScaledSize(scaledTo);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        flat.setDotsPerMeterX(image.dotsPerMeterX());
        flat.setDotsPerMeterY(image.dotsPerMeterY());
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        image = flat;
    }
    return image;
}

} // namespace

QImage load(const QString &fileName)
{
    return read(fileName, {});
}

QImage loadScaled(const QString &fileName, QSize size)
{
    if (size.isEmpty())
        return {};
    return read(fileName, size);
}

QSize storedSize(const QString &fileName)
{
    QImageReader reader(path(fileName));
    reader.setDecideFormatFromContent(true);
    return reader.size().isValid() ? reader.size() : QSize();
}

namespace {

// A file as it was: a later rendering or join writes it anew.
struct Stamp {
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const Stamp &o) const { return size == o.size && modified == o.modified; }
};

Stamp printImageFilesStampOf(const QString &fileName)
{
    const QFileInfo info(path(fileName));
    return info.exists() ? Stamp{info.size(), info.lastModified()} : Stamp{};
}

struct Joined {
    QStringList images;
    QList<Stamp> imageStamps;
    Stamp pdf;
};

QMutex g_joinedMutex;
QHash<QString, Joined> g_joined;

} // namespace

QStringList joinedImages(const QString &pdfFileName)
{
    Joined joined;
    {
        QMutexLocker lock(&g_joinedMutex);
        const auto it = g_joined.constFind(pdfFileName);
        if (it == g_joined.constEnd())
            return {};
        joined = *it;
    }
    const Stamp none;
    if (joined.pdf == none || !(printImageFilesStampOf(pdfFileName) == joined.pdf))
        return {};
    for (qsizetype i = 0; i < joined.images.size(); ++i)
        if (!(printImageFilesStampOf(joined.images.at(i)) == joined.imageStamps.at(i)))
            return {};
    return joined.images;
}

QImage joinedPage(const QString &pdfFileName, int index)
{
    QString image;
    Stamp imageStamp, pdfStamp;
    {
        QMutexLocker lock(&g_joinedMutex);
        const auto it = g_joined.constFind(pdfFileName);
        if (it == g_joined.constEnd() || index < 0 || index >= it->images.size())
            return {};
        image = it->images.at(index);
        imageStamp = it->imageStamps.at(index);
        pdfStamp = it->pdf;
    }
    if (!(printImageFilesStampOf(pdfFileName) == pdfStamp) || !(printImageFilesStampOf(image) == imageStamp))
        return {};
    return load(image);
}

std::optional<int> writePdf(const QStringList &imageNames, const QString &targetPath, QString *unreadable,
                            QString *reason)
{
    QList<QStringList> pages;
    pages.reserve(imageNames.size());
    for (const QString &name : imageNames)
        pages.append(QStringList{name});
    return writePdf(pages, targetPath, unreadable, reason);
}

QImage stacked(const QList<QImage> &pictures)
{
    int w = 0, h = 0;
    for (const QImage &p : pictures) {
        w = std::max(w, p.width());
        h += p.height();
    }
    if (w <= 0 || h <= 0)
        return {};
    QImage sheet(w, h, QImage::Format_RGB32);
    if (sheet.isNull())
        return {};
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage &p : pictures) {
        painter.drawImage(0, y, p);
        y += p.height();
    }
    painter.end();
    // The resolution the pictures were written at goes on with them.
    if (!pictures.isEmpty()) {
        sheet.setDotsPerMeterX(pictures.first().dotsPerMeterX());
        sheet.setDotsPerMeterY(pictures.first().dotsPerMeterY());
    }
    return sheet;
}

std::optional<int> writePdf(const QList<QStringList> &pageFiles, const QString &targetPath, QString *unreadable,
                            QString *reason)
{
    AtomicFile::Device file(targetPath);
    if (!file.open()) {
        if (reason)
            *reason = file.reason();
        return std::nullopt;
    }
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Tabrino"));
        QPainter painter;
        int res = 0;
        for (const QStringList &names : pageFiles) {
            QList<QImage> parts;
            QString missing;
            for (const QString &name : names) {
                parts << load(name);
                if (parts.last().isNull() && missing.isEmpty())
                    missing = name;
            }
            const QImage image = !missing.isEmpty() ? QImage() : parts.size() == 1 ? parts.first() : stacked(parts);
            if (image.isNull()) {
                if (unreadable)
                    *unreadable = missing.isEmpty() ? names.value(0) : missing;
                if (painter.isActive())
                    painter.end();
                file.discard();
                return std::nullopt;
            }
            double dpi = image.dotsPerMeterX() * 0.0254;
            if (!(dpi >= 50 && dpi <= 2400))
                dpi = 300;
            const QSizeF points(image.width() * 72.0 / dpi, image.height() * 72.0 / dpi);
            writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
            if (pages == 0) {
                // The resolution is fixed before painting starts: the first page's.
                res = int(std::lround(dpi));
                writer.setResolution(res);
                writer.setPageMargins(QMarginsF(0, 0, 0, 0));
                if (!painter.begin(&writer)) {
                    file.discard();
                    return std::nullopt;
                }
            } else if (!writer.newPage()) {
                painter.end();
                file.discard();
                return std::nullopt;
            }
            painter.drawImage(QRectF(0, 0, points.width() * res / 72.0, points.height() * res / 72.0), image);
            ++pages;
        }
        if (painter.isActive())
            painter.end();
    }
    // A document without pages is still a document (written by its own end).
    if (!file.commit()) {
        if (reason)
            *reason = file.reason();
        return std::nullopt;
    }
    return pages;
}

std::optional<int> join(const QStringList &imageNames, const QString &pdfFileName, QString *unreadable)
{
    {
        QMutexLocker lock(&g_joinedMutex);
        g_joined.remove(pdfFileName);
    }
    // An earlier document of that name must not be printed in this one's place.
    QFile::remove(path(pdfFileName));
    const std::optional<int> pages = writePdf(imageNames, path(pdfFileName), unreadable);
    if (!pages)
        return std::nullopt;
    Joined record;
    record.images = imageNames;
    for (const QString &name : imageNames)
        record.imageStamps << printImageFilesStampOf(name);
    record.pdf = printImageFilesStampOf(pdfFileName);
    {
        QMutexLocker lock(&g_joinedMutex);
        g_joined.insert(pdfFileName, record);
    }
    return pages;
}

} // namespace PrintImageFiles
