// The bottom bar idle and printing, its open printer list, without a
// printer (its hint and the alert of a press), and the loading views at 1x
// and 2x.
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "devices/widgets/SLBottomBarCell.h"
#include "platform/NotificationCenter.h"
#include "printer/UsbMonitoringTool.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "document_window/SLBottomBarView.h"
#include "devices/widgets/WdDeviceListView.h"
#include "document_window/WdLabelInfoView.h"
#include "ui/WdPageSelectedView.h"
#include "ui/WdHorverView.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/SLBaseView.h"
#include "ui/TBMainView.h"
#include "ui/Theme.h"
#include "ui/WdLoadingView.h"
#include "ui/WdProgressIndicator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <tuple>
#include <QGuiApplication>
#include <QProcess>

#include "support/sim/SimBleCentral.h"

// Two bars share one window: the upper stays idle and the lower is put into its loading state,
// with the label and a connected printer set on the shared MenuHelper before either bar is built.
TEST(BottomBarOnScreen, IdleAndPrinting)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    auto label = WdLabel::initWithName(QStringLiteral("Shipping"), QStringLiteral("S"), 60, 40, 0, 0, false);
    label->setMaxPageNumber(12);
    label->setCurrentPageNumber(3);
    MenuHelper::shared().setEditLabel(label.get());
    auto printer = std::make_shared<Product>();
    printer->setProductName(QStringLiteral("DT-100"));
    printer->setDeviceIsConnected(true);
    MenuHelper::shared().setConnectDevice(printer);
    WdConfigHelper::setDefaultCopies(QStringLiteral("2"));

    SLBaseView window;
    window.layer().background = Theme::Divider.color();
    window.resize(1200, 120);
    window.move(20, 20);
    auto *idle = new SLBottomBarView(&window);
    idle->setGeometry(0, 10, 1200, 48);
    auto *busy = new SLBottomBarView(&window);
    // The idle bar spans y 10 to 58 and the busy one y 66 to 114, both inside the 120-point
    // window, with an eight-point strip of divider between them.
    busy->setGeometry(0, 66, 1200, 48);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    idle->setUPView();
    busy->setUPView();
    busy->showLoading();
    // The busy bar's spinner never stops: the shot is taken once the idle
    // bar's print face has been painted.
    const auto faceAt = [&](const QImage &image) {
        // The grab is of the whole screen, so a point of the widget is mapped to global
        // coordinates first; QColor::name gives lower-case hex, hence the lower-cased theme
        // colour.
        return image.pixelColor(idle->settingLeftView()->mapToGlobal(QPoint(8, 8))).name();
    };
    const QImage shot = UiTest::grabScreenWhen(QStringLiteral("bottom-bar.png"), [&](const QImage &image) {
        return faceAt(image) == Theme::Primary.name().toLower();
    });
    auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)).name(); };
    // The print face is blue while a connected printer can print, the square beside it darker.
    EXPECT_EQ(at(idle->settingLeftView(), {8, 8}), Theme::Primary.name().toLower());
    // The settings square sits at x 186 of the print view, right of the 186-point print button, so
    // x 190 is four points inside it.
    EXPECT_EQ(at(idle->printView(), {186 + 4, 4}), Theme::PrimaryHover.name().toLower());
    EXPECT_EQ(at(idle->leftView(), {idle->leftView()->width() - 4, 4}), Theme::RowHover.name().toLower());
    EXPECT_TRUE(busy->isLoading());
    // The shared printer and label are cleared so the following tests start without them.
    MenuHelper::shared().setConnectDevice(nullptr);
    MenuHelper::shared().setEditLabel(nullptr);
}

