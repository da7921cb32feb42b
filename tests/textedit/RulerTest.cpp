/*
 * Checks the rulers (SLIndicatorView): the step chosen for a label size and zoom, tick and number
 * spacing, the pointer and element marks drawn from posted notifications, and that pointer moves
 * cause no repaint. Pixels are found in grabbed images by colour with a tolerance. The fixture
 * makes a top ruler (direction 0) and a left ruler (direction 1) at scale 1 over a 40 by 30 label.
 */
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "document_window/rulers/SLIndicatorView.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Rulers, StepFollowsLabelSizeAndZoom)
{
    struct Case {
        double height, width, zoom, previous, step;
    };
    // Arguments are height, width, zoom, previous step. For example, 30x40 gives 6 at zoom 0.25
    // and 2 at 0.5, 100x700 gives 4, and 1900x100 goes from 8 to 2.
    const QList<Case> cases = {
        {30, 40, 1, 2, 2},    {30, 40, 0.25, 2, 6}, {30, 40, 0.5, 2, 2}, {30, 40, 3, 2, 2},
        {450, 100, 1, 2, 2},  {100, 700, 1, 2, 4},  {1900, 100, 1, 8, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SLIndicatorView::stepFor(c.height, c.width, c.zoom, c.previous), c.step)
            << c.height << "x" << c.width << " at " << c.zoom;
}

// The column (top ruler) or row (left ruler) where an image holds a colour.
QList<int> linesOf(const QImage &image, const QColor &colour, bool top, int across)
{
    // Each channel must lie within 39 of the colour; across is the row crossed for the top ruler
    // and the column for the left one.
    QList<int> at;
    const int n = top ? image.width() : image.height();
    for (int i = 0; i < n; ++i) {
        const QColor p = top ? image.pixelColor(i, across) : image.pixelColor(across, i);
        if (std::abs(p.red() - colour.red()) < 40 && std::abs(p.green() - colour.green()) < 40
            && std::abs(p.blue() - colour.blue()) < 40)
            at << i;
    }
    return at;
}

class RulerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 40, 30, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        top.setDirection(0);
        top.resize(400, 18);
        left.setDirection(1);
        left.resize(18, 300);
        top.setScale(1);
        left.setScale(1);
    }
    void TearDown() override { MenuHelper::shared().setEditLabel(nullptr); }
    // Sends the rectangle under the key "object", the payload the rulers read from these
    // notifications.
    static void post(const char *name, double x, double y, double w = 0, double h = 0)
    {
        NotificationCenter::shared().post(QString::fromLatin1(name), nullptr,
                                          {{QStringLiteral("object"), QVariant::fromValue(WdRect::rectWithX(x, y, w, h))}});
    }
    std::unique_ptr<WdLabel> label;
    SLIndicatorView top;
    SLIndicatorView left;
};

TEST_F(RulerFixture, TicksEveryStepAndNumbersEveryFifthTick)
{
    EXPECT_EQ(top.gap(), 2);
    // 25.4 as rounded to single precision; a 2 mm step at 100 px per inch is about 7.874 px.
    const double d = 2 * 100 / 25.399999618530273;
    EXPECT_NEAR(top.tickDistance(), d, 1e-9);
    const QImage image = top.grab().toImage();
    // Row 16 crosses every tick; row 5 only the numbered ones.
    const QList<int> ticks = linesOf(image, Theme::RulerInk.color(), true, 16);
    ASSERT_GE(ticks.size(), 40);
    for (int i = 1; i < 10; ++i)
        EXPECT_NEAR(ticks.at(i), std::floor(0.25 + i * d), 1.0) << i;
    const QList<int> numbered = linesOf(image, Theme::RulerInk.color(), true, 12);
    ASSERT_GE(numbered.size(), 8);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(numbered.at(k), ticks.at(5 * k)) << k;
    // Inches: a step of 2 eighths, numbered every inch.
    top.setIsmmUnit(false);
    // In inches, 2 eighths at 100 px per inch give 25 px.
    EXPECT_NEAR(top.tickDistance(), 2 * 100 * 0.125, 1e-9);
}

TEST_F(RulerFixture, MarksFollowThePointerAndTheMovedElement)
{
    const QColor yellow = Theme::MouseMark.color();
    const QColor blue = Theme::Primary.color();
    const double c = 100 / 25.399999618530273;
    post("SLDidMovedMouseNotic", 10, 5);
    QList<int> marks = linesOf(top.grab().toImage(), yellow, true, 8);
    ASSERT_EQ(marks.size(), 1);
    // x = 10 mm gives about 39.4 + 0.5 px on the top ruler.
    EXPECT_NEAR(marks.first(), 10 * c + 0.5, 1.0);
    marks = linesOf(left.grab().toImage(), yellow, false, 8);
    ASSERT_EQ(marks.size(), 1);
    // On the left ruler the mark sits 11.5 px past 5 mm, about 19.7 + 11.5 px, compared with 0.5
    // px on the top one.
    EXPECT_NEAR(marks.first(), 5 * c + 1 + 10.5, 1.0);
    // At 0 on one axis there is no pointer mark.
    post("SLDidMovedMouseNotic", 0, 5);
    EXPECT_TRUE(linesOf(top.grab().toImage(), yellow, true, 8).isEmpty());

    // An element from 5 to 15 mm gives one blue mark at each edge, until the end notification
    // clears them.
    post("SLDidMovedObjectNotic", 5, 5, 10, 10);
    marks = linesOf(top.grab().toImage(), blue, true, 8);
    ASSERT_EQ(marks.size(), 2);
    EXPECT_NEAR(marks.at(0), 5 * c + 0.5, 1.0);
    EXPECT_NEAR(marks.at(1), 15 * c + 0.5, 1.0);
    post("SLDidEndMovedObjectNotic", 0, 0);
    EXPECT_TRUE(linesOf(top.grab().toImage(), blue, true, 8).isEmpty());
    // An element at the left edge draws no marks.
    post("SLDidMovedObjectNotic", 0, 5, 10, 10);
    EXPECT_TRUE(linesOf(top.grab().toImage(), blue, true, 8).isEmpty());
}

TEST_F(RulerFixture, PointerMovesNeverRepaintTheRuler)
{
    QWidget window;
    top.setParent(&window);
    window.resize(420, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    QApplication::processEvents();
    const int before = top.paintCount();
    for (int i = 1; i <= 200; ++i) {
        post("SLDidMovedMouseNotic", 1 + i * 0.1, 3);
        QApplication::processEvents();
    }
    EXPECT_EQ(top.paintCount(), before);
    // Unparenting keeps the window's destructor from deleting the fixture's own member.
    top.setParent(nullptr);
}

} // namespace
