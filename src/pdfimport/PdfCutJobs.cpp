#include "pdfimport/PdfCutJobs.h"

#include "pdf/PdfDoc.h"
#include "platform/AtomicFile.h"
#include "render/ImageTransforms.h"
#include "util/ImageExt.h"
#include "util/StringExt.h"
#include "util/ViewImageExt.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <mutex>

namespace PdfCut {

namespace {

const QString kPrefix = QStringLiteral("PDF TEMP IMAGE INDEX");

bool cancelled(const CancelFlag &cancel)
{
    return cancel && cancel->load();
}

// PNG tagged 72 dpi, so a picture of N pixels reads as N points.
bool writePicture(const QImage &image, const QString &name, Result &result)
{
    const QByteArray data = Image::getImageDataWithImageType(image, Image::kPNG, 72);
    if (data.isEmpty() || !AtomicFile::write(pathForName(name), data))
        return false;
    result.bytesWritten += data.size();
    return true;
}

} // namespace

QString tempFolder()
{
    return String::fullDocumentPath(QStringLiteral("PdfTempImagePath"));
}

QString uniqueStamp()
{
    static std::mutex mutex;
    static qint64 lastSeconds = -1;
    static int counter = 0;
    std::lock_guard lock(mutex);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now > lastSeconds) {
        lastSeconds = now;
        counter = 0;
    } else {
        ++counter;
    }
    const auto make = [] {
        return counter == 0 ? QString::number(lastSeconds) : QStringLiteral("%1.%2").arg(lastSeconds).arg(counter);
    };
    // A run of the program before this one may have cut in the same second.
    while (QFileInfo::exists(pathForName(gridName(make(), 0, 0, 0)))
           || QFileInfo::exists(pathForName(cropName(make(), 1))))
        ++counter;
    return make();
}

QString gridName(const QString &stamp, int page, int column, int row)
{
    return kPrefix + stamp + QStringLiteral(":%1-%2-%3").arg(page).arg(column).arg(row);
}

QString cropName(const QString &stamp, int pageNumber)
{
    return kPrefix + stamp + QStringLiteral(":%1").arg(pageNumber);
}

QString rotatedName(const QString &name, int quarterTurns)
{
    return name + QStringLiteral("-degree=") + QString::number(quarterTurns);
}

QString pathForName(const QString &name)
{
    return QDir(tempFolder()).filePath(name + QStringLiteral(".png"));
}

QRect cellRect(const PDFFormatModel &f, int column, int row)
{
    // 64-bit sums: a hostile sheet file must not wrap around into the page.
    const qint64 left = qint64(f.pageOffsetX) + qint64(column) * (qint64(f.x) + f.width + f.offsetX) + f.x;
    const qint64 top = qint64(f.pageOffsetY) + qint64(row) * (qint64(f.y) + f.height + f.offsetY) + f.y;
    const auto clampInt = [](qint64 v) { return int(std::clamp<qint64>(v, INT_MIN / 2, INT_MAX / 2)); };
    return QRect(clampInt(left), clampInt(top), f.width, f.height);
}

QSize gridPageSize(const QSizeF &first, const QSizeF &page)
{
    if (first.width() <= 0 || page.width() <= 0 || page.height() <= 0)
        return QSize();
    // Drawn straight at the final size: never a smaller picture scaled up.
    const int w = int(std::lround(first.width() * kGridPpi / 72.0));
    const int h = int(std::lround(w * page.height() / page.width()));
    return QSize(w, h);
}

Result gridCut(const PdfDoc &document, const PDFFormatModel &format, const CancelFlag &cancel)
{
    Result result;
    const int pages = document.pageCount();
    if (pages == 0 || !format.canCut()) {
        result.failed = true;
        return result;
    }
    result.pictureSize = QSize(format.width, format.height);
    const QString stamp = uniqueStamp();
    const QSizeF first = document.pagePointSize(0);
    for (int p = 0; p < pages; ++p) {
        if (cancelled(cancel)) {
            result.cancelled = true;
            return result;
        }
        const QImage page = document.render(p, gridPageSize(first, document.pagePointSize(p)));
        if (page.isNull()) {
            result.failed = true;
            return result;
        }
        const bool lastPage = p == pages - 1;
        for (int c = 0; c < format.horizontalCount; ++c) {
            for (int r = 0; r < format.verticalCount; ++r) {
                if (cancelled(cancel)) {
                    result.cancelled = true;
                    return result;
                }
                const QImage cell = Image::clipImage88(page, cellRect(format, c, r), 1.0);
                if (cell.isNull())
                    break;
                // The last sheet is often printed only in part: its empty
                // cells end their column instead of becoming empty labels.
                if (lastPage && View::isBlankImage(cell))
                    break;
                const QString name = gridName(stamp, p, c, r);
                if (!writePicture(cell, name, result)) {
                    result.failed = true;
                    return result;
                }
                result.names << name;
            }
        }
    }
    return result;
}

