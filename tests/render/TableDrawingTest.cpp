/*
 * Tests TableDrawing: layoutTable splits a box between rows and columns by proportion lists, and
 * drawTableWithX paints cells, merged groups, selection tints, border greys and inverted cells
 * into a 100 × 50 image through an AtBitmapHelper surface bound to the fixture's label. Before
 * each test the fixture sets up a fresh home and a 50 × 30 label with white paper and black ink,
 * makes that label the edited one and turns inverted printing off, then turns inversion off again
 * on teardown. grid() builds cells that point to the fixture's table, so a group set on that table
 * is seen when the cells are drawn.
 */
#include "RenderTestSupport.h"
#include "support/TestEnv.h"

#include "context/WdConfigHelper.h"
#include "elements/WdTable.h"
#include "render/AtBitmapHelper.h"
#include "render/TableDrawing.h"
#include "label/WdDrawLabel.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QPainter>

using namespace RenderTest;

namespace {

class TableDrawingTest : public ::testing::Test {
protected:
    // The label must exist before it is passed to MenuHelper, and the paper colours are fixed so
    // pixel colours in the tests are known.
    void SetUp() override
    {
        TestEnv::freshHome();
        label = makeLabel(50, 30);
        label->setPaperBackground(QStringLiteral("#ffffff"));
        label->setPaperForeground(QStringLiteral("#000000"));
        MenuHelper::shared().setEditLabel(label.get());
        WdConfigHelper::setIsAntiColor(false);
    }
    // Some tests switch inverted printing on, so it is reset here whether or not the test passed.
    void TearDown() override { WdConfigHelper::setIsAntiColor(false); }

    // Cells of a rows × cols grid of the test's table, all present.
    WdTableCellMap grid(int rows, int cols)
    {
        // Rows and columns are counted from 1 in cellKey; each cell gets the fixture's table as
        // parent, which is how table.setGroup later reaches the drawing.
        WdTableCellMap cells;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) {
                WdTextPtr cell = WdTable::makeEmptyCell(r, c);
                cell->setParentTable(&table);
                cells[WdTable::cellKey(r, c)] = cell;
            }
        return cells;
    }

    // Draws a table into a white 100 × 50 image.
    QImage draw(const WdTableCellMap &cells, const QList<QStringList> &groups, bool printing,
                const std::optional<QString> &borderColor = QStringLiteral("#000000"), int rows = 2, int cols = 2,
                const QStringList &heights = {u"5"_qs, u"5"_qs}, const QStringList &widths = {u"10"_qs, u"30"_qs})
    {
        // Starting from white makes untouched pixels white, so a test can read white as nothing
        // drawn there.
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        AtBitmapHelper surface;
        surface.setOwnerLabel(label.get());
        surface.setContext(&painter);
        // The box is 0, 0, 100, 50 with a spacing of 2, sized by the given proportion lists; the
        // same printing flag is passed in both of its slots.
        TableDrawing::drawTableWithX(*label, 0, 0, 100, 50, 2, rows, cols, heights, widths, &cells, groups, printing,
                                     borderColor, 0, surface, printing, false);
        // The painter is ended before the image is returned, so the image is not read while it is
        // still being painted on.
        painter.end();
        return image;
    }

    std::unique_ptr<WdLabel> label;
    // Parent of every cell grid() makes; a group set here merges those cells.
    WdTable table;
    AppContextGuard guard;
};

TEST_F(TableDrawingTest, RowsAndColumnsShareTheBoxInTheirProportions)
{
    // Height: 50 minus three 2 px gaps leaves 44, split 5:5 into 22 and 22, with tops at 2 and 2 +
    // 22 + 2 = 26. Width: 100 − 6 = 94, split 10:30 into 23.5 and 70.5, with lefts at 2 and 27.5.
    const auto l = TableDrawing::layoutTable(0, 0, 100, 50, 2, 2, 2, {u"5"_qs, u"5"_qs}, {u"10"_qs, u"30"_qs});
    EXPECT_EQ(l.heights, (QList<double>{22, 22}));
    EXPECT_EQ(l.tops, (QList<double>{2, 26}));
    EXPECT_EQ(l.widths, (QList<double>{23.5, 70.5}));
    EXPECT_EQ(l.lefts, (QList<double>{2, 27.5}));

    // A missing entry reads the first one while the sum stays that of the list.
    const auto short3 = TableDrawing::layoutTable(0, 0, 100, 104, 1, 3, 1, {u"4"_qs, u"6"_qs}, {u"1"_qs});
    // Spacing 1 with three rows leaves 104 − 4 = 100 px; the list sums to 10, and row 3 reads the
    // first entry 4, so it gets 4 × 100 / 10 = 40.
    EXPECT_DOUBLE_EQ(short3.heights[2], 4 * 100.0 / 10);

    // Lists that give no proportion share the space equally instead of NaN.
    for (const QStringList &bad : {QStringList{}, QStringList{u"0"_qs, u"0"_qs}, QStringList{u"x"_qs, u"y"_qs}}) {
        // An empty list, all-zero entries or non-numbers each fall back to 44 / 2 = 22 per row and
        // 94 / 2 = 47 per column.
        const auto l2 = TableDrawing::layoutTable(0, 0, 100, 50, 2, 2, 2, bad, bad);
        EXPECT_EQ(l2.heights, (QList<double>{22, 22}));
        EXPECT_EQ(l2.widths, (QList<double>{47, 47}));
    }
}

