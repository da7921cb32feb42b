#include "pdf/PageExport.h"

#include "pdf/PDFPageExt.h"
#include "pdf/PageBoxes.h"
#include "pdf/PageText.h"
#include "pdf/PdfFile.h"
#include "util/UrlExt.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "util/DzLanguage.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace PDFPage {
namespace {

// Longest name part of a file made for a page, in UTF-8 bytes (names may
// hold 255).
constexpr qsizetype kMaxNameBytes = 200;

bool isZero(const QRectF &r)
{
    return r.x() == 0 && r.y() == 0 && r.width() == 0 && r.height() == 0;
}

QImage pictureForRect(const PdfPage &page, const QRectF &rect)
{
    if (page.isNull() || (!isZero(rect) && rect.isEmpty()))
        return {};
    const QRectF crop = boundsForBox(page, PdfBox::Crop);
    const PdfBox box = rect == crop ? PdfBox::Crop : PdfBox::Media;
    const QRectF bounds = box == PdfBox::Crop ? crop : boundsForBox(page, PdfBox::Media);
    const QImage whole = thumbnailWithSize(page, 0, box, 0);
    if (whole.isNull() || isZero(rect) || rect == bounds)
        return whole;
    // The rectangle in the turned box's space (bottom-up), then in the
    // picture's pixels (top-down; the picture may be scaled down from a
    // huge box).
    const QTransform t = affineTransformForBox(bounds, intrinsicRotation(page));
    const QPointF a = t.map(rect.topLeft()), b = t.map(rect.bottomRight());
    const bool turned = intrinsicRotation(page) % 180 != 0;
    const QSizeF shown = turned ? bounds.size().transposed() : bounds.size();
    const double sx = whole.width() / shown.width(), sy = whole.height() / shown.height();
    const QRectF source(QPointF(std::min(a.x(), b.x()) * sx, (shown.height() - std::max(a.y(), b.y())) * sy),
                        QPointF(std::max(a.x(), b.x()) * sx, (shown.height() - std::min(a.y(), b.y())) * sy));
    const QSize size = source.size().toSize();
    if (size.width() < 1 || size.height() < 1 || size.width() > PdfPage::kMaxSide || size.height() > PdfPage::kMaxSide)
        return {};
    QImage cut(size, QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), whole, source);
    painter.end();
    return cut;
}

QByteArray encode(const QImage &image, const QByteArray &format)
{
    if (image.isNull())
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format.constData()) ? data : QByteArray();
}

// A file name part from text of the file: no folder separators, no
// control characters, not too long.
QString namePart(QString s)
{
    for (QChar &c : s) {
        if (c == u'/')
            c = u'-';
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    while (s.toUtf8().size() > kMaxNameBytes) {
        s.chop(1);
        if (!s.isEmpty() && s.back().isHighSurrogate())
            s.chop(1);
    }
    return s;
}

} // namespace

bool isLocked(const PdfPage &page)
{
    return page.file() && page.file()->isLocked();
}

bool allowsPrinting(const PdfPage &page)
{
    if (page.isNull() || !page.file() || isLocked(page))
        return false;
    const auto facts = page.file()->facts();
    return facts->readable && facts->allowsPrinting;
}

QByteArray PDFDataForRect(const PdfPage &page, const QRectF &rect)
{
    if (page.isNull() || !page.file() || (!isZero(rect) && rect.isEmpty()))
        return {};
    if (isZero(rect))
        return page.file()->onePageFile(page.pageIndex(), boundsForBox(page, PdfBox::Media),
                                         boundsForBox(page, PdfBox::Crop));
    return page.file()->onePageFile(page.pageIndex(), rect.normalized());
}

QByteArray pictureDataForRect(const PdfPage &page, const QRectF &rect, const QByteArray &format)
{
    return encode(pictureForRect(page, rect), format);
}

QString exportFileName(const PdfPage &page)
{
    QString document = page.file() ? QFileInfo(page.file()->path()).completeBaseName() : QString();
    if (document.isEmpty())
        document = QStringLiteral("PDF");
    const QString label = DzLanguage::stringForKey(QStringLiteral("第%1页")).arg(displayLabel(page));
    const QString name = namePart(QStringLiteral("%1 %2 %3").arg(document, QChar(u'-'), label));
    const QByteArray extension = allowsPrinting(page) ? QByteArrayLiteral("pdf") : pictureFormat();
    return name + QLatin1Char('.') + QLatin1String(extension);
}

QMimeData *newPageMimeData(const PdfPage &page)
{
    if (page.isNull() || isLocked(page))
        return nullptr;
    auto *data = new QMimeData;
    if (allowsPrinting(page)) {
        const QByteArray pdf = PDFDataForRect(page, QRectF());
        if (!pdf.isEmpty())
            data->setData(QStringLiteral("application/pdf"), pdf);
    }
    const QImage picture = pictureForRect(page, boundsForBox(page, PdfBox::Crop));
    data->setData(QStringLiteral("image/png"), encode(picture, "png"));
    if (pictureFormat() == "tiff")
        data->setData(QStringLiteral("image/tiff"), encode(picture, "tiff"));
    return data;
}

void writeToClipboard(const PdfPage &page)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (QMimeData *data = newPageMimeData(page))
        QGuiApplication::clipboard()->setMimeData(data);
}

QMimeData *filePromise(const PdfPage &page)
{
    QMimeData *data = newPageMimeData(page);
    if (!data)
        return nullptr;
    // Drag and drop on X11 and Wayland as Qt offers it knows no promised
    // files: the file is written before the drag starts.
    const QString path = Url::uniqueFilePath(Paths::temporaryFolder() + QLatin1Char('/') + exportFileName(page));
    const QByteArray bytes = allowsPrinting(page) ? data->data(QStringLiteral("application/pdf"))
                                                  : data->data(QStringLiteral("image/") + QLatin1String(pictureFormat()));
    if (!path.isNull() && !bytes.isEmpty() && AtomicFile::write(path, bytes))
        data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

std::optional<QUrl> vareURL(const PdfPage &page)
{
    if (page.isNull() || !page.file() || page.file()->path().isEmpty())
        return {};
    const QString file = QUrl::fromLocalFile(QFileInfo(page.file()->path()).absoluteFilePath()).toString(QUrl::FullyEncoded);
    const QUrl url(QLatin1String(Url::kReaderScheme) + file.mid(4) + QStringLiteral("#page=%1").arg(page.pageIndex() + 1),
                   QUrl::StrictMode);
    if (!url.isValid())
        return {};
    return url;
}

} // namespace PDFPage
