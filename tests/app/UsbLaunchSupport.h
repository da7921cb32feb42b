#pragma once
// The launched program as the USB launch tests start it, and its end.
#include "app/widgets/AppDelegate.h"
#include "app/widgets/AppLaunchServices.h"
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "platform/AppDelay.h"
#include "platform/UserDefaults.h"
#include "print/system/UsbModelLookup.h"
#include "support/TestEnv.h"
#include "support/usb/FakeUsbBackend.h"

#include <memory>

namespace launchtest {

// A fresh home past the first-start guide, short delays, English, no
// printer, the shipped catalogue and no cloud host (a test sets one up
// after this), a keychain in memory, the USB model lookup without its
// waits, and the program's own launch services.
inline void prepare()
{
    TestEnv::freshHome();
    UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
    AppDelay::setTimeScale(0.01);
    GJNetworkingConfig::reset();
    MenuHelper::shared().setAppLanguage(QStringLiteral("en-GB"));
    MenuHelper::shared().setConnectDevice(nullptr);
    TemplateNetWorkTool::resetShared();
    CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
    UsbModelLookup::setDelays(0, 0);
    LaunchServices::install(std::make_unique<AppLaunchServices>());
}

// The catalogue's D1 desktop printer plugged on the fake bus at 0x01200000.
inline void plugCatalogueD1(FakeUsbBackend &bus)
{
    UsbDeviceInfo info;
    info.vendorId = 0x2E3C;
    info.productId = 0x5750;
    info.locationID = 0x01200000;
    info.name = QStringLiteral("Label Printer");
    auto device = std::make_shared<FakeUsbDevice>(info);
    device->setDeviceIdReply(QByteArray("MFG:Tabrino;MDL:D1;CMD:SSS;"));
    bus.addDevice(device);
}

// Ends the program and puts back what prepare() and the launch changed.
inline void finish(std::unique_ptr<AppDelegate> &app)
{
    app.reset();
    LaunchServices::install(nullptr);
    MenuHelper::shared().setConnectDevice(nullptr);
    MenuHelper::shared().setMainWindow(nullptr);
    TemplateNetWorkTool::setSelectedDeviceProvider({});
    TemplateNetWorkTool::resetShared();
    GJNetworkingConfig::reset();
    CloudSecretStore::setShared(nullptr);
    UsbModelLookup::setDelays(1000, 2000);
    AppDelay::setTimeScale(1);
}

} // namespace launchtest
