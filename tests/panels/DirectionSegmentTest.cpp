/*
 * Tests for the four-segment direction control (0, 90, 180 and 270). Selecting a segment from code
 * only swaps the segment pictures and fires no callback. A mouse click reports the segment's tag
 * to the callback first and then marks that segment selected. The pictures helper reads the image
 * name of each segment in order, so whole rows can be compared at once.
 */
#include "panels/widgets/KVDirectionSegmentView.h"
#include "ui/UiImage.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Returns the segments' image names in display order.
QStringList pictures(const KVDirectionSegmentView &view)
{
    QStringList names;
    for (const KVDirectionImageView *image : view.imageVArr())
        names << image->imageName();
    return names;
}

} // namespace

TEST(KVDirectionSegmentView, ShowsDirectionZeroAndCodeSelectionOnlyChangesPictures)
{
    KVDirectionSegmentView view;
    int reports = 0;
    view.setSelectCallBack([&](int) { ++reports; });
    // A new control starts with direction 0 selected and the other three unselected.
    EXPECT_EQ(pictures(view), (QStringList{"内容方向-0-选中", "内容方向-90-未选中", "内容方向-180-未选中",
                                           "内容方向-270-未选中"}));
    // Each name must resolve to an existing image resource, or the control would draw nothing.
    for (const QString &name : pictures(view))
        EXPECT_TRUE(UiImage::exists(name)) << qPrintable(name);

    view.selectedIndex(2);
    EXPECT_EQ(pictures(view), (QStringList{"内容方向-0-未选中", "内容方向-90-未选中", "内容方向-180-选中",
                                           "内容方向-270-未选中"}));
    for (const QString &name : pictures(view))
        EXPECT_TRUE(UiImage::exists(name)) << qPrintable(name);
    // The code selection above must not have reached the callback.
    EXPECT_EQ(reports, 0);

    // Segments sit 54 apart, 53 wide.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view.imageVArr()[i]->geometry(), QRect(i * 54, 0, 53, 24));
}

TEST(KVDirectionSegmentView, ClickReportsTheTagThenSelectsIt)
{
    KVDirectionSegmentView view;
    view.resize(view.sizeHint());
    view.show();
    // This order moves the selection to a different segment on every click.
    for (int tag : {3, 1, 0, 2}) {
        QList<int> reported;
        QStringList picturesAtReport;
        // The pictures are captured at call time, so the test can see that the selection had not
        // yet changed when the tag was reported.
        view.setSelectCallBack([&](int t) {
            reported << t;
            picturesAtReport = pictures(view);
        });
        const QStringList before = pictures(view);
        // The press lands on whatever segment sits under that point of the control.
        const QPoint at(tag * 54 + 26, 12);
        QWidget *hit = view.childAt(at);
        ASSERT_NE(hit, nullptr);
        // The click point is mapped into the hit child's own coordinates.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&view, at));
        EXPECT_EQ(reported, QList<int>{tag});
        EXPECT_EQ(picturesAtReport, before);
        const QStringList after = pictures(view);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(after[i].endsWith(QStringLiteral("-选中")), i == tag) << tag << " " << i;
    }
}
