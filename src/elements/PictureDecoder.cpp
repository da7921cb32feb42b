#include "elements/PictureDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace PictureDecoder {

QImage decode(const QByteArray &bytes, qint64 maxBytes)
{
    if (bytes.isEmpty() || (maxBytes >= 0 && bytes.size() > maxBytes))
        return QImage();
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (!image.isNull())
        image.setDevicePixelRatio(1.0);
    return image;
}

QImage decodeFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() > kMaxBytes)
        return QImage();
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return decode(file.read(kMaxBytes + 1), kMaxBytes);
}

} // namespace PictureDecoder
