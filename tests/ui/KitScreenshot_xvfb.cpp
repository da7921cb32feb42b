/*
 * Builds a gallery window of kit widgets in several states at fixed geometry. It shows the gallery
 * on the X server with the theme applied, one drop-down menu open and a popover attached, then
 * grabs the screen. It checks sampled pixel colours, a locale-formatted number and the sharpness
 * of a solid view's right edge. The double-scale run re-launches this same binary as a child with
 * QT_SCALE_FACTOR=2 and a shot name in its environment. The child runs only
 * EveryWidgetInOneDarkLook, which takes its file name from those variables. A last test checks
 * that a hover view created under a resting pointer shows its hover colour at once.
 */
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/InputTextView.h"
#include "panels/widgets/KVDirectionSegmentView.h"
#include "context/MenuHelper.h"
#include "panels/widgets/SLDownMenuView.h"
#include "support/UiTest.h"
#include "ui/ArrowView.h"
#include "ui/BGScrollview.h"
#include "ui/HighLightImageButton.h"
#include "ui/ImageButton.h"
#include "ui/MirrorImageBtn.h"
#include "ui/Popover.h"
#include "ui/PreNextBtn.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/VcBaseView.h"
#include "ui/WdButton.h"
#include "ui/WdHorverView.h"
#include "ui/WdSwitch.h"
#include "util/SizeModel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>

