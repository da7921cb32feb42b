// Recent labels, covers, image exports, PDF-import images, turned copies and
// file bookmarks of the app context.
#include "context/MenuHelper.h"
#include "label/context/LabelCovers.h"

#include "util/DzLanguage.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "platform/AtomicFile.h"
#include "platform/UserDefaults.h"
#include "context/PrintDispatchHooks.h"
#include "render/ImageShapes.h"
#include "render/ImageTransforms.h"
#include "util/StringExt.h"
#include "platform/SerialQueue.h"
#include "ui/Theme.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtDebug>

namespace {

QString coverPath(const QString &name)
{
    return String::fullDocumentPath(QStringLiteral("RecentUseCover/") + name + QStringLiteral(".jpg"));
}

void warn(const QString &message)
{
    // Covers are written off the main thread; the alert belongs to it.
    if (!MainQueue::isMainThread()) {
        MainQueue::async([message] { warn(message); });
        return;
    }
    const QString title = DzLanguage::stringForKey(QStringLiteral("失败"));
    const QString ok = DzLanguage::stringForKey(QStringLiteral("确定"));
    if (const auto &alert = PrintDispatchHooks::shared().showAlert)
        alert(title, message, ok);
    else
        qWarning().noquote() << title << message;
}

// The image encoded in a format; empty when it cannot be.
QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (image.isNull() || !writer.write(image))
        return {};
    return bytes;
}

// Writes whole and atomically, making the folder; a failure leaves the old file.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return AtomicFile::write(path, bytes);
}

} // namespace

void MenuHelper::saveLabelPath(const QString &path)
{
    UserDefaults::standard().setObject(gs_getCurrentTimeBySecond(), path);
    WdConfigHelper::addRecentlyUseLabelPath(path);
}

QStringList MenuHelper::getRecentlyUseLabelPath() const
{
    return WdConfigHelper::recentlyUseLabelPathArr();
}

void MenuHelper::removeLabelPath(const QString &path)
{
    WdConfigHelper::removeLabelPath(path);
}

QImage MenuHelper::labelCoverImage()
{
    WdLabel *label = editLabel();
    if (!label)
        return {};
    return LabelCovers::coverFromDrawing(label->coverImage(), label->maxPageNumber(), label->masksToBoundsType());
}

QImage LabelCovers::coverFromDrawing(const QImage &drawn, qint64 pages, qint64 masksToBoundsType)
{
    // A label of several pages shows a stack of cards; round shapes as ellipses.
    if (!drawn.isNull() && pages > 1)
        return Image::createPdfCoverImage(drawn, masksToBoundsType == 2 || masksToBoundsType == 3);
    return drawn;
}

bool MenuHelper::saveCoverWithName(const QString &name)
{
    return LabelCovers::save(name, labelCoverImage());
}

bool LabelCovers::save(const QString &name, const QImage &cover)
{
    // Names are digests of label paths: plain file names only.
    if (name.isEmpty() || name.contains(u'/') || name.contains(QLatin1String("..")))
        return false;
    if (cover.isNull())
        return false;
    // At most the size the start page shows; JPEG has no transparency, so
    // what the label leaves open shows the start page's tile colour.
    QImage shown = cover;
    if (std::max(shown.width(), shown.height()) > WdLabel::kCoverPixels)
        shown = shown.scaled(WdLabel::kCoverPixels, WdLabel::kCoverPixels, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    QImage flat(shown.size(), QImage::Format_RGB32);
    flat.fill(Theme::RowHover.color());
    {
        QPainter p(&flat);
        p.drawImage(0, 0, shown);
    }
    if (!writeFile(coverPath(name), encoded(flat, "jpeg", 90))) {
        warn(DzLanguage::stringForKey(QStringLiteral("封面保存失败")));
        return false;
    }
    return true;
}

QImage MenuHelper::openCoverWithLabelPath(const QString &path) const
{
    QImageReader reader(coverPath(String::MD5(path)));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

void MenuHelper::saveNoExistLabelWithPath(const QString &path, std::function<void(bool)> done)
{
    WdLabel *label = editLabel();
    if (!label || path.isEmpty()) {
        if (done)
            done(false);
        return;
    }
    label->setLabelName(String::fileNameWithoutExtension(path));
    QPointer<QObject> guard(label);
    label->saveInfoToPath(path, [this, path, guard, done](bool success, const QString &) {
        // The cover is of the label just written, not of one opened meanwhile.
        if (success && guard && editLabel() == guard.data()) {
            // A bound label wrote its cover while it showed its first record.
            if (!editLabel()->excel())
                saveCoverWithName(String::MD5(path));
            saveLabelPath(path);
        }
        if (done)
            done(success);
    });
}

bool MenuHelper::savePngWithPath(const QString &path)
{
    WdLabel *label = editLabel();
    const QImage image = label ? label->printedImage() : QImage();
    if (!writeFile(path, encoded(image, "png"))) {
        warn(DzLanguage::stringForKey(QStringLiteral("导出失败")));
        return false;
    }
    return true;
}

bool MenuHelper::saveJpgWithPath(const QString &path)
{
    WdLabel *label = editLabel();
    const QImage image = label ? label->printedImage() : QImage();
    // JPEG has no transparency: transparent parts print as paper.
    QImage flat;
    if (!image.isNull()) {
        flat = QImage(image.size(), QImage::Format_RGB32);
        flat.setDotsPerMeterX(image.dotsPerMeterX());
        flat.setDotsPerMeterY(image.dotsPerMeterY());
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    if (!writeFile(path, encoded(flat, "jpeg", 95))) {
        warn(DzLanguage::stringForKey(QStringLiteral("导出失败")));
        return false;
    }
    return true;
}

bool MenuHelper::savePdfImageWithName(const QString &name, const QByteArray &imageData)
{
    // A plain name inside the import folder, never a path of the caller's choosing.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String(".."))
        || imageData.isEmpty())
        return false;
    return writeFile(String::fullDocumentPath(QStringLiteral("PdfTempImagePath/") + name + QStringLiteral(".png")),
                     imageData);
}

bool MenuHelper::saveImageWithimage(const QImage &image, const QString &path, int degrees)
{
    if (degrees == 0 || image.isNull())
        return false;
    return writeFile(path, encoded(Image::roateSourceImage(image, degrees), "tiff"));
}

// No sandbox here: a bookmark is the path itself, so nothing is stored.
void MenuHelper::saveMarkBookWithScopedURL(const QUrl &) {}

void MenuHelper::getMarkBookWithScopedURL(const QUrl &url, const std::function<void(const std::optional<QUrl> &)> &callBack)
{
    if (!callBack)
        return;
    const QFileInfo file(url.toLocalFile());
    if (url.isLocalFile() && file.exists() && file.isReadable())
        callBack(url);
    else
        callBack(std::nullopt);
}

void MenuHelper::stopGetbookmark(const QUrl &) {}
