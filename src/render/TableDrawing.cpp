/*
 * Draws a table element onto the label's surface. layoutTable splits the box into row heights and
 * column widths after taking out the grid lines; drawTableWithX walks the cells row by row,
 * drawing plain cells with background, text and outline, while cells of a merge group only grow
 * the group's rectangle in a map keyed by its top-left cell. A second pass draws each merged area
 * as one cell, and the outer border comes last. cellColors picks paper, ink or grey per pass, and
 * drawCellText lays text out through an installable drawer or drawCellTextLaidOut, storing the
 * result back on the cell.
 */
#include "render/TableDrawing.h"

#include "document/WdRect.h"
#include "context/WdConfigHelper.h"
#include "elements/AttributedText.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "platform/NumberText.h"
#include "render/AtBitmapHelper.h"
#include "render/InterfaceImage.h"
#include "document/LabelReads.h"
#include "util/ColorExt.h"
#include "render/TextLayoutDrawing.h"
#include "render/edit/TextEditSession.h"
#include "render/TextStringBuilder.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <array>
#include <cmath>

namespace TableDrawing {

namespace {

// Empty until setCellTextDrawer installs one; one drawer serves every table drawn in the process.
CellTextDrawer &cellTextDrawer()
{
    static CellTextDrawer drawer;
    return drawer;
}

// Splits the available length in proportion to the entries' numbers, a position past the list
// reusing the first entry. Entries "1" and "3" over 80 give 20 and 60; no entries, or a sum that
// is not a positive finite number, gives equal parts, and a count below one an empty list.
QList<double> proportional(const QStringList &entries, int count, double available)
{
    QList<double> sizes;
    if (count < 1)
        return sizes;
    double sum = 0;
    for (const QString &e : entries)
        sum += double(String::floatValue(e));
    const bool equal = entries.isEmpty() || !(sum > 0) || !std::isfinite(sum);
    for (int i = 0; i < count; ++i) {
        if (equal) {
            sizes.append(available / count);
            continue;
        }
        const QString &entry = i < entries.size() ? entries[i] : entries[0];
        sizes.append(double(String::floatValue(entry)) * available / sum);
    }
    return sizes;
}

struct Colors {
    QString bg;
    QString fg;
    bool antiPreference = false;
    // Exchanges paper and ink; nothing for any other colour.
    std::optional<QString> exchanged(const std::optional<QString> &c) const
    {
        // A missing colour counts as paper, so an inverted cell without background turns
        // ink-coloured; matching ignores case, and any other colour gives nothing.
        const QString v = c.value_or(bg);
        if (v.compare(bg, Qt::CaseInsensitive) == 0)
            return fg;
        if (v.compare(fg, Qt::CaseInsensitive) == 0)
            return bg;
        return std::nullopt;
    }
    // The grey that stands for a colour's place between paper and ink.
    std::pair<QString, float> printGrey(const QString &c) const
    {
        // g places the colour between paper and ink; the same place between white and black gives
        // the grey, returned with g.
        const float g = Color::getGradientValueWithGradientColor(Color::colorWithHex(c), Color::colorWithHex(bg),
                                                                 Color::colorWithHex(fg));
        const QColor grey = Color::getGradientColorWithBackgroundColor(QColor(Qt::white), QColor(Qt::black),
                                                                       QVariant(double(g)));
        return {Color::hexString(grey), g};
    }
};

quint64 fontStyleOf(const WdText &cell)
{
    // Bits: 1 bold, 2 underline, 4 italic; a bold italic cell gives 5.
    return (cell.fontStyleIsBlod() ? 1u : 0u) | (cell.fontStyleIsUnderLine() ? 2u : 0u) |
           (cell.fontStyleIsitalics() ? 4u : 0u);
}

QString tableDrawingJoined(const std::optional<QString> &a, const std::optional<QString> &b, const std::optional<QString> &c)
{
    // Missing parts become empty: "a", nothing and "c" give "a&&c".
    return a.value_or(QString()) + u'&' + b.value_or(QString()) + u'&' + c.value_or(QString());
}

struct CellColors {
    std::optional<QString> background;
    QString text;
};

CellColors cellColors(const WdText &cell, const Colors &colors, bool imageMode, bool isCover, bool printRendering)
{
    std::optional<QString> b;
    // A background counts only with a non-zero alpha; otherwise the cell has none.
    if (cell.bgAlpha() != 0)
        b = cell.bgColor();
    std::optional<QString> t = cell.textColor();
    if (cell.antiColor()) {
        b = colors.exchanged(b);
        t = colors.exchanged(t);
    }
    // Text without a colour of its own, or whose colour did not exchange, is ink.
    if (!t)
        t = colors.fg;
    // With the preference on in image mode, a plain cell is reset to paper and ink and then
    // exchanged, so it shows ink with paper text; an inverted cell is exchanged back, e.g. no
    // background with ink text becomes ink and paper, then paper and ink again.
    if (imageMode && !isCover && colors.antiPreference) {
        if (!cell.antiColor()) {
            b = colors.bg;
            t = colors.fg;
        }
        b = colors.exchanged(b);
        t = colors.exchanged(t);
        if (!t) // a colour of its own stays readable on the ink-coloured cell
            t = colors.bg;
    }
    WdRectObject *table = cell.parentTable();
    // Real printing turns both colours into greys and stores the fractions on the parent table;
    // each cell overwrites them, so the table keeps those of the last cell coloured.
    if (printRendering) {
        if (b) {
            const auto [grey, g] = colors.printGrey(*b);
            b = grey;
            if (table)
                table->setBgGradientValue(g);
        }
        const auto [grey, g] = colors.printGrey(*t);
        t = grey;
        if (table)
            table->setFgGradientValue(g);
    }
    return {b, *t};
}

void drawCellText(WdDrawLabel &label, AtBitmapHelper &surface, WdText &cell, const QRectF &box,
                  const QString &color, bool printing)
{
    QPainter *painter = surface.context();
    if (!painter)
        return;
    // In print, unless the text is vertical, layout works in units t times a pixel: at 203 dpi t
    // is 300/203, about 1.48, so a 148-pixel box is laid out as 100 units and the painter's scale
    // by t brings it back. The DPI is clamped to one so the division cannot be by zero.
    const double t = (!printing || cell.verDisplay()) ? 1.0 : 300.0 / std::max(1, LabelReads::lastPrinterDPI());
    const double dpiScale = LabelReads::DPIScale(label);
    CellText args{cell, &label};
    args.text = cell.drawContent();
    args.fontHeight = cell.fontHeight() * dpiScale / t;
    args.fontStyle = fontStyleOf(cell);
    args.fontColor = color;
    args.box = QRectF(box.x() / t, box.y() / t, box.width() / t, box.height() / t);
    args.scale = t;
    args.textFormat = tableDrawingJoined(cell.textFormat(), cell.fontSizeFormat(), cell.fontNameFormat());
    args.excelTextFormat = tableDrawingJoined(cell.excelTextFormat(), cell.excelFontSizeFormat(), cell.excelFontNameFormat());

    painter->save();
    // Clip and scale stay inside save and restore, so the caller's painter state comes back
    // unchanged.
    painter->setClipRect(box, Qt::IntersectClip);
    painter->scale(t, t);
    const CellTextDrawer &drawer = cellTextDrawer();
    // An installed drawer replaces the default layout.
    std::shared_ptr<AttributedText> drawn = drawer ? drawer(surface, args) : drawCellTextLaidOut(surface, args);
    // The cell always gets a string, empty when nothing was drawn.
    cell.setCurrentAttributedString(drawn ? drawn : std::make_shared<AttributedText>());
    painter->restore();

    if (surface.isOutlineView() || !drawn || drawn->isEmpty())
        return;
    // In units of the layout, so a print image stores what the canvas does.
    cell.setAutoFontHeight(TextStringBuilder::pixelSizeAt(*drawn, 0) / (dpiScale / t));
    // Lines are recomputed from the layout, except for a stretched cell that already has lines,
    // which keeps them.
    if (!((cell.stretchHorizontal() || cell.stretchVertical()) && !cell.lines().isEmpty()))
        cell.setLines(TextLayoutDrawing::stringLinesArrayWith(*drawn, args.box.width()));
}

// The group of the cell's own table that holds it (not limited to the table size).
std::optional<std::array<int, 4>> ownArea(const WdText &cell)
{
    // Groups come from the parent table's group string as row1, col1, row2, col2; the first
    // holding the cell wins, and groups of fewer than four parts are ignored.
    const auto *table = qobject_cast<const WdTable *>(cell.parentTable());
    if (!table)
        return std::nullopt;
    for (const QStringList &g : groupsFromText(table->group())) {
        if (g.size() < 4)
            continue;
        const std::array<int, 4> a{String::intValue(g[0]), String::intValue(g[1]), String::intValue(g[2]),
                                   String::intValue(g[3])};
        if (a[0] <= cell.row() && cell.row() <= a[2] && a[1] <= cell.col() && cell.col() <= a[3])
            return a;
    }
    return std::nullopt;
}

void drawDataColumnButton(WdDrawLabel &label, AtBitmapHelper &surface, WdText &cell, const QRectF &cellBox)
{
    const double s = LabelReads::DPIScale(label);
    if (!(s > 0))
        return;
    const auto area = ownArea(cell);
    // A merged cell shows the button only on its group's bottom-right cell; a cell outside any
    // group always does.
    if (area && !(cell.row() == (*area)[2] && cell.col() == (*area)[3]))
        return;
    // The cell's rect is stored in millimetres: at 8 pixels per millimetre an 80-pixel box is 10.
    cell.setRect(WdRect::rectWithX(cellBox.x() / s, cellBox.y() / s, cellBox.width() / s, cellBox.height() / s));
    const auto button = cell.rect() ? cell.rect()->excelButtonRect() : nullptr;
    if (!button)
        return;
    surface.drawImage(InterfaceImage::named(QStringLiteral("选择导入的数据")), button->x() * s, button->y() * s,
                      button->width() * s, button->height() * s);
}

} // namespace

Layout layoutTable(double x, double y, double width, double height, double lineWidth, int row, int col,
                   const QStringList &rowHeightArray, const QStringList &colWidthArray)
{
    Layout l;
    // Each of the row + 1 horizontal lines takes lineWidth: 3 rows in a height of 100 with lines
    // of 1 leave 96.
    const double ah = height - (row + 1) * lineWidth;
    const double aw = width - (col + 1) * lineWidth;
    l.heights = proportional(rowHeightArray, row, ah);
    l.widths = proportional(colWidthArray, col, aw);
    // Each row starts one line below the previous row's bottom: with heights of 32, tops are y+1,
    // y+34 and y+67.
    double top = y + lineWidth;
    for (double h : l.heights) {
        l.tops.append(top);
        top += h + lineWidth;
    }
    double left = x + lineWidth;
    for (double w : l.widths) {
        l.lefts.append(left);
        left += w + lineWidth;
    }
    return l;
}

QList<QStringList> groupsFromText(const std::optional<QString> &group)
{
    QList<QStringList> groups;
    if (!group || group->isEmpty())
        return groups;
    // Groups are split at ';' and their fields at ','; "1,1,2,2;3,1,3,4;" gives two groups, the
    // empty part after the last ';' being skipped.
    for (const QString &part : group->split(u';'))
        if (!part.isEmpty())
            groups.append(part.split(u','));
    return groups;
}

void setCellTextDrawer(CellTextDrawer drawer)
{
    cellTextDrawer() = std::move(drawer);
}

std::shared_ptr<AttributedText> drawCellTextLaidOut(AtBitmapHelper &surface, const CellText &c)
{
    QPainter *painter = surface.context();
    // A cell without a label falls back to the surface's owner; a missing painter gives no string.
    WdDrawLabel *label = c.label ? c.label : surface.ownerLabel();
    if (!painter)
        return nullptr;
    const WdText &cell = c.cell;
    TextDrawArgs args;
    args.text = c.text;
    args.textDataFormat = cell.textDataFormat().value_or(QString());
    args.fontName = cell.fontName().value_or(QString());
    args.fontHeight = c.fontHeight;
    args.fontStyle = c.fontStyle;
    args.fontColor = c.fontColor;
    args.x = c.box.x();
    args.y = c.box.y();
    args.width = c.box.width();
    args.height = c.box.height();
    args.horAlignment = cell.horAlignment();
    args.verAlignment = int(cell.verAlignment());
    args.isAutoReturn = cell.isAutoReturn();
    args.canScale = true;
    args.isAutoSize = cell.isAutoSize();
    args.verDisplay = cell.verDisplay();
    args.isEdit = cell.isEdit();
    args.orientation = cell.orientation();
    args.contentType = cell.contentType();
    args.isInTable = true;
    args.charSpace = cell.charSpace();
    args.lineSpace = cell.lineSpace();
    args.stretchHorizontal = cell.stretchHorizontal();
    args.stretchVertical = cell.stretchVertical();
    args.textFormat = c.textFormat;
    args.excelTextFormat = c.excelTextFormat;
    args.kvparagraphStyle = cell.paragraphStyle();
    args.indentWidth = cell.indentWidth();
    args.hideBlankLines = cell.hideBlankLines();
    args.dynamicLineSpace = cell.dynamicLineSpace();
    args.Lines = cell.lines();

    TextDrawSurface text;
    text.painter = painter;
    // Divided by the scale drawCellText set on the painter, so text sizes land on the right
    // pixels.
    text.dpiScale = (label ? LabelReads::DPIScale(*label) : surface.dpiScale()) / c.scale;
    text.isOutlineView = surface.isOutlineView();
    text.isDrawOutlineView = label && LabelReads::isDrawOutlineView(*label);
    text.labelImageMode = label && (LabelReads::isPrinting(*label) || LabelReads::preview(*label));
    text.labelHeight = label ? LabelReads::labelHeight(*label) : 0;
    const AttributedText drawn = TextLayoutDrawing::drawText(text, args);
    // The edit session hears of the text only while editing on the canvas, not in image passes or
    // outline views, and only with a view factory.
    if (args.isEdit && label && !text.labelImageMode && !text.isOutlineView && TextEditSession::hasViewFactory())
        TextEditSession::shared().editedTextDrawn(*label, cell, args, drawn, painter->worldTransform());
    // Empty text gives null, which drawCellText replaces with an empty string.
    if (drawn.isEmpty())
        return nullptr;
    return std::make_shared<AttributedText>(drawn);
}

void drawTableWithX(WdDrawLabel &label, double x, double y, double width, double height, double lineWidth, int row,
                    int col, const QStringList &rowHeightArray, const QStringList &colWidthArray,
                    const WdTableCellMap *cells, const QList<QStringList> &groups, bool printing,
                    const std::optional<QString> &borderColor, qint64 lineType, AtBitmapHelper &bitmapHelper,
                    bool isCreatePreviewOrPrintView, bool isCover)
{
    // The label being drawn gives the paper colours (its roll's when it has one).
    Colors colors;
    colors.bg = LabelReads::paperBGColor(label);
    colors.fg = LabelReads::paperFGColor(label);
    // Empty paper colours fall back to white paper and black ink.
    if (colors.bg.isEmpty())
        colors.bg = QStringLiteral("#ffffff");
    if (colors.fg.isEmpty())
        colors.fg = QStringLiteral("#000000");
    colors.antiPreference = WdConfigHelper::isAntiColor();
    // Preview shares the print scale of text but keeps its colours; only real printing turns to
    // greys.
    const bool printRendering = printing && !LabelReads::preview(label);

    QString lineColor;
    // Off print, grid lines take the paper colour under the inverted preference outside the cover,
    // else ink; the border colour is read only in real printing, and then as a grey.
    if (!printRendering) {
        lineColor = colors.antiPreference && !isCover ? colors.bg : colors.fg;
    } else {
        const QString c = colors.antiPreference && !isCover ? colors.bg : borderColor.value_or(colors.fg);
        lineColor = colors.printGrey(c).first;
    }

    // Horizontal inset of cell text and background, a tenth of a millimetre in pixels: 0.8 at 8
    // pixels per millimetre.
    const double m = LabelReads::DPIScale(label) * 0.1;
    const Layout l = layoutTable(x, y, width, height, lineWidth, row, col, rowHeightArray, colWidthArray);
    const bool editing = !printing && LabelReads::editMode(label) == 2;

    // A null map or a missing key gives no cell.
    auto cellAt = [cells](const QString &key) -> WdTextPtr {
        if (!cells)
            return nullptr;
        const auto it = cells->find(key);
        return it == cells->end() ? nullptr : it->second;
    };

    // Rectangles of merged areas, keyed by the group's top-left cell.
    QHash<QString, QRectF> areas;

    for (int i = 0; i < l.tops.size(); ++i) {
        // R and K are one-based, as the cell keys and groups count.
        const int R = i + 1;
        for (int j = 0; j < l.lefts.size(); ++j) {
            const int K = j + 1;
            const QString key = WdTable::cellKey(R, K);
            const WdTextPtr cell = cellAt(key);
            const double left = l.lefts[j], top = l.tops[i], cw = l.widths[j], rh = l.heights[i];

            bool merged = false, firstRow = false, lastRow = false, firstCol = false, lastCol = false;
            QString areaKey;
            bool selected = false;
            // Groups are looked at only where a cell exists; a position without one draws only its
            // outline.
            if (cell) {
                selected = cell->isSelected();
                for (const QStringList &g : groups) {
                    if (g.size() < 4)
                        continue; // a malformed group merges nothing
                    const int r1 = String::intValue(g[0]), c1 = String::intValue(g[1]);
                    // The group's end is clamped to the table, so a group reaching past the last
                    // row or column stops there; the first group holding the cell wins.
                    const int r2 = std::min(row, String::intValue(g[2])), c2 = std::min(col, String::intValue(g[3]));
                    if (!(c1 <= K && K <= c2 && r1 <= R && R <= r2))
                        continue;
                    merged = true;
                    firstRow = R == r1;
                    lastRow = R == r2;
                    firstCol = K == c1;
                    lastCol = K == c2;
                    areaKey = WdTable::cellKey(r1, c1);
                    const WdTextPtr first = cellAt(areaKey);
                    // A merged cell's selection follows the group's top-left cell.
                    selected = first && first->isSelected();
                    if (firstRow && firstCol)
                        areas.insert(areaKey, QRectF(0, 0, 0, 0));
                    break;
                }
            }

            // The highlight covers the cell and one line width more, and is drawn for merged cells
            // too before they skip the rest.
            if (cell && editing && selected) {
                bitmapHelper.drawRectangleWithX(left, top, cw + lineWidth, rh + lineWidth, 0.5, lineType, true,
                                                QStringLiteral("#D6EBFF"));
                if (cell->contentType() == 2 && !bitmapHelper.isOutlineView())
                    drawDataColumnButton(label, bitmapHelper, *cell, QRectF(left, top, cw, rh));
            }

            if (merged) {
                // Cells come row by row, left to right, so the first column and row set left and
                // top before the last ones derive width and height: with lefts 10 and 31 and width
                // 20, the width becomes 31 + 20 − 10 = 41.
                QRectF a = areas.value(areaKey, QRectF(0, 0, 0, 0));
                if (firstCol)
                    a.setX(left);
                if (firstRow)
                    a.setY(top);
                if (lastCol)
                    a.setWidth(left + cw - a.x());
                if (lastRow)
                    a.setHeight(top + rh - a.y());
                areas.insert(areaKey, a);
                // Merged cells draw no content or outline here; the second pass draws the whole
                // area.
                continue;
            }

            if (cell) {
                const QRectF box(left + m, top, cw - 2 * m, rh);
                const CellColors cc = cellColors(*cell, colors, isCreatePreviewOrPrintView, isCover, printRendering);
                if (cc.background)
                    bitmapHelper.drawBackgroundWithXPixel(box.x(), box.y(), box.width(), box.height(),
                                                          Color::colorWithHex(*cc.background));
                // An empty cell under edit still goes through layout.
                if (!cell->drawContent().isEmpty() || cell->isEdit())
                    drawCellText(label, bitmapHelper, *cell, box, cc.text, printing);
            }
            // Each cell outlines itself with lines on all four sides, so neighbours draw their
            // shared line twice.
            bitmapHelper.drawRectangleWithX(left - lineWidth, top - lineWidth, cw + 2 * lineWidth,
                                            rh + 2 * lineWidth, lineWidth, lineType, false, lineColor);
        }
    }

    for (auto it = areas.constBegin(); it != areas.constEnd(); ++it) {
        const QRectF a = it.value();
        if (a == QRectF(0, 0, 0, 0))
            continue;
        // The background fills the area with its surrounding lines, so the outline is drawn after
        // it.
        const QRectF outer(a.x() - lineWidth, a.y() - lineWidth, a.width() + 2 * lineWidth,
                           a.height() + 2 * lineWidth);
        if (const WdTextPtr cell = cellAt(it.key())) {
            const CellColors cc = cellColors(*cell, colors, isCreatePreviewOrPrintView, isCover, printRendering);
            if (cc.background)
                bitmapHelper.drawBackgroundWithXPixel(outer.x(), outer.y(), outer.width(), outer.height(),
                                                      Color::colorWithHex(*cc.background));
            drawCellText(label, bitmapHelper, *cell, QRectF(a.x() + m, a.y(), a.width() - 2 * m, a.height()), cc.text,
                         printing);
        }
        bitmapHelper.drawRectangleWithX(outer.x(), outer.y(), outer.width(), outer.height(), lineWidth, lineType,
                                        false, lineColor);
    }

    // The outer border comes last, over every cell.
    bitmapHelper.drawRectangleWithX(x, y, width, height, lineWidth, lineType, false, lineColor);
}

} // namespace TableDrawing
