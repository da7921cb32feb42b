// The image panel on screen with recent and favourite pictures: every
// text whole and in the interface language.
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "elements/WdImage.h"
#include "label/WdLabel.h"
#include "materials/widgets/CollectCell.h"
#include "materials/widgets/LogoGridView.h"
#include "materials/widgets/RecentlyUsedCell.h"
#include "panels/ImageBrowseCell.h"
#include "panels/SLImagePropertyVC.h"
#include "panels/text/RightSideLayoutCell.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void shootImagePanel(const QString &language, const QString &file)
{
    // The platform check makes the test fail at once unless it runs under the X11 (xcb) platform,
    // such as an xvfb display.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    // Each run gets a new home directory, so the recent and favourite lists start empty and the
    // pictures saved below are the only ones.
    const QString home = TestEnv::freshHome();
    DzLanguage::setLanguage(language);
    qApp->setStyleSheet(Theme::styleSheet());
    // Three 40×30 pictures, each one plain colour, are saved into the home directory. Each one is
    // recorded with UserDefaults and added to the recent list by name.
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue};
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(colours[i]);
        const QString name = QStringLiteral("pic%1.png").arg(i);
        ASSERT_TRUE(image.save(home + "/" + name));
        UserDefaults::standard().setObject(home + "/" + name, name);
        WdConfigHelper::addRecentlyLogo(name);
        names << name;
    }
    for (const QString &name : names)
        WdConfigHelper::collectLogo(name);
    // A favourite with no file on disk is added too. The grid checks below expect exactly three
    // favourites, so this entry must not show up as a cell.
    WdConfigHelper::collectLogo(QStringLiteral("clip-missing.png"));
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    // The guard still runs when an ASSERT returns early from this function. The shared helper then
    // never keeps the label, which is freed on return, and the language goes back to the default.
    auto restore = qScopeGuard([] {
        MenuHelper::shared().setEditLabel(nullptr);
        DzLanguage::setLanguage(QString());
    });
    // Selecting an image child made from the first picture gives the panel image properties to
    // show.
    auto image = label->createChild(ClassType::Image, QVariant(names[0]));
    label->selectChild(image);

    SLImagePropertyVC panel;
    panel.resize(234, 900);
    panel.move(20, 20);
    panel.show();
    panel.showArrayProperty(label.get());
    // Clicking the expand button opens the layout section, so its rows take part in the height
    // checks.
    QTest::mouseClick(panel.layoutCell()->expandButton(), Qt::LeftButton);
    // Measuring waits until the window is exposed and the layout has settled. Geometry read any
    // earlier may not be final.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::settle());
    // Fixed section heights are expected after layout. These values do not depend on the language,
    // so the German run must fit the same space.
    EXPECT_DOUBLE_EQ(panel.contentOneHeight(), 114);
    EXPECT_DOUBLE_EQ(panel.contentTwoHeight(), 108);
    EXPECT_DOUBLE_EQ(panel.contentFourHeight(), 219);
    // Three recent pictures and three favourites, each grid whole inside its row.
    for (PictureRowCell *row : {static_cast<PictureRowCell *>(panel.recentlyUsedCell()),
                                static_cast<PictureRowCell *>(panel.collectCell())}) {
        // For each row, the grid must hold three cells, be visible, show each cell whole in its
        // viewport, and end within the row's height.
        LogoGridView *grid = row->groupCollectionView();
        ASSERT_EQ(grid->gridModel()->rowCount(), 3);
        EXPECT_TRUE(grid->isVisible());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(grid->viewport()->rect().contains(grid->cellRect(i))) << i;
        EXPECT_LE(grid->geometry().bottom(), row->height());
    }
    // A list of clipped texts and a list of Chinese texts are gathered, and both must be empty.
    // When one is not, its entries joined by semicolons become the failure message.
    EXPECT_TRUE(UiTest::clippedTexts(&panel).isEmpty()) << UiTest::clippedTexts(&panel).join("; ").toStdString();
    EXPECT_TRUE(UiTest::chineseTexts(&panel).isEmpty()) << UiTest::chineseTexts(&panel).join("; ").toStdString();
    // The scroll content is grabbed as an image. The pixel at x 228, near the right edge of the
    // 234-wide column, must still be the panel background colour.
    const QImage column = panel.scrollView()->widget()->grab().toImage();
    EXPECT_EQ(column.pixelColor(228, 20).name(), Theme::Panel.name());
    // The screenshot is written under the given file name so each language run keeps its own
    // image.
    EXPECT_TRUE(column.save(UiTest::screenshotPath(file)));
}

} // namespace

// Runs the whole check with English as the interface language.
TEST(ImagePanelScreenshot, RecentsFavouritesAndLayoutOpen)
{
    shootImagePanel(QStringLiteral("en"), QStringLiteral("image-panel.png"));
}

// Runs the same check in German, whose longer words are the likely cause of clipped text.
TEST(ImagePanelScreenshot, RecentsFavouritesAndLayoutOpenGerman)
{
    shootImagePanel(QStringLiteral("de"), QStringLiteral("image-panel-de.png"));
}
