/*
 * Loads pictures from files or Base64 text, makes their grey, anti-colour or logo-colour variants,
 * and saves pictures into the documents folder on a pool thread. Each loader builds a DzCache key
 * naming the source and the variant, and returns a cached picture on a hit. On a miss it decodes
 * (with an optional decode function in place of the default), runs variantOf and stores a non-null
 * result. Logo variants take their colours from logoColors(), which reads a per-thread label set
 * by setLogoColorLabel or, on the main thread, the edited label; those colours also go into the
 * key. Saving encodes the picture, reserves a file by creating it exclusively, then writes.
 */
#include "render/ImageEffects.h"

#include "context/DzCache.h"
#include "elements/WdImage.h"
#include "platform/SerialQueue.h"
#include "platform/ThreadHandOver.h"
#include "document/LabelReads.h"
#include "render/raster/Data.h"
#include "util/ColorExt.h"
#include "util/ImageExt.h"
#include "util/StringExt.h"
#include "platform/NumberText.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace Image {

namespace {

// Each thread sees its own label, null until setLogoColorLabel sets one.
thread_local const WdDrawLabel *tLogoColorLabel = nullptr;

QImage cached(const QString &key)
{
    // A missing entry, or a value that is not a QImage, gives a null image.
    const std::any value = DzCache::tempObjectForKey(key);
    if (const QImage *image = std::any_cast<QImage>(&value))
        return *image;
    return QImage();
}

void imageEffectsStore(const QImage &image, const QString &key)
{
    // Null pictures are not stored, so a failed variant is tried again on the next call.
    if (!image.isNull())
        DzCache::addTempObject(std::any(image), key);
}

QImage variantOf(const QImage &loaded, qint64 imageEffect, bool antiColor, bool isLogoType)
{
    // Anti-colour wins over the grey effect. A plain logo has its visible pixels recoloured to the
    // label's content colour.
    if (isLogoType) {
        const LogoColors colors = logoColors();
        if (antiColor)
            return covertToGrayScale(loaded, colors.content, colors.background);
        if (imageEffect == 1)
            return coverToGrayImage(loaded);
        return covertToColor(Color::colorWithHex(colors.content), loaded);
    }
    if (antiColor)
        return covertToGrayScale(loaded);
    if (imageEffect == 1)
        return coverToGrayImage(loaded);
    return loaded;
}

QByteArray base64Letters(const QString &text)
{
    // Blanks and line breaks are allowed between the letters.
    QByteArray bytes;
    // Each kept character is cut to its low 7 bits; isValidBase64 has already checked the text.
    bytes.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace())
            bytes.append(char(c.unicode() & 0x7F));
    return bytes;
}

QImage decodeBase64Picture(const QString &text)
{
    if (!WdImage::isValidBase64(text))
        return QImage();
    QByteArray data = QByteArray::fromBase64(base64Letters(text));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer); // its allocation limit refuses absurd sizes
    QImage image = reader.read();
    // A pixel ratio of 1 makes the picture paint at its pixel size.
    if (!image.isNull())
        image.setDevicePixelRatio(1.0);
    return image;
}

// Reserves `path` by creating it; false when something is there already.
bool reserve(const QString &path)
{
    QFile file(path);
    // NewOnly fails when the file exists, so two savers can never both get the same name.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

// Reserves a free name in `folder`, starting from `name`; "" when none could be had.
QString reserveFreeName(const QString &name, const QString &folder)
{
    QString candidate = name;
    // checkImageName finds a name that did not exist, but something else may create it before
    // reserve does. Each failed reservation tries again, up to 64 times.
    for (int attempt = 0; attempt < 64; ++attempt) {
        candidate = checkImageName(candidate, folder);
        if (reserve(String::pathAddComponent(folder, candidate)))
            return candidate;
    }
    return QString();
}

bool writeReserved(const QByteArray &data, const QString &path)
{
    // On a failed write the reserved file is removed, so no empty picture is left behind.
    if (Data::writeToFilePath(data, path))
        return true;
    QFile::remove(path);
    return false;
}

} // namespace

// ---- loaders ----

QString variantSuffix(qint64 imageEffect, bool antiColor, bool isLogoType)
{
    // Every combination has its own suffix, so each variant of one picture gets its own cache key.
    if (isLogoType) {
        if (antiColor)
            return QStringLiteral("_isLogoType_antiColor");
        return imageEffect == 1 ? QStringLiteral("_isLogoType_ImageEffectGray") : QStringLiteral("_isLogoType");
    }
    if (antiColor)
        return QStringLiteral("_antiColor");
    return imageEffect == 1 ? QStringLiteral("_ImageEffectGray") : QString();
}

