// The launched program with its own services: the USB watcher listens from
// the launch, a plugged printer becomes the connected one and its label
// sizes and manual are fetched from the cloud service; the login runs once.
#include "UsbLaunchSupport.h"
#include "app/widgets/AppDelegate.h"
#include "app/widgets/AppLaunchServices.h"
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "platform/AppDelay.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "print/system/UsbModelLookup.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/cloud/FakeCloudServer.h"
#include "support/usb/FakeUsbBackend.h"

#include <gtest/gtest.h>

namespace {

using FakeCloud::api;

class UsbLaunch : public ::testing::Test {
protected:
    void SetUp() override
    {
        launchtest::prepare();
        GJNetworkingConfig::setTimeScale(0.02);
        MenuHelper::shared().setAccess_token(QString());
        server.configureClient();
    }
    void TearDown() override
    {
        launchtest::finish(app);
    }

    FakeUsbScope usb;
    FakeCloudServer server;
    std::unique_ptr<AppDelegate> app;
};

TEST_F(UsbLaunch, PluggedPrinterConnectsAndFetchesItsSizesThenManual)
{
    int logins = 0;
    QObject owner;
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("SLLoginSuccessNotic"),
                                             [&](const Notification &) { ++logins; });
    app = std::make_unique<AppDelegate>();
    app->applicationDidFinishLaunching();
    // The start's own chain: the first product's sizes, then its manual.
    ASSERT_TRUE(UiTest::waitFor([&] { return !server.requestsTo(api("/operateVideo/productManual")).isEmpty(); }, 10000));
    ASSERT_TRUE(UiTest::waitFor([&] { return UsbMonitoringTool::shareInstance().isListening(); }, 10000));
    EXPECT_EQ(logins, 1);
    server.clearRequests();

    // A desktop printer of the catalogue: D1.
    launchtest::plugCatalogueD1(usb.backend());

    ASSERT_TRUE(UiTest::waitFor([] {
        const auto &printer = MenuHelper::shared().connectDevice();
        return printer && printer->deviceIsConnected() && printer->locationID() == 0x01200000;
    }, 10000));
    EXPECT_EQ(MenuHelper::shared().connectDevice()->productName(), QStringLiteral("D1"));
    ASSERT_TRUE(UiTest::waitFor([&] { return !server.requestsTo(api("/operateVideo/productManual")).isEmpty(); }, 10000));
    // The sizes of the start's product come from the request cache; the manual is asked again.
    EXPECT_EQ(server.requestsTo(api("/operateVideo/productManual")).first().query.value(QStringLiteral("productId")),
              QString::number(MenuHelper::shared().connectDevice()->productId()));

    usb.backend().removeDevice(0x01200000);
    EXPECT_TRUE(UiTest::waitFor([] {
        const auto &printer = MenuHelper::shared().connectDevice();
        return printer && !printer->deviceIsConnected();
    }, 10000));
    EXPECT_EQ(logins, 1);
}

} // namespace
