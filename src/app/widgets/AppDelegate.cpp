#include "app/widgets/AppDelegate.h"

#include "datasource/widgets/ExcelMenuView.h"
#include "datasource/widgets/ImportExcelDataVC.h"
#include "datasource/widgets/WdExcelDetailVC.h"
#include "document_window/textedit/TextEditorHost.h"

#include "platform/AppDelay.h"
#include "platform/AppRelaunch.h"
#include "prefs/PreferencesVC.h"
#include "prefs/HWGuidePageManager.h"
#include "prefs/UsingTutorialVC.h"
#include "util/DzLanguage.h"
#include "new_label/LaunchServices.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainMenu.h"
#include "app/widgets/MainWindow.h"
#include "app/widgets/UserInputWatch.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/capture/ScreenCapture.h"
#include "new_label/widgets/ClickCounter.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "platform/SerialQueue.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "context/SystemPrintHooks.h"
#include "cloud/UserAnalysisTool.h"
#include "label/WdLabel.h"
#include "printer/Product.h"
#include "ui/COLUIHelper.h"
#include "ui/UsageTag.h"
#include "util/CBArchiver.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QNetworkInformation>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{
}

AppDelegate::~AppDelegate()
{
    delete m_window.data();
}

void AppDelegate::applicationDidFinishLaunching()
{
    DzLanguage::setUpLanguages();
    installPrintHooks();
    TextEditorHost::install();
    ExcelMenuView::install();
    WdExcelDetailVC::install();
    ImportExcelDataVC::install();
    ClickCounter::install();
    installScreenCapture();
    // Edit → Preferences and Help → About; a new language restarts through the quit road.
    PreferencesVC::install();
    HWGuidePageManager::install();
    // Help → tutorial videos.
    UsingTutorialVC::install();
    QPointer<AppDelegate> relaunchSelf(this);
    PreferencesVC::setRelaunchRoad([relaunchSelf](std::function<void()> stayedOpen) {
        if (relaunchSelf)
            relaunchSelf->relaunchAction(std::move(stayedOpen));
        else if (stayedOpen)
            stayedOpen();
    });
    m_window = createWindow();
    MenuHelper::shared().setMainWindow(m_window);
    showNewsWinDows();
    m_menu = new MainMenu(m_window, this);
    setUpNetWork();
    monitorNetworking();
    LaunchServices::shared().setStartTimeTrack();
    takeCrashRescue();
    dealCrash();
    m_pressesAtLaunch = UserInputWatch::shared().presses();
    AppDelay::after(1000, this, [this] { autoShowNewbieGuide(); });
    // Lists read so far, and those read later (on any thread).
    QPointer<AppDelegate> self(this);
    NotificationCenter::shared().addObserver(this, CBArchiver::kSetAsideNotification, [self](const Notification &) {
        MainQueue::async([self] {
            if (self)
                self->tellSetAsideLists();
        });
    });
    QTimer::singleShot(0, this, [this] { tellSetAsideLists(); });
}

void AppDelegate::tellSetAsideLists()
{
    if (m_tellingSetAside)
        return;
    const QList<CBArchiver::SetAside> found = CBArchiver::takeSetAside();
    if (found.isEmpty())
        return;
    // The lists a user knows by name; others are a stored list.
    static const QHash<QString, const char *> names = {
        {QStringLiteral("ExcelDataArrray"), "数据文件列表"},
        {QStringLiteral("AddressGroupArray"), "联系人列表"},
        {QStringLiteral("WDMultiLineColumnInfoArchiverKey"), "多排标签设置"},
    };
    QStringList lines;
    for (const CBArchiver::SetAside &list : found) {
        const QString name = DzLanguage::stringForKey(QString::fromUtf8(names.value(list.name, "一个保存的列表")));
        lines << DzLanguage::stringForKey(QStringLiteral("%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。"))
                     .arg(name, QDir::toNativeSeparators(list.aside));
    }
    m_tellingSetAside = true;
    QPointer<AppDelegate> self(this);
    COLUIHelper::col_showAlertForWindow(m_window, DzLanguage::stringForKey(QStringLiteral("失败")),
                                        lines.join(QStringLiteral("\n\n")),
                                        DzLanguage::stringForKey(QStringLiteral("确定")));
    if (!self)
        return;
    m_tellingSetAside = false;
    // Found while the alert showed.
    tellSetAsideLists();
}

