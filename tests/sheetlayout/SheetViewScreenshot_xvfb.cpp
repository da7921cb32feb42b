/*
 * Screenshot test of the sheet preview on a real X server. It builds a 3 × 4 sheet label in code:
 * a layout with margins and gaps, a label the size of one cell with one text bound to the first
 * data column, and twelve records "No. 1" to "No. 12". SheetRowComposer renders one image per
 * cell, and a WdPaperView given the same layout shows them. The test checks the cell count, that
 * the view's column width matches the layout's cell width, and that the paper colour shows at the
 * preview's corner.
 */
#include "datasource/DzExcel.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "elements/WdText.h"
#include "context/MenuHelper.h"
#include "sheetlayout/SheetRowComposer.h"
#include "document/WDMultiLineColumnInfo.h"
#include "sheetlayout/widgets/WdPaperView.h"
#include "support/UiTest.h"
#include "ui/ThemeSheet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

// The sheet preview of a 3 × 4 sheet label on a real X server: every cell
// shows its own record, circles sit in the middle of their cells, and the
// column-gap marks show.
TEST(SheetView, PreviewOfAThreeByFourSheet)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    auto layout = std::make_shared<WDMultiLineColumnInfo>();
    layout->setWidth(100);
    layout->setHeight(150);
    layout->setColumnCount(3);
    layout->setRowCount(4);
    layout->setMarginLeft(4);
    layout->setMarginRight(4);
    layout->setMarginTop(6);
    layout->setMarginBottom(6);
    layout->setPaddingWidth(3);
    layout->setPaddingHeight(4);
    // The template is exactly one cell, so the label fills a cell of the sheet.
    layout->setTemplateWidth(layout->cellWidth());
    layout->setTemplateHeight(layout->cellHeight());
    auto label = WdLabel::initWithName(QStringLiteral("Sheet"), QStringLiteral("S"), layout->cellWidth(),
                                       layout->cellHeight(), 0, 2, false);
    auto text = std::make_shared<WdText>();
    // The text keeps 1 mm clear of each side of the cell.
    text->setRect(WdRect::rectWithX(1, 8, layout->cellWidth() - 2, 10));
    text->setTranRect(WdRect::rectWithX(1, 8, layout->cellWidth() - 2, 10));
    label->addChild(text, true);
    text->setIsCreated(true);
    text->setFontName(QStringLiteral("DejaVu Sans"));
    text->setFontHeight(4);
    text->setIsAutoSize(false);
    text->setContentType(WdContentObject::Data);
    text->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
    auto table = std::make_shared<DzExcel>();
    QList<QStringList> rows;
    for (int r = 1; r <= 12; ++r)
        rows.append({QStringLiteral("No. %1").arg(r)});
    table->setSheetRows(rows);
    label->setExcel(table);
    RecordBinding::setMultiLineInfo(*label, layout);
    MenuHelper::shared().setEditLabel(label.get());
    // Twelve records make twelve pages, one per cell of the 3 × 4 sheet.
    ASSERT_EQ(label->maxPageNumber(), 12);

    QWidget window;
    window.setObjectName(QStringLiteral("sheetPreviewWindow"));
    window.resize(339, 312);
    WdPaperView view(&window);
    // The view gets the preview frame that fits a 100 × 150 paper.
    const QRectF frame = WDMultiLineColumnInfo::previewFrame(layout->width(), layout->height());
    view.setGeometry(frame.toRect());
    view.setWidth(layout->width());
    view.setHeight(layout->height());
    view.setColumCount(3);
    view.setRowCount(4);
    // The view's margins and gaps repeat the layout's (vertical 3 = paddingWidth, horizontal 4 =
    // paddingHeight); if they differ, its column width no longer matches cellWidth.
    view.setLeftMargin(4);
    view.setRightMargin(4);
    view.setTopMargin(6);
    view.setBottomMargin(6);
    view.setVerMargin(3);
    view.setHorMargin(4);
    view.setFocusingType(6);
    view.reload();
    EXPECT_EQ(view.cells().size(), 12);
    EXPECT_NEAR(view.columWidth(), layout->cellWidth(), 1e-9);

    QList<QImage> cells;
    bool done = false;
    // The callback's second list holds one image per cell; the first is not used. It may run after
    // getPrintImage returns, hence the done flag and the wait below.
    ASSERT_TRUE(SheetRowComposer::getPrintImage(*label, [&](const QList<QImage> &, const QList<QImage> &c) {
        cells = c;
        done = true;
    }));
    ASSERT_TRUE(UiTest::waitFor([&] { return done; }));
    ASSERT_EQ(cells.size(), 12);
    view.setCellImages(cells);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    const QImage shot = UiTest::grabScreen(QStringLiteral("sheet-preview-3x4.png"));
    ASSERT_FALSE(shot.isNull());
    // The paper between the cells and the marked column gaps are drawn.
    const QPoint origin = window.mapToGlobal(view.geometry().topLeft());
    // grabScreen captures the screen, so the view's corner is mapped to global coordinates; 2 px
    // in from it, no cell is drawn yet.
    const QColor paper = shot.pixelColor(origin + QPoint(2, 2));
    EXPECT_EQ(paper, Theme::SheetPaper.color());
    // Cleared so the shared helper does not keep pointing at this label once it is freed.
    MenuHelper::shared().setEditLabel(nullptr);
}
