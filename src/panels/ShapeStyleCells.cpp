/*
 * Builds the two style rows of the shape panels on top of StyleRowCell. The rectangle row adds
 * outline and fill swatches and a four-segment rotation picker, and the line row adds a single
 * colour swatch. Each constructor makes its own widgets, forwards swatch clicks to its public
 * callbacks, then calls placeControls(true) to stack everything below the header. When the base
 * class's roll check fires, hideSwatches and placeControls(false) run, and the dash view moves up
 * into the swatch slot. The setup methods only display values read from a selected element or a
 * settings model.
 */
#include "panels/ShapeStyleCells.h"

#include "document/settings/SLLine.h"
#include "document/settings/SLRectangle.h"
#include "elements/WdLine.h"
#include "elements/WdRectangle.h"
#include "label/WdLabel.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLSegmentView.h"
#include "util/DzLanguage.h"

#include <QPushButton>

namespace {
// Left inset shared by every control in both rows.
constexpr int kShapeStyleLeft = 12;
// Vertical gap between stacked 24-pixel controls; each step down in placeControls adds 24 plus
// this gap.
constexpr int kShapeStyleGap = 12;
constexpr int kFirstTop = 36; // 12 below the header arrow

// Returns the label's last selected child cast to T, or null when there is no label, no selection,
// or the last child is another element type; earlier selected children are never looked at.
template <typename T>
T *lastSelected(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return nullptr;
    return qobject_cast<T *>(label->selectedChildren().last().get());
}

// Looks up the interface-language string for a UTF-8 key literal, used as a swatch's accessible
// name and tooltip.
QString shapeKey(const char *k) { return DzLanguage::stringForKey(QString::fromUtf8(k)); }
} // namespace

// ---- shapes ----

RectanglePropertyLayoutCell::RectanglePropertyLayoutCell(QWidget *parent)
    : StyleRowCell(QStringLiteral("RectanglePropertyLayoutCell"), 2, 213, parent)
{
    // The Outline variant makes a plain bar, so borderColorView() returns it and bgColorView() on
    // this box is null.
    m_borderColorBox = new ColorSwatchBox(QStringLiteral("布局-边框颜色"), ColorSwatchBox::Variant::Outline,
                                          shapeKey("边框颜色"), this);
    m_borderColorBox->button()->setObjectName(QStringLiteral("shapeBorderColorButton"));
    // The callback is read at click time, so the panel may assign it after construction; while it
    // is unset, a click does nothing.
    m_borderColorBox->clickCallBack = [this](QWidget *anchor) {
        if (editBorderColorCallBack)
            editBorderColorCallBack(anchor);
    };
    // The Fill variant gives an SLBgColorView bar, which can show the transparency pattern for an
    // alpha of 0.
    m_bgColorBox =
        new ColorSwatchBox(QStringLiteral("文本-填充颜色"), ColorSwatchBox::Variant::Fill, shapeKey("填充颜色"), this);
    m_bgColorBox->button()->setObjectName(QStringLiteral("shapeFillColorButton"));
    m_bgColorBox->clickCallBack = [this](QWidget *anchor) {
        if (editBGColorCallBack)
            editBGColorCallBack(anchor);
    };
    // Segments are in the order 0, 90, 180 and 270 degrees, so index times 90 equals the rotation;
    // selectRotation depends on this order.
    m_orientationSegmentView = new SLSegmentView({QStringLiteral("布局-0度"), QStringLiteral("布局-90度"),
                                                  QStringLiteral("布局-180度"), QStringLiteral("布局-270度")},
                                                 false, 210, this);
    m_orientationSegmentView->setObjectName(QStringLiteral("shapeRotation"));
    m_orientationSegmentView->resize(210, 24);
    // m_dashLineview was created by the base constructor, which has already run.
    m_dashLineview->setObjectName(QStringLiteral("shapeDashView"));
    // Must come after all three own widgets exist, because placeControls moves each of them.
    placeControls(true);
}

RightRoundView *RectanglePropertyLayoutCell::borderColorView() const { return m_borderColorBox->borderColorView(); }

SLBgColorView *RectanglePropertyLayoutCell::bgColorView() const { return m_bgColorBox->bgColorView(); }

// The block receives whatever the segment view reports on a selection; the cell passes it through
// unchanged.
void RectanglePropertyLayoutCell::setEditObjectOrientationCallBack(std::function<void(int)> block)
{
    m_orientationSegmentView->setSelectCallBack(std::move(block));
}

// With swatches, they sit at y 36, the dash view at 36+24+12=72, the width holder at 108 and
// rotation at 144. Without them, these become 36, 72 and 108.
void RectanglePropertyLayoutCell::placeControls(bool withSwatches)
{
    m_borderColorBox->move(kShapeStyleLeft, kFirstTop);
    m_bgColorBox->move(124, kFirstTop); // 13.5 right of the outline swatch
    const int dashTop = withSwatches ? kFirstTop + 24 + kShapeStyleGap : kFirstTop;
    m_dashLineview->move(kShapeStyleLeft, dashTop);
    m_sizeView->move(kShapeStyleLeft, dashTop + 24 + kShapeStyleGap);
    // Rotation reads the width holder's current y, so it follows whichever dashTop was chosen.
    m_orientationSegmentView->move(kShapeStyleLeft, m_sizeView->y() + 24 + kShapeStyleGap);
}

