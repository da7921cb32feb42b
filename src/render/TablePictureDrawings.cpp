/*
 * Registers the table, picture and PDF drawings, and turns a table element's settings into one
 * call to TableDrawing::drawTableWithX: its line width scaled to pass pixels, row and column
 * counts, millimetre lists, cells and merged groups.
 */
#include "document/WdObject.h"
#include "elements/WdTable.h"
#include "render/ElementDrawing.h"
#include "render/PictureDrawings.h"
#include "render/TableDrawing.h"

namespace {

QStringList listEntries(const std::optional<QString> &list)
{
    // An absent or empty list gives no entries, so layoutTable shares the space equally.
    if (!list || list->isEmpty())
        return {};
    return list->split(u',');
}

void drawTable(ElementDrawContext &ctx)
{
    auto *table = qobject_cast<WdTable *>(&ctx.element);
    // An element that is not a table draws nothing.
    if (!table)
        return;
    const WdTableCellDict &cells = table->cellDt();
    // The box is inset half a pixel on each side, losing one pixel of width and height.
    TableDrawing::drawTableWithX(ctx.label, ctx.x + 0.5, ctx.y + 0.5, ctx.w - 1, ctx.h - 1,
                                 table->lineWidth() * ctx.dpiScale, table->rows(), table->cols(),
                                 listEntries(table->tranRowHeight()), listEntries(table->tranColWidth()),
                                 cells.get(), TableDrawing::groupsFromText(table->group()), ctx.printing,
                                 table->borderColor(), table->lineType(), ctx.surface, ctx.imageMode, ctx.isCover);
}

} // namespace

// Registers the drawings of tables, pictures and PDF pages.
void registerTablePictureDrawings(ElementDrawRegistry &registry)
{
    registry.registerDrawing(ClassType::Image, PictureDrawings::drawImage);
    registry.registerDrawing(ClassType::PDF, PictureDrawings::drawPDF);
    registry.registerDrawing(ClassType::Table, drawTable);
}
