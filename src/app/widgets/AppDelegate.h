#pragma once

#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainMenu.h"
#include "app/widgets/MainWindow.h"

#include "platform/CrashHandler.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QNetworkInformation;
class QSessionManager;

// Start-up of the application: language, theme, the main window with its
// tabs, the print hooks, the services with their delays, the reachability
// monitor, the crash-rescue reopen and the first-run guide, in that order.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    MainWindow *createWindow();
    void showNewsWinDows();
    void setUpNetWork();
    void monitorNetworking();
    void dealCrash();
    // The last run's crash rescue becomes "WdIsCrashKey" and
    // "CrashSystemDire" for dealCrash; a damaged one is told and left out.
    void takeCrashRescue();
    void autoShowNewbieGuide();
    void newsTipsAction();
    void designLabelTips();
    // Stored lists found damaged (moved aside, started empty) are told in
    // one alert each time some are found, from the launch on.
    void tellSetAsideLists();
    // ---- menu, files from the desktop, the quit road ----
    MainMenu *mainMenu() const { return m_menu; }
    // A file handed over by the desktop (argv, a second start); always true.
    bool application_openFile(const QString &path);
    // Quit (menu, session end, SIGTERM): one period-of-use record, one save
    // check; after it usage event 144, the events archived, exit status 0.
    void exitsAction();
    // The quit road for a restart: the new instance (AppRelaunch) starts
    // only when every question is answered, and the process then ends;
    // `stayedOpen` runs when it stays (cancelled, or the start failed).
    void relaunchAction(std::function<void()> stayedOpen);
    // The window's close button: the same road without event 144.
    void windowShouldClose();
    // The desktop session ends: the same road as Quit; a cancelled check
    // cancels the logout.
    void commitData(QSessionManager &manager);
    // A quit road is asking its questions.
    bool isQuitting() const { return m_quitting; }
    // How the process ends (tests watch it); QCoreApplication::exit when unset.
    void setExitHandler(std::function<void(int)> handler) { m_exit = std::move(handler); }

    MainWindow *newaLabelwindow() const { return m_window; }
    KVTabVC *kvTabVC() const { return m_kvTabVC; }
    bool isLoadKvlFormUrl() const { return m_isLoadKvlFormUrl; }
    void setIsLoadKvlFormUrl(bool v) { m_isLoadKvlFormUrl = v; }

    // Reachability: online (or unknown backend) is reachable.
    static bool isReachable(int status);
    // Applies a reachability status and posts "monitorNetworking".
    static void applyReachability(int status);

private:
    void installPrintHooks();
    // The capture service behind the picture panel's capture button.
    void installScreenCapture();
    void quitRoad(bool recordQuitEvent, std::function<void()> cancelled = {});
    QString languageCode() const;
    // Opens the rescued copy at `path` as the modified label it was; false
    // when `path` is not that copy.
    bool openRescuedCopy(const QString &path);

    QPointer<MainWindow> m_window;
    QPointer<KVTabVC> m_kvTabVC;
    quint64 m_pressesAtLaunch = 0;
    QPointer<MainMenu> m_menu;
    bool m_isLoadKvlFormUrl = false;
    QStringList m_waitingFiles; // handed over before the tabs were there
    int m_refusedWaiting = 0;   // more than those, not taken
    CrashHandler::Rescue m_rescue;
    bool m_quitting = false;
    bool m_tellingSetAside = false;
    std::function<void(int)> m_exit;
    std::function<bool()> m_beforeExit;
};
