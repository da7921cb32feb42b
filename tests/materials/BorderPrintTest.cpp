// A border chosen in the picker survives save and reopen, and the page the
// simulated Bluetooth printer receives is the label's printed image.
#include "print/BleRoadTestFixture.h"

#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/ImageLoader.h"
#include "context/WdConfigHelper.h"
#include "document/settings/SLBorder.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "elements/WdBorderObject.h"
#include "label/LabelFileReader.h"
#include "label/LabelFileWriter.h"
#include "materials/MaterialNetWorkTool.h"
#include "materials/widgets/BorderTabVC.h"
#include "materials/widgets/LogoGridView.h"
#include "materials/widgets/LogoTabBarView.h"
#include "panels/SLLabelBorderVC.h"
#include "platform/UserDefaults.h"
#include "render/raster/PageRaster.h"
#include "support/UiTest.h"
#include "support/cloud/FakeCloudServer.h"
#include "ui/COLWindowHelper.h"
#include "ui/PreNextBtn.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// A 40 by 40 black picture with a white square spanning 8 to 32 on each axis. Every 8 by 8 cut
// served below lies wholly outside that square: the cut at x 16, y 0 covers rows 0 to 7, above the
// white that starts at row 8. So every piece is solid black.
QByteArray framePng()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.fillRect(QRect(8, 8, 24, 24), Qt::white);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class BorderPrint : public BleRoadTest {
protected:
    void SetUp() override
    {
        // The base printer fixture is set up first, then the config, language and cloud state are
        // reset.
        BleRoadTest::SetUp();
        WdConfigHelper::resetForTesting();
        DzLanguage::setLanguage(QStringLiteral("en"));
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        GJNetworkingConfig::reset();
        MaterialNetWorkTool::resetShared();
        ImageLoader::shared().clearMemoryCache();
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        server = std::make_unique<FakeCloudServer>();
        // The fake server is made the client's endpoint before its replies are registered. The
        // group list serves one group, with id 7.
        server->configureClient();
        const QString api = QStringLiteral("/api-v1.0/tabrino");
        server->setJson("GET", api + "/frame/groupList", R"({"message":"success","data":[{"id":7,"frameGroupName":"Plain"}]})");
        QString pieces;
        // Each row holds the x, y, width and height texts for locations 0 to 7.
        const char *cuts[8][4] = {{"0", "32", "8", "8"},  {"32", "32", "8", "8"}, {"0", "0", "8", "8"},
                                  {"32", "0", "8", "8"},  {"16", "32", "8", "8"}, {"16", "0", "8", "8"},
                                  {"0", "16", "8", "8"},  {"32", "16", "8", "8"}};
        for (int i = 0; i < 8; ++i)
            pieces += QStringLiteral(R"(%1{"location":%2,"cutPointX":"%3","cutPointY":"%4","cutPointW":"%5","cutPointH":"%6"})")
                          .arg(i ? "," : "")
                          .arg(i)
                          .arg(cuts[i][0], cuts[i][1], cuts[i][2], cuts[i][3]);
        // frameUrl points at the fake server, so fetching the picture hits the reply registered on
        // the next line.
        server->setJson("GET", api + "/frame/frameList",
                        QStringLiteral(R"({"message":"success","data":{"records":[{"id":1,"frameType":0,"initialScale":"1","frameUrl":"%1","details":[%2]}]}})")
                            .arg(server->host() + "/frames/plain.png", pieces)
                            .toUtf8());
        server->setReply("GET", "/frames/plain.png", {200, framePng(), "image/png"});
        BorderTabVC::install();
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 700);
        // A 40 by 30 label for the border to be added to.
        page->createLabelWithName("Custom Label", "", 40, 30, 0, 0, false);
        page->show();
        page->activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
    }
    void TearDown() override
    {
        // The page is destroyed first, then the picker window is unregistered, and then the server
        // and the shared tools are reset.
        page.reset();
        COLWindowHelper::unregisterWindow(BorderTabVC::kStoryboardName, BorderTabVC::kStoryboardID);
        server.reset();
        MaterialNetWorkTool::resetShared();
        ImageLoader::shared().clearMemoryCache();
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
        BleRoadTest::TearDown();
    }
    // Renders a rendering copy set to the printer's dot size, leaving the edited label itself
    // untouched.
    static PageRaster pageOf(const WdLabel &label, const QSize &dots)
    {
        auto copy = label.copyForRendering();
        copy->setPrintDotSize(dots);
        return PageRaster::of(copy->printedImage());
    }
    std::unique_ptr<FakeCloudServer> server;
    std::unique_ptr<HomePageVC> page;
};

} // namespace

