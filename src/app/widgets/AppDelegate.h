#pragma once

#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QNetworkInformation;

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
    void autoShowNewbieGuide();
    void newsTipsAction();
    void designLabelTips();
    // Runs the save check over every open document, then quits.
    void requestQuit();

    MainWindow *newaLabelwindow() const { return m_window; }
    KVTabVC *kvTabVC() const { return m_kvTabVC; }
    bool isLoadKvlFormUrl() const { return m_isLoadKvlFormUrl; }
    void setIsLoadKvlFormUrl(bool v) { m_isLoadKvlFormUrl = v; }
    QObject *guideBlocker() const { return m_guideBlocker; }

    // Reachability: online (or unknown backend) is reachable.
    static bool isReachable(int status);
    // Applies a reachability status and posts "monitorNetworking".
    static void applyReachability(int status);

private:
    void installPrintHooks();
    QString languageCode() const;

    QPointer<MainWindow> m_window;
    QPointer<KVTabVC> m_kvTabVC;
    QPointer<QObject> m_guideBlocker;
    bool m_isLoadKvlFormUrl = false;
};
