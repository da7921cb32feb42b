/*
 * Draws a label size's blank label, either as its shape filled with its colour or as its
 * background picture fetched through the shared ImageLoader. picture() returns a cached image at
 * once; otherwise it asks the loader and returns null, and the owner is repainted when the image
 * arrives, so the next paint event simply calls picture() again. LabelSizePictureView keeps one
 * size and radius and chooses between the two ways in paintEvent.
 */
#include "new_label/widgets/LabelSizePicture.h"

#include "cloud/ImageLoader.h"
#include "cloud/LabelSizeList.h"
#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace LabelSizePicture {

void paint(QPainter &painter, const QRectF &rect, const LabelSizeList &size, double radius)
{
    const QString shape = size.shape.value_or(QString());
    const QString colorText = size.backgroundColor.value_or(QString());
    // An empty or unparsable colour string gives an invalid QColor, and that decides the fallbacks
    // below.
    const QColor color = colorText.isEmpty() ? QColor() : QColor(colorText);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (shape == QLatin1String("Oval") || shape == QLatin1String("Circle")) {
        // Round shapes are always drawn, using the theme's text colour when there is no valid
        // colour.
        const QColor fill = color.isValid() ? color : Theme::Text.color();
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect);
    } else if (color.isValid()) {
        QPainterPath path;
        // Only "RoundedRectangle" uses the radius; any other non-round shape gets square corners.
        const double r = shape == QLatin1String("RoundedRectangle") ? radius : 0;
        path.addRoundedRect(rect, r, r);
        painter.fillPath(path, color);
    }
    painter.restore();
}

QImage picture(const LabelSizeList &size, QWidget *owner)
{
    return picture(size.sizeUrl.value_or(QString()), owner);
}

void drawAsPaper(QPainter &painter, const QRectF &paper, QImage picture)
{
    if (picture.isNull() || paper.isEmpty())
        return;
    // The picture is turned only when its orientation differs from the paper's. A 300x200 picture
    // drawn into 100x150 paper is turned to 200x300, then stretched over the paper without keeping
    // its aspect ratio.
    if ((picture.width() > picture.height()) != (paper.width() > paper.height()))
        picture = picture.transformed(QTransform().rotate(90));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(paper, picture);
    painter.restore();
}

QImage picture(const QString &url, QWidget *owner)
{
    if (url.isEmpty())
        return {};
    const QImage cached = ImageLoader::shared().cachedImage(url);
    // Without an owner nothing is requested, and the cache lookup is returned as it is (null on a
    // miss).
    if (!cached.isNull() || !owner)
        return cached;
    // The guarded pointer keeps a late-arriving image from updating an owner that has since been
    // destroyed.
    QPointer<QWidget> target(owner);
    ImageLoader::shared().loadImage(url, owner, [target](const QImage &image) {
        if (target && !image.isNull())
            target->update();
    });
    return {};
}

} // namespace LabelSizePicture

LabelSizePictureView::LabelSizePictureView(QWidget *parent)
    : QWidget(parent)
{
    // Mouse events pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LabelSizePictureView::setSize(std::shared_ptr<LabelSizeList> size, double radius)
{
    m_size = std::move(size);
    m_radius = radius;
    update();
}

void LabelSizePictureView::paintEvent(QPaintEvent *)
{
    if (!m_size)
        return;
    QPainter p(this);
    if (m_size->useBackgroundImage) {
        QImage image = LabelSizePicture::picture(*m_size, this);
        // A size that asks for a picture but has no address is drawn as a solid rectangle.
        if (m_size->sizeUrl.value_or(QString()).isEmpty()) {
            p.fillRect(rect(), Theme::Text.color());
            return;
        }
        if (image.isNull())
            return;
        if (m_turned)
            image = image.transformed(QTransform().rotate(90));
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The image is fitted and centred: a 200x100 image in a 50x50 view is drawn at 50x25,
        // starting at y 12.5.
        const QSizeF fitted = QSizeF(image.size()).scaled(QSizeF(QWidget::size()), Qt::KeepAspectRatio);
        p.drawImage(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted), image);
        return;
    }
    LabelSizePicture::paint(p, QRectF(rect()), *m_size, m_radius);
}
