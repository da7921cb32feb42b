/*
 * Holds one overview item's picture, caption and page settings, and works out where each part of
 * an item is drawn. The picture is made lazily: setDirty marks it out of date, counts a generation
 * and tells views to redraw; image() then asks the delegate. ThumbnailLayout lays out an item with
 * margins of 8 at the left, right and top and 40 at the bottom, then fits pictures, caption, tick
 * box and crop mask into it.
 */
#include "pdfimport/SKThumbnail.h"

#include <algorithm>
#include <cmath>

SKThumbnail::SKThumbnail(const QImage &image, const QString &label, quint64 pageIndex)
    : m_image(image)
    , m_label(label)
    , m_pageIndex(pageIndex)
{
}

QImage SKThumbnail::image()
{
    // With no delegate, or when it answers false, dirty stays set. Clearing m_notedDirty either
    // way lets a later dirtyIfNeeded mark it again, count a new generation and redraw views.
    if (m_dirty) {
        if (m_delegate && m_delegate->generateImageForThumbnail(*this))
            m_dirty = false;
        m_notedDirty = false;
    }
    return m_image;
}

void SKThumbnail::setImage(const QImage &image)
{
    m_image = image;
    emit imageChanged();
}

void SKThumbnail::setDirty(bool dirty)
{
    m_dirty = dirty;
    m_notedDirty = dirty;
    // Only markings as dirty are counted; every call, setDirty(false) too, emits imageChanged.
    if (dirty)
        ++m_dirtyGeneration;
    emit imageChanged();
}

void SKThumbnail::dirtyIfNeeded()
{
    if (m_dirty && !m_notedDirty)
        setDirty(true);
}

PdfPage SKThumbnail::page() const
{
    return m_delegate ? m_delegate->pageForThumbnail(*this) : PdfPage();
}

void SKThumbnail::setIsSelected(bool v)
{
    // An unchanged selection emits nothing.
    if (m_isSelected == v)
        return;
    m_isSelected = v;
    emit selectionChanged();
}

bool SKThumbnail::setValueForKey(const QString &key, const QVariant &value)
{
    // Each value goes through QVariant's conversion, so one of the wrong kind sets false, 0 or an
    // empty text. "dirty" goes through setDirty, so it counts and signals like a direct call.
    if (key == QLatin1String("dirty"))
        setDirty(value.toBool());
    else if (key == QLatin1String("isAutoCliped"))
        m_isAutoCliped = value.toBool();
    else if (key == QLatin1String("isManualCliped"))
        m_isManualCliped = value.toBool();
    else if (key == QLatin1String("paperW"))
        m_paperW = value.toDouble();
    else if (key == QLatin1String("paperH"))
        m_paperH = value.toDouble();
    else if (key == QLatin1String("directionType"))
        m_directionType = value.toLongLong();
    else if (key == QLatin1String("orientation"))
        m_orientation = value.toULongLong();
    else if (key == QLatin1String("sizeUrl"))
        m_sizeUrl = value.toString();
    else if (key == QLatin1String("useBackgroundImage"))
        m_useBackgroundImage = value.toBool();
    else if (key == QLatin1String("backgroundColor"))
        m_backgroundColor = value.toString();
    else
        return false;
    return true;
}

QVariant SKThumbnail::valueForKey(const QString &key) const
{
    if (key == QLatin1String("dirty"))
        return m_dirty;
    if (key == QLatin1String("isAutoCliped"))
        return m_isAutoCliped;
    if (key == QLatin1String("isManualCliped"))
        return m_isManualCliped;
    if (key == QLatin1String("paperW"))
        return m_paperW;
    if (key == QLatin1String("paperH"))
        return m_paperH;
    if (key == QLatin1String("directionType"))
        return m_directionType;
    if (key == QLatin1String("orientation"))
        return m_orientation;
    if (key == QLatin1String("sizeUrl"))
        return m_sizeUrl;
    if (key == QLatin1String("useBackgroundImage"))
        return m_useBackgroundImage;
    if (key == QLatin1String("backgroundColor"))
        return m_backgroundColor;
    // An unknown key gives an invalid QVariant.
    return {};
}