void AppDelegate::installPrintHooks()
{
    COLUIHelper::installPrintHooks();
    // A printer connected over Bluetooth LE always prints over Bluetooth LE.
    SystemPrintHooks::shared().printWithBLE = [](const QString &printImageName, int printCount) {
        const std::shared_ptr<Product> &device = MenuHelper::shared().connectDevice();
        if (!device || !device->isBLEMode() || !device->deviceIsConnected())
            return false;
        MenuHelper::shared().printWithBLE(printImageName, printCount);
        return true;
    };
    SystemPrintHooks::shared().recordDeviceUse = [] {
        const WdLabel *label = MenuHelper::shared().editLabel();
        UserAnalysisTool::uploadUseDevice(label ? std::optional<QSizeF>(QSizeF(label->labelWidth(), label->labelHeight()))
                                                : std::nullopt);
    };
}

void AppDelegate::installScreenCapture()
{
    ScreenCapture &capture = ScreenCapture::shared();
    MenuHelper::shared().setCaptureStarter([](std::function<void()> finished) {
        ScreenCapture::shared().start(std::move(finished));
    });
    // Only the page of the selected tab gets the picture; a page closed in
    // the meantime is simply not there to ask.
    connect(&capture, &ScreenCapture::captured, this, [this](const QImage &image, bool needSave) {
        if (m_window)
            m_window->setWindowOpacity(1.0);
        if (!m_kvTabVC || m_kvTabVC->isNewsPage())
            return;
        HomePageVC *page = m_kvTabVC->currentHomeVC();
        if (!page)
            return;
        if (needSave)
            page->saveImageAs(image);
        else
            page->saveCaptureWithImage(image);
    });
    connect(&capture, &ScreenCapture::cancelled, this, [this] {
        if (m_window)
            m_window->setWindowOpacity(1.0);
    });
}

MainWindow *AppDelegate::createWindow()
{
    auto *window = new MainWindow;
    window->setWindowTitle(QString());
    window->applyGeometry(MenuHelper::shared().getDpi());
    connect(window, &MainWindow::closeRequested, this, &AppDelegate::windowShouldClose);
    window->show();
    return window;
}

void AppDelegate::showNewsWinDows()
{
    auto *tabs = new KVTabVC;
    m_kvTabVC = tabs;
    if (m_window)
        m_window->setKvTabVC(tabs);
    MenuHelper::shared().setKvTabVC(tabs);
    tabs->setDesignLabelTipsCallBack([this] { designLabelTips(); });
    // A guide belongs to the tab it was started on.
    connect(tabs, &KVTabVC::selectedTabChanged, this, [] { HWGuidePageManager::shared().close(); });
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
    }
}

QString AppDelegate::languageCode() const
{
    return MenuHelper::shared().appLanguage().left(2);
}

void AppDelegate::setUpNetWork()
{
    LaunchServices &services = LaunchServices::shared();
    const QString lang = languageCode();
    services.setUsbAttachedBlock([lang] {
        LaunchServices::shared().fetchLabelSizeList(lang, [] { LaunchServices::shared().fetchProductManual(); });
    });
    services.configureHttp();
    QPointer<AppDelegate> self(this);
    services.login([self, lang] {
        NotificationCenter::shared().post(QStringLiteral("SLLoginSuccessNotic"));
        LaunchServices::shared().uploadInfo(QStringLiteral("1548869656362663937"));
        LaunchServices::shared().fetchLanguageList([self, lang] {
            LaunchServices::shared().fetchProductList([lang](int products) {
                if (products > 0)
                    LaunchServices::shared().fetchLabelSizeList(lang, [] { LaunchServices::shared().fetchProductManual(); });
            });
            AppDelay::after(2000, self, [lang] { LaunchServices::shared().fetchGroupList(lang); });
            LaunchServices::shared().checkNewVersion();
        });
        AppDelay::after(10000, self, [] { LaunchServices::shared().installCrashReporter(); });
    });
}

