/*
 * Checks the painting and state of small swatch views by grabbing them to images. Covered: a bar
 * rounded only on its right end, a background sample that shows a pattern at alpha 0, the hover
 * highlight of a panel, and the selected border of a group item.
 */
#include "ui/SwatchViews.h"

#include "support/UiTest.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(SwatchViews, RightRoundedBarKeepsItsSizeWithASquareLeftEnd)
{
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, Qt::black);
    host.setPalette(pal);
    host.resize(120, 40);
    // The bar is 100x30, but the painted shape stops short on both axes, so pixels at x 90 and y
    // 27 show the black host behind it.
    auto *bar = new RightRoundView(&host);
    bar->resize(100, 30);
    bar->setMColor(QColor(0, 0, 255));
    const QImage image = bar->grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 255));      // square left corner
    EXPECT_EQ(image.pixelColor(90, 10), QColor(0, 0, 0));      // beyond 82.5 points
    EXPECT_NE(image.pixelColor(82, 0), QColor(0, 0, 255));     // rounded right corner
    EXPECT_EQ(image.pixelColor(5, 27), QColor(0, 0, 0));       // below 24 points
}

TEST(SwatchViews, BackgroundSampleShowsThePatternWhenTransparent)
{
    SLBgColorView view;
    view.resize(82, 24);
    // At alpha 0 the sample paints a pattern: (2, 2) is not the set colour, and it differs from
    // (8, 2).
    view.setAlpha(0);
    view.setMColor(QColor(0, 0, 255));
    const QImage pattern = view.grab().toImage();
    EXPECT_NE(pattern.pixelColor(2, 2), QColor(0, 0, 255));
    EXPECT_NE(pattern.pixelColor(2, 2), pattern.pixelColor(8, 2));
    // The colour is set again after alpha 1, and then the same pixel shows plain blue.
    view.setAlpha(1);
    view.setMColor(QColor(0, 0, 255));
    EXPECT_EQ(view.grab().toImage().pixelColor(2, 2), QColor(0, 0, 255));
}

TEST(SwatchViews, HighlightAndGroupItemLooks)
{
    SLHightlightView panel;
    panel.resize(40, 20);
    UiTest::enter(&panel);
    EXPECT_TRUE(panel.isHighlighted());
    UiTest::leave(&panel);
    EXPECT_FALSE(panel.isHighlighted());

    GroupViewItem item;
    item.resize(40, 20);
    item.setSelected(true);
    // Selection adds a 1.5 border whose colour shows at the left edge; deselecting removes it.
    EXPECT_EQ(item.borderWidth(), 1.5);
    EXPECT_EQ(item.grab().toImage().pixelColor(0, 10), QColor(0, 0, 0));
    item.setSelected(false);
    EXPECT_EQ(item.borderWidth(), 0);
}
