/*
 * Drives the canvas editor widget through zoom fitting, layout, file drops, keyboard handling,
 * wheel zoom, marquee selection and painting, and checks the geometry helpers it relies on. Each
 * test builds widgets on the fixture's label, often inside a CanvasWindow, and checks results in
 * label millimetres, converting with 100 / 25.4 points per millimetre at 100 % zoom. Drop
 * notifications are gathered in drops by observers registered in SetUp. The fixture's posted and
 * postedObjects lists are cleared before each step that counts them. TearDown resets the
 * process-wide main window and drag button width, so later tests start from the defaults.
 */
#include "CanvasFixture.h"

#include "canvas/CanvasGeometry.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "canvas/widgets/WdSelectLayerView.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "support/BackgroundWork.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

namespace {

// One window holding a canvas, as the main window of the program.
struct CanvasWindow {
    // Lays out a 30-pixel strip for the line edit above the editor, so the editor's own area is
    // exactly size; edit mode 2 is set before the label is attached.
    explicit CanvasWindow(WdLabel *label, QSize size = {1000, 700})
    {
        window.resize(size + QSize(0, 30));
        editor = new WdLabelEditor(&window);
        editor->setEditMode(2);
        editor->setGeometry(0, 30, size.width(), size.height());
        // The line edit gives the key test a focusable text field in the same window as the
        // canvas.
        field = new QLineEdit(&window);
        field->setObjectName(QStringLiteral("field"));
        field->setGeometry(0, 0, 200, 24);
        editor->setLabel(label);
    }
    QWidget window;
    WdLabelEditor *editor;
    QLineEdit *field;
};

class EditorTest : public CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // Both drop notifications are recorded as name=path, so a test can compare the exact
        // sequence one drop posts against its expected list.
        for (const char *name : {"DropOpenKvlNotic", "DropOpenPNGNotic"})
            NotificationCenter::shared().addObserver(&owner, QString::fromLatin1(name), [this](const Notification &n) {
                drops.append(n.name + "=" + n.userInfo.value(QStringLiteral("path")).toString());
            });
    }
    void TearDown() override
    {
        // The main window and drag button width are static state shared by all tests; resetting
        // them keeps one test's settings from reaching the next.
        MenuHelper::shared().setMainWindow(nullptr);
        WdRect::setDragButtonWidth(0);
        CanvasFixture::TearDown();
    }
    // Adds a rectangle element (kind 0x1000) to l, then moves it to r, given in label millimetres
    // as x, y, width, height.
    std::shared_ptr<WdRectObject> place(WdLabel &l, QRectF r)
    {
        SLRectangle settings;
        auto e = l.createChild(0x1000, &settings);
        e->setRect(WdRect::rectWithX(r.x(), r.y(), r.width(), r.height()));
        return e;
    }
    QStringList drops;
};

} // namespace