namespace {
// Every kit widget in its states, at fixed places.
class Gallery : public QWidget {
public:
    // The type-2 hover view from the constructor loop. The popover is anchored to it, and its
    // colour and right edge are sampled.
    WdHorverView *blue = nullptr;
    // Opened by shootGallery through downbtn(); its containerView is sampled once the animations
    // have settled.
    SLDownMenuView *openMenu = nullptr;
    KVDirectionSegmentView *directions = nullptr;
    // Built while the shared MenuHelper is set to German and inches, so its field is expected to
    // read with a decimal comma.
    ActionTextView *german = nullptr;
    Gallery()
    {
        setObjectName("KitGallery");
        setWindowTitle("Kit");
        setAutoFillBackground(true);
        // Every child below is placed by absolute geometry inside this 720x420 window, so the
        // sample points in shootGallery depend on these numbers.
        resize(720, 420);
        int x = 20;
        // Three hover views 70 px apart: types 0, 1 and 2 at x 20, 90 and 160. Only the last is
        // kept in blue.
        for (qint64 type : {0, 1, 2}) {
            auto *v = new WdHorverView(this);
            v->setType(type);
            v->setGeometry(x, 20, 60, 30);
            if (type == 2)
                blue = v;
            x += 70;
        }
        auto *add = new WdButton("+ Text", this);
        add->setGeometry(240, 20, 80, 24);
        auto *img = new ImageButton(this);
        img->setEnableHorver(true);
        img->setImageName("layoutAdd");
        img->setImageInset(6);
        img->setGeometry(330, 20, 24, 24);
        auto *hlOn = new HighLightImageButton(this);
        hlOn->setIsSelected(true);
        hlOn->setImageName("layoutSub");
        hlOn->setGeometry(364, 20, 24, 24);
        auto *hlOff = new HighLightImageButton(this);
        hlOff->setImageName("layoutSub");
        hlOff->setGeometry(394, 20, 24, 24);
        int px = 20;
        // Three pager buttons at x 20, 110 and 200: coloured and enabled, coloured and disabled,
        // uncoloured and enabled. The title follows the enabled flag.
        for (auto [color, en] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
            auto *b = new PreNextBtn(this);
            b->setTitle(en ? "Next" : "Previous");
            b->setHasEnableColor(color);
            b->setEnable(en);
            b->setGeometry(px, 70, 80, 24);
            px += 90;
        }
        int mx = 300;
        // Four mirror buttons at x 300, 330, 360 and 390, in the order horizontal unchecked,
        // horizontal checked, vertical unchecked, vertical checked.
        for (bool vertical : {false, true})
            for (bool check : {false, true}) {
                auto *m = new MirrorImageBtn(this);
                m->setIsVerMirror(vertical);
                m->setIsCheck(check);
                m->setGeometry(mx, 70, 24, 24);
                mx += 30;
            }
        int sx = 20;
        // Off, On and Mixed switches at x 20, 64 and 108.
        for (auto state : {WdSwitch::State::Off, WdSwitch::State::On, WdSwitch::State::Mixed}) {
            auto *s = new WdSwitch(this);
            s->setState(state);
            s->setGeometry(sx, 120, 32, 18);
            sx += 44;
        }
        auto *field = new SLTextField(this);
        field->setText("SLTextField");
        field->setGeometry(160, 118, 100, 22);
        auto *input = new InputTextView(this);
        input->setTitle("Width");
        input->setPlaceholder("15-300");
        input->setGeometry(20, 160, 200, 30);
        auto *stepper = new ActionTextView(this);
        stepper->setTitle("Count");
        stepper->layoutActionSubView();
        stepper->setGeometry(240, 160, 200, 30);
        auto *spacing = new ActionTextView(this);
        spacing->setTitle("Spacing");
        spacing->setIsStretchMargin(true);
        spacing->layoutActionSubViewInStretchMargin();
        spacing->setDefaultCounter(12);
        spacing->setGeometry(460, 160, 160, 30);
        auto *arrow = new ArrowView(this);
        arrow->setImageName("layoutAdd");
        arrow->setEnableHorver(true);
        arrow->setGeometry(640, 165, 15, 12);
        // One list feeds both menus. The entries are shared pointers, so both menus hold the same
        // SizeModel objects, with only Garamond flagged as selected.
        QList<SLDownMenuView::Entry> list;
        for (const char *t : {"Arial", "Garamond", "Noto Sans", "DejaVu Serif"}) {
            auto e = std::make_shared<SizeModel>();
            e->setTitleStr(t);
            e->setIsSelected(QString(t) == "Garamond");
            list << e;
        }
        directions = new KVDirectionSegmentView(this);
        directions->setGeometry(440, 70, 215, 24);
        {
            // A length in inches under a German interface: decimal comma.
            MenuHelper &app = MenuHelper::shared();
            // MenuHelper::shared() is process-wide, so the language and unit are saved here and
            // restored after the one widget is built. Otherwise later widgets and tests would run
            // in German and inches.
            const QString language = app.appLanguage();
            const bool mm = app.isMmUnit();
            app.setAppLanguage("de-DE");
            app.setIsMmUnit(false);
            german = new ActionTextView(this);
            german->setTitle("Breite");
            german->layoutActionSubView();
            // With inches as the unit, shootGallery expects this to show 1,25, which is 31.75 /
            // 25.4 written with a comma.
            german->setDefaultCounter(31.75);
            german->setGeometry(20, 370, 200, 30);
            app.setAppLanguage(language);
            app.setIsMmUnit(mm);
        }
        // Same entries twice: this one stays closed on Garamond, the other opens later on Arial.
        auto *closed = new SLDownMenuView(list, "Garamond", false, this);
        closed->setGeometry(20, 210, 120, 21);
        openMenu = new SLDownMenuView(list, "Arial", false, this);
        openMenu->setGeometry(160, 210, 140, 21);
        auto *canvas = new BGScrollview(this);
        // An 800x800 document inside a 240x180 area, so the canvas has content to scroll.
        auto *doc = new QWidget;
        doc->resize(800, 800);
        canvas->setWidget(doc);
        canvas->setGeometry(460, 210, 240, 180);
    }
};

// Pixel colour at a point in device-independent window coordinates.
QColor at(const QImage &shot, QWidget *w, QPoint p)
{
    // The screenshot is in device pixels, so the global logical point is scaled by the ratio and
    // truncated. At ratio 2, global (100, 50) reads pixel (200, 100).
    const qreal dpr = w->devicePixelRatioF();
    const QPoint g = w->mapToGlobal(p);
    return shot.pixelColor(QPoint(int(g.x() * dpr), int(g.y() * dpr)));
}

void shootGallery(const QString &name)
{
    // Applied before any widget exists so the gallery, menu and popover are all built under the
    // themed palette.
    Theme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    // Moving the pointer before show keeps every control in its resting look; a hover colour would
    // spoil the exact colour checks.
    QCursor::setPos(QPoint(1590, 990)); // far from every control
    Gallery g;
    g.move(40, 40);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g, TestEnv::kPatienceMs));
    // The menu is opened and its animation awaited before the popover goes up, so the shot holds
    // both in their final state.
    g.openMenu->downbtn();
    ASSERT_TRUE(UiTest::waitForAnimations());
    // The popover lives on the stack; the content and label are its children and go with it when
    // the test returns.
    Popover pop(&g);
    auto *content = new VcBaseView(&pop);
    auto *label = new QLabel("Popover", content);
    label->move(20, 12);
    content->setFixedSize(120, 44);
    pop.showRelativeTo(g.blue);
    ASSERT_TRUE(UiTest::waitForAnimations());
    // Grabbed only after both animations report done, so the sampled pixels come from settled
    // widgets.
    const QImage shot = UiTest::grabScreen(name);
    ASSERT_FALSE(shot.isNull());

    // Palette colours where the widgets are.
    EXPECT_EQ(at(shot, &g, {5, 5}).name(), "#484852");
    EXPECT_EQ(at(shot, g.blue, {5, 25}).name(), "#0486fe");
    EXPECT_EQ(at(shot, g.openMenu->containerView(), {10, 40}).name(), "#737380");
    EXPECT_EQ(at(shot, g.directions, {16, 3}).name(), "#0486fe");
    // The first segment (sampled at x 16) is expected in the highlight colour. Segments 1 to 3 are
    // sampled 54 px apart at x 70, 124 and 178 and expected in the other colour.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(at(shot, g.directions, {i * 54 + 16, 3}).name(), "#5c5c66") << i;
    EXPECT_EQ(g.german->inputTextFiled()->text(), "1,25");
    ASSERT_NE(content->backgroundView(), nullptr);
    // The content's background must cover the whole popover, not just the 120x44 content size.
    EXPECT_EQ(content->backgroundView()->size(), pop.size());

    // Sharp edges: the last device pixel inside a solid view is its colour,
    // the first outside is the window's, with nothing blended between.
    const qreal dpr = g.devicePixelRatioF();
    // Mapping (width, 5) gives the first logical point just past the view's right edge. For
    // example, at ratio 2 an edge at global x 160 gives ex 320: pixel 319 must be the view's
    // colour and 320 the window's.
    const QPoint right = g.blue->mapToGlobal(QPoint(g.blue->width(), 5));
    const int ex = int(right.x() * dpr), ey = int(right.y() * dpr);
    EXPECT_EQ(shot.pixelColor(ex - 1, ey).name(), "#0486fe");
    EXPECT_EQ(shot.pixelColor(ex, ey).name(), "#484852");
}
} // namespace

