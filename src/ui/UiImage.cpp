/*
 * Finds interface artwork in the ":/images/" resources by name, trying ".svg" before ".png". It
 * hands the artwork out as a cached QIcon, or paints it fitted and centred in a rectangle: vector
 * files through QSvgRenderer, bitmaps through a pixmap at the device's pixel ratio.
 */
#include "ui/UiImage.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace UiImage {

namespace {
QString pathOf(const QString &name)
{
    for (const char *ext : {".svg", ".png"}) {
        const QString p = QStringLiteral(":/images/") + name + QLatin1StringView(ext);
        if (QFile::exists(p))
            return p;
    }
    return {};
}
} // namespace

QIcon icon(const QString &name)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    const QString p = pathOf(name);
    QIcon result = p.isEmpty() ? QIcon() : QIcon(p);
    // A missing name is cached too, as an empty icon, so later calls skip the file lookups.
    cache.insert(name, result);
    return result;
}

bool exists(const QString &name)
{
    return !pathOf(name).isEmpty();
}

void draw(QPainter &painter, const QRectF &rect, const QString &name, qreal opacity)
{
    const QString p = pathOf(name);
    if (p.isEmpty() || rect.isEmpty())
        return;
    painter.save();
    // Multiplied, so an opacity already set on the painter still applies.
    painter.setOpacity(painter.opacity() * opacity);
    if (p.endsWith(QLatin1StringView(".svg"))) {
        // Vector artwork is drawn straight onto the device: sharp at every scale.
        QSvgRenderer svg(p);
        QSizeF size = svg.defaultSize();
        // Fits inside rect keeping the aspect: a 24×12 picture in a 40×40 rect becomes 40×20,
        // centred 10 units down.
        size.scale(rect.size(), Qt::KeepAspectRatio);
        const QRectF target(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
        svg.render(&painter, target);
    } else {
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QPixmap pm = icon(name).pixmap(rect.size().toSize(), dpr);
        QSizeF size = pm.deviceIndependentSize();
        size.scale(rect.size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(rect.center() - QPointF(size.width() / 2, size.height() / 2), size),
                           pm, QRectF(pm.rect()));
    }
    painter.restore();
}

} // namespace UiImage
