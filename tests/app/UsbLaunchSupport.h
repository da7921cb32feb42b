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