// Logo variants depend on the label's colours, so those are part of the key.
static QString logoColorTag(qint64 imageEffect, bool antiColor, bool isLogoType)
{
    // Logo grey ignores the label colours, so it adds no tag. Anti-colour keys on the background
    // and plain logos on the content colour, lower-cased so that "#FF0000" and "#ff0000" share the
    // entry "_#ff0000".
    if (!isLogoType || (!antiColor && imageEffect == 1))
        return QString();
    const LogoColors colors = logoColors();
    return u'_' + (antiColor ? colors.background : colors.content).toLower();
}

QString fileCacheKey(const QString &name, const QString &folder, qint64 imageEffect, bool antiColor,
                     bool isLogoType)
{
    // For example, folder "F", name "a.png", a plain logo and content #000000 give
    // "F_a.png_isLogoType_#000000".
    return folder + u'_' + name + variantSuffix(imageEffect, antiColor, isLogoType) +
           logoColorTag(imageEffect, antiColor, isLogoType);
}

QString base64CacheKey(const QString &text, qint64 imageEffect, bool antiColor, bool isLogoType)
{
    // A SHA-256 digest of the UTF-8 text gives a fixed-length key, however long the Base64 text
    // is.
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("Base64Picture_") + QString::fromLatin1(digest) +
           variantSuffix(imageEffect, antiColor, isLogoType) + logoColorTag(imageEffect, antiColor, isLogoType);
}

QImage imageWithName(const QString &name, const QString &folder, qint64 imageEffect, bool antiColor,
                     bool isLogoType, bool shouldRetOrig, const std::function<QImage()> &decode)
{
    if (name.isEmpty() || folder.isEmpty())
        return QImage();
    // Names come from label files of other people: a plain name of the folder only.
    if (!WdImage::pictureFilePath(name, folder))
        return QImage();
    const QString key = fileCacheKey(name, folder, imageEffect, antiColor, isLogoType);
    QImage image = cached(key);
    if (!image.isNull())
        return image;
    const QImage loaded = decode ? decode() : Image::imageWithName(name, folder);
    // With shouldRetOrig, a freshly loaded picture is returned as it was decoded and is not
    // stored.
    if (loaded.isNull() || shouldRetOrig)
        return loaded;
    image = variantOf(loaded, imageEffect, antiColor, isLogoType);
    imageEffectsStore(image, key);
    return image;
}

QImage imageWithName(const QString &name, const QString &folder, qint64 imageEffect, bool antiColor,
                     bool isLogoType, bool shouldRetOrig)
{
    return imageWithName(name, folder, imageEffect, antiColor, isLogoType, shouldRetOrig, {});
}

QImage imageWithBase64String(const QString &text, qint64 imageEffect, bool antiColor, bool isLogoType,
                             const std::function<QImage()> &decode)
{
    if (text.isEmpty())
        return QImage();
    const QString key = base64CacheKey(text, imageEffect, antiColor, isLogoType);
    QImage image = cached(key);
    if (!image.isNull())
        return image;
    const QImage loaded = decode ? decode() : decodeBase64Picture(text);
    if (loaded.isNull())
        return QImage();
    image = variantOf(loaded, imageEffect, antiColor, isLogoType);
    imageEffectsStore(image, key);
    return image;
}

QImage imageWithBase64String(const QString &text, qint64 imageEffect, bool antiColor, bool isLogoType)
{
    return imageWithBase64String(text, imageEffect, antiColor, isLogoType, {});
}

QImage imageWithBase64String(const QString &text, bool isLogoType)
{
    return imageWithBase64String(text, 0, false, isLogoType);
}

LogoColors logoColors()
{
    const WdDrawLabel *label = tLogoColorLabel;
    // Off the main thread, with no label set, the defaults below are used.
    if (!label && MainQueue::isMainThread())
        label = LabelReads::editLabel();
    // Black content on white background, each replaced only by a non-empty paper colour.
    LogoColors colors{QStringLiteral("#000000"), QStringLiteral("#ffffff")};
    if (label) {
        const QString fg = LabelReads::paperFGColor(*label);
        const QString bg = LabelReads::paperBGColor(*label);
        if (!fg.isEmpty())
            colors.content = fg;
        if (!bg.isEmpty())
            colors.background = bg;
    }
    return colors;
}

void setLogoColorLabel(const WdDrawLabel *label)
{
    tLogoColorLabel = label;
}

// ---- recolouring ----

QImage covertToColor(const QColor &color, const QImage &image)
{
    if (image.isNull() || !color.isValid())
        return image;
    return convertBlackToColor(color, image);
}

QImage convertBlackToColor(const QColor &color, const QImage &image)
{
    if (image.isNull())
        return QImage();
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    // SourceIn keeps the drawn picture's alpha and takes the colour from the fill, so every
    // visible pixel becomes the given colour at its own opacity.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(out.rect(), color);
    painter.end();
    return out;
}