TEST(KitGallery, EveryWidgetInOneDarkLook)
{
    // Screen grabs and cursor moves need a real X server, so any other platform plugin fails at
    // once.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // A plain run writes kit.png. Under a scale factor this is the child, which takes its name
    // from TABRINO_SHOT_NAME and falls back to kit-2x.png.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        shootGallery("kit.png");
    else
        shootGallery(qEnvironmentVariable("TABRINO_SHOT_NAME", "kit-2x.png"));
}

TEST(KitGallery, SharpAtDoubleScale)
{
    // A run already under a scale factor must not spawn yet another child process.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return; // this is the child run itself
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "2");
    env.insert("TABRINO_SHOT_NAME", "kit-2x.png");
    child.setProcessEnvironment(env);
    // The child is this same executable with a copy of the environment plus the scale and shot
    // name, filtered to the gallery test alone.
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KitGallery.EveryWidgetInOneDarkLook"});
    // A child that has not finished within 60 s fails the test here.
    ASSERT_TRUE(child.waitForFinished(60000));
    // The child's standard output is attached to the failure so its own assertion messages show up
    // in this run.
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    // The image is read from the same screenshot path the child wrote kit-2x.png to; a missing or
    // unreadable file fails here.
    const QImage shot(UiTest::screenshotPath("kit-2x.png"));
    ASSERT_FALSE(shot.isNull());
}

TEST(KitGallery, RealHoverMatchesThePointerWhenAWidgetAppears)
{
    QWidget window;
    window.resize(200, 100);
    window.move(100, 100);
    auto *view = new WdHorverView(&window);
    view->setType(2);
    view->setGeometry(20, 20, 80, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    // The pointer is put at (40, 20) inside the view, which spans x 20 to 100 and y 20 to 60 of
    // the window.
    QCursor::setPos(view->mapToGlobal(QPoint(40, 20)));
    // The pointer has arrived once the view under it shows the hover.
    ASSERT_TRUE(UiTest::waitFor([&] { return view->layerBackground()->name() == "#1072cc"; }));
    // A second view at the same geometry, shown after the pointer is already resting. No mouse
    // movement follows, so its hover colour can only come from checking the pointer position when
    // it appears.
    auto *late = new WdHorverView(&window);
    late->setType(2);
    late->setGeometry(20, 20, 80, 40);
    late->show(); // appears under the resting pointer
    EXPECT_EQ(late->layerBackground()->name(), "#1072cc");
    // (180, 90) lies outside both views, so the late view must return to its resting colour.
    QCursor::setPos(window.mapToGlobal(QPoint(180, 90)));
    EXPECT_TRUE(UiTest::waitFor([&] { return late->layerBackground()->name() == "#0486fe"; }));
}