TEST_F(EditorTest, FitZoomFillsTheCanvasBetweenATenthAndFive)
{
    struct Case {
        const char *name;
        QSizeF label;
        QSize canvas;
        double expected;
    };
    // The first fit is 535.2 divided by the 30 mm height in points (30 × 3.937 ≈ 118.1), about
    // 4.531. The 5 × 5 mm label would exceed the cap of 5. The 5000 mm label falls under the floor
    // of 0.1. A 100-pixel-wide canvas is expected to leave the value at 1.0.
    const QList<Case> cases = {
        {"50 x 30 mm in 1000 x 700", {50, 30}, {1000, 700}, 535.2 / 30 / (100 / 25.4)},
        {"5 x 5 mm is capped", {5, 5}, {1000, 700}, 5.0},
        {"a huge label is held at a tenth", {5000, 5000}, {300, 300}, 0.1},
        {"a canvas under 108 points keeps the last fit", {50, 30}, {100, 700}, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto l = WdLabel::initWithName(QStringLiteral("F"), QStringLiteral("S"), c.label.width(), c.label.height(), 0,
                                       0, false);
        // Each case makes its own label the edit label and restores the fixture's label at the
        // end, so the shared MenuHelper state matches the editor being measured.
        MenuHelper::shared().setEditLabel(l.get());
        WdLabelEditor editor;
        editor.resize(c.canvas);
        editor.setLabel(l.get());
        editor.setUpAutoWHScaleTimes();
        EXPECT_NEAR(editor.autoWHScaleTimes(), c.expected, 1e-4);
        MenuHelper::shared().setEditLabel(label.get());
    }
    // Pins the first case's formula to a plain number, so a change in the formula shows even if
    // the editor changed with it.
    EXPECT_NEAR(535.2 / 30 / (100 / 25.4), 4.5313, 1e-4);

    CanvasWindow w(label.get());
    // setScaleTimes is expected to keep 0.05 as given, although the fit never goes below 0.1;
    // autoWHHandler must then replace it with the fit value.
    w.editor->setScaleTimes(0.05);
    EXPECT_EQ(w.editor->scaleTimes(), 0.05);
    w.editor->autoWHHandler();
    EXPECT_EQ(w.editor->scaleTimes(), w.editor->autoWHScaleTimes());
}

TEST_F(EditorTest, LayoutCentresTheLabelAndLeavesRoomForThePaperFlag)
{
    auto l = WdLabel::initWithName(QStringLiteral("V"), QStringLiteral("S"), 50, 30, 0, 0, false);
    MenuHelper::shared().setEditLabel(l.get());
    CanvasWindow w(l.get());
    w.window.show();
    // Geometry is final only once the window is shown and the label view has a width, so the test
    // waits for both before measuring.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return w.editor->labelView()->width() > 0; }));
    // Points per millimetre at 100 % zoom: a 50 × 30 mm label is expected to be about 197 × 118
    // pixels.
    const double s = 100 / 25.4;
    const QRect paper = w.editor->labelView()->geometry();
    EXPECT_EQ(paper.size(), QSizeF(50 * s, 30 * s).toSize());
    // Printed vertically: the caption sits centred above the label, the arrow to its right.
    const QRect caption = w.editor->paperFlagLabel()->geometry();
    EXPECT_NEAR(caption.center().x(), paper.center().x(), 1);
    EXPECT_LT(caption.bottom(), paper.top());
    EXPECT_GT(w.editor->paperFlagImageView()->geometry().left(), caption.right());
    // The label's reSetRect must start at the paper's top-left; the millimetre conversions here
    // and in the marquee test build on that origin.
    EXPECT_EQ(l->reSetRect().topLeft().toPoint(), paper.topLeft());
    // The overlay covers the whole document view and turns points into label mm.
    EXPECT_EQ(w.editor->labelDrawView()->geometry(), w.editor->labelDocumentView()->rect());
    // 10 mm right and 5 mm down from the paper corner must convert back to (10, 5) within 0.3 mm,
    // allowing for pixel rounding of the origin.
    const QPointF mm = w.editor->labelDrawView()->labelPoint(QPointF(paper.topLeft()) + QPointF(10 * s, 5 * s));
    EXPECT_NEAR(mm.x(), 10, 0.3);
    EXPECT_NEAR(mm.y(), 5, 0.3);

    // Continuous paper with automatic length: no flag, the band reaches 999 mm.
    l->setGapType(1);
    l->setIsAutoHeight(true);
    w.editor->reloadContentView();
    EXPECT_FALSE(w.editor->paperFlagLabel()->isVisible());
    // 999 mm is about 3933 pixels at this scale, and the document view must be at least as tall as
    // the band.
    EXPECT_NEAR(w.editor->dashLabelView()->height(), 999 * s, 1);
    EXPECT_GE(w.editor->labelDocumentView()->height(), 999 * s);
}

TEST_F(EditorTest, DropsOpenTheLastLabelFileAndPictureAndRefuseOthers)
{
    CanvasWindow w(label.get());
    struct Case {
        const char *name;
        QStringList urls;
        bool accepted;
        QStringList posted;
    };
    // The last URL decides. With a text file last, the whole drop is refused even though a picture
    // comes before it. An upper-case extension is refused. A web address is accepted yet posts no
    // notification.
    const QList<Case> cases = {
        {"label and picture", {"file:///tmp/a.kvl", "file:///tmp/b.png"}, true,
         {"DropOpenKvlNotic=/tmp/a.kvl", "DropOpenPNGNotic=/tmp/b.png"}},
        {"last file is text", {"file:///tmp/b.png", "file:///tmp/c.txt"}, false, {}},
        {"extension in capitals", {"file:///tmp/PHOTO.PNG"}, false, {}},
        {"jpeg alone", {"file:///tmp/x.jpeg"}, true, {"DropOpenPNGNotic=/tmp/x.jpeg"}},
        {"web address only", {"https://example.invalid/p.jpg"}, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        drops.clear();
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &u : c.urls)
            urls.append(QUrl(u));
        data.setUrls(urls);
        const QPoint at(500, 300);
        // A drop is sent only when the enter event was accepted, as a window system would do, so
        // refused cases must post nothing.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(w.editor, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        if (enter.isAccepted()) {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(w.editor, &drop);
        }
        EXPECT_EQ(drops, c.posted);
    }
}

