/*
 * Tests the app's small controls one widget at a time: the background each picks as the pointer
 * enters and leaves, what it draws, and when it emits clicked. UiTest's enter and leave helpers
 * drive the hover, and QSignalSpy counts the signals. Table-driven cases run in loops that build a
 * fresh control for each row, so no case sees state left by the one before.
 */
#include "support/UiTest.h"
#include "ui/ArrowView.h"
#include "ui/HighLightImageButton.h"
#include "ui/ImageButton.h"
#include "ui/MirrorImageBtn.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "ui/TouchButton.h"
#include "ui/UsageTag.h"
#include "ui/WdButton.h"
#include "ui/WdHorverView.h"
#include "ui/WdTouchImageView.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
// Turns an optional colour into its name, or "none" when the control has no background, so that
// absence compares like any colour.
QString hex(const std::optional<QColor> &c)
{
    return c ? c->name() : QStringLiteral("none");
}
} // namespace

TEST(HoverView, ColourPairsFollowThePointerByType)
{
    struct Case { qint64 type; const char *over; const char *outside; };
    // Each row gives a type and the colours expected with the pointer over and outside the view.
    // Type 5 expects the same pair as type 0.
    const Case cases[] = {{2, "#1072cc", "#0486fe"}, {1, "#32323a", "#3f3f47"},
                          {0, "#5c5c66", "#32323a"}, {5, "#5c5c66", "#32323a"}};
    for (const Case &c : cases) {
        WdHorverView view;
        view.setType(c.type);
        view.resize(40, 20);
        UiTest::enter(&view);
        EXPECT_EQ(hex(view.layerBackground()), c.over) << c.type;
        UiTest::leave(&view);
        EXPECT_EQ(hex(view.layerBackground()), c.outside) << c.type;
    }
}

// With hover disabled, the colour the owner set (Divider, named "#232329") survives an enter and a
// leave.
TEST(HoverView, DisabledHoverKeepsTheOwnersColour)
{
    WdHorverView view;
    view.setType(2);
    view.setDisableHorver(true);
    view.setLayerBackground(QColor(Theme::Divider));
    UiTest::enter(&view);
    UiTest::leave(&view);
    EXPECT_EQ(hex(view.layerBackground()), "#232329");
}

TEST(HoverView, PaintsItsColourOnScreen)
{
    WdHorverView view;
    view.setType(2);
    view.resize(40, 20);
    UiTest::leave(&view);
    EXPECT_EQ(UiTest::colorAt(&view, {20, 10}).name(), "#0486fe");
}

// Entering gives "#32323a" either way. Leaving returns "#5c5c66" when selected and "#484852" when
// not.
TEST(Buttons, HighLightButtonReturnsToItsSelectionColour)
{
    for (bool selected : {true, false}) {
        HighLightImageButton button;
        button.resize(24, 24);
        button.setIsSelected(selected);
        UiTest::enter(&button);
        EXPECT_EQ(hex(button.layerBackground()), "#32323a");
        UiTest::leave(&button);
        EXPECT_EQ(hex(button.layerBackground()), selected ? "#5c5c66" : "#484852");
    }
}

// Until hover is enabled, the owner's Primary colour stays. Once it is enabled, leaving gives
// "#5c5c66", not the Primary colour it started with.
TEST(Buttons, ImageButtonWithoutHoverKeepsItsColour)
{
    ImageButton button;
    button.setLayerBackground(QColor(Theme::Primary));
    UiTest::enter(&button);
    UiTest::leave(&button);
    EXPECT_EQ(hex(button.layerBackground()), "#0486fe");
    button.setEnableHorver(true);
    UiTest::enter(&button);
    EXPECT_EQ(hex(button.layerBackground()), "#32323a");
    UiTest::leave(&button);
    EXPECT_EQ(hex(button.layerBackground()), "#5c5c66");
}

