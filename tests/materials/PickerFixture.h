/*
 * Shared fixture for the picture-picker tests. setUpPicker resets settings, language, the image
 * cache and secrets, routes alerts into the alerts list, starts a FakeCloudServer, and (with cloud
 * on) points the client at it and serves the catalogue; it then installs the picker and shows a
 * page holding one label. Helpers open the picker from the left tool bar, click grid cells at
 * fixed offsets and inspect the label's children. tearDownPicker deletes picker windows before the
 * page and resets the same shared state.
 */
#pragma once
// A document page with the picture picker installed, and a loopback cloud
// serving two picture groups and their pictures.
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/ImageLoader.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "document_window/SLSideBarView.h"
#include "elements/WdImage.h"
#include "label/WdLabel.h"
#include "materials/MaterialNetWorkTool.h"
#include "materials/widgets/LogoCollectionItem.h"
#include "materials/widgets/LogoGridView.h"
#include "materials/widgets/LogoTabBarView.h"
#include "materials/widgets/LogoTabVC.h"
#include "materials/widgets/LogoVC.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/UserDefaults.h"
#include "support/BackgroundWork.h"
#include "support/TestEnv.h"
#include "support/ToolBarTools.h"
#include "support/UiTest.h"
#include "support/cloud/CloudTransfers.h"
#include "support/cloud/FakeCloudServer.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/HorverImageView.h"
#include "ui/PreNextBtn.h"
#include <QLabel>
#include "util/DzLanguage.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QStackedWidget>

namespace pickertest {

using FakeCloud::api;

// A small picture of a given size, black on white.
inline QByteArray png(int w, int h)
{
    // A 40×40 call draws a 20×20 black square at (10, 10).
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(w / 4, h / 4, w / 2, h / 2), Qt::black);
    // The painter is ended before the image is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class PickerTest : public ::testing::Test {
public:
    void SetUp() override { setUpPicker(true); }
    void TearDown() override { tearDownPicker(); }

