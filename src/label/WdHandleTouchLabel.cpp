/*
 * Links the label's pointer layer to the renderer's guide lines and adjusts live geometry for
 * rotation and snapping. A function registered once per process lets the renderer fetch guide
 * lines during a move. dealTranRotateByObj recentres a rotated outline on the live rectangle.
 * updateGuideLineWith snaps a proposed origin to the guide values kept by MenuHelper and writes
 * the result into the element's live rectangle or container.
 */
#include "label/WdHandleTouchLabel.h"

#include "label/GuideLineTool.h"
#include "document/FrameBounds.h"
#include "document/WdRectObject.h"
#include "context/MenuHelper.h"
#include "label/WdDrawLabel.h"

#include <cmath>
#include <mutex>

namespace {

// The renderer asks for the guide lines of a move through this source.
void installGuideLineSource()
{
    // Every label constructor comes through here, but the source is registered only once for the
    // process.
    static std::once_flag once;
    std::call_once(once, [] {
        // Fills delta with the tool's delta and turns each guide line into a point pair; when the
        // tool gives no lines, the list is empty.
        WdDrawLabel::setGuideLineSource([](WdDrawLabel &label, double &delta) {
            GuideLineTool tool;
            delta = double(tool.getDelta());
            QList<WdDrawLabel::GuideLine> out;
            const auto lines = tool.SetGuideLineWithLabel(label, label.DPIScale());
            if (!lines)
                return out;
            for (const GuideLineInfo &l : *lines)
                out.append({l.PointA, l.PointB});
            return out;
        });
    });
}

} // namespace

WdHandleTouchLabel::WdHandleTouchLabel(QObject *parent)
    : WdHandleChildLabel(parent)
{
    installGuideLineSource();
}

WdHandleTouchLabel::~WdHandleTouchLabel() = default;


void WdHandleTouchLabel::dealTranRotateByObj(WdRectObject &element)
{
    // A missing or zero-sized outline is rebuilt first so that its size can be kept.
    if (!element.roteDashTranRect() || element.roteDashTranRect()->width() == 0
        || element.roteDashTranRect()->height() == 0)
        WdRect::setUpRoteDashRectBy(element);
    const WdRectPtr outline = element.roteDashTranRect();
    const WdRectPtr &tran = element.tranRect();
    if (!outline || !tran)
        return;
    // Live rectangle (10, 20, 40, 10) has centre (30, 25), so a 20×30 outline becomes (20, 10, 20,
    // 30).
    const double cx = tran->x() + tran->width() * 0.5, cy = tran->y() + tran->height() * 0.5;
    element.setRoteDashTranRect(WdRect::rectWithX(cx - outline->width() * 0.5, cy - outline->height() * 0.5,
                                                  outline->width(), outline->height()));
}

void WdHandleTouchLabel::updateGuideLineWith(WdRectObject &element, double *mX, double *mY, bool isMutilp)
{
    const MenuHelper &context = MenuHelper::shared();
    const double gX = context.guideLineX(), gY = context.guideLineY(), md = context.minDelta();
    // Both guide values at zero means no line is drawn.
    if ((gX == 0 && gY == 0) || !mX || !mY)
        return;
    KoviRect box;
    // Multi mode uses the element's live container as the box; otherwise the box is the bounds of
    // the whole selection.
    if (isMutilp) {
        const WdRectPtr &c = element.tranContainerRect();
        if (!c)
            return;
        box = KoviRect::initKoviRectWithX(float(c->x()), float(c->y()), float(c->width()), float(c->height()));
    } else {
        box = FrameBounds::GetSelectedFrameBounds(selectedChildren());
    }
    const double w = box.Size.width(), h = box.Size.height();

    // Later matches win: start edge, then middle, then end edge; a result
    // on or past the printable edge is not taken.
    const auto snap = [md](double start, double middle, double end, double g, double size, double low,
                           double extent) -> std::optional<double> {
        std::optional<double> at;
        if (std::fabs(start - g) <= md)
            at = g;
        if (std::fabs(middle - g) <= md)
            at = g - size * 0.5;
        if (std::fabs(end - g) <= md)
            at = g - size;
        // The bounds are strict: with printX 0, printWidth 100 and a box 30 wide, only 0 < x < 70
        // is accepted.
        if (at && low < *at && *at < low + extent - size)
            return at;
        return std::nullopt;
    };
    // y is snapped before x; a coordinate that does not snap keeps its proposed value.
    if (const auto y = snap(double(box.Top), box.Center().y(), double(box.Bottom()), gY, h, printY(), printHeight()))
        *mY = *y;
    if (const auto x = snap(double(box.Left), box.Center().x(), double(box.Right()), gX, w, printX(), printWidth()))
        *mX = *x;

    // Keeps the committed size, falling back to the box size when the element has none.
    if (isMutilp) {
        const WdRectPtr &committed = element.containerRect();
        element.setTranContainerRect(WdRect::rectWithX(*mX, *mY, committed ? committed->width() : w,
                                                       committed ? committed->height() : h));
    } else {
        const WdRectPtr &committed = element.rect();
        element.setTranRect(WdRect::rectWithX(*mX, *mY, committed ? committed->width() : w,
                                              committed ? committed->height() : h));
    }
}
