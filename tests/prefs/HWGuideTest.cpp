#include "prefs/HWGuideFixture.h"

#include "app/widgets/KVTabBarView.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "context/MenuHelper.h"
#include "document_window/outline/SLOutlineView.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLSideBarView.h"
#include "document_window/topbar/SLTopBarView.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QPainterPath>

namespace {

using Guide = HWGuideFixture;

QWidget *startWidget(QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QStringLiteral("NewsLabelVC"))->findChild<QWidget *>(QString::fromLatin1(name));
}

} // namespace

// Each step lights the widget it explains, with its shape and dimming; the
// popover sits under the area and carries the step's title and text.
TEST_F(Guide, StepAreasAndShapes)
{
    struct Restore {
        QString language = MenuHelper::shared().appLanguage();
        ~Restore() { MenuHelper::shared().setAppLanguage(language); }
    } restore;
    MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
    struct Case {
        int type;
        std::function<QRectF()> expected;
        bool rounded;
        bool dimmed;
        int tipsType;
        int index;
    };
    const auto tile = [this](const char *name) { return [this, name] { return frameOf(startWidget(window, name)); }; };
    const QList<Case> start = {
        {0, tile("newsButton"), true, true, 0, 0},
        {1, tile("openButton"), true, true, 0, 1},
        {2, tile("importButton"), true, true, 0, 2},
        {3, tile("templateButton"), true, true, 0, 3},
        {4, [this] { return QRectF(frameOf(startWidget(window, "subtitleLabel")).topLeft(), QSizeF(180, 24)); },
         false, true, 0, 4},
    };
    auto check = [this](const Case &c) {
        SCOPED_TRACE(c.type);
        guide().creatControlWithType(c.type);
        ASSERT_TRUE(UiTest::waitFor([&] { return guide().shownType() == c.type; })) << guide().endReason().toStdString();
        ASSERT_EQ(covers().size(), 1);
        HWGuideCoverView *cover = covers().first();
        EXPECT_EQ(cover->geometry(), window->centralWidget()->rect());
        EXPECT_EQ(cover->area(), c.expected());
        EXPECT_EQ(cover->isRounded(), c.rounded);
        EXPECT_EQ(cover->isDimmed(), c.dimmed);
        // Dimmed everywhere but in the cut-out; not at all on the last two steps.
        const QPainterPath path = cover->dimPath();
        EXPECT_EQ(path.isEmpty(), !c.dimmed);
        if (c.dimmed) {
            EXPECT_EQ(path.fillRule(), Qt::OddEvenFill);
            EXPECT_FALSE(path.contains(c.expected().center()));
            const QPointF away = c.expected().contains(cover->rect().center()) ? QPointF(cover->width() - 5, 5)
                                                                                : QPointF(cover->rect().center());
            EXPECT_TRUE(path.contains(away));
            // A rounded cut-out leaves its corners dark.
            EXPECT_EQ(path.contains(c.expected().topLeft() + QPointF(1, 1)), c.rounded);
        }
        SLGuideVC *card = guide().guideVC();
        EXPECT_EQ(card->tipsType(), c.tipsType);
        EXPECT_EQ(card->currentIndex(), c.index);
        EXPECT_EQ(card->titleLabel()->text(), DzLanguage::stringForKey(HWGuidePageManager::titleKey(c.type)));
        EXPECT_EQ(card->contentLabel()->text(), DzLanguage::stringForKey(HWGuidePageManager::textKey(c.type)));
        // The bubble lies inside the window, beside the area and clear of it.
        QFrame *pop = guide().bubble();
        ASSERT_TRUE(pop->isVisible());
        QWidget *content = window->centralWidget();
        EXPECT_EQ(pop->parentWidget(), content);
        EXPECT_TRUE(content->rect().contains(pop->geometry())) << c.type;
        EXPECT_FALSE(pop->geometry().intersects(c.expected().toAlignedRect())) << c.type;
        EXPECT_EQ(pop->geometry(), HWGuidePageManager::bubbleFrame(content->rect(), c.expected().toAlignedRect(),
                                                                   pop->size()));
    };
    for (const Case &c : start)
        check(c);

    HomePageVC *page = openDocument();
    ASSERT_NE(page, nullptr);
    page->expandRightBarView(true);
    ASSERT_TRUE(UiTest::waitForAnimations());
    ASSERT_TRUE(MenuHelper::shared().rightBarIsOpen());
    settle();
    auto *top = static_cast<SLTopBarView *>(page->topBarView());
    const QList<Case> editor = {
        {5, [&] { return frameOf(page->leftSideBarView()); }, false, true, 1, 0},
        {6, [&] { return frameOf(top->alignLabelBtn()).united(frameOf(top->layerBtn())); }, false, true, 1, 1},
        {7, [&] { return frameOf(top->importContainerView()).translated(0, 2); }, false, true, 1, 2},
        {8, [&] {
             const QRect c = window->centralWidget()->rect();
             return QRectF(c.width() - 48, c.height() - 48, 48, 48);
         }, false, true, 1, 3},
        {9, [&] { return frameOf(qobject_cast<QWidget *>(MenuHelper::shared().addTextBtn())); }, false, false, 1, 4},
        {10, [&] { return frameOf(page->outlineView()->otlineTitleLabel()); }, false, false, 1, 5},
    };
    for (const Case &c : editor)
        check(c);
    // The widgets the guide reads are the selected page's own.
    EXPECT_TRUE(page->rightBarVC()->isAncestorOf(qobject_cast<QWidget *>(MenuHelper::shared().addTextBtn())));
    EXPECT_TRUE(page->isAncestorOf(qobject_cast<QWidget *>(MenuHelper::shared().otlineTitleLabel())));
}