TEST_F(TableDrawingTest, MergedAreaIsOneCellWithoutInnerLines)
{
    WdTableCellMap cells = grid(2, 2);
    // The colour is set on the top-left cell only, yet the whole merged area shows it.
    cells[WdTable::cellKey(1, 1)]->setBgAlpha(1);
    cells[WdTable::cellKey(1, 1)]->setBgColor(QStringLiteral("#00ff00"));
    const QImage image = draw(cells, {{u"1"_qs, u"1"_qs, u"2"_qs, u"2"_qs}}, false);
    const QColor green(0, 255, 0);
    // The background covers the area and its outer gaps.
    EXPECT_EQ(image.pixelColor(50, 25), green);
    // No cross at the junction of the four cells.
    EXPECT_EQ(image.pixelColor(26, 25), green);
    EXPECT_EQ(image.pixelColor(50, 25 - 1), green);
    // The lines lie around the area: dark outer frame.
    EXPECT_TRUE(isDark(image, 0, 25));
    EXPECT_TRUE(isDark(image, 99, 25));

    // Without the merge the inner lines are there.
    const QImage plain = draw(grid(2, 2), {}, false);
    // The same gap points are dark when nothing is merged.
    EXPECT_TRUE(isDark(plain, 26, 10));
    EXPECT_TRUE(isDark(plain, 60, 25));
}

TEST_F(TableDrawingTest, GroupsAreLimitedToTheTable)
{
    WdTableCellMap cells = grid(3, 3);
    cells[WdTable::cellKey(1, 2)]->setBgAlpha(1);
    cells[WdTable::cellKey(1, 2)]->setBgColor(QStringLiteral("#ff0000"));
    const QStringList thirds{u"1"_qs, u"1"_qs, u"1"_qs};
    const QImage image = draw(cells, {{u"1"_qs, u"2"_qs, u"5"_qs, u"9"_qs}}, false, QStringLiteral("#000000"), 3, 3,
                              thirds, thirds);
    // The same layout call as the drawing gives the sample points, so they follow the table's real
    // row and column edges.
    const auto l = TableDrawing::layoutTable(0, 0, 100, 50, 2, 3, 3, thirds, thirds);
    const QColor red(255, 0, 0);
    // Rows 1 to 3, columns 2 to 3 are one red area; column 1 is untouched.
    EXPECT_EQ(image.pixelColor(int(l.lefts[2] + 2), int(l.tops[2] + 2)), red);
    // One pixel left of column 3 falls in the gap between columns 2 and 3; red there means no line
    // separates them.
    EXPECT_EQ(image.pixelColor(int(l.lefts[2] - 1), int(l.tops[1] + 2)), red); // no inner line
    EXPECT_EQ(image.pixelColor(int(l.lefts[0] + 5), int(l.tops[1] + 2)), QColor(Qt::white));
}

TEST_F(TableDrawingTest, SelectedCellsAreTintedOnTheEditingCanvasOnly)
{
    QObject editor;
    // Edit mode 2 on the label's editor is what lets the canvas tint selected cells.
    editor.setProperty("editMode", 2);
    label->setLabelEditor(&editor);
    WdTableCellMap cells = grid(2, 2);
    cells[WdTable::cellKey(2, 2)]->setIsSelected(true);
    const QColor tint(0xD6, 0xEB, 0xFF);
    const QImage canvas = draw(cells, {}, false);
    // (60, 40) lies in cell (2, 2), which spans x 27.5 to 98 and y 26 to 48; cell (1, 1) at (10,
    // 10) stays white.
    EXPECT_EQ(canvas.pixelColor(60, 40), tint);
    EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::white));
    const QImage preview = draw(cells, {}, true);
    EXPECT_EQ(preview.pixelColor(60, 40), QColor(Qt::white));
    // The editor is cleared before the local QObject goes out of scope.
    label->setLabelEditor(nullptr);
}

