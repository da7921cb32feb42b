/*
 * Looks up interface pictures by name, once per process, in a hash guarded by a mutex.
 * resourcePath maps the few interface names to ASCII resource file names, and drawnPicture paints
 * a fallback when the resource does not load. Each name's result, including a null image, is
 * stored on first use, so later calls answer from the hash without touching resources again.
 */
#include "render/InterfaceImage.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <mutex>

namespace {

// Resource files have plain file names; the interface names some pictures in Chinese.
QString resourcePath(const QString &name)
{
    static const QHash<QString, QString> files = {
        {QStringLiteral("wb"), QStringLiteral("wb")},
        {QStringLiteral("旋转"), QStringLiteral("rotate")},
        {QStringLiteral("选择导入的数据"), QStringLiteral("data_column")},
        {QStringLiteral("slash2"), QStringLiteral("slash2")},
    };
    // Names outside the table pass through unchanged as the file name.
    return QStringLiteral(":/images/%1.png").arg(files.value(name, name));
}

// The look of the built-in pictures, used when the resources do not carry them.
QImage drawnPicture(const QString &name)
{
    const QColor blue(0x04, 0x86, 0xFE);
    auto canvas = [](int w, int h) {
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    };
    // Each fallback matches one of the four names in the resource table; any other name gets no
    // fallback.
    if (name == QLatin1String("wb")) {
        QImage image = canvas(16, 16);
        QPainter p(&image);
        p.fillRect(QRect(0, 0, 16, 16), blue);
        p.fillRect(QRect(2, 2, 12, 12), Qt::white);
        return image;
    }
    if (name == QStringLiteral("旋转")) {
        QImage image = canvas(32, 32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(blue, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QRectF(5, 5, 22, 22));
        // Qt measures arc angles in sixteenths of a degree: the arc starts at 30 degrees and spans
        // 280, leaving a gap.
        p.drawArc(QRectF(10, 10, 12, 12), 30 * 16, 280 * 16);
        return image;
    }
    if (name == QStringLiteral("选择导入的数据")) {
        QImage image = canvas(32, 20);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(0, 0, 32, 20), 4, 4);
        for (int y : {5, 9, 13})
            p.fillRect(QRect(8, y, 16, 2), Qt::white);
        return image;
    }
    if (name == QLatin1String("slash2")) {
        QImage image = canvas(32, 32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(128, 128, 128, 160), 1.5));
        // Starting at k = −32 makes the 8-pixel-spaced diagonals cover the whole tile, corners
        // included; the parts outside the image are simply not drawn.
        for (int k = -32; k < 32; k += 8)
            p.drawLine(QPointF(k, 32), QPointF(k + 32, 0));
        return image;
    }
    return {};
}

} // namespace

QImage InterfaceImage::named(const QString &name)
{
    static std::mutex mutex;
    static QHash<QString, QImage> cache;
    // The lock is held through the load as well, so concurrent first calls for a name load it only
    // once.
    std::lock_guard lock(mutex);
    auto it = cache.find(name);
    if (it == cache.end()) {
        QImage image(resourcePath(name));
        if (image.isNull())
            image = drawnPicture(name);
        if (!image.isNull())
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A null result is stored as well, so a missing name is not looked up again.
        it = cache.insert(name, image);
    }
    return it.value();
}