// No printer known: the picker's hint is read whole in a narrow and a wide
// window, and Print says how to connect a printer, in full.
TEST(BottomBarOnScreen, WithoutAPrinter)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    MenuHelper::shared().setAppLanguage(QStringLiteral("en-GB"));
    MenuHelper::shared().setConnectDevice(nullptr);
    auto label = WdLabel::initWithName(QStringLiteral("Shipping"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());

    // The list's width follows its window's: a window of 1,200 points and one of 1,600.
    SLBaseView small, large;
    // Each window is 60 points tall, so the one at y 20 ends at 80, clear of the one at y 100.
    for (auto [window, width, y] : {std::tuple(&small, 1200, 20), std::tuple(&large, 1600, 100)}) {
        window->layer().background = Theme::Divider.color();
        window->resize(width, 60);
        window->move(0, y);
    }
    auto *narrow = new SLBottomBarView(&small);
    narrow->setGeometry(0, 6, 1200, 48);
    auto *wide = new SLBottomBarView(&large);
    // Each bar takes its window's full width; at 1,200 points the device list is 247.5 wide, and
    // it grows point for point with the window.
    wide->setGeometry(0, 6, 1600, 48);
    for (SLBaseView *window : {&small, &large}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, TestEnv::kPatienceMs));
    }
    narrow->setUPView();
    wide->setUPView();
    for (SLBottomBarView *bar : {narrow, wide}) {
        ASSERT_TRUE(bar->leftView()->noPrinterShown());
        // The hint is found by its object name and must match the English text exactly, since
        // en-GB was set above.
        EXPECT_EQ(bar->leftView()->findChild<QLabel *>(QStringLiteral("noPrinter"))->text(),
                  QStringLiteral("No printer: connect one by USB or Bluetooth"));
        EXPECT_TRUE(UiTest::clippedTexts(bar).isEmpty()) << UiTest::clippedTexts(bar).join('\n').toStdString();
    }
    UiTest::grabScreen(QStringLiteral("bottom-bar-no-printer.png"));

    QString told;
    QStringList clipped;
    // The press opens a modal box and mouseClick returns only once it closes, so this check is
    // queued on a zero timer to run inside the box's event loop: it waits up to five seconds for
    // the box, records its text and any clipped labels, shoots it, then accepts it so the click
    // can return.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, 5000));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box, TestEnv::kPatienceMs));
        told = box->informativeText();
        clipped = UiTest::clippedTexts(box);
        UiTest::grabScreen(QStringLiteral("bottom-bar-print-without-printer.png"));
        box->accept();
    });
    QTest::mouseClick(narrow->settingLeftBtn(), Qt::LeftButton);
    // told and clipped are filled by the timer while the click is still running, so they are read
    // only after it returns.
    EXPECT_TRUE(told.startsWith(QStringLiteral("No printer is connected. Plug in a label printer"))) << told.toStdString();
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
    EXPECT_TRUE(narrow->printButtonEnabled());
    MenuHelper::shared().setEditLabel(nullptr);
}

TEST(BottomBarOnScreen, OpenPrinterList)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    TestEnv::freshHome();
    // The catalogue is swapped for three products and put back at the end of the test.
    const auto saved = TemplateNetWorkTool::shared().productsArray();
    QList<std::shared_ptr<Product>> catalogue;
    for (const char *n : {"DT-100", "R73", "Q1"}) {
        auto p = std::make_shared<Product>();
        p->setProductName(QString::fromLatin1(n));
        catalogue << p;
        // Each name is also saved as a recently connected printer; the picker is expected to list
        // exactly these three.
        MenuHelper::shared().saveRecentlyConnectedDevice(p->productName().value());
    }
    TemplateNetWorkTool::shared().productsArray() = catalogue;

    SLBaseView window;
    window.layer().background = Theme::Divider.color();
    window.resize(1200, 400);
    window.move(20, 20);
    auto *bar = new SLBottomBarView(&window);
    bar->setGeometry(0, 352, 1200, 48);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    bar->setUPView();
    auto attached = std::make_shared<Product>();
    attached->setProductName(QStringLiteral("DT-100"));
    attached->setDeviceIsConnected(true);
    // The watcher is given one attached DT-100 as its selected device, then the
    // attached-device-list notice is posted by hand so the bar picks up the change.
    UsbMonitoringTool::shareInstance().setDataArr({attached});
    UsbMonitoringTool::shareInstance().setSelectedDeviceObj(attached);
    NotificationCenter::shared().post(QString::fromLatin1(UsbMonitoringTool::kAttachedDeviceListNotic));
    WdDeviceListView *picker = bar->leftView();
    ASSERT_EQ(picker->cells().size(), 3);
    QTest::mouseClick(picker->deviceButton(), Qt::LeftButton);
    // Clicking the device button opens the list; the shot waits until its container has reached
    // the open frame, so no mid-animation state is captured.
    ASSERT_TRUE(sim::runUntil([&] { return picker->listContainer()->geometry() == picker->openFrame().toRect(); }));
    const QImage shot = UiTest::grabScreen("bottom-bar-printer-list.png");
    auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)); };
    // Rows at rest, the list's lower edge on the button, and the window dimmed around it.
    for (SLBottomBarCell *cell : picker->cells())
        EXPECT_EQ(at(cell, {cell->width() - 40, 3}).name(), Theme::Control.name().toLower());
    // QRect::bottom is the last row, so bottom plus one is the row below the list, which must be
    // the bar's top at y 352.
    EXPECT_EQ(picker->listContainer()->geometry().bottom() + 1, 352);
    // A point far from the list, at (900, 100), must be darker than the divider-coloured
    // background.
    EXPECT_LT(at(&window, {900, 100}).lightness(), Theme::Divider.color().lightness());

    UsbMonitoringTool::shareInstance().setDataArr({});
    UsbMonitoringTool::shareInstance().setSelectedDeviceObj(nullptr);
    TemplateNetWorkTool::shared().productsArray() = saved;
    MenuHelper::shared().setConnectDevice(nullptr);
}