// Start-page steps point at the tiles: the rounded cut-out is as wide as the
// tiles, which widen with the longer of the "Import PDF" and "Templates" texts.
TEST_F(Guide, StartTilesCutOutFollowsTheTileWidth)
{
    QWidget *import = startWidget(window, "importButton");
    guide().creatControlWithType(0);
    ASSERT_TRUE(UiTest::waitFor([&] { return guide().shownType() == 0; }));
    EXPECT_EQ(covers().first()->area().width(), import->width());
    EXPECT_EQ(covers().first()->area().height(), 30);
}

TEST(GuideWidths, RecentLabelsWidthPerLanguage)
{
    const struct {
        const char *language;
        double width;
    } cases[] = {
        {"pl", 246}, {"ro", 180}, {"en", 180}, {"de", 180}, {"es", 180}, {"ru", 232.5},
        {"fr", 232.5}, {"ja", 187.5}, {"cs", 216}, {"zh", 96}, {"it", 96}, {"pt", 96},
    };
    const QString before = MenuHelper::shared().appLanguage();
    for (const auto &c : cases) {
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(HWGuidePageManager::recentLabelsWidth(), c.width) << c.language;
    }
    MenuHelper::shared().setAppLanguage(before);
}

// A heading that a font draws wider than the language's width is not cut.
TEST_F(Guide, RecentLabelsCutOutNeverCutsTheHeading)
{
    auto *heading = qobject_cast<QLabel *>(startWidget(window, "subtitleLabel"));
    heading->setText(QString(40, QLatin1Char('W')));
    heading->adjustSize();
    guide().creatControlWithType(4);
    ASSERT_TRUE(UiTest::waitFor([&] { return guide().shownType() == 4; }));
    EXPECT_GE(covers().first()->area().width(), heading->width());
    EXPECT_GT(covers().first()->area().width(), 180);
}

// 270 wide, m / 164 × 15 + 76.5 high for a text m wide; every step's text
// can be read whole in the card.
TEST_F(Guide, PopoverSizeFollowsTheTextWidth)
{
    for (const char *language : {"en", "de", "zh"}) {
        DzLanguage::setLanguage(QString::fromLatin1(language));
        for (int type = 0; type < 5; ++type) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(type));
            guide().creatControlWithType(type);
            ASSERT_TRUE(UiTest::waitFor([&] { return guide().shownType() == type; }));
            const QString text = DzLanguage::stringForKey(HWGuidePageManager::textKey(type));
            const double m = HWGuidePageManager::tipsTextWidth(text);
            EXPECT_EQ(guide().bubble()->size(), QSize(270, qRound(m / 164 * 15 + 76.5)));
            EXPECT_EQ(guide().guideVC()->size(), guide().bubble()->size());
            QLabel *content = guide().guideVC()->contentLabel();
            EXPECT_LE(content->heightForWidth(content->width()), content->height());
            EXPECT_EQ(UiTest::clippedTexts(guide().guideVC()), QStringList());
        }
    }
    DzLanguage::setLanguage(QStringLiteral("en"));
    // The formula itself, for texts of known widths.
    EXPECT_EQ(HWGuidePageManager::popoverSizeForText(QString()), QSize(270, qRound(76.5)));
}

