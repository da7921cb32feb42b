/*
 * Reads a picture from a folder and turns a picture into Base64 PNG text; empty input or a failure
 * gives a null image or an empty string.
 */
#include "util/ImageExt.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace Image {

QImage imageWithName(const QString &name, const QString &folder)
{
    if (name.isEmpty() || folder.isEmpty())
        return QImage();
    // QImageReader's allocation limit refuses absurd picture sizes.
    QImageReader reader(QDir(folder).filePath(name));
    QImage image = reader.read();
    // The image gets a device pixel ratio of 1, so its size in points equals its size in pixels.
    if (!image.isNull())
        image.setDevicePixelRatio(1.0);
    return image;
}

QString toBase64(const QImage &image)
{
    if (image.isNull())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QString();
    // Base64 output is ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(png.toBase64());
}

} // namespace Image
