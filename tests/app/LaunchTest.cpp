/*
 * Checks how the application starts: the window size taken from a screen's dpi, and the order,
 * timing and branches of the launch sequence. Before each Launch test, a RecordingServices double
 * replaces the launch services. Each override logs a name with the elapsed milliseconds and runs
 * any completion callback at once, so the launch goes on synchronously until it reaches a deferred
 * step. AppDelay's time scale drops to 0.01 so the deferred steps fire within the test. TearDown
 * removes the double, restores the scale, then clears the main window held by MenuHelper.
 */
#include "platform/AppDelay.h"
#include "new_label/LaunchServices.h"
#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "context/SystemPrintHooks.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

namespace {
// Records each service call with its time.
class RecordingServices : public LaunchServices {
public:
    // Service names in call order; times holds the elapsed milliseconds at the same index, so
    // times[calls.indexOf(x)] is when x ran.
    QStringList calls;
    QList<qint64> times;
    QElapsedTimer clock;
    // Count passed to the product-list callback: 2 by default, while 0 drives the empty-catalogue
    // branch.
    int products = 2;
    RecordingServices() { clock.start(); }
    void log(const QString &c)
    {
        calls << c;
        times << clock.elapsed();
    }
    void setUsbAttachedBlock(std::function<void()>) override { log("usb"); }
    void configureHttp() override { log("http"); }
    // done() runs before login returns, so whatever the launch chains after the login happens
    // inside this call; the login notification therefore lands right after "login" in the log.
    void login(std::function<void()> done) override
    {
        log("login");
        done();
    }
    void uploadInfo(const QString &v) override { log("upload " + v); }
    void fetchLanguageList(std::function<void()> done) override
    {
        log("languages");
        done();
    }
    void fetchProductList(std::function<void(int)> done) override
    {
        log("products");
        done(products);
    }
    void fetchGroupList(const QString &) override { log("groups"); }
    void checkNewVersion() override { log("version"); }
    void installCrashReporter() override { log("crash"); }
    void fetchLabelSizeList(const QString &, std::function<void()> done) override
    {
        log("sizes");
        done();
    }
    void fetchProductManual() override { log("manual"); }
    void setStartTimeTrack() override { log("start"); }
    void showGuideStep(int step) override { log("guide " + QString::number(step)); }
};

class Launch : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        AppDelay::setTimeScale(0.01);
        // Ownership moves into LaunchServices through the unique_ptr; the raw pointer is kept only
        // to read the log during the test.
        auto s = std::make_unique<RecordingServices>();
        services = s.get();
        LaunchServices::install(std::move(s));
    }
    void TearDown() override
    {
        LaunchServices::install(nullptr);
        AppDelay::setTimeScale(1);
        MenuHelper::shared().setMainWindow(nullptr);
    }
    RecordingServices *services = nullptr;
};
} // namespace

TEST(WindowGeometry, SizesFromTheScreenResolution)
{
    // At 100 dpi the content is expected at about 1339.2 × 809.1 and the minimum at 1071.36 ×
    // 606.82; the tolerances absorb floating-point rounding.
    const QSizeF content = MainWindow::contentSizeForDpi(100);
    EXPECT_NEAR(content.width(), 1339.2, 0.05);
    EXPECT_NEAR(content.height(), 809.1, 0.05);
    const QSizeF minimum = MainWindow::minimumSizeForDpi(100);
    EXPECT_NEAR(minimum.width(), 1071.36, 0.01);
    EXPECT_NEAR(minimum.height(), 606.82, 0.01);
    // From 129 the content uses the other divisor, the minimum never does.
    EXPECT_NEAR(MainWindow::contentSizeForDpi(129).width(), 1440, 0.01);
    // The expected value repeats the same float division widened to double, so it rounds the same
    // way and meets the 0.01 tolerance.
    EXPECT_NEAR(MainWindow::minimumSizeForDpi(129).width(), 768 * 1.5 / double(129.0f / 93.0f), 0.01);
}

TEST(WindowGeometry, NeverLargerThanTheScreen)
{
    MainWindow window;
    // At 100 dpi the computed content is about 1339 × 809, more than a small test screen holds, so
    // applyGeometry must keep the size and the minimum within the available area.
    window.applyGeometry(100);
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window.width(), avail.width());
    EXPECT_LE(window.height(), avail.height());
    EXPECT_LE(window.minimumWidth(), avail.width());
}