bool AppDelegate::isReachable(int status)
{
    return status == 1 || status == 2;
}

void AppDelegate::applyReachability(int status)
{
    MenuHelper::shared().setIsNoNetWork(!isReachable(status));
    NotificationCenter::shared().post(QStringLiteral("monitorNetworking"));
}

void AppDelegate::monitorNetworking()
{
    // Without a reachability backend the network counts as there.
    if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance()) {
        applyReachability(2);
        return;
    }
    auto apply = [](QNetworkInformation::Reachability r) {
        const bool online = r == QNetworkInformation::Reachability::Online
                            || r == QNetworkInformation::Reachability::Site
                            || r == QNetworkInformation::Reachability::Unknown;
        applyReachability(online ? 2 : 0);
    };
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this, apply);
    apply(QNetworkInformation::instance()->reachability());
}

void AppDelegate::dealCrash()
{
    UserDefaults &defaults = UserDefaults::standard();
    if (String::intValue(defaults.objectForKey(QStringLiteral("WdIsCrashKey")).toString()) == 0)
        return;
    defaults.setObject(0, QStringLiteral("WdIsCrashKey"));
    const QString path = defaults.objectForKey(QStringLiteral("CrashSystemDire")).toString();
    if (path.isEmpty())
        return;
    defaults.setObject(QVariant(), QStringLiteral("CrashSystemDire"));
    if (m_kvTabVC && !openRescuedCopy(path))
        m_kvTabVC->openDocument(path);
}

void AppDelegate::autoShowNewbieGuide()
{
    if (UserDefaults::standard().objectForKey(QStringLiteral("WdNewbieGuideToken")).isValid() || !m_window)
        return;
    // The start page's guide comes only to a user who has not started yet:
    // nothing pressed since the launch, no window open over the main one.
    // It takes no click: a press ends it and still works its control.
    AppDelay::after(3000, this, [this] {
        if (!m_isLoadKvlFormUrl && m_kvTabVC && m_kvTabVC->isNewsPage()
            && UserInputWatch::shared().isQuietSince(m_pressesAtLaunch))
            newsTipsAction();
    });
}

void AppDelegate::newsTipsAction()
{
    LaunchServices::shared().showGuideStep(0);
}

void AppDelegate::designLabelTips()
{
    // The page's right bar opens for the control-panel steps and folds away
    // after the guide, when the guide found it closed.
    QPointer<HomePageVC> page = m_kvTabVC && !m_kvTabVC->isNewsPage() ? m_kvTabVC->currentHomeVC() : nullptr;
    const bool barOpen = page && page->rightBarIsOpen();
    HWGuidePageManager &guide = HWGuidePageManager::shared();
    guide.setRightBarIsOpen(barOpen);
    const auto expand = [page](bool open) {
        if (page)
            page->expandRightBarView(open);
    };
    // Only a bar the guide opened folds again, and only while it still shows
    // what the guide left there: a tool the user clicks while the guide is up
    // opens its panel for the user, and it stays open.
    struct Opened {
        bool byGuide = false;
        int panel = -1;
    };
    auto opened = std::make_shared<Opened>();
    guide.setShowRightBarCallBack(page && !barOpen ? std::function<void()>([page, expand, opened] {
        if (!page || page->rightBarIsOpen())
            return;
        *opened = {true, page->rightBarVC()->currentIndex()};
        expand(true);
    })
                                                   : nullptr);
    guide.setDimissCallBack(page && !barOpen ? std::function<void()>([page, expand, opened] {
        if (opened->byGuide && page && page->rightBarVC()->currentIndex() == opened->panel)
            expand(false);
    })
                                             : nullptr);
    LaunchServices::shared().showGuideStep(5);
}

