// The label setup's printer drop-down as the preset view holds it: the list
// it merges, its height, the no-printer text per language, and when the
// owner's callback runs.
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "devices/widgets/SLBottomBarCell.h"
#include "new_label/widgets/DeviceDownMenuView.h"
#include "platform/NotificationCenter.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/SLBaseView.h"
#include "util/DzLanguage.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each call makes a new object, so two printers with one name are distinct pointers; the test
// relies on this to tell the watcher's A from the catalogue's.
std::shared_ptr<Product> printerModel(const QString &name, bool connected = false)
{
    auto p = std::make_shared<Product>();
    p->setProductName(name);
    p->setDeviceIsConnected(connected);
    return p;
}

// Looks the key up under the language currently set, so expectations follow whatever language a
// case has switched to.
QString tr(const char *key)
{
    return DzLanguage::stringForKey(QString::fromUtf8(key));
}

} // namespace

// The catalogue, language and device singletons outlive a test, so SetUp swaps in eight products A
// to H and clears the selected devices, and TearDown puts back what it saved.
class DeviceDownMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        savedCatalogue = TemplateNetWorkTool::shared().productsArray();
        savedLanguage = MenuHelper::shared().appLanguage();
        for (const char *n : {"A", "B", "C", "D", "E", "F", "G", "H"})
            catalogue << printerModel(QString::fromLatin1(n));
        // productsArray() hands out a writable reference; assigning to it replaces the catalogue
        // the view reads.
        TemplateNetWorkTool::shared().productsArray() = catalogue;
        BLEHelper::shared().setSelectedDeviceObj(nullptr);
        MenuHelper::shared().setConnectDevice(nullptr);
    }
    void TearDown() override
    {
        // The owner goes first: it deletes the back view and the drop-down with it, before the
        // watcher and catalogue they observe are reset.
        owner.reset();
        UsbMonitoringTool::shareInstance().setDataArr({});
        UsbMonitoringTool::shareInstance().setSelectedDeviceObj(nullptr);
        TemplateNetWorkTool::shared().productsArray() = savedCatalogue;
        MenuHelper::shared().setAppLanguage(savedLanguage);
        MenuHelper::shared().setConnectDevice(nullptr);
    }

    // The preset view's arrangement: the button on a 295 x 42 back inside the owner.
    DeviceDownMenuView *make()
    {
        // Replacing the owner deletes any earlier view tree, so a loop calling make() per case
        // gets a fresh view; view itself is a raw pointer owned by that tree.
        owner = std::make_unique<SLBaseView>();
        owner->resize(700, 500);
        auto *back = new SLBaseView(owner.get());
        back->setGeometry(24, 46, 295, 42);
        view = new DeviceDownMenuView(back);
        view->setGeometry(back->rect());
        view->setUpContentView();
        // Every owner notification is recorded, so tests can count how often and with which
        // product the callback ran.
        view->setSelectedCallBack([this](const std::shared_ptr<Product> &p) { calls << p; });
        owner->show();
        return view;
    }

    // Only sets the watcher's state; the view learns of it only when a test posts the watcher's
    // notification.
    void usbHas(const QList<std::shared_ptr<Product>> &attached, const std::shared_ptr<Product> &selected)
    {
        UsbMonitoringTool::shareInstance().setDataArr(attached);
        UsbMonitoringTool::shareInstance().setSelectedDeviceObj(selected);
    }

    QStringList rowNames() const
    {
        QStringList names;
        for (SLBottomBarCell *c : view->cells())
            names << c->nameText() + QLatin1Char('/') + c->stateText();
        return names;
    }

    // Waits up to 3 s for the first callback, which marks the view's first fill.
    bool filled() { return UiTest::waitFor([&] { return !calls.isEmpty(); }, 3000); }

    QList<std::shared_ptr<Product>> catalogue, savedCatalogue;
    QString savedLanguage;
    std::unique_ptr<SLBaseView> owner;
    DeviceDownMenuView *view = nullptr;
    QList<std::shared_ptr<Product>> calls;
};

TEST_F(DeviceDownMenuTest, NoPrinterTextSizeFollowsTheLanguage)
{
    struct Case {
        const char *language;
        double points;
    };
    // Per language, the largest point size the no-printer hint may use.
    const Case cases[] = {{"en", 16.5}, {"en-GB", 16.5}, {"de", 10.5}, {"es", 10.5}, {"fr", 10.5}, {"ru", 10.5},
                          {"ro", 10.5}, {"pl", 10.5},    {"cs", 13.5}, {"zh-Hans", 21}, {"ja", 21}, {"it", 21}};
    for (const Case &c : cases) {
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(c.language));
        make();
        EXPECT_TRUE(view->noPrinterShown()) << c.language;
        // The language's size where the hint fits the bar; a smaller one
        // (down to 9 points) where it would be cut.
        const double points = view->noPrinterLabel()->font().pointSizeF();
        EXPECT_LE(points, c.points) << c.language;
        EXPECT_GE(points, 9.0) << c.language;
        // A shrunk size must be the largest that fits: for de, 10.5 expected and 10 shown means
        // 10.5 would be wider than the label.
        if (points < c.points) {
            QFont wanted = view->noPrinterLabel()->font();
            wanted.setPointSizeF(points + 0.5);
            EXPECT_GT(QFontMetrics(wanted).horizontalAdvance(tr("请安装驱动/连接打印机...")),
                      view->noPrinterLabel()->width())
                << c.language;
        }
        // The hint whole, or its start with the whole hint as a tip where the bar is narrow.
        const QString hint = tr("请安装驱动/连接打印机...");
        // shownText holds the full hint even when the label shows only its start.
        EXPECT_EQ(view->shownText(), hint);
        const QLabel *shown = view->noPrinterLabel();
        if (shown->text() != hint)
            EXPECT_EQ(shown->toolTip(), hint) << c.language;
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width()) << c.language;
        // Without a known printer the button opens nothing.
        QTest::mouseClick(view->deviceButton(), Qt::LeftButton);
        EXPECT_FALSE(view->isOpen());
    }
}