TEST_F(EditorTest, KeysActOnTheCurrentLabelOnlyAndNeverOnTypedText)
{
    // Two editor windows exist side by side; only the second becomes the main window, so keys sent
    // to the first must touch neither label.
    auto other = WdLabel::initWithName(QStringLiteral("O"), QStringLiteral("S"), 100, 100, 0, 0, false);
    CanvasWindow first(other.get());
    CanvasWindow second(label.get());
    MenuHelper::shared().setMainWindow(&second.window);
    MenuHelper::shared().setEditLabel(label.get());
    second.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second.window, TestEnv::kPatienceMs));
    // Both labels get an element at the same spot, so a key routed to the wrong label would move
    // or delete theirs instead of mine.
    auto mine = place(*label, {10, 10, 10, 10});
    auto theirs = place(*other, {10, 10, 10, 10});
    label->deselectAllChildren();
    label->selectChild(mine, false);
    endEvent();

    // Typing in a field: Backspace edits the field only.
    second.field->setText(QStringLiteral("abc"));
    second.field->setFocus();
    // Focus arrives only once the window is active, so the test activates it and waits before
    // typing.
    QApplication::setActiveWindow(&second.window);
    ASSERT_TRUE(UiTest::waitFor([&] { return second.field->hasFocus(); }));
    QTest::keyClick(second.field, Qt::Key_Backspace);
    EXPECT_EQ(second.field->text(), QStringLiteral("ab"));
    EXPECT_TRUE(mine->isCreated());

    // With no widget holding focus, Delete and Shift+Left are each expected to leave the selected
    // element alive and unmoved.
    second.field->clearFocus();
    for (auto [key, mods] : {std::pair{Qt::Key_Delete, Qt::NoModifier}, std::pair{Qt::Key_Left, Qt::ShiftModifier}}) {
        QTest::keyClick(&second.window, key, mods);
        EXPECT_TRUE(mine->isCreated());
        EXPECT_EQ(mine->rect()->bounds(), QRectF(10, 10, 10, 10));
    }
    // One Left press moves the current label's selection by exactly 1 mm.
    QTest::keyClick(&second.window, Qt::Key_Left);
    EXPECT_EQ(mine->rect()->bounds(), QRectF(9, 10, 10, 10));
    EXPECT_EQ(theirs->rect()->bounds(), QRectF(10, 10, 10, 10));
    // Backspace deletes the selection on the current label while the other label's element stays.
    QTest::keyClick(&second.window, Qt::Key_Backspace);
    EXPECT_FALSE(mine->isCreated());
    EXPECT_TRUE(theirs->isCreated());

    // A window other than the main window: nothing.
    history().undo();
    ASSERT_TRUE(mine->isCreated());
    label->selectChild(mine, false);
    QTest::keyClick(&first.window, Qt::Key_Backspace);
    EXPECT_TRUE(mine->isCreated());
}