bool AppDelegate::application_openFile(const QString &path)
{
    // A file from the desktop: no start-page guide comes up.
    m_isLoadKvlFormUrl = true;
    if (m_kvTabVC) {
        m_kvTabVC->applicationOpenFile(path);
        return true;
    }
    showNewsWinDows();
    // Until the tabs are there the files wait, as many as the tabs take;
    // the others are counted, to be told with the rest.
    if (m_waitingFiles.size() >= KVTabVC::kMaxOpensAtOnce) {
        ++m_refusedWaiting;
        return false;
    }
    m_waitingFiles << path;
    if (m_waitingFiles.size() > 1)
        return true;
    QPointer<AppDelegate> self(this);
    AppDelay::after(200, this, [self] {
        if (!self)
            return;
        const QStringList files = std::exchange(self->m_waitingFiles, {});
        const int refused = std::exchange(self->m_refusedWaiting, 0);
        if (!self->m_kvTabVC)
            return;
        for (const QString &file : files)
            self->m_kvTabVC->applicationOpenFile(file);
        self->m_kvTabVC->refuseOpens(refused);
    });
    return true;
}

void AppDelegate::quitRoad(bool recordQuitEvent, std::function<void()> cancelled)
{
    // One road at a time: a request arriving while the questions are open
    // (SIGTERM during the dialog, say) adds nothing.
    if (m_quitting)
        return;
    m_quitting = true;
    LaunchServices::shared().setEndTimeTrack();
    QPointer<AppDelegate> self(this);
    auto ended = std::make_shared<bool>(false);
    auto finish = [self, recordQuitEvent, ended] {
        if (!self || *ended)
            return;
        // A relaunch starts the new instance only now that the questions are
        // answered; when it does not start, the program stays open.
        if (self->m_beforeExit) {
            const auto gate = std::exchange(self->m_beforeExit, nullptr);
            if (!gate()) {
                self->m_quitting = false;
                return;
            }
        }
        *ended = true;
        if (self->m_kvTabVC)
            self->m_kvTabVC->setUpChangeName();
        if (recordQuitEvent)
            UsageTag::record(144);
        LaunchServices::shared().saveEventTrackArray();
        if (self->m_window)
            self->m_window->hide();
        if (self->m_exit)
            self->m_exit(0);
        else
            QCoreApplication::exit(0);
    };
    if (m_kvTabVC)
        m_kvTabVC->checkLabelNeedSave(finish);
    else
        finish();
    if (!self || *ended)
        return;
    // Cancelled, a save failed, or a label with PDF pages is still being
    // written (its end finishes the road): the application stays open.
    if (!m_quitting)
        return; // a relaunch that did not start has said so
    m_quitting = false;
    if (cancelled)
        cancelled();
}

void AppDelegate::relaunchAction(std::function<void()> stayedOpen)
{
    if (m_quitting)
        return;
    auto told = std::make_shared<bool>(false);
    auto stay = [stayedOpen, told] {
        if (*told)
            return;
        *told = true;
        if (stayedOpen)
            stayedOpen();
    };
    m_beforeExit = [stay] {
        if (AppRelaunch::relaunch())
            return true;
        stay();
        return false;
    };
    quitRoad(true, stay);
    if (!m_quitting)
        m_beforeExit = nullptr;
}

void AppDelegate::exitsAction()
{
    quitRoad(true);
}

void AppDelegate::windowShouldClose()
{
    quitRoad(false);
}

void AppDelegate::commitData(QSessionManager &manager)
{
    if (!manager.allowsInteraction()) {
        // Nobody can be asked: nothing is thrown away without a question.
        if (m_kvTabVC && m_kvTabVC->getNeedSaveVC())
            manager.cancel();
        return;
    }
    quitRoad(true, [&manager] { manager.cancel(); });
    manager.release();
}