TEST_F(DeviceDownMenuTest, CallbackRunsOnceAtTheFirstFillAndOncePerChoice)
{
    for (const char *r : {"A", "B", "C"})
        MenuHelper::shared().saveRecentlyConnectedDevice(QString::fromLatin1(r));
    // The watcher's printer is another object than the catalogue's of that name.
    const auto usbA = printerModel(QStringLiteral("A"), true);
    // The watcher selects A without listing it as attached, so every row starts disconnected.
    usbHas({}, usbA);
    QElapsedTimer clock;
    clock.start();
    make();
    ASSERT_TRUE(filled());
    EXPECT_GE(clock.elapsed(), DeviceDownMenuView::kStartDelayMs);
    ASSERT_EQ(calls.size(), 1);
    // The owner gets the catalogue's A, not usbA, though both carry the name A.
    EXPECT_EQ(calls.first(), catalogue[0]);
    EXPECT_EQ(view->selectedDeviceObj(), catalogue[0]);
    EXPECT_EQ(rowNames(), (QStringList{"A/" + tr("已断开连接"), "B/" + tr("已断开连接"), "C/" + tr("已断开连接")}));

    // The transports refresh the view but never call the owner.
    usbHas({usbA}, usbA);
    NotificationCenter::shared().post(QString::fromLatin1(UsbMonitoringTool::kAttachedDeviceListNotic));
    NotificationCenter::shared().post(QString::fromLatin1(UsbMonitoringTool::kRemoveDeviceListNotic));
    NotificationCenter::shared().post(QStringLiteral("SLBLERemoveDeviceListNotic"));
    EXPECT_EQ(calls.size(), 1);
    // State is set again and the attach posted last, so the final notification the view handles
    // lists A attached.
    usbHas({usbA}, usbA);
    NotificationCenter::shared().post(QString::fromLatin1(UsbMonitoringTool::kAttachedDeviceListNotic));
    EXPECT_EQ(rowNames(), (QStringList{"A/" + tr("已连接"), "B/" + tr("已断开连接"), "C/" + tr("已断开连接")}));
    EXPECT_EQ(view->shownText(), "A " + tr("已连接"));
    EXPECT_TRUE(MenuHelper::shared().isConnectAnyDevice());

    // A choice goes to the owner alone: the app context keeps its printer.
    MenuHelper::shared().setConnectDevice(usbA);
    QTest::mouseClick(view->deviceButton(), Qt::LeftButton);
    ASSERT_TRUE(view->isOpen());
    // Row 2 is C, the third recent printer saved.
    QTest::mouseClick(view->cells().at(2), Qt::LeftButton);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.last(), catalogue[2]);
    EXPECT_FALSE(view->isOpen());
    EXPECT_EQ(view->shownText(), "C " + tr("已断开连接"));
    EXPECT_TRUE(view->cells().at(2)->checkMarkShown());
    EXPECT_FALSE(view->cells().at(0)->checkMarkShown());
    EXPECT_EQ(MenuHelper::shared().connectDevice(), usbA);
    EXPECT_FALSE(MenuHelper::shared().isConnectAnyDevice());
}

TEST_F(DeviceDownMenuTest, ListDropsBelowTheButtonAtMostSixRowsHigh)
{
    struct Case {
        int rows;
        double contentHeight;
        int openHeight;
    };
    // Open heights are contentHeight times 42, the button's height, rounded down: 3.2 × 42 = 134.4
    // gives 134 and 6.2 × 42 = 260.4 gives 260; seven or eight rows stay at the six-row cap.
    for (const Case c : {Case{3, 3.2, 134}, Case{6, 6.2, 260}, Case{7, 6.2, 260}, Case{8, 6.2, 260}}) {
        // A fresh home and cleared calls per case keep the previous case's recent printers and
        // callback out of this one.
        TestEnv::freshHome();
        calls.clear();
        for (int i = 0; i < c.rows; ++i)
            MenuHelper::shared().saveRecentlyConnectedDevice(QString(QChar('A' + i)));
        make();
        ASSERT_TRUE(filled());
        EXPECT_DOUBLE_EQ(view->contentHeight(), c.contentHeight) << c.rows;
        QTest::mouseClick(view->deviceButton(), Qt::LeftButton);
        ASSERT_TRUE(view->isOpen());
        // In the owner's coordinates: the back's x of 24, its bottom at 46 + 42, and its 295
        // width.
        const QRect expected(24, 46 + 42, 295, c.openHeight);
        EXPECT_TRUE(UiTest::waitFor([&] { return view->listContainer()->geometry() == expected; }))
            << c.rows << " rows: " << view->listContainer()->height();
        // A click outside the list closes it without a choice.
        QWidget *outside = owner->findChild<QWidget *>(QStringLiteral("deviceDownDismiss"));
        ASSERT_TRUE(outside && outside->isVisible());
        // The point lies inside the 700 x 500 owner but away from the list.
        QTest::mouseClick(outside, Qt::LeftButton, {}, QPoint(650, 450));
        EXPECT_FALSE(view->isOpen());
        // Still only the first fill's call: dismissing chooses nothing.
        EXPECT_EQ(calls.size(), 1);
    }
}
