/*
 * Builds a real main window on the X11 (xcb) platform, places three elements with the left tool
 * bar, and checks pixel colours in a grab of the whole screen. Clicking a tool cell makes the
 * right bar's content stack show a property panel, and the test then clicks that panel's Add
 * button. The default label size is set before createDefaultLabel is called. The test waits for
 * the right bar to reach 234 pixels wide before it grabs the screen, then maps widget points to
 * screen points to read colours.
 */
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "label/WdLabel.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLText.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLSideBarView.h"
#include "panels/PropertyPanelFrame.h"
#include "panels/SLBarCodePropertyVC.h"
#include "panels/SLTextPropertyVC.h"
#include "support/UiTest.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QStackedWidget>

// The road's finished label: a text, a barcode and a shape placed from the
// tool bar, the right bar open on the shape's panel.
TEST(RightBarOnScreen, ShapePanelToolBarAndPlacedElements)
{
    // The checks read real screen pixels, so the test stops at once on any platform other than
    // xcb.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    MainWindow window;
    auto *tabs = new KVTabVC;
    window.setKvTabVC(tabs);
    window.resize(1100, 720);
    window.move(20, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    // Both sizes are set before createDefaultLabel is called, so the new label is 60 by 40.
    WdConfigHelper::setDefaultLabelWidth(60);
    WdConfigHelper::setDefaultLabelHeight(40);
    tabs->createDefaultLabel();
    HomePageVC *page = tabs->pageAt(1);
    // Rows 0, 7 and 4 place a text, a barcode and a shape. Row 4 comes last, so it should stay
    // marked and its panel is the one sampled below.
    for (int row : {0, 7, 4}) {
        QWidget *cell = page->leftSideBarView()->cellAt(row);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        QWidget *shown = page->rightBarVC()->contentView()->currentWidget();
        QPushButton *add = nullptr;
        // Each panel type has its own Add button. If none of the three types matches, add stays
        // null and the assertion below stops the test, so it never clicks nothing.
        if (auto *barcode = qobject_cast<SLBarCodePropertyVC *>(shown))
            add = barcode->addButton();
        else if (auto *text = qobject_cast<SLTextPropertyVC *>(shown))
            add = text->addButton();
        else if (auto *frame = qobject_cast<PropertyPanelFrame *>(shown))
            add = frame->addButton();
        ASSERT_NE(add, nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
    }
    // The bar widens after the clicks rather than at once. Grabbing earlier would capture a
    // half-open bar.
    ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 234; }));
    EXPECT_EQ(page->leftSideBarView()->markedRow(), 4);
    const QImage shot = UiTest::grabScreen("document-page-right-bar.png");
    // mapToGlobal turns a widget-local point into screen coordinates, which index the full-screen
    // grab. name() gives the colour as "#rrggbb".
    auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)).name(); };
    // The marked tool and an unmarked one.
    EXPECT_EQ(at(page->leftSideBarView()->cellAt(4), {2, 2}), "#5c5c66");
    // Row 8 was never clicked, so it shows the unmarked colour.
    EXPECT_EQ(at(page->leftSideBarView()->cellAt(8), {2, 2}), "#32323a");
    // The panel pane in the panel colour, its Add button drawn.
    QWidget *panel = page->rightBarVC()->contentView()->currentWidget();
    EXPECT_EQ(at(panel, {120, 42}), "#484852");
    // Three Add clicks, so three elements on the label.
    EXPECT_EQ(page->editLabel()->children_().size(), 3);
}
