/*
 * Implements WdRect's geometry helpers: one handle size shared by all rectangles, point rotation,
 * the bounding box of an element's rotated corners, and the handle squares around a selected
 * element. Each handle is a square of the shared size, centred on an edge midpoint or corner of
 * the unrotated rectangle. rotated() then moves that centre about the rectangle's centre, so the
 * square follows the turn without tilting. The rotation helpers read and write an element's
 * tranRect, rect and roteDashTranRect.
 */
#include "document/WdRect.h"

#include "document/WdRectObject.h"

#include <algorithm>
#include <cmath>

namespace {
// Process-wide and unsynchronised; every rectangle reads the last value set.
double g_dragButtonWidth = 0.0;
}

std::shared_ptr<WdRect> WdRect::rectWithX(double x, double y, double width, double height)
{
    return std::make_shared<WdRect>(x, y, width, height);
}

void WdRect::setDragButtonWidth(double width)
{
    g_dragButtonWidth = width;
}

double WdRect::dragButtonWidth()
{
    return g_dragButtonWidth;
}

// For example, (1, 0) about (0, 0) by 90 gives (0, 1): with y downwards that is a clockwise turn.
QPointF WdRect::RotatePoint(QPointF point, QPointF centerPoint, double angle)
{
    const double theta = angle / 180.0 * 3.141592653589793;
    const double dx = point.x() - centerPoint.x();
    const double dy = point.y() - centerPoint.y();
    return QPointF(dx * std::cos(theta) - dy * std::sin(theta) + centerPoint.x(),
                   dy * std::cos(theta) + dx * std::sin(theta) + centerPoint.y());
}

std::shared_ptr<WdRect> WdRect::getTranRotateRectWithPointArray(const QList<QPointF> &points)
{
    // No points give a zero rectangle at the origin.
    if (points.isEmpty())
        return rectWithX(0, 0, 0, 0);
    // Starts from the first point, so a single point gives a zero-size rectangle at that point.
    float minX = float(points.first().x()), maxX = minX;
    float minY = float(points.first().y()), maxY = minY;
    for (const QPointF &p : points) {
        minX = std::min(minX, float(p.x()));
        maxX = std::max(maxX, float(p.x()));
        minY = std::min(minY, float(p.y()));
        maxY = std::max(maxY, float(p.y()));
    }
    return rectWithX(minX, minY, double(maxX) - double(minX), double(maxY) - double(minY));
}

// The corners turn about the model rect's centre, not the tranRect's, by tranRotate. If either
// rect is missing, roteDashTranRect is left as it was.
void WdRect::setUpRoteDashRectBy(WdRectObject &element)
{
    const WdRectPtr tran = element.tranRect();
    const WdRectPtr model = element.rect();
    if (!tran || !model)
        return;
    const QPointF c = model->centerPoint();
    const double a = double(element.tranRotate());
    const QList<QPointF> corners = {
        RotatePoint(QPointF(tran->x(), tran->y()), c, a),
        RotatePoint(QPointF(tran->x(), tran->y() + tran->height()), c, a),
        RotatePoint(QPointF(tran->x() + tran->width(), tran->y()), c, a),
        RotatePoint(QPointF(tran->x() + tran->width(), tran->y() + tran->height()), c, a),
    };
    element.setRoteDashTranRect(getTranRotateRectWithPointArray(corners));
}

std::shared_ptr<WdRect> WdRect::resetRotateRectCenterPointBy(WdRectObject &element)
{
    // Refreshes the dashed rectangle first, so its centre matches the current rotation.
    setUpRoteDashRectBy(element);
    const WdRectPtr tran = element.tranRect();
    const WdRectPtr dash = element.roteDashTranRect();
    if (!tran)
        return nullptr;
    // Without a dashed rectangle the result is an unmoved copy of tranRect.
    if (!dash)
        return rectWithX(tran->x(), tran->y(), tran->width(), tran->height());
    // The dashed box's centre is the tranRect centre turned about the model centre, so this shift
    // moves tranRect there; when both centres coincide, the result equals tranRect.
    const QPointF d = dash->centerPoint();
    const QPointF t = tran->centerPoint();
    return rectWithX(tran->x() + d.x() - t.x(), tran->y() + d.y() - t.y(), tran->width(), tran->height());
}