TEST_F(Launch, ServicesStartInOrderWithTheirDelays)
{
    QStringList posted;
    QObject owner;
    // The observer writes into the same log, so the notification's place among the service calls
    // is checked too; owner scopes the observer to this test.
    NotificationCenter::shared().addObserver(&owner, "SLLoginSuccessNotic", [&](const Notification &) {
        services->log("posted login");
    });
    AppDelegate app;
    app.applicationDidFinishLaunching();
    // These 11 entries all come from inside applicationDidFinishLaunching, because every double
    // completes at once.
    EXPECT_EQ(services->calls.mid(0, 11),
              (QStringList{"usb", "http", "login", "posted login", "upload 1548869656362663937", "languages",
                           "products", "sizes", "manual", "version", "start"}));
    // groups and crash come from deferred steps, so the test waits for crash, which runs after
    // groups, before reading the times.
    ASSERT_TRUE(UiTest::waitFor([&] { return services->calls.contains("crash"); }));
    const qsizetype groups = services->calls.indexOf("groups");
    ASSERT_GE(groups, 0);
    const qint64 languagesAt = services->times[services->calls.indexOf("languages")];
    // The gap is 2000 ms scaled by 0.01, i.e. 20 ms; one millisecond of slack means at least 19 ms
    // must separate languages and groups.
    EXPECT_GE(services->times[groups] - languagesAt, 2000 * 0.01 - 1);
    EXPECT_GT(services->calls.indexOf("crash"), groups); // 10 s after the login, 2 s after the languages
    ASSERT_NE(app.kvTabVC(), nullptr);
    EXPECT_TRUE(app.kvTabVC()->isNewsPage());
    EXPECT_EQ(MenuHelper::shared().mainWindow(), app.newaLabelwindow());
}

TEST_F(Launch, EmptyCatalogueSkipsSizesAndFirstRunGuideShowsOnce)
{
    // With zero products the label size fetch is skipped, and on a first run the guide's step 0
    // still comes.
    services->products = 0;
    AppDelegate app;
    app.applicationDidFinishLaunching();
    EXPECT_FALSE(services->calls.contains("sizes"));
    ASSERT_TRUE(UiTest::waitFor([&] { return services->calls.contains("guide 0"); }));
}

// A user who has started before the guide's turn (a key pressed, here) gets
// no start guide: nothing lies over the window while it is being used.
TEST_F(Launch, NoStartGuideOnceTheUserHasStarted)
{
    AppDelegate app;
    app.applicationDidFinishLaunching();
    QWidget *window = app.newaLabelwindow();
    ASSERT_TRUE(window);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, TestEnv::kPatienceMs));
    QTest::keyClick(window, Qt::Key_Shift);
    // The crash reporter's step comes 10 s after the login, after the guide's turn.
    ASSERT_TRUE(UiTest::waitFor([&] { return services->calls.contains("crash"); }));
    EXPECT_FALSE(services->calls.contains("guide 0"));
}

TEST_F(Launch, StartedWithAFileShowsNoStartGuide)
{
    AppDelegate app;
    app.setIsLoadKvlFormUrl(true);
    app.applicationDidFinishLaunching();
    // The flag marks a start that opens a file; waiting for crash, the last deferred step, shows
    // the guide's turn has passed without step 0.
    ASSERT_TRUE(UiTest::waitFor([&] { return services->calls.contains("crash"); }));
    EXPECT_FALSE(services->calls.contains("guide 0"));
}

TEST_F(Launch, RescuedDocumentReopensAtStart)
{
    const QString path = TestEnv::freshHome() + "/Rescued.kvl";
    {
        // The label is saved and released inside this scope, so only the file on disk is left for
        // the launch to reopen.
        auto label = WdLabel::initWithName("R", "", 40, 30, 0, 0, false);
        bool ok = false;
        label->saveInfoToPath(path, [&](bool good, const QString &) { ok = good; });
        ASSERT_TRUE(UiTest::waitFor([&] { return ok; }));
    }
    // The flag and the path of a rescued file are stored as left by an earlier run; the launch
    // must open it as one tab named by its base name and then clear both keys.
    UserDefaults::standard().setObject(1, "WdIsCrashKey");
    UserDefaults::standard().setObject(path, "CrashSystemDire");
    AppDelegate app;
    app.applicationDidFinishLaunching();
    ASSERT_NE(app.kvTabVC(), nullptr);
    EXPECT_EQ(app.kvTabVC()->fileNameArray(), QStringList{"Rescued"});
    EXPECT_EQ(UserDefaults::standard().objectForKey("WdIsCrashKey").toInt(), 0);
    EXPECT_FALSE(UserDefaults::standard().objectForKey("CrashSystemDire").isValid());
}

TEST_F(Launch, ReachabilityAndBluetoothRoad)
{
    struct Case { int status; bool noNetwork; };
    // Statuses 1 and 2 count as online; -1, 0 and 7 all count as no network.
    for (const Case c : {Case{-1, true}, Case{0, true}, Case{1, false}, Case{2, false}, Case{7, true}}) {
        AppDelegate::applyReachability(c.status);
        EXPECT_EQ(MenuHelper::shared().isNoNetWork(), c.noNetwork) << c.status;
    }
    AppDelegate app;
    app.applicationDidFinishLaunching();
    // Launching installs a BLE print hook; with no connected device it returns false instead of
    // printing.
    ASSERT_TRUE(SystemPrintHooks::shared().printWithBLE);
    MenuHelper::shared().setConnectDevice(nullptr);
    EXPECT_FALSE(SystemPrintHooks::shared().printWithBLE("page.jpg", 1));
}