namespace ThumbnailLayout {

QSizeF sizeForImageSize(QSizeF picture)
{
    return {picture.width() + 16, picture.height() + 48};
}

QRectF imageRect(QSizeF bounds, double paperW, double paperH, qint64 directionType)
{
    // For an item of 271 × 303 the area is (8, 8, 255, 255).
    const QRectF area(8, 8, bounds.width() - 16, bounds.height() - 48);
    // A zero, negative or non-finite paper side, or an empty area, gives the whole area unshaped.
    if (!(paperW > 0 && paperH > 0) || !std::isfinite(paperW) || !std::isfinite(paperH) || area.width() <= 0
        || area.height() <= 0)
        return area;
    // Any direction other than 0 puts the paper's width across. With paper 210 × 297, direction 1
    // and a 255 × 255 area, scale is min(255/210, 255/297) ≈ 0.859, giving about 180.3 × 255 at x
    // ≈ 45.4.
    const double across = directionType != 0 ? paperW : paperH;
    const double down = directionType != 0 ? paperH : paperW;
    // The largest rectangle of the paper's shape, centred.
    const double scale = std::min(area.width() / across, area.height() / down);
    const QSizeF fitted(across * scale, down * scale);
    return {area.x() + (area.width() - fitted.width()) / 2, area.y() + (area.height() - fitted.height()) / 2,
            fitted.width(), fitted.height()};
}

QRectF textRect(QSizeF bounds, double textHeight)
{
    return {4, bounds.height() - 32, bounds.width() - 8, textHeight};
}

QRectF markRect(QSizeF bounds)
{
    return {bounds.width() - 8, 14, 6, 10};
}

QRectF checkBoxRect(const QRectF &imageRect)
{
    return {imageRect.x() + 12, imageRect.y() + 12, 12, 12};
}

QRectF fittedRect(const QRectF &area, QSizeF picture)
{
    // An empty or zero-sized input gives an empty rectangle, which clipMaskRect takes as "not
    // there".
    if (!(picture.width() > 0 && picture.height() > 0) || area.width() <= 0 || area.height() <= 0)
        return {};
    const double scale = std::min(area.width() / picture.width(), area.height() / picture.height());
    const QSizeF size(picture.width() * scale, picture.height() * scale);
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
            size.width(), size.height()};
}

QRectF clipMaskRect(const QRectF &imageRect, QSizeF picture, const QRectF &clipPicture)
{
    // A mask as high as the area but of the page's shape stood out past a
    // page narrower than the area, over the pages beside it.
    const QRectF over = fittedRect(imageRect, picture);
    // Falls back in order: the page picture, then the crop panel's page shape, then the whole
    // area.
    if (!over.isEmpty())
        return over;
    const QRectF shaped = fittedRect(imageRect, clipPicture.size());
    return shaped.isEmpty() ? imageRect : shaped;
}

QSizeF cutPictureSize(double paperWidth, double paperHeight, qint64 directionType)
{
    const double W = paperWidth, H = paperHeight;
    // Unusable paper sizes give a 255 square.
    if (!(W > 0 && H > 0) || !std::isfinite(W) || !std::isfinite(H))
        return {255, 255};
    // Any direction other than 0 or 1 is never tall. Direction 1 with 100 × 150 is tall, giving
    // 111 × 140; 150 × 100 gives 255 × 192.
    const bool tall = directionType == 1 ? H > W : (directionType == 0 && W > H);
    if (tall)
        return {111, 111 * W / H + 66};
    return {255, 255 * H / W + 22};
}

QSizeF pagePictureSize(QSizeF firstPage)
{
    // A square page counts as high, giving 128 × 255.
    if (firstPage.width() > firstPage.height())
        return {255, 128};
    return {128, 255};
}

} // namespace ThumbnailLayout
