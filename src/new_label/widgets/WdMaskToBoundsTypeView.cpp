/*
 * Draws the label outline preview. Each setter stores its value and schedules a repaint.
 * paintEvent then fills the rounded face, except for shapes 2 and 3, which it draws as a filled
 * ellipse instead. Last, it asks unprintableMargin for the connected printer's margin in
 * millimetres, scales it to pixels along the label's length and draws two dashed lines that far in
 * from the opposite edges.
 */
#include "new_label/widgets/WdMaskToBoundsTypeView.h"

#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "ui/Theme.h"
#include "platform/NumberText.h"
#include "util/StringExt.h"

#include <QPainter>
#include <QPainterPath>

WdMaskToBoundsTypeView::WdMaskToBoundsTypeView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void WdMaskToBoundsTypeView::setMakeToBoundsType(qint64 v) { m_shape = v; update(); }
void WdMaskToBoundsTypeView::setLeftBlank(double v) { m_leftBlank = v; update(); }
void WdMaskToBoundsTypeView::setRightBlank(double v) { m_rightBlank = v; update(); }
void WdMaskToBoundsTypeView::setWidthMM(double v) { m_widthMM = v; update(); }
void WdMaskToBoundsTypeView::setHeightMM(double v) { m_heightMM = v; update(); }
void WdMaskToBoundsTypeView::setLabelDirectionType(qint64 v) { m_direction = v; update(); }
void WdMaskToBoundsTypeView::setFaceColor(const std::optional<QColor> &c) { m_face = c; update(); }
void WdMaskToBoundsTypeView::setCornerRadius(double r) { m_radius = r; update(); }

// Printing mode 1 subtracts the left blank from the device's invalid-print value and mode 2
// subtracts the right blank; any other mode, or no connected device, gives 0. For example, invalid
// 3 and left blank 1 in mode 1 give 2 mm. The result can be negative.
double WdMaskToBoundsTypeView::unprintableMargin() const
{
    const std::shared_ptr<Product> &device = MenuHelper::shared().connectDevice();
    if (!device)
        return 0;
    const int mode = String::intValue(device->printingMode().value_or(QString()));
    const double invalid = String::toFloat(device->invalidPrint().value_or(QString()));
    if (mode == 1)
        return invalid - m_leftBlank;
    if (mode == 2)
        return invalid - m_rightBlank;
    return 0;
}

void WdMaskToBoundsTypeView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double W = width(), H = height();
    // The round shapes get no face fill; their ellipse below is the whole face.
    if (m_face && m_shape != 2 && m_shape != 3) {
        QPainterPath face;
        face.addRoundedRect(QRectF(0, 0, W, H), m_radius, m_radius);
        p.fillPath(face, *m_face);
    }
    auto ellipse = [&](const QRectF &r) {
        p.setPen(QPen(Theme::Text.color(), 1));
        p.setBrush(Theme::Text.color());
        p.drawEllipse(r);
    };
    // Shape 3 uses the width for both sides, so it is a circle as wide as the view. Both shapes
    // are inset by 1 px so the 1 px outline stays inside the widget.
    if (m_shape == 3)
        ellipse(QRectF(1, 1, W - 2, W - 2));
    else if (m_shape == 2)
        ellipse(QRectF(1, 1, W - 2, H - 2));

    double m = unprintableMargin();
    // Only an exact 0 skips the lines; a negative margin still draws them, scaled below.
    if (m == 0)
        return;
    QPen dash(Theme::Black.color(), 1);
    dash.setDashPattern({3, 3});
    dash.setDashOffset(0);
    dash.setCapStyle(Qt::FlatCap);
    // The dashed lines are drawn without antialiasing, so each 3-on/3-off dash stays a hard 1 px
    // line.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(dash);
    p.setBrush(Qt::NoBrush);
    if (m_direction == 1) {
        if (m_widthMM <= 0)
            return;
        // The millimetre margin becomes pixels by the view's pixels per millimetre. With a 2 mm
        // margin, W 200 px and widthMM 50, m is 8, so the lines sit at x 8 and x 192.
        m *= W / m_widthMM;
        p.drawLine(QPointF(m, 0), QPointF(m, H));
        p.drawLine(QPointF(W - m, 0), QPointF(W - m, H));
    } else {
        if (m_heightMM <= 0)
            return;
        // Any direction other than 1 measures along the height and draws the lines near the top
        // and bottom edges.
        m *= H / m_heightMM;
        p.drawLine(QPointF(0, m), QPointF(W, m));
        p.drawLine(QPointF(0, H - m), QPointF(W, H - m));
    }
}
