// A document page while a USB printer is plugged in: the listening watcher
// finds it on the fake bus and the bottom bar shows it connected.
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "devices/widgets/WdDeviceListView.h"
#include "document_window/HomePageVC.h"
#include "document_window/SLBottomBarView.h"
#include "print/system/UsbModelLookup.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/usb/CataloguePrinter.h"
#include "support/usb/FakeUsbBackend.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QGuiApplication>

// The pixel checks read a real screen grab, so the test needs the xcb platform and stops at once
// anywhere else.
TEST(UsbPrinterPageOnScreen, PluggedPrinterShownConnectedInTheBottomBar)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    // The user's language is saved here and restored at the end. English is forced so the expected
    // connected text is known in advance.
    const QString language = DzLanguage::shared().language();
    DzLanguage::setLanguage(QStringLiteral("en"));
    FakeUsbScope usb;
    // Zero delays let the model lookup answer at once. The end of the test puts back 1000 and
    // 2000.
    UsbModelLookup::setDelays(0, 0);

    MainWindow window;
    auto *tabs = new KVTabVC;
    window.setKvTabVC(tabs);
    window.resize(1100, 700);
    window.move(20, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    // The default label is built from these sizes, and its page is then read at index 1 of the
    // tabs.
    WdConfigHelper::setDefaultLabelWidth(50);
    WdConfigHelper::setDefaultLabelHeight(30);
    tabs->createDefaultLabel();
    HomePageVC *page = tabs->pageAt(1);
    ASSERT_NE(page, nullptr);
    SLBottomBarView *bar = page->findChild<SLBottomBarView *>();
    ASSERT_NE(bar, nullptr);

    // Once the bar reports it, the returned model must also be the connected device held by
    // MenuHelper.
    auto model = plugCataloguePrinter(usb.backend(), 0x01300000);

    const QString connected = QStringLiteral("Z9 ") + DzLanguage::stringForKey(QStringLiteral("已连接"));
    // The bar is polled for up to 10000 ms until it shows the model name followed by the connected
    // text. On failure the last text shown is printed.
    ASSERT_TRUE(UiTest::waitFor([&] { return bar->leftView()->shownText() == connected; }, 10000))
        << bar->leftView()->shownText().toStdString();
    EXPECT_EQ(MenuHelper::shared().connectDevice(), model);
    EXPECT_TRUE(model->deviceIsConnected());
    const QImage shot = UiTest::grabScreen("usb-printer-page.png");
    // The printer's name and state are drawn on the bar: its left part is not all background.
    QWidget *left = bar->leftView();
    const QRect area(left->mapToGlobal(QPoint(0, 0)), left->size());
    // The background colour is sampled 4 pixels inside the left view's top-right corner. Every
    // pixel of the view's global area that differs from it counts as drawn.
    const QColor background = shot.pixelColor(left->mapToGlobal(QPoint(left->width() - 4, 4)));
    int drawn = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shot.pixelColor(x, y) != background)
                ++drawn;
        }
    }
    EXPECT_GT(drawn, 100);
    // The print face is blue: a connected printer can print.
    EXPECT_EQ(shot.pixelColor(bar->settingLeftView()->mapToGlobal(QPoint(8, 8))).name(),
              Theme::Primary.name().toLower());

    // These singletons outlive the test. The watcher's products, data and selection, the driver
    // check delay, the lookup delays, the connected device and the language are all reset.
    UsbMonitoringTool &watcher = UsbMonitoringTool::shareInstance();
    watcher.services().productsArray = {};
    watcher.setDataArr({});
    watcher.setSelectedDeviceObj(nullptr);
    watcher.driverCheckDelayMs = 3000;
    UsbModelLookup::setDelays(1000, 2000);
    MenuHelper::shared().setConnectDevice(nullptr);
    DzLanguage::setLanguage(language);
}