QSize cropPageSize(const QSizeF &page)
{
    if (page.width() <= 0 || page.height() <= 0)
        return QSize();
    if (page.width() >= page.height())
        return QSize(kCropSide, int(std::lround(kCropSide * page.height() / page.width())));
    return QSize(int(std::lround(kCropSide * page.width() / page.height())), kCropSide);
}

bool cropKeepsWholePage(const QRectF &selection, const QSize &picture)
{
    if (selection.width() <= 0 || selection.height() <= 0 || picture.isEmpty())
        return false;
    // Within a hundredth rather than equal when printed with two decimals:
    // the untouched rectangle is one point larger than the shown page and
    // may round to the other side of a hundredth (A4 gives 1.4128 / 1.4155).
    return std::abs(selection.height() / selection.width() - double(picture.height()) / picture.width()) < 0.01;
}

QImage cropPage(const QImage &page, const QRectF &selection, double displayedWidth)
{
    if (page.isNull())
        return QImage();
    if (cropKeepsWholePage(selection, page.size()) || displayedWidth <= 0)
        return page;
    const double s = page.width() / displayedWidth;
    const QRectF rect(selection.x() * s, selection.y() * s, selection.width() * s, selection.height() * s);
    return Image::clipImage88(page, rect, 1.0);
}

namespace {

// Every page drawn at the crop cut's size, made into its picture by `cut`
// and written, in page order. A page that gives no picture (one the PDF
// library cannot draw) is left out and named in the result; the pages after
// it are still cut.
Result cutEveryPage(const PdfDoc &document, const CancelFlag &cancel,
                    const std::function<QImage(const QImage &page)> &cut)
{
    Result result;
    const int pages = document.pageCount();
    if (pages == 0) {
        result.failed = true;
        return result;
    }
    const QString stamp = uniqueStamp();
    for (int p = 0; p < pages; ++p) {
        if (cancelled(cancel)) {
            result.cancelled = true;
            return result;
        }
        const QImage page = document.render(p, cropPageSize(document.pagePointSize(p)));
        // Asked before the cut: a part of no page is still a (blank) picture.
        const QImage picture = page.isNull() ? QImage() : cut(page);
        if (picture.isNull()) {
            result.skippedPages << p + 1;
            continue;
        }
        const QString name = cropName(stamp, p + 1);
        if (!writePicture(picture, name, result)) {
            result.failed = true;
            return result;
        }
        result.names << name;
        result.pictureSize = picture.size();
    }
    return result;
}

} // namespace

Result cropCut(const PdfDoc &document, const QRectF &selection, double displayedWidth, const CancelFlag &cancel)
{
    return cutEveryPage(document, cancel,
                        [&](const QImage &page) { return cropPage(page, selection, displayedWidth); });
}

Result pageCut(const PdfDoc &document, const CancelFlag &cancel)
{
    return cutEveryPage(document, cancel, [](const QImage &page) { return page; });
}

QSizeF defaultLabelSize(const QSizeF &chosen, const QSize &cut)
{
    const bool portrait = cut.height() > cut.width();
    return QSizeF(chosen.width() > 0 ? chosen.width() : (portrait ? 100 : 150),
                  chosen.height() > 0 ? chosen.height() : (portrait ? 150 : 100));
}

int writeRotatedCopies(const QStringList &names, int quarterTurns, const CancelFlag &cancel)
{
    if (quarterTurns < 1 || quarterTurns > 3)
        return 0;
    int written = 0;
    for (const QString &name : names) {
        if (cancelled(cancel))
            break;
        const QString copy = pathForName(rotatedName(name, quarterTurns));
        if (QFileInfo::exists(copy))
            continue;
        const QImage image = Image::imageWithName(name + QStringLiteral(".png"), tempFolder());
        if (image.isNull())
            continue;
        Result sink;
        if (writePicture(Image::roateSourceImage(image, 90.0 * quarterTurns), rotatedName(name, quarterTurns), sink))
            ++written;
    }
    return written;
}

int removeStalePictures(int maxAgeDays, const QStringList &inUse)
{
    const QSet<QString> keep(inUse.begin(), inUse.end());
    const QDateTime limit = QDateTime::currentDateTime().addDays(-maxAgeDays);
    int removed = 0;
    QDir dir(tempFolder());
    const auto files = dir.entryInfoList({kPrefix + QStringLiteral("*.png")}, QDir::Files);
    for (const QFileInfo &info : files) {
        // Not completeBaseName(): a stamp may hold a dot.
        const QString name = info.fileName().chopped(4);
        const qsizetype turned = name.indexOf(QLatin1String("-degree="));
        const QString unturned = turned >= 0 ? name.left(turned) : name;
        if (keep.contains(name) || keep.contains(unturned) || info.lastModified() >= limit)
            continue;
        if (QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace PdfCut
