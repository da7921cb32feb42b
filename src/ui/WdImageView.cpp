/*
 * Paints the named image into its whole rect and takes no mouse presses or focus; an empty name
 * paints nothing.
 */
#include "ui/WdImageView.h"

#include "ui/UiImage.h"

#include <QPainter>

WdImageView::WdImageView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void WdImageView::setImageName(const QString &name)
{
    m_imageName = name;
    update();
}

void WdImageView::paintEvent(QPaintEvent *)
{
    if (m_imageName.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    UiImage::draw(p, QRectF(rect()), m_imageName);
}