TEST_F(TableDrawingTest, SelectedDataCellGetsItsBoxForTheColumnButton)
{
    QObject editor;
    editor.setProperty("editMode", 2);
    label->setLabelEditor(&editor);
    WdTableCellMap cells = grid(2, 2);
    WdText &cell = *cells[WdTable::cellKey(2, 2)];
    cell.setIsSelected(true);
    cell.setContentType(2);
    draw(cells, {}, false);
    ASSERT_TRUE(cell.rect());
    const double s = label->DPIScale();
    // The box matches the layout of cell (2, 2), from left 27.5 and top 26, 70.5 × 22, divided by
    // the label's DPIScale.
    EXPECT_NEAR(cell.rect()->x(), 27.5 / s, 1e-9);
    EXPECT_NEAR(cell.rect()->y(), 26 / s, 1e-9);
    EXPECT_NEAR(cell.rect()->width(), 70.5 / s, 1e-9);
    EXPECT_NEAR(cell.rect()->height(), 22 / s, 1e-9);

    // Inside a merged area only the area's last cell places the button.
    table.setGroup(QStringLiteral("1,1,2,2"));
    WdText &first = *cells[WdTable::cellKey(1, 1)];
    first.setContentType(2);
    first.setIsSelected(true);
    draw(cells, {}, false);
    // The first cell of the merged area is selected and data-typed, but gets no box.
    EXPECT_FALSE(first.rect());
    label->setLabelEditor(nullptr);
}

TEST_F(TableDrawingTest, BorderColourShowsAsGreyOnlyInPrint)
{
    // A colour between paper and ink: the canvas draws the lines in ink.
    const QImage canvas = draw(grid(2, 2), {}, false, QStringLiteral("#6080a0"));
    // The canvas draws the border in ink whatever its colour; the print turns it into a grey with
    // equal channels strictly between black and white.
    EXPECT_EQ(canvas.pixelColor(0, 25), QColor(Qt::black));
    const QImage print = draw(grid(2, 2), {}, true, QStringLiteral("#6080a0"));
    const QColor line = print.pixelColor(0, 25);
    EXPECT_EQ(line.red(), line.green());
    EXPECT_EQ(line.green(), line.blue());
    EXPECT_GT(line.red(), 0);
    EXPECT_LT(line.red(), 255);
}

TEST_F(TableDrawingTest, InvertedPrintingPreferenceInvertsPlainCellsInImagesOnly)
{
    WdConfigHelper::setIsAntiColor(true);
    WdTableCellMap cells = grid(2, 2);
    label->setPreview(true); // preview: image mode without the print greys
    const QImage preview = draw(cells, {}, true);
    label->setPreview(false);
    EXPECT_EQ(preview.pixelColor(60, 40), QColor(Qt::black)); // FG background
    const QImage canvas = draw(cells, {}, false);
    // With the same preference, the canvas leaves plain cells white.
    EXPECT_EQ(canvas.pixelColor(60, 40), QColor(Qt::white));
}

TEST_F(TableDrawingTest, CellTextIsDrawnAndRecorded)
{
    WdTableCellMap cells = grid(1, 1);
    WdText &cell = *cells[WdTable::cellKey(1, 1)];
    cell.setContent(QStringLiteral("Ab"));
    cell.setFontHeight(3);
    int calls = 0;
    QString color;
    // The hook counts calls and records the font colour, then passes on to drawCellTextLaidOut so
    // the cell is still laid out and drawn.
    TableDrawing::setCellTextDrawer([&](AtBitmapHelper &surface, const TableDrawing::CellText &text) {
        ++calls;
        color = text.fontColor;
        return TableDrawing::drawCellTextLaidOut(surface, text);
    });
    draw(cells, {}, false, QStringLiteral("#000000"), 1, 1, {u"1"_qs}, {u"1"_qs});
    // The default drawer is put back so the hook does not leak into other tests.
    TableDrawing::setCellTextDrawer(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(color.toLower(), u"#000000"_qs);
    // After drawing, the cell keeps its attributed string and its wrapped lines.
    ASSERT_TRUE(cell.currentAttributedString());
    EXPECT_EQ(cell.currentAttributedString()->string(), u"Ab"_qs);
    EXPECT_FALSE(cell.lines().isEmpty());
}

} // namespace