TEST_F(EditorTest, CtrlWheelStepsTheZoomAndAFlatSwipeZoomsOut)
{
    CanvasWindow w(label.get());
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window, TestEnv::kPatienceMs));
    // Builds a Ctrl+wheel event at the centre of target with the given angle delta, where 120 is
    // one notch.
    const auto wheel = [&](QWidget *target, QPoint delta) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(at, target->mapToGlobal(at), {}, delta, Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        // As the window system delivers it: ignored steps go on to the parents.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(target, &event);
    };
    // Traced steps: one notch up from 1.0 gives 1.25, a sideways notch brings it back to 1.0, and
    // a notch down on the top view gives 0.9, so steps below 100 % are 0.1.
    wheel(w.editor->labelDrawView(), {0, 120});
    EXPECT_NEAR(w.editor->scaleTimes(), 1.25, 1e-9); // 25 % steps above 100 %
    wheel(w.editor->labelDrawView(), {120, 0});
    EXPECT_NEAR(w.editor->scaleTimes(), 1.0, 1e-9);
    wheel(w.editor->topView(), {0, -120});
    EXPECT_NEAR(w.editor->scaleTimes(), 0.9, 1e-9);
}

TEST_F(EditorTest, MarqueeSelectsWhatTheBandTouches)
{
    CanvasWindow w(label.get());
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return w.editor->labelView()->width() > 0; }));
    auto a = place(*label, {10, 10, 10, 10});
    auto b = place(*label, {30, 10, 10, 10});
    label->deselectAllChildren();
    endEvent();
    WdLabelDrawView *overlay = w.editor->labelDrawView();
    const double s = 100 / 25.4;
    // Converts label millimetres to overlay pixels from the paper's top-left; 10 mm is about 39
    // pixels.
    const auto at = [&](QPointF mm) { return (label->reSetRect().topLeft() + mm * s).toPoint(); };
    const auto move = [&](QPointF mm) {
        // Moves report the left button as held, as during a drag, without a press of their own.
        QMouseEvent e(QEvent::MouseMove, at(mm), overlay->mapToGlobal(at(mm)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(overlay, &e);
    };
    // (QTest hands presses straight to the widget: never a double click.)
    const auto band = [&](QPointF from, QList<QPointF> path) {
        posted.clear();
        postedObjects.clear();
        QTest::mousePress(overlay, Qt::LeftButton, {}, at(from));
        for (QPointF p : path)
            move(p);
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, at(path.isEmpty() ? from : path.last()));
    };

    // The band from (5, 5) to (35, 15) reaches both squares at x 10 and 30. Both are selected, one
    // selection notice names a, and the editor enters multiple selection with a container spanning
    // 10 to 40 mm.
    band({5, 5}, {{15, 15}, {35, 15}});
    EXPECT_EQ(label->selectedChildren().size(), 2);
    EXPECT_EQ(posted.count("DidRevicedSelectChildNotification"), 1);
    EXPECT_EQ(postedObjects.at(posted.indexOf("DidRevicedSelectChildNotification")), a.get());
    EXPECT_TRUE(w.editor->isMultiple());
    EXPECT_TRUE(a->containerRect() && a->containerRect()->bounds() == QRectF(10, 10, 30, 10));

    w.editor->closeMultiple();
    // The final band between (45, 5) and (25, 25) spans x 25 to 45, so only b stays; passing over
    // a on the way must not keep it.
    band({45, 5}, {{15, 25}, {25, 25}}); // over B and A, then back off A
    EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{b}));
    EXPECT_FALSE(w.editor->isMultiple());
    // A press and release with no move is a zero-sized band; it clears the selection and the band
    // bounds.
    band({45, 30}, {});
    EXPECT_TRUE(label->selectedChildren().isEmpty());
    EXPECT_TRUE(w.editor->selectLayerView()->marqueeSelectionBounds().isNull());

    // A band that only touches an edge, or has no width, touches nothing;
    // a grouped element brings its group.
    EXPECT_TRUE(CanvasGeometry::indexesOfGraphicsIntersectingRect(*label, {5, 5, 5, 20}).isEmpty());
    EXPECT_TRUE(CanvasGeometry::indexesOfGraphicsIntersectingRect(*label, {15, 5, 0, 20}).isEmpty());
    label->deselectAllChildren();
    label->selectChild(a, false);
    label->selectChild(b, false);
    // With a and b grouped, a 2 mm square inside a alone returns both indexes 0 and 1.
    label->groupSelectedChildren();
    EXPECT_EQ(CanvasGeometry::indexesOfGraphicsIntersectingRect(*label, {12, 12, 2, 2}), (QList<int>{0, 1}));
}

