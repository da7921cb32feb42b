// AtBitmapHelper's operations that read its label; defined with the label so that render stays below it.
#include "render/AtBitmapHelper.h"

#include "context/MenuHelper.h"
#include "document/WdRect.h"
#include "label/WdLabel.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "util/ColorExt.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariant>

namespace {

// Where a screen pass starts: the label's position on the canvas, when the
// canvas layer tells it (a rectangle or a shared label rectangle).
QPointF canvasOrigin(const QObject *label)
{
    // With no label the pass starts at (0, 0).
    if (!label)
        return {};
    // The property is read by name; when it is absent the QVariant is invalid and the origin stays
    // at (0, 0).
    const QVariant value = label->property("reSetRect");
    if (!value.isValid())
        return {};
    // The shared-rectangle form is tried first. A null rectangle falls through to the QRectF test.
    if (value.canConvert<std::shared_ptr<WdRect>>()) {
        if (const auto rect = value.value<std::shared_ptr<WdRect>>())
            return {rect->x(), rect->y()};
    }
    if (value.canConvert<QRectF>())
        return value.toRectF().topLeft();
    return {};
}

// A pass starts from the defaults every drawing assumes: black, 1 wide,
// solid, butt ends, smooth edges.
void resetPainterState(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setPen(QPen(QColor(Qt::black), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(QColor(Qt::black));
}

} // namespace

// The owner answers; a free-standing surface falls back to the edited label.
static WdDrawLabel *labelOf(WdDrawLabel *owner)
{
    // The edited label may itself be null, so every caller checks the result.
    if (owner)
        return owner;
    return MenuHelper::shared().editLabel();
}

bool AtBitmapHelper::labelIsPrinting() const
{
    const WdDrawLabel *label = labelOf(m_ownerLabel);
    // Reports not printing when there is no label.
    return label && label->isPrinting();
}

void AtBitmapHelper::startDrawImageWithScale(QPainter *painter, double scale, int dpi, QObject *labelView,
                                             bool isDrawOutline)
{
    m_scale = scale;
    // Outline passes keep the text scale of the last non-outline pass.
    if (!isDrawOutline)
        m_textScale = scale;
    m_labelView = labelView;
    // Dots per millimetre: 300 dpi gives about 11.81.
    m_dpiScale = double(dpi) / 25.4;
    m_context = painter;
    // The scale fields are updated before this check, so a null painter still changes them and
    // leaves m_context null.
    if (!m_context)
        return;
    resetPainterState(*m_context);
    // Outline passes skip the canvas offset and draw from the painter's current origin.
    if (!isDrawOutline) {
        const QPointF origin = canvasOrigin(labelOf(m_ownerLabel));
        m_context->translate(origin.x(), origin.y());
    }
    // The offset is applied before scaling, so it is in device units. With origin (10, 20) and
    // scale 2, model point (5, 5) lands at (20, 30).
    m_context->scale(m_scale, m_scale);
}

QPainter *AtBitmapHelper::startDrawImageWithWidth(QPainter *painter, double width, double height, int dpi)
{
    // White unless the label's consumable has its own background colour.
    QString paper = QStringLiteral("#ffffff");
    if (const WdDrawLabel *label = labelOf(m_ownerLabel)) {
        if (const auto roll = label->consumableInfo())
            paper = J917btUsbTool::getConsumableBGColorStrBy(qint64(roll->consumableBGColor()));
    }
    // A bitmap pass draws at scale 1, in printer dots.
    m_scale = 1;
    m_dpiScale = double(dpi) / 25.4;
    m_context = painter;
    if (!m_context)
        return nullptr;
    resetPainterState(*m_context);
    // Sets the paper colour through setStrokeAndFill. The fill and stroke below use whatever pen
    // and brush the painter holds afterwards.
    setStrokeAndFill(Color::colorWithHex(paper), std::nullopt);
    // Once paper is laid, the background rectangle is skipped; the state is still reset and the
    // colour still set.
    if (m_paperLaid)
        return m_context;
    QPainterPath path;
    // Millimetres are turned into dots: 50 mm at 300 dpi is about 590.55.
    path.addRect(QRectF(0, 0, width * m_dpiScale, height * m_dpiScale));
    m_context->fillPath(path, m_context->brush());
    m_context->strokePath(path, m_context->pen());
    return m_context;
}

void AtBitmapHelper::drawLabelBorderWithXPixel(double x, double y, double w, double h, double lw,
                                               qint64 dashLineType, const QString &color, qint64 masksToBoundsType)
{
    QString frameColor = color;
    if (const WdDrawLabel *label = labelOf(m_ownerLabel)) {
        if (const auto roll = label->consumableInfo())
            frameColor = J917btUsbTool::getConsumableContentColorStrBy(qint64(roll->consumableContentColor()));
    }
    // Types 2 and 3 go to the circle routine; every other value draws a rectangle.
    if (masksToBoundsType == 2 || masksToBoundsType == 3)
        drawCircleWithX(x, y, w, h, lw, dashLineType, false, frameColor);
    else
        drawRectangleWithX(x, y, w, h, lw, dashLineType, false, frameColor);
}