TEST_F(BorderPrint, AChosenBorderSurvivesSaveAndReopenAndPrintsAsTheLabelShowsIt)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    MenuHelper::shared().setEditLabel(page->editLabel());
    // The page size is known only after the menu helper has the connected device and the label.
    const QSize dots = MenuHelper::shared().bleDesktopPageSize();
    ASSERT_FALSE(dots.isEmpty());
    // This empty page is the baseline that the bordered page must differ from.
    const PageRaster blank = pageOf(*page->editLabel(), dots);

    RightSideBarVC *bar = page->rightBarVC();
    bar->selectIndex(RightSideBarVC::Border);
    bar->showArrayProperty(page->editLabel());
    page->expandRightBarView(true);
    // Waits until the right bar has opened to its width of 234.
    ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 234; }));
    auto *panel = qobject_cast<SLLabelBorderVC *>(bar->panel(RightSideBarVC::Border)->view());
    ASSERT_TRUE(panel);
    panel->reloadAddButton();
    bool chosen = false;
    // chosen is checked right after the add click returns, so this queued callback must run while
    // that click is still being handled. It finds the visible, set-up picker among the top-level
    // windows.
    QTimer::singleShot(0, [&] {
        BorderTabVC *picker = nullptr;
        UiTest::waitFor([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<BorderTabVC *>(w); d && d->isVisible() && d->isSetUp())
                    picker = d;
            return picker != nullptr;
        }, 5000);
        if (!picker)
            return;
        if (!picker->tabBarView()->tabbarItemArray().isEmpty()) {
            QTest::mouseClick(picker->tabBarView()->tabbarItemArray()[0], Qt::LeftButton);
            // Child 1 is the view of the first cloud group, made by clicking its tab.
            auto *tab = qobject_cast<BorderLogoVC *>(picker->childAt(1));
            if (tab && UiTest::waitFor([&] { return tab->isLoaded() && !tab->contentDataArr().isEmpty(); }, 5000)) {
                LogoGridView *grid = tab->groupCollectionView();
                // The offset of 25 by 20 from the first cell's corner lands inside that cell.
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0).topLeft() + QPoint(25, 20));
                chosen = picker->doneBtn()->enable();
                QTest::mouseClick(picker->doneBtn(), Qt::LeftButton);
            }
        }
        // The picker is closed if it is still open, so the add click returns even when a step
        // above failed.
        if (picker->isVisible())
            picker->clickCloseBtn();
    });
    QTest::mouseClick(panel->addButton(), Qt::LeftButton);
    ASSERT_TRUE(chosen);
    std::shared_ptr<WdBorderObject> border;
    ASSERT_TRUE(UiTest::waitFor([&] {
        const auto &children = page->editLabel()->children_();
        // The newest child is last. The wait lasts until its picture has been fetched.
        border = children.isEmpty() ? nullptr : std::dynamic_pointer_cast<WdBorderObject>(children.last());
        return border && border->content() && !border->content()->isEmpty();
    }, 5000));
    const PageRaster shown = pageOf(*page->editLabel(), dots);
    ASSERT_TRUE(shown.isValid());
    EXPECT_NE(shown.rows, blank.rows); // the border is on the page

    // Saved and reopened, the label draws the same page.
    const QString text = LabelFileWriter::documentText(*page->editLabel());
    QString error;
    auto reopened = LabelFileReader::labelWithData(text.toUtf8(), QStringLiteral("border"), &error);
    ASSERT_TRUE(reopened) << error.toStdString();
    auto again = std::dynamic_pointer_cast<WdBorderObject>(reopened->children_().last());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->item(), border->item());
    EXPECT_EQ(again->type(), border->type());
    EXPECT_DOUBLE_EQ(again->scale(), border->scale());
    EXPECT_EQ(again->borderPoints().size(), 8);
    // The reopened border's picture equals the fetched one, though the reopened label was read
    // from text alone.
    EXPECT_EQ(again->content(), border->content());
    EXPECT_EQ(pageOf(*reopened, dots).rows, shown.rows);

    bool rendered = false;
    // The print images are rendered asynchronously, and the callback marks when they are done.
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
    ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 20000));
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 1 && !BLEHelper::shared().isPrinting(); }, 20000));
    const sim::SimPage &printed = printer.pages().first();
    // The printer received the same row width in bytes and the same row data as the page rendered
    // from the label.
    EXPECT_EQ(printed.widthBytes, shown.rowBytes());
    EXPECT_EQ(printed.rows, shown.rows);
    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
}