TEST(CanvasGeometry, PlaceholdersAndMergedCells)
{
    // Column numbers come out in order of appearance, with duplicates kept and the upper-case
    // DATA_5 matched as well.
    EXPECT_EQ(CanvasGeometry::dataColumnsOfPlaceholders(
                  QStringLiteral("$[([*data_2*])]x$[([*DATA_5*])]$[([*data_2*])]")),
              (QStringList{"2", "5", "2"}));
    EXPECT_TRUE(CanvasGeometry::dataColumnsOfPlaceholders(QStringLiteral("plain")).isEmpty());
    struct Case {
        const char *group;
        int row, col;
        bool inside;
        int firstRow, firstCol;
    };
    // The cases read a group entry as first row, first column, last row, last column. (2, 2) lies
    // in rows 1 to 2 and columns 1 to 3, while (3, 1) is past row 2. Entries are split on
    // semicolons. A reversed entry or empty text matches nothing and leaves the outputs at 0.
    const QList<Case> cases = {
        {"1,1,2,3", 2, 2, true, 1, 1},
        {"1,1,2,3", 3, 1, false, 0, 0},
        {";4,4,5,5;", 5, 4, true, 4, 4},
        {"", 1, 1, false, 0, 0},
        {"2,2,1,1", 1, 1, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group);
        int r = 0, col = 0;
        EXPECT_EQ(CanvasGeometry::mergedBlockStart(QString::fromLatin1(c.group), c.row, c.col, &r, &col), c.inside);
        EXPECT_EQ(r, c.firstRow);
        EXPECT_EQ(col, c.firstCol);
    }
}

TEST_F(EditorTest, DataColumnButtonRewritesTheColumnsAndOpensNoMenuPastTheRecords)
{
    CanvasWindow w(label.get());
    SLText settings;
    auto text = label->createChild(0x20, &settings);
    auto *content = qobject_cast<WdContentObject *>(text.get());
    // The format names columns 3 then 1, so the button replaces the earlier selection "9" with
    // "3,1" and, as expected here, opens no menu.
    content->setTextDataFormat(QStringLiteral("$[([*data_3*])]-$[([*data_1*])]"));
    content->setSelectedDataIndexs(QStringLiteral("9"));
    w.editor->labelView()->clickExcelButton(text.get());
    EXPECT_EQ(content->selectedDataIndexs(), QStringLiteral("3,1"));
    EXPECT_EQ(w.editor->labelView()->menuAnchor(), nullptr);

    SLTable tableSettings;
    tableSettings.setRows(2);
    tableSettings.setCols(2);
    auto table = label->createChild(0x8000, &tableSettings);
    auto *grid = qobject_cast<WdTable *>(table.get());
    // One merged block over rows 1 to 2 and columns 1 to 2, so cell (2, 2) is inside and its block
    // starts at (1, 1).
    grid->setGroup(QStringLiteral("1,1,2,2"));
    int r = 0, c = 0;
    EXPECT_TRUE(WdLabelView::isTextInGroup(*grid->cellWithRow(2, 2), &r, &c));
    EXPECT_EQ(std::pair(r, c), std::pair(1, 1));
}

TEST_F(EditorTest, TheOverlayDrawsTheElementsOnThePaper)
{
    CanvasWindow w(label.get());
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::waitFor([&] { return w.editor->labelView()->width() > 0; }));
    auto e = place(*label, {10, 10, 30, 20});
    label->deselectAllChildren();
    // Its queued layouts and updates run; the grab paints now.
    BackgroundWork::runQueued();
    const QImage shot = w.editor->grab().toImage();
    const QRect paper = w.editor->labelView()->geometry();
    const QPoint origin = w.editor->labelView()->mapTo(w.editor, QPoint(0, 0));
    // Pixels per hundredth of the paper width, which equals pixels per millimetre for a 100 mm
    // wide label; the loops then scan the element's 30 × 20 mm area.
    const double s = paper.width() / 100.0;
    int dark = 0;
    for (int y = int(10 * s); y < int(30 * s); ++y)
        for (int x = int(10 * s); x < int(40 * s); ++x)
            if (shot.pixelColor(origin + QPoint(x, y)).lightness() < 80)
                ++dark;
    EXPECT_GT(dark, 20);
}