QImage covertToGrayScale(const QImage &image)
{
    // Every visible pixel becomes white.
    return covertToColor(QColor(Qt::white), image);
}

QImage covertToGrayScale(const QImage &image, const QString &contentColor, const QString &bgColor)
{
    Q_UNUSED(contentColor);
    return covertToColor(Color::colorWithHex(bgColor), image);
}

QImage flattenedOnWhite(const QImage &image)
{
    if (image.isNull())
        return QImage();
    // A picture without alpha is returned unchanged, since there is nothing to flatten.
    if (!image.hasAlphaChannel())
        return image;
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    painter.end();
    return out;
}

QImage coverToGrayImage(const QImage &image)
{
    if (image.isNull())
        return QImage();
    // The pixel one in from the lower-left corner decides whether the
    // picture is a cut-out that keeps its transparency.
    const int px = std::min(1, image.width() - 1);
    // For a 100×50 picture the pixel tested is (1, 48); a 1×1 picture tests (0, 0).
    const int py = std::max(0, image.height() - 2);
    if (image.hasAlphaChannel() && qAlpha(image.pixel(px, py)) == 0)
        return image;
    return flattenedOnWhite(image).convertToFormat(QImage::Format_Grayscale8);
}

// ---- saving ----

QString checkImageName(const QString &name, const QString &folder)
{
    QString candidate = name;
    // Bounded: a folder full of numbered names ends in a name of its own.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        if (!String::isExistFile(String::pathAddComponent(folder, candidate)))
            return candidate;
        // A name without a dot gains a number ("logo" becomes "logo.1"), and an existing second
        // part is counted up ("logo.1" becomes "logo.2").
        QStringList parts = candidate.split(u'.');
        const qint64 n = parts.size() > 1 ? String::integerValue(parts[1]) : 0;
        const QString next = QString::number(n + 1);
        if (parts.size() > 1)
            parts[1] = next;
        else
            parts.append(next);
        candidate = parts.join(u'.');
    }
    // After every attempt is taken, a UUID is the name.
    return String::UUID();
}

QByteArray encodedForSave(const QImage &image, const std::optional<QString> &extension)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Only "jpg", in any case, selects JPEG at quality 100; every other extension is written as
    // PNG. A failed write answers an empty array, which the save treats as failure.
    const bool jpeg = extension && extension->compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
    QImageWriter writer(&buffer, jpeg ? "JPEG" : "PNG");
    if (jpeg)
        writer.setQuality(100);
    // JPEG has no transparency: transparent parts are paper, not black.
    if (!writer.write(jpeg ? flattenedOnWhite(image) : image))
        return QByteArray();
    return bytes;
}

void saveToDire(const QImage &image, const std::optional<QString> &folderIn, const std::optional<QString> &nameIn,
                const std::optional<QString> &extensionIn, SaveCompletion completion)
{
    // The documents path is read on the calling thread, before the work moves to the pool.
    const QString documents = String::documentPath();
    HandOver::startInPool([image, folderIn, nameIn, extensionIn, documents,
                           completion = std::move(completion)] {
        auto finish = [&completion](const QString &result) {
            // The completion, when there is one, runs on the main queue with the path or an empty
            // string.
            if (completion)
                MainQueue::async([completion, result] { completion(result); });
        };
        const QByteArray data = encodedForSave(image, extensionIn);
        if (data.isEmpty()) {
            finish(QString());
            return;
        }
        // Pictures are only ever written inside the documents folder.
        const QString folder = String::fullDocumentPath(folderIn.value_or(documents));
        QString name = nameIn.value_or(QString());
        // A missing name or extension gives a name derived from the encoded bytes, so the same
        // picture gets the same name.
        if (name.isEmpty() || extensionIn.value_or(QString()).isEmpty()) {
            // Named after the picture: the MD5 of its Base64 text in 64-letter lines.
            const QByteArray b64 = data.toBase64();
            QString lines;
            for (qsizetype i = 0; i < b64.size(); i += 64)
                lines += QString::fromLatin1(b64.mid(i, 64)) + QStringLiteral("\r\n");
            name = String::MD5(lines);
        }
        const QString extension = extensionIn.value_or(QStringLiteral("png"));
        QDir().mkpath(folder);
        const QString target = String::pathAddExtension(String::pathAddComponent(folder, name), extension);
        // The exact name is tried first, and success answers the full path.
        if (reserve(target)) {
            finish(writeReserved(data, target) ? target : QString());
            return;
        }
        // Otherwise a numbered free name is reserved. Success then answers that bare file name,
        // not the full path.
        const QString free = reserveFreeName(String::pathAddExtension(name, extension), folder);
        if (free.isEmpty()) {
            finish(QString());
            return;
        }
        finish(writeReserved(data, String::pathAddComponent(folder, free)) ? free : QString());
    });
}

} // namespace Image
