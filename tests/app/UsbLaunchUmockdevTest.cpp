// The launched program on umockdev's emulated USB bus with the libusb
// backend: the test program runs itself again under umockdev's preload; the
// watcher started by the launch sees the recorded printer arrive (an "add"
// uevent), makes it the connected printer with its label sizes and manual
// fetched, and sees it go (a "remove" uevent).
#include "support/usb/UmockdevChild.h"
#include "UsbLaunchSupport.h"
#include "UsbPlugSupport.h"
#include "app/widgets/AppDelegate.h"
#include "app/widgets/AppLaunchServices.h"
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "platform/AppDelay.h"
#include "platform/UserDefaults.h"
#include "print/system/UsbModelLookup.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/usb/LibusbBackend.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/cloud/FakeCloudServer.h"

#include <gtest/gtest.h>

#include "support/usb/Umockdev.h"

namespace {

constexpr const char *kLaunchChildVariable = "TABRINO_USB_LAUNCH_BED";

using FakeCloud::api;

} // namespace

TEST(UsbLaunchOnEmulatedBus, PluggedPrinterConnectsThroughLibusbAndGoesAgain)
{
    if (!qEnvironmentVariableIsSet(kLaunchChildVariable)) {
        runUnderUmockdevWrapper(kLaunchChildVariable, QStringLiteral("UsbLaunchOnEmulatedBus.*"), 90000);
        return;
    }

    UMockdevTestbed *bed = umockdev_testbed_new();
    ASSERT_NE(bed, nullptr);
    UsbBackend::setShared(nullptr);
    ASSERT_NE(dynamic_cast<LibusbBackend *>(UsbBackend::shared().get()), nullptr);

    launchtest::prepare();
    GJNetworkingConfig::setTimeScale(0.02);
    FakeCloudServer server;
    server.configureClient();

    auto app = std::make_unique<AppDelegate>();
    app->applicationDidFinishLaunching();
    ASSERT_TRUE(UiTest::waitFor([&] { return !server.requestsTo(api("/operateVideo/productManual")).isEmpty(); }, 10000));
    ASSERT_TRUE(UiTest::waitFor([] { return UsbMonitoringTool::shareInstance().isListening(); }, 10000));
    server.clearRequests();

    // The catalogue's D1 takes the printer (its ids, any model text).
    ASSERT_TRUE(launchtest::plugRecordedPrinter(bed));
    EXPECT_EQ(MenuHelper::shared().connectDevice()->productName(), QStringLiteral("D1"));
    EXPECT_EQ(MenuHelper::shared().connectDevice()->modeName(), QStringLiteral("Label Printer"));
    ASSERT_TRUE(UiTest::waitFor([&] { return !server.requestsTo(api("/operateVideo/productManual")).isEmpty(); }, 10000));
    EXPECT_EQ(server.requestsTo(api("/operateVideo/productManual")).first().query.value(QStringLiteral("productId")),
              QString::number(MenuHelper::shared().connectDevice()->productId()));

    umockdev_testbed_uevent(bed, launchtest::kPrinterSysPath, "remove");
    umockdev_testbed_remove_device(bed, launchtest::kPrinterSysPath);
    EXPECT_TRUE(UiTest::waitFor([] {
        const auto &printer = MenuHelper::shared().connectDevice();
        return printer && !printer->deviceIsConnected();
    }, 10000));

    launchtest::finish(app);
    UsbBackend::shared()->setHotplugHandler(nullptr);
    UsbBackend::setShared(nullptr);
    g_object_unref(bed);
}
