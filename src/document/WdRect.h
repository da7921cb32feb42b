#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <memory>

class WdRectObject;

// A mutable rectangle in label millimetres (origin top left, y downwards).
// Shared on purpose: several properties of one element often hold the same
// object, so a change through one is seen through all of them. It also
// places the handle squares of a selected element and rotates points.
class WdRect {
public:
    WdRect() = default;
    WdRect(double x, double y, double width, double height)
        : m_height(height), m_width(width), m_y(y), m_x(x)
    {
    }

    static std::shared_ptr<WdRect> rectWithX(double x, double y, double width, double height);

    double height() const { return m_height; }
    void setHeight(double v) { m_height = v; }
    double width() const { return m_width; }
    void setWidth(double v) { m_width = v; }
    double y() const { return m_y; }
    void setY(double v) { m_y = v; }
    double x() const { return m_x; }
    void setX(double v) { m_x = v; }

    // Derived values; assigning them leaves the rectangle as it is.
    double left() const { return m_x; }
    void setLeft(double) {}
    double right() const { return m_x + m_width; }
    void setRight(double) {}
    double top() const { return m_y; }
    void setTop(double) {}
    double bottom() const { return m_y + m_height; }
    void setBottom(double) {}
    QRectF bounds() const { return QRectF(m_x, m_y, m_width, m_height); }
    void setBounds(const QRectF &) {}
    QPointF centerPoint() const { return bounds().center(); }
    void setCenterPoint(const QPointF &) {}

    bool sameValues(const WdRect &other) const
    {
        return m_x == other.m_x && m_y == other.m_y && m_width == other.m_width && m_height == other.m_height;
    }

    // The handle size shared by every rectangle, in mm (0 until a canvas sets it).
    static void setDragButtonWidth(double width);
    static double dragButtonWidth();

    // Turns a point about a centre by degrees; positive turns clockwise on screen.
    static QPointF RotatePoint(QPointF point, QPointF centerPoint, double angle);
    // The bounding rectangle of points, its extremes rounded to single precision.
    static std::shared_ptr<WdRect> getTranRotateRectWithPointArray(const QList<QPointF> &points);
    // Stores the bounding rectangle of the element's rotated tranRect as its roteDashTranRect.
    static void setUpRoteDashRectBy(WdRectObject &element);
    // The element's tranRect moved so that its centre sits where the rotation puts it.
    static std::shared_ptr<WdRect> resetRotateRectCenterPointBy(WdRectObject &element);

    std::shared_ptr<WdRect> leftButtonRect() const { return trueLeftButtonRectByRotate(0); }
    std::shared_ptr<WdRect> leftTopButtonRect() const { return trueLeftTopButtonRectByRotate(0); }
    std::shared_ptr<WdRect> leftBottomButtonRect() const { return trueLeftBottomButtonRectByRotate(0); }
    std::shared_ptr<WdRect> rightButtonRect() const { return trueRightButtonRectByRotate(0); }
    std::shared_ptr<WdRect> rightTopButtonRect() const { return trueRightTopButtonRectByRotate(0); }
    std::shared_ptr<WdRect> rightBottomButtonRect() const { return trueRightBottomButtonRectByRotate(0); }
    std::shared_ptr<WdRect> topButtonRect() const { return trueTopButtonRectByRotate(0); }
    std::shared_ptr<WdRect> bottomButtonRect() const { return trueBottomButtonRectByRotate(0); }
    std::shared_ptr<WdRect> excelButtonRect() const;
    std::shared_ptr<WdRect> rotateButtonRect() const { return trueRotateButtonRectByRotate(0); }

    // The handles of the element turned by `angle` degrees about its centre;
    // the squares move but are never tilted.
    std::shared_ptr<WdRect> trueLeftButtonRectByRotate(double angle) const;
    std::shared_ptr<WdRect> trueLeftTopButtonRectByRotate(double angle) const;
    std::shared_ptr<WdRect> trueLeftBottomButtonRectByRotate(double angle) const;
    std::shared_ptr<WdRect> trueRightButtonRectByRotate(double angle) const;
    std::shared_ptr<WdRect> trueRightTopButtonRectByRotate(double angle) const;
    std::shared_ptr<WdRect> trueRightBottomButtonRectByRotate(double angle) const;
    std::shared_ptr<WdRect> trueTopButtonRectByRotate(double angle) const;
    std::shared_ptr<WdRect> trueBottomButtonRectByRotate(double angle) const;
    std::shared_ptr<WdRect> trueRotateExcelButtonRectByRotate(double angle) const;
    std::shared_ptr<WdRect> trueRotateButtonRectByRotate(double angle) const;

private:
    std::shared_ptr<WdRect> rotated(const QRectF &square, double angle) const;
    static double rotateHandleUnit();

    double m_height = 0;
    double m_width = 0;
    double m_y = 0;
    double m_x = 0;
};

using WdRectPtr = std::shared_ptr<WdRect>;
