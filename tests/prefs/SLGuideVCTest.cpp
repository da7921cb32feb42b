#include "prefs/SLGuideVC.h"

#include "ui/ImageButton.h"
#include "ui/SLImageView.h"

#include <QLabel>

#include <QPushButton>
#include <QTest>

// The card's dots and arrows per guide kind and index, and what its arrows report.
TEST(GuideCard, DotsAndArrowsFollowTheIndex)
{
    const struct {
        int tipsType;
        int dots;
    } kinds[] = {{0, 5}, {1, 6}, {7, 6}};
    SLGuideVC card;
    QList<int> reported;
    card.setSelectIndexCallBack([&](int i) { reported << i; });
    card.resize(270, 120);
    card.show();
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.tipsType);
        card.setTipsType(k.tipsType);
        ASSERT_EQ(card.pageControls().size(), k.dots);
        EXPECT_EQ(card.currentIndex(), 0);
        for (int i = 0; i < k.dots; ++i)
            EXPECT_TRUE(card.pageControls()[i]->isVisible());
        // Dots 6 × 6 at a pitch of 16.5, inside a 99 × 12 holder.
        EXPECT_EQ(card.pageControls()[1]->geometry(), QRect(qRound(16.5), 5, 6, 6));
        EXPECT_LE(card.pageControls().last()->geometry().right(), 99);

        reported.clear();
        for (int index = 0; index < k.dots; ++index) {
            SCOPED_TRACE(index);
            EXPECT_EQ(card.currentIndex(), index);
            for (int i = 0; i < k.dots; ++i)
                EXPECT_EQ(card.pageControls()[i]->color(), i == index ? SLGuideVC::kCurrentDotColor : SLGuideVC::kDotColor);
            const bool first = index == 0, last = index == k.dots - 1;
            EXPECT_EQ(card.leftArrowImageV()->alphaValue(), first ? 0.5 : 1.0);
            // The last step ends on Done in place of the next arrow.
            EXPECT_EQ(card.rightArrowImageV()->isVisible(), !last);
            EXPECT_EQ(card.nextButton()->isVisible(), !last);
            EXPECT_EQ(card.doneButton()->isVisible(), last);
            EXPECT_EQ(card.preButton()->isEnabled(), !first);
            if (!last)
                QTest::mouseClick(card.nextButton(), Qt::LeftButton);
        }
        // Next at the end and previous at the start do nothing.
        card.clickNext();
        EXPECT_EQ(card.currentIndex(), k.dots - 1);
        QList<int> forward;
        for (int i = 1; i < k.dots; ++i)
            forward << i;
        EXPECT_EQ(reported, forward);
        reported.clear();
        while (card.currentIndex() > 0)
            QTest::mouseClick(card.preButton(), Qt::LeftButton);
        card.clickPre();
        EXPECT_EQ(card.currentIndex(), 0);
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_EQ(reported.last(), 0);
        EXPECT_EQ(reported.size(), k.dots - 1);
    }
}

// Going from the start guide to the editor's replaces the 5 dots by 6.
TEST(GuideCard, SwitchingKindLeavesOnlyTheNewDots)
{
    SLGuideVC card;
    card.show();
    card.setTipsType(0);
    const QList<SLGuideDot *> old = card.pageControls();
    card.setTipsType(1);
    card.setCurrentIndex(5);
    EXPECT_EQ(card.pageControls().size(), 6);
    for (SLGuideDot *dot : old)
        EXPECT_FALSE(dot->isVisible());
    QWidget *holder = card.pageControls().first()->parentWidget();
    int visible = 0;
    for (QWidget *child : holder->findChildren<SLGuideDot *>())
        visible += child->isVisible();
    EXPECT_EQ(visible, 6);
    EXPECT_EQ(card.pageControls().last()->color(), SLGuideVC::kCurrentDotColor);
    // Done stands at the end, and the left arrow is not dimmed.
    EXPECT_TRUE(card.doneButton()->isVisible());
    EXPECT_FALSE(card.rightArrowImageV()->isVisible());
    EXPECT_EQ(card.leftArrowImageV()->alphaValue(), 1.0);
}

// Title and text go in as given; the close button tells its block.
TEST(GuideCard, TextsAndClose)
{
    SLGuideVC card;
    card.resize(270, 150);
    card.show();
    card.setTitle(QStringLiteral("T"), QString(300, QLatin1Char('x')).replace(10, 1, QStringLiteral(" ")));
    EXPECT_EQ(card.titleLabel()->text(), QStringLiteral("T"));
    EXPECT_TRUE(card.contentLabel()->wordWrap());
    EXPECT_LE(card.contentLabel()->width(), 248);
    int closes = 0;
    QObject *sender = nullptr;
    card.setCloseCallBack([&](QObject *s) {
        ++closes;
        sender = s;
    });
    QTest::mouseClick(card.closeBtn(), Qt::LeftButton);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(sender, card.closeBtn());
    // Close button in the top right corner, arrows in the bottom right one.
    EXPECT_EQ(card.closeBtn()->geometry(), QRect(270 - 9 - 15, qRound(10.5), 15, 15));
    EXPECT_EQ(card.rightArrowImageV()->geometry().right(), 270 - 9 - 1);
    EXPECT_EQ(card.leftArrowImageV()->geometry().right() + 1, card.rightArrowImageV()->x() - 18);

    // On the last step Done takes the corner, the left arrow beside it, and
    // pressing it (or Space on it) ends the guide like the close button.
    card.setCurrentIndex(card.stepCount() - 1);
    const QRect done = card.doneButton()->geometry();
    EXPECT_EQ(done.right(), 270 - 9 - 1);
    EXPECT_GE(done.width(), card.doneButton()->fontMetrics().horizontalAdvance(card.doneButton()->text()));
    EXPECT_EQ(card.leftArrowImageV()->geometry().right() + 1, done.x() - 18);
    QTest::mouseClick(card.doneButton(), Qt::LeftButton);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(sender, card.closeBtn());
    card.doneButton()->setFocus();
    QTest::keyClick(card.doneButton(), Qt::Key_Space);
    EXPECT_EQ(closes, 3);
}
