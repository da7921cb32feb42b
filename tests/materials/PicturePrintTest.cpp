// A clip-art picture chosen in the picker prints: the page the simulated
// Bluetooth printer receives is the label's printed image with the picture.
#include "print/BleRoadTestFixture.h"

#include "document_window/HomePageVC.h"
#include "document_window/SLSideBarView.h"
#include "elements/WdImage.h"
#include "materials/widgets/LogoGridView.h"
#include "materials/widgets/LogoTabBarView.h"
#include "materials/widgets/LogoTabVC.h"
#include "materials/widgets/LogoVC.h"
#include "platform/UserDefaults.h"
#include "support/ToolBarTools.h"
#include "render/raster/PageRaster.h"
#include "support/UiTest.h"
#include "ui/COLWindowHelper.h"
#include "ui/PreNextBtn.h"
#include "util/DzLanguage.h"

#include <QApplication>

namespace {

// Each test starts from a shown, active HomePageVC holding a label made through
// createLabelWithName, on top of the Bluetooth road fixture, with the picture picker installed so
// the page's tool can open it.
class PicturePrint : public BleRoadTest {
protected:
    void SetUp() override
    {
        BleRoadTest::SetUp();
        DzLanguage::setLanguage(QStringLiteral("en"));
        // Stored before the page is built, so the HomePageVC reads this value as it is made.
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        LogoTabVC::install();
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 700);
        page->createLabelWithName("Custom Label", "", 40, 30, 0, 0, false);
        page->show();
        page->activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
    }
    void TearDown() override
    {
        // The page goes first, then the picker's window registration that install() set up, then
        // the road fixture: SetUp's order reversed.
        page.reset();
        COLWindowHelper::unregisterWindow(LogoTabVC::kStoryboardName, LogoTabVC::kStoryboardID);
        BleRoadTest::TearDown();
    }
    // The page the road hands to a desktop printer, drawn apart from it.
    PageRaster expectedPage(const QSize &dots) const
    {
        // A copy is rendered at the printer's dot size, so the label on the page keeps its own
        // settings while the reference page is drawn apart from the print path.
        auto copy = page->editLabel()->copyForRendering();
        copy->setPrintDotSize(dots);
        return PageRaster::of(copy->printedImage());
    }
    std::unique_ptr<HomePageVC> page;
};

} // namespace

TEST_F(PicturePrint, AChosenClipArtPicturePrintsAsTheLabelShowsIt)
{
    // The simulated desktop printer named DT-1; its received pages and errors are checked at the
    // end.
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    // The shared MenuHelper is pointed at the connected device and this label before it is asked
    // for the page size and, later, to render and print.
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    MenuHelper::shared().setEditLabel(page->editLabel());
    const QSize dots = MenuHelper::shared().bleDesktopPageSize();
    ASSERT_FALSE(dots.isEmpty());
    const PageRaster blank = expectedPage(dots);

    QWidget *tool = ToolBarTools::cell(page->leftSideBarView(), QStringLiteral("图标"));
    QTest::mouseClick(tool, Qt::LeftButton, {}, tool->rect().center());
    LogoTabVC *picker = nullptr;
    // The picker opens as its own top-level window, so the top-level widgets are polled until one
    // is visible and set up; if several match, the last one found is kept.
    ASSERT_TRUE(UiTest::waitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<LogoTabVC *>(w); d && d->isVisible() && d->isSetUp())
                picker = d;
        return picker != nullptr;
    }));
    // The first strip item selects clip art, which becomes child 1 of the picker.
    QTest::mouseClick(picker->tabBarView()->tabbarItemArray()[0], Qt::LeftButton);
    auto *clipArt = picker->childAt(1);
    ASSERT_TRUE(clipArt);
    LogoGridView *grid = clipArt->groupCollectionView();
    int row = -1;
    // Every row is scanned, so with duplicate names the last match wins; no match leaves -1 and
    // the assertion stops the test.
    for (int i = 0; i < clipArt->contentDataArr().size(); ++i)
        if (clipArt->contentDataArr()[i]->imageName() == QLatin1String("arrow-up"))
            row = i;
    ASSERT_GE(row, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row).topLeft() + QPoint(25, 20));
    QTest::mouseClick(picker->doneBtn(), Qt::LeftButton);
    // The insert happens after OK returns, so the test waits until the label's last child reports
    // it is created.
    ASSERT_TRUE(UiTest::waitFor([&] {
        const auto &children = page->editLabel()->children_();
        return !children.isEmpty() && children.last()->isCreated();
    }));
    auto image = std::dynamic_pointer_cast<WdImage>(page->editLabel()->children_().last());
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isLogoType());

    const PageRaster expected = expectedPage(dots);
    ASSERT_TRUE(expected.isValid());
    EXPECT_NE(expected.rows, blank.rows); // the picture is on the page

    bool rendered = false;
    // Rendering and printing both run asynchronously: the render's callback flips the flag, and
    // the simulated loop is driven for up to 20000 ms each time.
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
    ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 20000));
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    // Waiting for printing to end as well as for the page keeps the error check from racing the
    // job.
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 1 && !BLEHelper::shared().isPrinting(); }, 20000));
    const sim::SimPage &printed = printer.pages().first();
    // The received page must match the reference in bytes per row and in rows.
    EXPECT_EQ(printed.widthBytes, expected.rowBytes());
    EXPECT_EQ(printed.rows, expected.rows);
    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
}