// Two loading overlays, one over a crop panel and one over a video panel, beside a progress bar,
// shot once a spinner frame exists; the double-scale test reruns this one in a child process.
TEST(LoadingViewsOnScreen, OverlaysAndProgress)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    SLBaseView window;
    window.layer().background = Theme::Panel.color();
    window.resize(480, 240);
    window.move(20, 20);
    auto *crop = new SLBaseView(&window);
    crop->layer().background = Theme::Control.color();
    // The crop panel spans x 10 to 230 and the video panel x 250 to 470, both 180 tall, leaving
    // room for the 10-point progress bar at y 210.
    crop->setGeometry(10, 10, 220, 180);
    auto *video = new SLBaseView(&window);
    video->layer().background = Theme::Divider.color();
    video->setGeometry(250, 10, 220, 180);
    auto *progress = new WdProgressIndicator(&window);
    progress->setGeometry(10, 210, 460, 10);
    progress->setMaxValue(100);
    progress->setDoubleValue(40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    auto *cropping = new WdLoadingView;
    cropping->showinView(crop);
    WdLoadingView loading;
    loading.showinVideoView(video);
    ASSERT_TRUE(UiTest::waitFor([&] { return cropping->animationView()->isPlaying(); }));
    // The child run of the double-scale test names its own file here, so the 1x shot is not
    // overwritten.
    const QString name = qEnvironmentVariable("TABRINO_SHOT_NAME", QStringLiteral("loading-views.png"));
    // Spinners never stop: taken as soon as the playing view has drawn a frame.
    const QImage shot = UiTest::grabScreenWhen(name, [&](const QImage &) {
        return !cropping->animationView()->currentImage().isNull();
    });
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(cropping->animationView()->isPlaying());
    // Frames are drawn at the screen's pixels.
    EXPECT_EQ(cropping->animationView()->currentImage().devicePixelRatio(), window.devicePixelRatioF());
    loading.dismiss();
    cropping->dismiss();
}

// Qt reads the scale factor at start-up, so the 2x shot needs a fresh process: this executable is
// started again, filtered to OverlaysAndProgress, with QT_SCALE_FACTOR 2 and its own screenshot
// name.
TEST(LoadingViewsOnScreen, AtDoubleScale)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return; // this is the child run itself
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "2");
    env.insert("TABRINO_SHOT_NAME", "loading-views-2x.png");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LoadingViewsOnScreen.OverlaysAndProgress"});
    // The child is given a minute; a zero exit code means its test passed, and on failure its
    // output is shown.
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    EXPECT_FALSE(QImage(UiTest::screenshotPath("loading-views-2x.png")).isNull());
}

// In a window narrower than the bar's design (a laptop screen scaled by one
// and a half) every part stays on the bar, in order, and shows its text.
TEST(BottomBarOnScreen, NarrowWindowKeepsEveryPartOnTheBar)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    auto label = WdLabel::initWithName(QStringLiteral("Shipping"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    auto printer = std::make_shared<Product>();
    printer->setProductName(QStringLiteral("DT-100"));
    printer->setDeviceIsConnected(true);
    MenuHelper::shared().setConnectDevice(printer);

    SLBaseView window;
    window.layer().background = Theme::Divider.color();
    window.resize(860, 68);
    window.move(20, 20);
    auto *bar = new SLBottomBarView(&window);
    // The bar spans the whole 860-point window, 340 points less than in the 1,200-point layout.
    bar->setGeometry(0, 10, 860, 48);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    bar->setUPView();
    // reloadLabelInfo fills the centre view and the navigator from the label set above before the
    // shot.
    bar->reloadLabelInfo();
    UiTest::grabScreen(QStringLiteral("bottom-bar-narrow.png"));
    // The picker keeps its 42-point inset from the 1,200-point layout and at least 160 points of
    // width.
    EXPECT_GE(bar->leftView()->x(), 42);
    EXPECT_GE(bar->leftView()->width(), 160);
    // Each part must start right of the previous one's last column: picker, label info, navigator,
    // then the print area.
    EXPECT_GT(bar->centerView()->x(), bar->leftView()->geometry().right());
    EXPECT_LT(bar->centerView()->geometry().right(), bar->pageSelectedView()->parentWidget()->x());
    EXPECT_GE(bar->pageSelectedView()->parentWidget()->width(), 120);
    EXPECT_LT(bar->pageSelectedView()->parentWidget()->geometry().right(), bar->printView()->x());
    // Any faults UiTest finds in the whole window are printed one per line on failure.
    const QStringList faults = UiTest::layoutFaults(&window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    MenuHelper::shared().setConnectDevice(nullptr);
    MenuHelper::shared().setEditLabel(nullptr);
}