// clicked is emitted on the press, the release adds nothing, and Space on the focused button emits
// once more.
TEST(Buttons, ImageButtonsFireOnPressAndOnSpace)
{
    ImageButton button;
    button.resize(20, 20);
    button.show();
    QSignalSpy spy(&button, &SLImageView::clicked);
    QTest::mousePress(&button, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(spy.count(), 1); // before any release
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(spy.count(), 1);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(spy.count(), 2);
}

TEST(Buttons, PreNextFacesByColourFlagAndState)
{
    struct Case { bool hasColor; bool enable; const char *face; const char *border; int borderAlpha; };
    // Disabled: a dim face and title, never a light pill on the dark window.
    const Case cases[] = {{true, true, "#0486fe", "#ffffff", 0},
                          {true, false, "#3f3f47", "#8c8c96", 255},
                          {false, true, "#32323a", "#ffffff", 255},
                          {false, false, "#3f3f47", "#8c8c96", 255}};
    for (const Case &c : cases) {
        PreNextBtn button;
        button.setHasEnableColor(c.hasColor);
        button.setEnable(c.enable);
        // Only an enabled button with a colour flag gets the Primary face and a white border of
        // alpha 0. A disabled one gets "#3f3f47" with an opaque "#8c8c96" border whatever its
        // flag, and every case keeps a 1-pixel border.
        EXPECT_EQ(hex(button.layerBackground()), c.face);
        EXPECT_EQ(button.layer().borderColor.name(), c.border);
        EXPECT_EQ(button.layer().borderColor.alpha(), c.borderAlpha);
        EXPECT_EQ(button.layer().borderWidth, 1);
    }
}

// Looking disabled does not stop a press from emitting clicked, and an empty title leaves the text
// field empty.
TEST(Buttons, DisabledLookingPreNextStillFiresAndShowsEmptyTitle)
{
    PreNextBtn button;
    button.setHasEnableColor(true);
    button.setEnable(false);
    button.setTitle(QString());
    button.resize(80, 24);
    button.show();
    QSignalSpy spy(&button, &SLImageView::clicked);
    QTest::mousePress(&button, Qt::LeftButton, {}, {40, 12});
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(button.textF()->text(), "");
}

TEST(Buttons, MirrorPicturesByDirectionAndCheck)
{
    // The picture depends on direction and check, and each checked name is the unchecked name with
    // a suffix.
    struct Case { bool vertical; bool check; const char *image; };
    const Case cases[] = {{false, false, "左右镜像"}, {false, true, "左右镜像-选中"},
                          {true, false, "上下镜像"}, {true, true, "上下镜像-选中"}};
    for (const Case &c : cases) {
        MirrorImageBtn button;
        button.setIsVerMirror(c.vertical);
        button.setIsCheck(c.check);
        EXPECT_EQ(button.imageName(), QString::fromUtf8(c.image));
    }
    // The control never flips itself.
    MirrorImageBtn button;
    button.resize(24, 24);
    button.show();
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_FALSE(button.isCheck());
}

TEST(Buttons, WdButtonTurnsDarkerUnderThePointer)
{
    WdButton button("+");
    button.resize(60, 24);
    EXPECT_EQ(button.layerBackground().name(), "#0486fe");
    UiTest::enter(&button);
    EXPECT_EQ(button.layerBackground().name(), "#1072cc");
    EXPECT_EQ(UiTest::colorAt(&button, {5, 12}).name(), "#1072cc");
    UiTest::leave(&button);
    EXPECT_EQ(button.layerBackground().name(), "#0486fe");
}

// The button fills the first 300 pixels of 2000-pixel-tall content inside a 200-pixel-tall scroll
// area, so the area has room to scroll.
TEST(Buttons, TouchButtonSendsOnlySingleClicksAndPassesTheWheelOn)
{
    QScrollArea area;
    auto *content = new QWidget;
    content->resize(300, 2000);
    auto *button = new TouchButton(content);
    button->setGeometry(0, 0, 300, 300);
    area.setWidget(content);
    area.resize(300, 200);
    area.show();
    int scrolls = 0;
    button->setDidScrollCallBack([&] { ++scrolls; });
    QSignalSpy spy(button, &TouchButton::clicked);
    // One click gives one signal. The double click that follows adds none, as the check after it
    // shows.
    QTest::mouseClick(button, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(spy.count(), 1);
    QTest::mouseDClick(button, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(spy.count(), 1); // the second press of a double click sends nothing

    // One wheel notch down runs the scroll callback once, and the event still reaches the area,
    // which moves off 0.
    UiTest::wheel(button, -120);
    EXPECT_EQ(scrolls, 1);
    EXPECT_GT(area.verticalScrollBar()->value(), 0); // the area around still scrolled
}

TEST(Buttons, TouchImageViewSwallowsPresses)
{
    class Recorder : public QWidget {
    public:
        int presses = 0;
    protected:
        void mousePressEvent(QMouseEvent *) override { ++presses; }
    };
    // The 50 × 50 view covers the owner's top left. A click on it never reaches the owner, while a
    // click at (80, 80) outside it does.
    Recorder owner;
    auto *blocker = new WdTouchImageView(&owner);
    blocker->setGeometry(0, 0, 50, 50);
    owner.resize(100, 100);
    owner.show();
    QTest::mouseClick(blocker, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(owner.presses, 0);
    QTest::mouseClick(&owner, Qt::LeftButton, {}, {80, 80});
    EXPECT_EQ(owner.presses, 1);
}

TEST(Buttons, ArrowViewDisabledIsHalfAlphaAndStillFires)
{
    ArrowView arrow;
    arrow.resize(15, 12);
    arrow.setImageName("layoutAdd");
    arrow.setEnabled(false);
    arrow.show();
    // Disabling halves the alpha, but a press still emits clicked.
    EXPECT_EQ(arrow.alphaValue(), 0.5);
    QSignalSpy spy(&arrow, &ArrowView::clicked);
    QTest::mousePress(&arrow, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

// Rows are hover enabled, multi-line, colour over and colour at rest. Without hover there is no
// background at all, and at rest a multi-line view gets "#484852" against "#5c5c66" for a single
// line.
TEST(Buttons, ArrowViewHoverColoursOnlyWhenAsked)
{
    struct Case { bool hover; bool multi; const char *over; const char *rest; };
    const Case cases[] = {{true, true, "#32323a", "#484852"}, {true, false, "#32323a", "#5c5c66"},
                          {false, false, "none", "none"}};
    for (const Case &c : cases) {
        ArrowView arrow;
        arrow.setIsMultiLine(c.multi);
        arrow.setEnableHorver(c.hover);
        UiTest::enter(&arrow);
        EXPECT_EQ(hex(arrow.layerBackground()), c.over);
        UiTest::leave(&arrow);
        EXPECT_EQ(hex(arrow.layerBackground()), c.rest);
    }
}

// Tag 104 must be recorded only after the 50 ms delay, and tag 0 never.
TEST(UsageTags, ClickRecordsItsTagAfterTheDelayAndZeroRecordsNothing)
{
    QList<int> recorded;
    UsageTag::setRecorder([&](int tag) { recorded << tag; });
    UsageTag::setDelayMs(50);
    WdButton tagged("open"), untagged("x");
    UsageTag::attach(&tagged, 104);
    UsageTag::attach(&untagged, 0);
    tagged.resize(40, 20);
    untagged.resize(40, 20);
    tagged.show();
    untagged.show();
    QTest::mouseClick(&tagged, Qt::LeftButton);
    QTest::mouseClick(&untagged, Qt::LeftButton);
    EXPECT_TRUE(recorded.isEmpty()); // not at once
    EXPECT_TRUE(UiTest::waitFor([&] { return !recorded.isEmpty(); }));
    UiTest::waitPastTimers(50); // past any tag either click could have started
    EXPECT_EQ(recorded, QList<int>{104});
    // Restores the recorder and the 1000 ms delay so later tests see the defaults.
    UsageTag::setRecorder({});
    UsageTag::setDelayMs(1000);
}

TEST(BaseView, ScrollOffsetsAndWidestText)
{
    SLBaseView view;
    view.move(0, 20);
    // A negative offset leaves the origin at 0. With the view at y 20, 10 gives 30, and with it at
    // x 7, 3 gives 10.
    view.scalToY(-5);
    EXPECT_EQ(view.boundsOrigin(), QPointF(0, 0));
    view.scalToY(10);
    EXPECT_EQ(view.boundsOrigin(), QPointF(0, 30));
    view.move(7, 0);
    view.scalToX(3);
    EXPECT_EQ(view.boundsOrigin(), QPointF(10, 0));

    // An empty list measures 0, a longer string measures wider, and a list measures as wide as its
    // widest string.
    EXPECT_EQ(SLBaseView::getSubViewWidthWithStrArray({}, 12), 0);
    const double a = SLBaseView::getSubViewWidthWithStrArray({"ab"}, 12);
    const double b = SLBaseView::getSubViewWidthWithStrArray({"abcdefgh"}, 12);
    EXPECT_GT(b, a);
    EXPECT_EQ(SLBaseView::getSubViewWidthWithStrArray({"ab", "abcdefgh", "a"}, 12), b);
}