// Only hides the swatches; the caller's placeControls(false) then closes the gap.
void RectanglePropertyLayoutCell::hideSwatches()
{
    m_borderColorBox->hide();
    m_bgColorBox->hide();
}

void RectanglePropertyLayoutCell::selectRotation(double degrees)
{
    // Only the four quarter turns mark a segment; others keep the mark.
    for (int i = 0; i < 4; ++i)
        if (degrees == i * 90.0)
            m_orientationSegmentView->selectedIndex(i);
}

void RectanglePropertyLayoutCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    const WdRectangle *r = lastSelected<WdRectangle>(label);
    if (!r)
        return;
    // The width is stored in mm; showLineWidth maps it through the size table to a menu title.
    StyleRowPieces::showLineWidth(m_borderHeightMenuView, r->lineWidth());
    StyleRowPieces::showDashType(m_dashLineview, r->lineType());
    // A rotation other than a quarter turn leaves the previous segment marked.
    selectRotation(r->orientation());
    m_borderColorBox->showColour(r->borderColor().value_or(QString()));
    // bgAlpha goes in as showColour's filled argument, so an alpha of 0 shows the pattern instead
    // of the colour.
    m_bgColorBox->showColour(r->fillColor().value_or(QString()), r->bgAlpha());
}

// Same display steps as the label path, for the panel's defaults model; there is no early return
// because the model is a reference.
void RectanglePropertyLayoutCell::setupObjPropertyWithModel(const SLRectangle &m)
{
    StyleRowPieces::showLineWidth(m_borderHeightMenuView, m.lineWidth());
    StyleRowPieces::showDashType(m_dashLineview, m.lineType());
    selectRotation(m.orientation());
    m_borderColorBox->showColour(m.borderColor().value_or(QString()));
    m_bgColorBox->showColour(m.fillColor().value_or(QString()), m.bgAlpha());
}

// ---- lines ----

LinePropertyLayoutCell::LinePropertyLayoutCell(QWidget *parent)
    : StyleRowCell(QStringLiteral("LinePropertyLayoutCell"), 2, 210, parent)
{
    // The Single variant's bar is one pixel wider than the Outline bar, and the swatch is labelled
    // as line colour.
    m_borderColorBox = new ColorSwatchBox(QStringLiteral("布局-边框颜色"), ColorSwatchBox::Variant::Single,
                                          shapeKey("线条颜色"), this);
    m_borderColorBox->button()->setObjectName(QStringLiteral("lineColorButton"));
    m_borderColorBox->clickCallBack = [this](QWidget *anchor) {
        if (editBorderColorCallBack)
            editBorderColorCallBack(anchor);
    };
    m_dashLineview->setObjectName(QStringLiteral("lineDashView"));
    // Placed with the swatch first; the roll check may later lift the controls.
    placeControls(true);
}

RightRoundView *LinePropertyLayoutCell::borderColorView() const { return m_borderColorBox->borderColorView(); }

// Same stacking as the rectangle row without rotation: the dash view goes at 72 and the width
// holder at 108, or at 36 and 72 once the swatch is gone.
void LinePropertyLayoutCell::placeControls(bool withSwatches)
{
    m_borderColorBox->move(kShapeStyleLeft, kFirstTop);
    const int dashTop = withSwatches ? kFirstTop + 24 + kShapeStyleGap : kFirstTop;
    m_dashLineview->move(kShapeStyleLeft, dashTop);
    m_sizeView->move(kShapeStyleLeft, dashTop + 24 + kShapeStyleGap);
}

// There is only one swatch to hide; placeControls(false) then lifts the dash view to y 36.
void LinePropertyLayoutCell::hideSwatches() { m_borderColorBox->hide(); }

void LinePropertyLayoutCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    // If a rectangle was selected after a line, the cast fails and the row keeps its old values.
    const WdLine *l = lastSelected<WdLine>(label);
    if (!l)
        return;
    StyleRowPieces::showLineWidth(m_borderHeightMenuView, l->lineWidth());
    StyleRowPieces::showDashType(m_dashLineview, l->lineType());
    m_borderColorBox->showColour(l->borderColor().value_or(QString()));
}

// Lines show only width, dash type and colour; there is no rotation or fill.
void LinePropertyLayoutCell::setupObjPropertyWithModel(const SLLine &m)
{
    StyleRowPieces::showLineWidth(m_borderHeightMenuView, m.lineWidth());
    StyleRowPieces::showDashType(m_dashLineview, m.lineType());
    m_borderColorBox->showColour(m.borderColor().value_or(QString()));
}
