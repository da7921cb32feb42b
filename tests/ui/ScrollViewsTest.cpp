/*
 * Drives the kit's scroll areas with synthetic wheel events and checks how they respond. Covered:
 * the slim scroller knob geometry, Ctrl+wheel zoom steps on the canvas area, inner panel areas
 * passing the wheel to the area around them, scroll bar policies for menu lists, and which areas
 * post the shared did-scroll notification.
 */
#include "panels/widgets/PropertyScrollView.h"
#include "platform/NotificationCenter.h"
#include "support/UiTest.h"
#include "ui/BGScrollview.h"
#include "ui/BaseScrollView.h"
#include "ui/RecatanlyUseScrollView.h"
#include "ui/SLScroller.h"
#include "ui/SLScrollview.h"
#include "ui/ScrollViews.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

using UiTest::wheel;

TEST(Scroller, SlimKnobCentredAcrossTheTrack)
{
    struct Case { QRectF handle; QRectF knob; };
    // A vertical 15-wide handle gives a 9-wide knob inset 3 on each side, and a horizontal 15-high
    // handle does the same on y. A 9x9 handle comes back unchanged.
    const Case cases[] = {{{0, 40, 15, 60}, {3, 40, 9, 60}}, {{30, 0, 80, 15}, {30, 3, 80, 9}}, {{0, 0, 9, 9}, {0, 0, 9, 9}}};
    for (const Case &c : cases)
        EXPECT_EQ(SLScroller::slimKnob(c.handle), c.knob);
}

TEST(CanvasScroll, CtrlWheelZoomsOneStepAndNeverScrolls)
{
    BGScrollview area;
    auto *doc = new QWidget;
    doc->resize(2000, 2000);
    area.setWidget(doc);
    area.resize(300, 300);
    area.show();
    QSignalSpy spy(&area, &BGScrollview::zoomStepped);
    // The signal carries true for +120 and false for -120 and for a zero delta. None of the three
    // Ctrl wheels may move the scroll bar.
    wheel(area.viewport(), 120, Qt::ControlModifier);
    wheel(area.viewport(), -120, Qt::ControlModifier);
    wheel(area.viewport(), 0, Qt::ControlModifier);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_TRUE(spy[0][0].toBool());
    EXPECT_FALSE(spy[1][0].toBool());
    EXPECT_FALSE(spy[2][0].toBool());
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
    // The same area with no modifier scrolls, so the zero value above comes from Ctrl and not from
    // a missing range.
    wheel(area.viewport(), -120);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
}

TEST(CanvasScroll, PlainWheelDoesNothingWhenTheDocumentFits)
{
    BGScrollview area;
    auto *doc = new QWidget;
    // A 100x100 document inside a 300x300 area leaves nothing to scroll and no zoom to signal.
    doc->resize(100, 100);
    area.setWidget(doc);
    area.resize(300, 300);
    area.show();
    QSignalSpy spy(&area, &BGScrollview::zoomStepped);
    wheel(area.viewport(), -120);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

TEST(PanelScroll, InnerAreasHandTheWheelToTheEnclosingArea)
{
    // Kind 0 is SLScrollview and kind 1 RecatanlyUseScrollView. Each holds a 1000 px document in a
    // 200 px view, so it could scroll, yet the wheel must move only the outer area.
    for (int kind = 0; kind < 2; ++kind) {
        QScrollArea outer;
        auto *page = new QWidget;
        page->resize(300, 3000);
        QAbstractScrollArea *inner = nullptr;
        if (kind == 0)
            inner = new SLScrollview(page);
        else
            inner = new RecatanlyUseScrollView(page);
        auto *innerDoc = new QWidget;
        innerDoc->resize(200, 1000);
        static_cast<QScrollArea *>(inner)->setWidget(innerDoc);
        inner->setGeometry(0, 0, 200, 200);
        outer.setWidget(page);
        outer.resize(300, 300);
        outer.show();
        wheel(inner->viewport(), -120);
        EXPECT_EQ(inner->verticalScrollBar()->value(), 0) << kind;
        EXPECT_GT(outer.verticalScrollBar()->value(), 0) << kind;
    }
}

TEST(PanelScroll, FullPageGridScrollsItself)
{
    RecatanlyUseScrollView grid;
    // With the system-label flag set, the grid keeps the wheel and scrolls itself instead of
    // passing it on.
    grid.setIsSystemLabelType(true);
    auto *doc = new QWidget;
    doc->setMinimumSize(200, 1000);
    grid.setWidget(doc);
    grid.resize(200, 200);
    grid.show();
    wheel(grid.viewport(), -120);
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
}

TEST(PanelScroll, MenuListsShowScrollersOnlyForFontMenus)
{
    // The constructor flag separates plain lists (both bars always off) from font lists, which use
    // the slim scroller as their vertical bar.
    BaseScrollView plain(false), font(true);
    EXPECT_EQ(plain.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(plain.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(qobject_cast<SLScroller *>(font.verticalScrollBar()), nullptr);
}

TEST(ScrollNotice, RegisteredAreasPostAndPropertyAreasDoNot)
{
    int posts = 0;
    QObject owner;
    // Counts every post under this name. The notice carries no sender object.
    NotificationCenter::shared().addObserver(&owner, "SLDidScrollNotic", [&](const Notification &n) {
        EXPECT_EQ(n.object, nullptr);
        ++posts;
    });
    QScrollArea plain;
    PropertyScrollView property;
    for (QScrollArea *a : {static_cast<QScrollArea *>(&plain), static_cast<QScrollArea *>(&property)}) {
        auto *doc = new QWidget;
        doc->resize(100, 1000);
        a->setWidget(doc);
        a->resize(100, 100);
        a->show();
        ScrollView::addDidScrollNotic(a);
        ScrollView::addDidScrollNotic(a); // twice: still one notice per scroll
    }
    // The property area was registered too, yet scrolling it must post nothing.
    property.verticalScrollBar()->setValue(50);
    EXPECT_EQ(posts, 0);
    plain.verticalScrollBar()->setValue(50);
    EXPECT_EQ(posts, 1);
}
