#pragma once

#include "ui/SLBaseView.h"

class QPainter;
class SLIndicatorMaskView;

// A ruler along the top (direction 0) or left edge of the canvas: ticks and
// numbers in millimetres or inches at the canvas zoom, the step following
// the label's size and the zoom. Only the exposed ticks are painted. The
// pointer and element marks lie on an opaque mark view over it that draws
// the ticks of the strips it refreshes itself, so moving a mark never
// repaints the ruler.
class SLIndicatorView : public SLBaseView {
    Q_OBJECT
    // The canvas sets these by name.
    Q_PROPERTY(int direction READ direction WRITE setDirection)
    Q_PROPERTY(double scale READ scale WRITE setScale)
    Q_PROPERTY(bool ismmUnit READ ismmUnit WRITE setIsmmUnit)
public:
    static constexpr double kNumberWidth = 33;
    static constexpr double kLeftStart = 10.5; // first tick of the left ruler

    explicit SLIndicatorView(QWidget *parent = nullptr);

    int direction() const { return m_direction; }
    void setDirection(int direction);
    bool ismmUnit() const { return m_ismmUnit; }
    void setIsmmUnit(bool mm);
    double scale() const { return m_scale; }
    void setScale(double scale);
    double gap() const { return m_gap; }
    void setGap(double gap) { m_gap = gap; }
    int length() const { return m_length; }
    void setLength(int length) { m_length = length; }
    double DPI() const { return m_dpi; }
    SLIndicatorMaskView *maskView() const { return m_maskView; }

    // The tick step for a label of H × W mm at a zoom, starting from the
    // step computed before (kept where no band applies).
    static double stepFor(double heightMM, double widthMM, double scale, double previousGap);
    // Recomputes the step from the edited label and repaints.
    void reSetGap();
    // Distance between ticks in points.
    double tickDistance() const;
    // Times painted (for measuring).
    int paintCount() const { return m_paintCount; }
    // Background, ticks and numbers reaching the rectangle.
    void drawTicks(QPainter &painter, const QRect &exposed) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_direction = 0;
    bool m_ismmUnit = true;
    double m_scale = 1;
    double m_gap = 2;
    int m_length = 999;
    double m_dpi;
    int m_paintCount = 0;
    SLIndicatorMaskView *m_maskView;
};

// The marks over a ruler: a yellow line at the pointer and two blue lines at
// the edges of the element being moved (positions in mm; 0 or less: none).
class SLIndicatorMaskView : public SLBaseView {
    Q_OBJECT
public:
    explicit SLIndicatorMaskView(QWidget *parent = nullptr);

    int direction() const { return m_direction; }
    void setDirection(int direction) { m_direction = direction; }
    bool ismmUnit() const { return m_ismmUnit; }
    void setIsmmUnit(bool mm);
    double scale() const { return m_scale; }
    void setScale(double scale);
    double DPI() const { return m_dpi; }
    bool isDrawMouse() const { return m_isDrawMouse; }
    void setIsDrawMouse(bool v) { m_isDrawMouse = v; }

    double topObjIndicatorX1 = 0, topObjIndicatorX2 = 0;
    double lefObjIndicatorY1 = 0, leftObjIndicatorY2 = 0;
    double topMouseIndicatorX = 0, lefMouseIndicatorY = 0;

    // Points per millimetre at the zoom.
    double factor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void clearObjectMarks();
    // Repaints the strips of the marks that moved (old and new places).
    void updateMarks(const QList<double> &before);
    QList<double> markPositions() const;

    int m_direction = 0;
    bool m_ismmUnit = true;
    double m_scale = 1;
    double m_dpi;
    bool m_isDrawMouse = true;
};
