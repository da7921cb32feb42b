/*
 * Hosts the overlay for a label: it becomes the label's editor, keeps the overlay filling it, and
 * on every resize or zoom change recomputes the scale and the label's placed rectangle.
 */
#include "canvas/widgets/WdLabelDrawHost.h"

#include "canvas/widgets/WdLabelDrawView.h"
#include "label/WdLabel.h"

#include <QResizeEvent>

WdLabelDrawHost::WdLabelDrawHost(WdLabel *label, double scaleTimes, QWidget *parent)
    : QWidget(parent), m_label(label), m_scaleTimes(scaleTimes)
{
    setObjectName(QStringLiteral("labelDrawHost"));
    setMouseTracking(true);
    m_overlay = new WdLabelDrawView(this);
    if (m_label)
        m_label->setLabelEditor(this);
    m_overlay->setLabel(m_label);
    layOut();
}

WdLabelDrawHost::~WdLabelDrawHost()
{
    // Clears the editor only while it is still this host, so a host set later is left in place.
    if (m_label && m_label->labelEditor() == this)
        m_label->setLabelEditor(nullptr);
}

void WdLabelDrawHost::closeMultiple()
{
    m_isMultiple = false;
    if (m_label) {
        m_label->deselectAllChildren();
        m_label->reloadDraw({});
    }
}

void WdLabelDrawHost::setScaleTimes(double v)
{
    // Zero, negative and NaN zooms are ignored.
    if (!(v > 0))
        return;
    m_scaleTimes = v;
    layOut();
}

void WdLabelDrawHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void WdLabelDrawHost::layOut()
{
    m_overlay->setGeometry(rect());
    if (!m_label)
        return;
    // DPI / 25.4 gives dots per millimetre. For example, 203 DPI at zoom 1 gives about 7.99 per
    // mm, so a 50 mm label is placed about 400 points wide, 20 points in.
    const double scale = m_label->DPI() / 25.4 * m_scaleTimes;
    m_overlay->setScale(scale);
    m_label->setReSetRect(QRectF(kMargin, kMargin, m_label->trueLabelWidth() * scale,
                                 m_label->trueLabelHeight() * scale));
}
