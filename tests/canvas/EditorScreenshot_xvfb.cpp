/*
 * Screenshot tests of the label editor on a real X display. Each test shows a label at some zoom
 * through showCanvas and saves a picture of the screen. It then checks, by widget geometry and by
 * screen pixels, the paper-out flag's place, the auto-length band's height and colour, or the
 * rounded corners. The caller owns the editor through a unique_ptr and resets it before clearing
 * the edited label from MenuHelper.
 */
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "context/MenuHelper.h"
#include "util/DzLanguage.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "document/settings/SLRectangle.h"
#include "support/UiTest.h"

#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// One canvas on screen showing a label, its picture saved under `name`.
QImage showCanvas(WdLabel &label, double zoom, const QString &name, std::unique_ptr<WdLabelEditor> &editor)
{
    MenuHelper::shared().setEditLabel(&label);
    // The editor goes into the caller's unique_ptr, so it stays on screen after return and can
    // still be queried.
    editor = std::make_unique<WdLabelEditor>();
    editor->setEditMode(2);
    editor->resize(900, 640);
    editor->move(10, 10);
    editor->setLabel(&label);
    editor->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get(), TestEnv::kPatienceMs));
    // The zoom is set after the window is exposed. The wait for a non-zero labelView width ensures
    // the paper is laid out before the screen is grabbed.
    editor->setScaleTimes(zoom);
    UiTest::waitFor([&] { return editor->labelView()->width() > 0; });
    return UiTest::grabScreen(name);
}

} // namespace

TEST(CanvasOnScreen, PaperOutFlagAboveAndTurnedBelow)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    auto label = WdLabel::initWithName(QStringLiteral("G"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    SLRectangle shape;
    label->createChild(0x1000, &shape)->setRect(WdRect::rectWithX(5, 5, 20, 10));
    std::unique_ptr<WdLabelEditor> editor;
    showCanvas(*label, 2, QStringLiteral("canvas-paper-out-up.png"), editor);
    const QRect paper = editor->labelView()->geometry();
    // Unrotated, the flag lies wholly above the paper, its bottom less than the paper's top, and
    // it shows the translated text for its key.
    EXPECT_LT(editor->paperFlagLabel()->geometry().bottom(), paper.top());
    EXPECT_EQ(editor->paperFlagLabel()->text(), DzLanguage::stringForKey(QStringLiteral("出纸方向")));

    // Turning the label 180 degrees and reloading moves the flag below the paper. The new position
    // is waited for up to 5000 ms before the second picture is taken.
    label->setIsRotate180(true);
    editor->reloadContentView();
    EXPECT_TRUE(UiTest::waitFor([&] {
        return editor->paperFlagLabel()->geometry().top() > editor->labelView()->geometry().bottom();
    }, 5000));
    UiTest::grabScreen(QStringLiteral("canvas-paper-out-down.png"));
    EXPECT_GT(editor->paperFlagLabel()->geometry().top(), editor->labelView()->geometry().bottom());
    editor.reset();
    MenuHelper::shared().setEditLabel(nullptr);
}

TEST(CanvasOnScreen, AutoLengthBandReaches999mm)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    auto label = WdLabel::initWithName(QStringLiteral("C"), QStringLiteral("S"), 50, 30, 0, 1, false);
    label->setIsAutoHeight(true);
    std::unique_ptr<WdLabelEditor> editor;
    const QImage shot = showCanvas(*label, 1, QStringLiteral("canvas-auto-length-band.png"), editor);
    EXPECT_FALSE(editor->paperFlagLabel()->isVisible());
    const QWidget *band = editor->dashLabelView();
    // 999 mm at 100 pixels per 25.4 mm is about 3933 pixels, checked to within one pixel.
    EXPECT_NEAR(band->height(), 999 * 100 / 25.4, 1);
    // Below the paper the band's colour shows.
    const QPoint below = band->mapToGlobal(QPoint(band->width() / 2, editor->labelView()->height() + 40));
    EXPECT_EQ(shot.pixelColor(below).name(), QStringLiteral("#39393f"));
    editor.reset();
    MenuHelper::shared().setEditLabel(nullptr);
}

TEST(CanvasOnScreen, RoundedLabelKeepsFivePointCornersAtZoomThree)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    auto label = WdLabel::initWithName(QStringLiteral("R"), QStringLiteral("S"), 40, 30, 1, 0, true);
    std::unique_ptr<WdLabelEditor> editor;
    const QImage shot = showCanvas(*label, 3, QStringLiteral("canvas-rounded-zoom3.png"), editor);
    const QWidget *paper = editor->labelView();
    const QPoint corner = paper->mapToGlobal(QPoint(0, 0));
    // The corner pixel is outside the 5-point radius; 6 points in is paper.
    EXPECT_NE(shot.pixelColor(corner).name(), QStringLiteral("#ffffff"));
    EXPECT_EQ(shot.pixelColor(corner + QPoint(6, 6)).name(), QStringLiteral("#ffffff"));
    EXPECT_EQ(shot.pixelColor(paper->mapToGlobal(QPoint(paper->width() / 2, 2))).name(), QStringLiteral("#ffffff"));
    editor.reset();
    MenuHelper::shared().setEditLabel(nullptr);
}
