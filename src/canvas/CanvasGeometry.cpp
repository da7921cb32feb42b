/*
 * Works out canvas view numbers: the fit-to-window zoom, data-placeholder columns, a cell's merged
 * block, marquee hits and the shared container of a multi-selection. Each function stands alone
 * and shares no state with the others.
 */
#include "canvas/CanvasGeometry.h"

#include "document/FrameBounds.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "elements/DataPlaceholder.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace CanvasGeometry {

std::optional<double> fitScaleTimes(QSizeF canvas, QSizeF labelMM, double dpi)
{
    // Usable room is the canvas less the margin. Example: a 708×508 canvas leaves 600×400.
    const double aw = canvas.width() - kFitMargin, ah = canvas.height() - kFitMargin;
    // The negated tests also turn away NaN sizes and NaN dpi.
    if (!(aw > 0) || !(ah > 0) || !(labelMM.width() > 0) || !(labelMM.height() > 0) || !(dpi > 0))
        return std::nullopt;
    // The label's height is limited by the room's height and by the height its width allows.
    // Example: a 100×50 mm label in 600×400 gives min(400, 300) = 300.
    const double fitH = std::min(ah, aw * labelMM.height() / labelMM.width());
    // This divides points per mm by dots per mm. Example: 300 / 50 / (72 / 25.4) ≈ 2.12.
    const double zoom = fitH / labelMM.height() / (dpi / 25.4);
    if (!std::isfinite(zoom))
        return std::nullopt;
    return std::clamp(zoom, kMinFitScale, kMaxFitScale);
}

QStringList dataColumnsOfPlaceholders(const QString &text)
{
    QStringList columns;
    for (const DataPlaceholder::Match &m : DataPlaceholder::matches(text))
        columns.append(QString::number(m.column));
    return columns;
}

bool mergedBlockStart(const QString &tableGroup, int row, int col, int *firstRow, int *firstCol)
{
    for (const QString &block : tableGroup.split(u';', Qt::SkipEmptyParts)) {
        const QStringList n = block.split(u',');
        // Blocks with fewer than four numbers are skipped, and any extra fields are ignored.
        if (n.size() < 4)
            continue;
        const int r1 = String::intValue(n[0]), c1 = String::intValue(n[1]);
        const int r2 = String::intValue(n[2]), c2 = String::intValue(n[3]);
        // Both bounds are inclusive, and the first block that matches wins.
        if (row >= r1 && row <= r2 && col >= c1 && col <= c2) {
            if (firstRow)
                *firstRow = r1;
            if (firstCol)
                *firstCol = c1;
            return true;
        }
    }
    return false;
}

QList<int> indexesOfGraphicsIntersectingRect(const WdLabel &label, const QRectF &bandMM)
{
    QList<std::shared_ptr<WdRectObject>> live;
    for (const auto &e : label.children_())
        if (e && e->isCreated())
            live.append(e);
    QList<int> hits;
    for (int i = 0; i < live.size(); ++i) {
        const auto &e = live[i];
        // A rotated element is tested by its rotated outline when it has one.
        const WdRectPtr &r = (e->tranRotate() != 0 && e->roteDashTranRect()) ? e->roteDashTranRect() : e->tranRect();
        if (!r || !r->bounds().intersects(bandMM))
            continue;
        hits.append(i);
        if (e->isInGroup() && e->groupID()) {
            for (const auto &m : e->getSameGroupObjsBy(*e->groupID())) {
                const int at = int(live.indexOf(m));
                // A group member that is not created has no index (-1) and is left out.
                if (at >= 0)
                    hits.append(at);
            }
        }
    }
    // Group expansion can add an index more than once, so sorting and unique leave each index
    // once.
    std::sort(hits.begin(), hits.end());
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    return hits;
}

void setSelectionContainer(WdLabel &label)
{
    const KoviRect box = FrameBounds::GetSelectedFrameBounds(label.selectedChildren());
    const QRectF c(double(box.Left), double(box.Top), box.Size.width(), box.Size.height());
    for (const auto &e : label.selectedChildren()) {
        if (!e)
            continue;
        e->setContainerRect(WdRect::rectWithX(c.x(), c.y(), c.width(), c.height()));
        e->setTranContainerRect(WdRect::rectWithX(c.x(), c.y(), c.width(), c.height()));
        if (const WdRectPtr &t = e->tranRect())
            e->setRelativeRect(WdRect::rectWithX(t->x() - c.x(), t->y() - c.y(), t->width(), t->height()));
    }
}

} // namespace CanvasGeometry
