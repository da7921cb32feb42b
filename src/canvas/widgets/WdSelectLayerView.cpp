/*
 * Runs a rubber-band selection over the canvas. updatePointWithEvent records the start and filters
 * the events of the widget that got the press. Left-button moves go to dragTo, which rebuilds the
 * band, repaints and reselects through selectPass. The left release goes to finish, which stops
 * filtering, applies the last point, sets up multiple selection and clears the band. m_grabber is
 * set only while a band runs, and m_bounds is what paintEvent draws.
 */
#include "canvas/widgets/WdSelectLayerView.h"

#include "canvas/CanvasGeometry.h"
#include "canvas/widgets/CanvasTheme.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "platform/NotificationCenter.h"

#include <QMouseEvent>
#include <QPainter>

WdSelectLayerView::WdSelectLayerView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("selectLayerView"));
    // Pointer events pass through to the canvas below; the band is fed only through the grabber's
    // event filter.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

WdLabel *WdSelectLayerView::label() const
{
    return qobject_cast<WdLabel *>(m_label.data());
}

void WdSelectLayerView::setLabel(WdLabel *label)
{
    m_label = label;
}

void WdSelectLayerView::updatePointWithEvent(QMouseEvent *press, QWidget *grabber)
{
    if (m_grabber)
        m_grabber->removeEventFilter(this);
    m_grabber = grabber;
    // The press comes in the grabber's coordinates; going through global ones puts it in this
    // view's.
    m_start = mapFromGlobal(grabber->mapToGlobal(press->position()));
    // A release handed in ends the band at once, at its start point.
    if (press->type() == QEvent::MouseButtonRelease) {
        finish(m_start);
        return;
    }
    grabber->installEventFilter(this);
}

bool WdSelectLayerView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_grabber)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        auto *move = static_cast<QMouseEvent *>(event);
        // Moves without the left button are not consumed; consumed ones never reach the grabber.
        if (move->buttons() & Qt::LeftButton) {
            dragTo(mapFromGlobal(m_grabber->mapToGlobal(move->position())));
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::LeftButton) {
            finish(mapFromGlobal(m_grabber->mapToGlobal(release->position())));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WdSelectLayerView::dragTo(QPointF p)
{
    // Built from the start and current points so any drag direction gives a positive size: start
    // (50,40) and pointer (20,60) give top-left (20,40), size 30 by 20.
    const QRectF band(QPointF(std::min(m_start.x(), p.x()), std::min(m_start.y(), p.y())),
                      QSizeF(std::abs(p.x() - m_start.x()), std::abs(p.y() - m_start.y())));
    if (band == m_bounds) {
        update();
        return;
    }
    // Old and new areas are each repainted with a 2-pixel margin so the frame's edges are erased
    // as well.
    update(m_bounds.toAlignedRect().adjusted(-2, -2, 2, 2));
    m_bounds = band;
    update(m_bounds.toAlignedRect().adjusted(-2, -2, 2, 2));
    selectPass(band);
}

void WdSelectLayerView::selectPass(const QRectF &band)
{
    WdLabel *l = label();
    if (!l)
        return;
    // Into label millimetres the way the overlay converts the pointer: from
    // the document view, less the label's place in it, by the scale.
    QRectF bandMM;
    // Without a paper view, its parent or a positive scale, bandMM stays an empty rectangle.
    QWidget *document = m_paper ? m_paper->parentWidget() : nullptr;
    const double s = m_paper ? m_paper->property("scale").toDouble() : 0;
    if (document && s > 0) {
        // With scale 4, a band starting 40,80 points past the label's corner and 20 by 8 points in
        // size becomes (10,20) mm, 5 by 2 mm.
        const QPointF origin = document->mapFromGlobal(mapToGlobal(band.topLeft())) - l->reSetRect().topLeft();
        bandMM = QRectF(origin / s, band.size() / s);
    }
    const QList<int> hits = CanvasGeometry::indexesOfGraphicsIntersectingRect(*l, bandMM);
    l->deselectAllChildren();
    for (int index : hits) {
        l->selectChildAtIndex(quint64(index));
        // One notification per arming: the first selected child is kept and posted, then the flag
        // is cleared.
        if (m_isSendSelectedMessage && !l->selectedChildren().isEmpty()) {
            m_selectedObj = l->selectedChildren().first();
            NotificationCenter::shared().post(QStringLiteral("DidRevicedSelectChildNotification"), m_selectedObj.get());
            m_isSendSelectedMessage = false;
        }
    }
    const auto &selected = l->selectedChildren();
    // Rearmed when the kept object fell out of a hit selection, or when nothing is hit and nothing
    // is selected.
    if ((!hits.isEmpty() && !selected.contains(m_selectedObj)) || (hits.isEmpty() && selected.isEmpty()))
        m_isSendSelectedMessage = true;
}

void WdSelectLayerView::finish(QPointF point)
{
    if (m_grabber) {
        m_grabber->removeEventFilter(this);
        m_grabber = nullptr;
    }
    // The release is the band's last position.
    dragTo(point);
    if (WdLabel *l = label(); l && l->selectedChildren().size() >= 2) {
        if (QObject *editor = l->labelEditor(); editor && !l->isMultiple())
            QMetaObject::invokeMethod(editor, "openMultiple");
        CanvasGeometry::setSelectionContainer(*l);
    }
    update(m_bounds.toAlignedRect().adjusted(-2, -2, 2, 2));
    m_bounds = QRectF();
}

void WdSelectLayerView::paintEvent(QPaintEvent *)
{
    if (m_bounds.isNull())
        return;
    QPainter p(this);
    p.setPen(QPen(CanvasTheme::MarqueeFrame.color(), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1-pixel frame on pixel centres inside the band; the fill is
    // inset past the frame at 20% opacity.
    p.drawRect(m_bounds.adjusted(0.5, 0.5, -0.5, -0.5));
    QColor fill = CanvasTheme::MarqueeFill.color();
    fill.setAlphaF(0.2f);
    p.fillRect(m_bounds.adjusted(1, 1, -1, -1), fill);
}
