/*
 * Decodes pictures from bytes or local files with Qt's image reader. Empty input, byte counts over
 * a bound, symlinks and non-regular files are refused before any decoding. The decodeFile that
 * reports a reason makes cheap checks first: the file size, then the pixel size the reader reports
 * without decoding, measured against the reader's allocation limit. It then defers to the plain
 * decodeFile, which does the actual read.
 */
#include "elements/PictureDecoder.h"

#include "util/DzLanguage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace PictureDecoder {

QImage decode(const QByteArray &bytes, qint64 maxBytes)
{
    // A maxBytes of 0 refuses every non-empty input; a negative bound disables the size check.
    if (bytes.isEmpty() || (maxBytes >= 0 && bytes.size() > maxBytes))
        return QImage();
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    // A device pixel ratio of 1 makes the image's logical size equal its pixel size.
    if (!image.isNull())
        image.setDevicePixelRatio(1.0);
    return image;
}

QImage decodeFile(const QString &path, QString *reason)
{
    const auto refuse = [reason](const char *key) {
        if (reason)
            *reason = DzLanguage::stringForKey(QString::fromUtf8(key));
        return QImage();
    };
    const QFileInfo info(path);
    if (info.isFile() && !info.isSymLink() && info.size() > kMaxBytes)
        return refuse("图片文件太大");
    QFile file(info.filePath());
    if (info.isFile() && !info.isSymLink() && file.open(QIODevice::ReadOnly)) {
        // The reader's allocation limit would refuse it; say so before decoding.
        QImageReader reader(&file);
        const QSize size = reader.size();
        // Four bytes per pixel against a limit in megabytes: at a 256 MB limit, 8192 x 8192
        // (268,435,456 bytes) passes and 8193 x 8192 is refused.
        if (size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
            return refuse("图片尺寸太大");
        file.close();
    }
    // Non-files and symlinks fall through to here, so the plain decodeFile refuses them and the
    // generic unreadable reason is reported.
    QImage image = decodeFile(path);
    return image.isNull() ? refuse("图片无法读取") : image;
}

QImage decodeFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() > kMaxBytes)
        return QImage();
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // Reading one byte past the bound lets decode refuse a file that grew beyond kMaxBytes after
    // the size check.
    return decode(file.read(kMaxBytes + 1), kMaxBytes);
}

} // namespace PictureDecoder