// Arrows walk the start guide 0 → 4 and back; the close button ends it.
TEST_F(Guide, ArrowsWalkTheStepsAndCloseEndsTheGuide)
{
    HWGuidePageManager::install();
    LaunchServices::shared().showGuideStep(0);
    ASSERT_TRUE(UiTest::waitFor([&] { return guide().shownType() == 0; }));
    EXPECT_TRUE(LaunchServices::shared().isGuideShown());
    SLGuideVC *card = guide().guideVC();
    for (int type = 1; type <= 4; ++type) {
        press(card->nextButton());
        ASSERT_EQ(guide().shownType(), type);
        EXPECT_EQ(covers().size(), 1);
    }
    EXPECT_FALSE(card->nextButton()->isVisible());
    EXPECT_TRUE(card->doneButton()->isVisible());
    card->clickNext();
    EXPECT_EQ(guide().shownType(), 4);
    for (int type = 3; type >= 0; --type) {
        press(card->preButton());
        ASSERT_EQ(guide().shownType(), type);
    }
    // Walked to the end again, Done ends the guide.
    for (int type = 1; type <= 4; ++type)
        press(card->nextButton());
    ASSERT_EQ(guide().shownType(), 4);
    press(card->doneButton());
    settle();
    EXPECT_EQ(guide().shownType(), -1);
    EXPECT_TRUE(covers().isEmpty());
    EXPECT_FALSE(guide().bubble()->isVisible());
    EXPECT_FALSE(LaunchServices::shared().isGuideShown());
    EXPECT_EQ(card->currentIndex(), 0);
}

