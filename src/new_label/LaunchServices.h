#pragma once

#include <QString>
#include <functional>
#include <memory>

// The services the launch starts that belong to later subsystems (cloud,
// usage statistics, crash reporter, USB watcher, tips guide). The defaults do
// nothing and complete at once, so Tabrino runs offline without alerts; only
// the usage events are archived locally (with the user's consent).
class LaunchServices {
public:
    virtual ~LaunchServices() = default;

    // The USB watcher reports attached printers through the block.
    virtual void setUsbAttachedBlock(std::function<void()> attached) { (void)attached; }
    virtual void configureHttp() {}
    // The completion runs whether the login succeeded or not.
    virtual void login(std::function<void()> completion) { completion(); }
    virtual void uploadInfo(const QString &versionId) { (void)versionId; }
    virtual void fetchLanguageList(std::function<void()> done) { done(); }
    // Hands over the number of products in the catalogue.
    virtual void fetchProductList(std::function<void(int products)> done) { done(0); }
    virtual void fetchGroupList(const QString &language) { (void)language; }
    virtual void checkNewVersion() {}
    virtual void installCrashReporter() {}
    // Label sizes for the printer of the id (the attached one, else the first product).
    virtual void fetchLabelSizeList(const QString &language, std::function<void()> done)
    {
        (void)language;
        done();
    }
    virtual void fetchProductManual() {}
    virtual void setStartTimeTrack() {}
    // Appends the period of use since the start to the use-time records.
    virtual void setEndTimeTrack() {}
    // Archives the usage events recorded so far (nothing without consent).
    virtual void saveEventTrackArray();
    // Start-page (0-4) and editor (5-10) tips.
    virtual void showGuideStep(int step);
    // Whether a tips guide is on screen now.
    virtual bool isGuideShown() const;
    // The guide the program draws (installed at launch); without one no
    // step shows and none is on screen.
    static void setGuide(std::function<void(int step)> show, std::function<bool()> shown);

    static LaunchServices &shared();
    static void install(std::unique_ptr<LaunchServices> services);
};