    void setUpPicker(bool withCloud)
    {
        TestEnv::freshHome();
        WdConfigHelper::resetForTesting();
        DzLanguage::setLanguage(QStringLiteral("en"));
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        GJNetworkingConfig::reset();
        // Real time-outs: picture loads on a busy machine take a while.
        MaterialNetWorkTool::resetShared();
        ImageLoader::shared().clearMemoryCache();
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        // Each alert is stored as "title|message"; the third argument is ignored.
        COLUIHelper::setPresenter([this](const QString &t, const QString &m, const QString &) { alerts << t + "|" + m; });
        server = std::make_unique<FakeCloudServer>();
        transfers = std::make_unique<CloudTransfers>();
        transfers->followPictures();
        // Without cloud, the server still exists so that requests can be inspected, but the client
        // is never pointed at it and no catalogue is served.
        if (withCloud) {
            server->configureClient();
            serveCatalogue();
        }
        // The picker is installed before the page is created.
        LogoTabVC::install();
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 700);
        page->createLabelWithName("Custom Label", "", 50, 30, 0, 0, false);
        page->show();
        page->activate();
        // An ASSERT in a void helper returns from setUpPicker only, and the test body still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
    }
    void tearDownPicker()
    {
        // Picker windows are deleted while the page still exists, and only then is the page
        // destroyed.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<LogoTabVC *>(w))
                delete d;
        page.reset();
        COLWindowHelper::unregisterWindow(LogoTabVC::kStoryboardName, LogoTabVC::kStoryboardID);
        COLUIHelper::setPresenter({});
        transfers.reset();
        server.reset();
        MaterialNetWorkTool::resetShared();
        ImageLoader::shared().clearMemoryCache();
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
    }

    // A full picture URL on the loopback host, e.g. "<host>/pictures/apple.png".
    QString picture(const QString &name) const { return server->host() + QStringLiteral("/pictures/") + name; }

    // Three groups; the second has two categories; pictures are PNGs.
    void serveCatalogue()
    {
        server->setJson("GET", api("/materialUpload/materialGroupListByPC"), R"({"message":"success","data":[
            {"id":1,"materialGroupName":"Food","secondMaterialGroups":[{"id":11,"materialGroupName":"Fruit"}]},
            {"id":2,"materialGroupName":"Travel and transport","secondMaterialGroups":[
                {"id":21,"materialGroupName":"Cars"},{"id":22,"materialGroupName":"Planes"}]},
            {"id":3,"materialGroupName":"Household","secondMaterialGroups":[{"id":31,"materialGroupName":"Tools"}]}]})");
        // Every category lists the same four pictures, two of which are not usable: "broken" holds
        // text sent as image/png, and "huge" is 1024 bytes over ImageLoader::kMaxBytes. car, plane
        // and hammer are served but never listed.
        servePictures({"apple.png", "wide.png", "broken.png", "huge.png"});
        for (const char *name : {"apple.png", "car.png", "plane.png", "hammer.png"})
            server->setReply("GET", QStringLiteral("/pictures/") + name, {200, png(40, 40), "image/png"});
        // This wide picture is 200×100, unlike the 40×40 ones.
        server->setReply("GET", "/pictures/wide.png", {200, png(200, 100), "image/png"});
        server->setReply("GET", "/pictures/broken.png", {200, "not a picture at all", "image/png"});
        server->setReply("GET", "/pictures/huge.png",
                         {200, QByteArray(int(ImageLoader::kMaxBytes) + 1024, 'x'), "image/png"});
    }

    // What every category answers (the server tells requests apart by path only).
    void servePictures(const QStringList &names)
    {
        QByteArray json = R"({"message":"success","data":[)";
        for (int i = 0; i < names.size(); ++i)
            json += (i ? "," : "") + QStringLiteral(R"({"id":%1,"materialPhoto":"%2"})").arg(i + 1).arg(picture(names[i])).toUtf8();
        server->setJson("GET", api("/materialUpload/materialListByPC"), json + "]}");
    }

    WdLabel *label() const { return page->editLabel(); }
    void clickTool(const QString &name)
    {
        // The tool cell is looked up by its shown name and clicked at its centre.
        QWidget *cell = ToolBarTools::cell(page->leftSideBarView(), name);
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    }
    static LogoTabVC *shownPicker()
    {
        // Returns the first visible picker, or null if none is open.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<LogoTabVC *>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
    // Opens the picker from the left tool bar and waits for its tabs.
    LogoTabVC *openPicker()
    {
        // A marked tool's click folds the side bar; the next one opens.
        if (page->leftSideBarView()->markedRow() == ToolBarTools::rowOf(page->leftSideBarView(), QStringLiteral("图标")))
            clickTool(QStringLiteral("图标"));
        clickTool(QStringLiteral("图标"));
        LogoTabVC *picker = nullptr;
        // The assignment inside the lambda keeps the picker found. On time-out the EXPECT fails
        // but the helper goes on and may return null.
        EXPECT_TRUE(UiTest::waitFor([&] { return (picker = shownPicker()) && picker->isSetUp(); }, 5000));
        // It opens on the favourites.
        EXPECT_TRUE(UiTest::waitFor([&] { return picker && picker->tabBarView()->isFavoriteSelected(); }));
        return picker;
    }
    static void clickCell(LogoGridView *grid, int row, bool star = false)
    {
        const QRect cell = grid->cellRect(row);
        // Offsets from the cell's top-left: (25, 20) lands on the picture and (25, 66) on its
        // star.
        const QPoint at = cell.topLeft() + (star ? QPoint(25, 66) : QPoint(25, 20));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    static void doubleClickCell(LogoGridView *grid, int row)
    {
        const QPoint at = grid->cellRect(row).topLeft() + QPoint(25, 20);
        // Same event order as a real mouse: press, release, double-click event, release.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &dbl);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    }
    static int rowOf(LogoVC *tab, const QString &name)
    {
        // Returns the first row whose picture name matches, or -1.
        const auto &list = tab->contentDataArr();
        for (int i = 0; i < list.size(); ++i)
            if (list[i]->imageName() == name)
                return i;
        return -1;
    }
    int liveCount() const
    {
        int n = 0;
        // Each child adds 1 when isCreated() is true.
        for (const auto &e : label()->children_())
            n += e->isCreated();
        return n;
    }
    std::shared_ptr<WdImage> newestImage() const
    {
        const auto &children = label()->children_();
        // Null when the label has no children or when its last child is not a WdImage.
        return children.isEmpty() ? nullptr : std::dynamic_pointer_cast<WdImage>(children.last());
    }

    // Nothing more can come of what was asked: every transfer handled, the
    // pictures decoded and handed back.
    bool settled() const { return BackgroundWork::ended() && transfers->handled(); }

    std::unique_ptr<FakeCloudServer> server;
    std::unique_ptr<CloudTransfers> transfers;
    std::unique_ptr<HomePageVC> page;
    QStringList alerts;
};

} // namespace pickertest