// Steps whose widget is not there end the guide cleanly, leaving neither
// cover nor popover, and say why.
TEST_F(Guide, MissingTargetsEndTheGuide)
{
    const struct {
        int type;
        const char *why;
    } cases[] = {
        {5, "the start page has no tool bar"},
        {7, "the start page has no import button"},
        {9, "no document page: no right bar"},
        {10, "no outline"},
        {11, "no such step"},
        {-1, "no such step"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        guide().creatControlWithType(0);
        ASSERT_EQ(guide().shownType(), 0);
        guide().creatControlWithType(c.type);
        settle();
        EXPECT_EQ(guide().shownType(), -1);
        EXPECT_TRUE(covers().isEmpty());
        EXPECT_FALSE(guide().bubble()->isVisible());
        EXPECT_FALSE(guide().endReason().isEmpty());
    }
    // A right bar folded away with nobody to open it is missing too.
    HomePageVC *page = openDocument();
    ASSERT_FALSE(page->rightBarIsOpen());
    guide().setShowRightBarCallBack(nullptr);
    guide().creatControlWithType(9);
    settle();
    EXPECT_EQ(guide().shownType(), -1);
    EXPECT_TRUE(covers().isEmpty());
    EXPECT_FALSE(guide().bubble()->isVisible());
}

// The editor guide opens the right bar for its control-panel step and folds
// it away again after the guide.
TEST_F(Guide, EditorGuideOpensAndFoldsTheRightBar)
{
    HWGuidePageManager::install();
    HomePageVC *page = openDocument();
    ASSERT_FALSE(page->rightBarIsOpen());
    menu->validateMenuItems();
    menu->action(MainMenu::designLabelsItem)->trigger();
    ASSERT_TRUE(UiTest::waitFor([&] { return guide().shownType() == 5; }));
    EXPECT_FALSE(guide().rightBarIsOpen());
    SLGuideVC *card = guide().guideVC();
    for (int i = 0; i < 4; ++i)
        press(card->nextButton());
    ASSERT_TRUE(UiTest::waitFor([&] { return guide().shownType() == 9; })) << guide().endReason().toStdString();
    EXPECT_TRUE(page->rightBarIsOpen());
    EXPECT_EQ(covers().first()->area(), frameOf(qobject_cast<QWidget *>(MenuHelper::shared().addTextBtn())));
    press(card->nextButton());
    ASSERT_EQ(guide().shownType(), 10);
    // A click elsewhere closes the bubble and ends the guide.
    QTest::mouseClick(page->labelEditor(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(guide().shownType(), -1);
    EXPECT_FALSE(guide().bubble()->isVisible());
    EXPECT_TRUE(covers().isEmpty());
    ASSERT_TRUE(UiTest::waitFor([&] { return !page->rightBarIsOpen(); }));
    ASSERT_TRUE(UiTest::waitFor([&] { return !MenuHelper::shared().rightBarIsOpen(); }));
}

// The cut-out and the bubble follow the window; closing the window or
// switching tabs takes the cover away; a second start shows one cover.
TEST_F(Guide, CoverFollowsTheWindowAndGoesWithIt)
{
    HomePageVC *page = openDocument();
    ASSERT_NE(page, nullptr);
    guide().creatControlWithType(8);
    ASSERT_EQ(guide().shownType(), 8);
    guide().creatControlWithType(8);
    EXPECT_EQ(covers().size(), 1);
    const QPoint popoverAt = guide().bubble()->pos();
    window->resize(window->width() - 120, window->height() - 60);
    ASSERT_TRUE(UiTest::waitFor([&] {
        const QRect c = window->centralWidget()->rect();
        return covers().size() == 1 && covers().first()->geometry() == c
               && covers().first()->area() == QRectF(c.width() - 48, c.height() - 48, 48, 48);
    }));
    EXPECT_NE(guide().bubble()->pos(), popoverAt);

    tabs->tabBarView()->selectedByIndex(0);
    settle();
    EXPECT_TRUE(covers().isEmpty());
    EXPECT_FALSE(guide().bubble()->isVisible());

    guide().creatControlWithType(0);
    ASSERT_EQ(guide().shownType(), 0);
    window->close();
    settle();
    EXPECT_TRUE(covers().isEmpty());
    EXPECT_FALSE(guide().bubble()->isVisible());
}

// The About panel lies over the window; any click closes it.
TEST_F(Guide, AboutPanelClosesOnAnyClick)
{
    guide().showAboutView();
    QWidget *about = guide().aboutView();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->geometry(), window->centralWidget()->rect());
    auto *version = about->findChild<QLabel *>(QStringLiteral("versionLabel"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), MenuHelper::getLocalversion());
    QWidget *picture = about->findChild<QWidget *>(QStringLiteral("aboutImage"));
    EXPECT_EQ(picture->size(), QSize(392, 228));
    EXPECT_LE(version->geometry().right(), picture->geometry().right());
    auto *closer = about->findChild<QPushButton *>(QStringLiteral("aboutCloseButton"));
    QTest::mouseClick(closer, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(guide().aboutView(), nullptr);
    EXPECT_TRUE(window->findChildren<QWidget *>(QStringLiteral("aboutCoverView")).isEmpty()
                || !window->findChild<QWidget *>(QStringLiteral("aboutCoverView"))->isVisible());
}

// The bubble goes beside its area inside the window: under it, else over it,
// else right of it, else left of it; kept within the window's edges.
TEST(GuideBubble, FrameBesideTheArea)
{
    const QRect bounds(0, 0, 1000, 600);
    const QSize size(270, 100);
    const struct {
        const char *what;
        QRect area;
        QRect expected;
    } cases[] = {
        {"room under", {100, 50, 100, 30}, {14, 86, 270, 100}},
        {"room only over", {400, 480, 100, 100}, {314, 374, 270, 100}},
        {"a tall bar at the left: right of it", {0, 78, 48, 500}, {54, 277, 270, 100}},
        {"a tall bar at the right: left of it", {950, 20, 50, 560}, {674, 249, 270, 100}},
        {"near the right edge: kept inside", {950, 10, 40, 30}, {730, 46, 270, 100}},
        {"no room anywhere: under, kept inside", {0, 0, 1000, 600}, {364, 500, 270, 100}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect frame = HWGuidePageManager::bubbleFrame(bounds, c.area, size);
        EXPECT_EQ(frame, c.expected);
        EXPECT_TRUE(bounds.contains(frame));
    }
}
