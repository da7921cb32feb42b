#pragma once

#include "new_label/LaunchServices.h"

#include <QString>
#include <optional>

// The launch services of the running program: the USB watcher listens from
// the launch and the cloud steps go to the cloud layer. Statistics, update
// check and crash reports keep the quiet defaults.
class AppLaunchServices : public LaunchServices {
public:
    // Starts the watcher (listening begins shortly after the launch) with
    // the catalogue as its printer models; `attached` runs for each printer
    // it connects.
    void setUsbAttachedBlock(std::function<void()> attached) override;
    void configureHttp() override;
    void login(std::function<void()> completion) override;
    void fetchLanguageList(std::function<void()> done) override;
    void fetchProductList(std::function<void(int products)> done) override;
    void fetchGroupList(const QString &language) override;
    // For the watcher's printer, else the first product; nothing without one.
    void fetchLabelSizeList(const QString &language, std::function<void()> done) override;
    // The manual of the printer whose sizes were asked last.
    void fetchProductManual() override;
    // The pending crash reports of earlier runs (10 s after the login).
    void installCrashReporter() override;
    // Usage statistics (with the user's consent) and the update check.
    void uploadInfo(const QString &versionId) override;
    void checkNewVersion() override;
    void setStartTimeTrack() override;
    void setEndTimeTrack() override;

    // Serial ports coming and going are told as desktop notices on the bus
    // at `busAddress` (the user's session bus when empty), and the serial
    // link starts watching the ports. The bus is first reached at the first
    // notice, never during the launch.
    static void installDesktopNotices(const QString &busAddress = {});

private:
    // Shared with replies still under way when the services are replaced.
    std::shared_ptr<std::optional<quint64>> m_sizesProduct = std::make_shared<std::optional<quint64>>();
};