std::shared_ptr<WdRect> WdRect::rotated(const QRectF &square, double angle) const
{
    // Angle 0 returns the square as given; otherwise only its position changes and its size is
    // kept.
    if (angle == 0.0)
        return rectWithX(square.x(), square.y(), square.width(), square.height());
    const QPointF c = RotatePoint(square.center(), centerPoint(), angle);
    return rectWithX(c.x() - square.width() / 2, c.y() - square.height() / 2, square.width(),
                     square.height());
}

std::shared_ptr<WdRect> WdRect::trueLeftButtonRectByRotate(double angle) const
{
    const double hw = g_dragButtonWidth;
    // For example, rect (0, 0, 10 x 6) with handle width 2 gives (-1, 2, 2 x 2), centred on the
    // left edge midpoint (0, 3).
    return rotated(QRectF(m_x - hw / 2, m_y + m_height / 2 - hw / 2, hw, hw), angle);
}

std::shared_ptr<WdRect> WdRect::trueLeftTopButtonRectByRotate(double angle) const
{
    const double hw = g_dragButtonWidth;
    return rotated(QRectF(m_x - hw / 2, m_y - hw / 2, hw, hw), angle);
}

std::shared_ptr<WdRect> WdRect::trueLeftBottomButtonRectByRotate(double angle) const
{
    const double hw = g_dragButtonWidth;
    return rotated(QRectF(m_x - hw / 2, m_y + m_height - hw / 2, hw, hw), angle);
}

std::shared_ptr<WdRect> WdRect::trueRightButtonRectByRotate(double angle) const
{
    const double hw = g_dragButtonWidth;
    return rotated(QRectF(m_x + m_width - hw / 2, m_y + m_height / 2 - hw / 2, hw, hw), angle);
}

std::shared_ptr<WdRect> WdRect::trueRightTopButtonRectByRotate(double angle) const
{
    const double hw = g_dragButtonWidth;
    return rotated(QRectF(m_x + m_width - hw / 2, m_y - hw / 2, hw, hw), angle);
}

std::shared_ptr<WdRect> WdRect::trueRightBottomButtonRectByRotate(double angle) const
{
    const double hw = g_dragButtonWidth;
    return rotated(QRectF(m_x + m_width - hw / 2, m_y + m_height - hw / 2, hw, hw), angle);
}

std::shared_ptr<WdRect> WdRect::trueTopButtonRectByRotate(double angle) const
{
    const double hw = g_dragButtonWidth;
    return rotated(QRectF(m_x + m_width / 2 - hw / 2, m_y - hw / 2, hw, hw), angle);
}

std::shared_ptr<WdRect> WdRect::trueBottomButtonRectByRotate(double angle) const
{
    const double hw = g_dragButtonWidth;
    return rotated(QRectF(m_x + m_width / 2 - hw / 2, m_y + m_height - hw / 2, hw, hw), angle);
}

std::shared_ptr<WdRect> WdRect::excelButtonRect() const
{
    const double hw = g_dragButtonWidth;
    // Centred vertically on the bottom edge, spanning from right - 2·hw to right - hw, so it sits
    // just left of the bottom-right handle. It is never rotated.
    return rectWithX(m_x + m_width - 2 * hw, m_y + m_height - hw / 2, hw, hw);
}

std::shared_ptr<WdRect> WdRect::trueRotateExcelButtonRectByRotate(double angle) const
{
    const double hw = g_dragButtonWidth;
    return rotated(QRectF(m_x + m_width - 2 * hw, m_y + m_height - hw / 2, hw, hw), angle);
}

std::shared_ptr<WdRect> WdRect::trueRotateButtonRectByRotate(double angle) const
{
    const double hw = g_dragButtonWidth;
    const double k = rotateHandleUnit();
    // 9 units wide and 12 tall, centred above the top edge. Its bottom at y - hw/2 meets the top
    // of the top handle square.
    return rotated(QRectF(m_x + m_width / 2 - 4.5 * k, m_y - 12 * k - hw / 2, 9 * k, 12 * k), angle);
}
