#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "new_label/widgets/NewsLabelVC.h"
#include "new_label/widgets/RecentUseItem.h"
#include "new_label/widgets/RecentlyUsedView.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "util/DzLanguage.h"
#include "util/StringExt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QPainter>
#include <memory>

namespace {

// A fresh home, its recent labels copies of the sample label, and the start
// page showing them on the X server.
class StartPageScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        UiTest::prepareScreenshot();
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(1, QStringLiteral("WdNewbieGuideToken"));
        UserDefaults::standard().setObject(QString("yes"), "kRemoveWrongData");
        QDir().mkpath(home + "/labels");
    }
    // A recent label named `name`; answers its path.
    QString addRecent(const QString &name)
    {
        const QString path = home + "/labels/" + name + ".kvl";
        EXPECT_TRUE(QFile::copy(sample, path));
        WdConfigHelper::addRecentlyUseLabelPath(path);
        return path;
    }
    void showPage()
    {
        page = std::make_unique<NewsLabelVC>();
        page->resize(1200, 760);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
        ASSERT_TRUE(UiTest::waitFor([&] { return page->groupCollectionView()->isVisible() && !page->isChecking(); }, 5000));
    }

    const QString sample = TestEnv::dataPath("document/sample-label.kvl");
    QString home;
    std::unique_ptr<NewsLabelVC> page;
};

} // namespace

// The start page as a user first sees it: tiles, title and a grid of covers.
TEST_F(StartPageScreen, TilesAndAGridOfCovers)
{
    const std::unique_ptr<WdLabel> label = WdLabel::initWithPath(sample);
    ASSERT_TRUE(label);
    const QImage cover = label->coverImage();
    ASSERT_FALSE(cover.isNull());
    const QStringList names = {"Shipping 100x150", "Shelf price", "Address", "Asset tag", "Cable flag",
                               "Jar label", "Name badge", "Box QR"};
    QDir().mkpath(home + "/RecentUseCover");
    for (int i = 0; i < names.size(); ++i) {
        const QString path = addRecent(names[i]);
        UserDefaults::standard().setObject(QString::number(1700000000 + 60 * (names.size() - i)), path);
        // Every other cover turned, so wide and tall covers both show.
        const QImage c = i % 2 ? cover.transformed(QTransform().rotate(90)) : cover;
        ASSERT_TRUE(c.save(home + "/RecentUseCover/" + String::MD5(path) + ".jpg", "PNG"));
    }
    showPage();
    const QImage shot = UiTest::grabScreen("start-page.png");
    ASSERT_FALSE(shot.isNull());

    // The page's background, a cover box of the first cell, and the New tile's white border.
    auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)).name(); };
    EXPECT_EQ(at(page.get(), QPoint(600, 740)), "#32323a");
    QListView *list = page->groupCollectionView()->collectionView();
    const QRect cell = list->visualRect(page->groupCollectionView()->listModel()->index(0));
    EXPECT_EQ(at(list->viewport(), cell.topLeft() + QPoint(4, 4)), "#3f3f47");
    auto *tile = UiTest::find<QWidget>(page.get(), "newsButton");
    EXPECT_EQ(at(tile, QPoint(tile->width() / 2, 0)), "#ffffff");
}

// In Japanese a recent label's caption keeps the tails of its letters: the
// caption on screen shows every row of ink the name has when drawn whole.
TEST_F(StartPageScreen, JapaneseCaptionsAreWhole)
{
    DzLanguage::setLanguage(QStringLiteral("ja"));
    for (const QString &name : {QStringLiteral("新規ラベル1"), QStringLiteral("Shipping jpg")})
        addRecent(name);
    showPage();
    const QImage shot = UiTest::grabScreen("start-page-ja.png");
    QListView *list = page->groupCollectionView()->collectionView();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QRect cell = list->visualRect(index);
        const QString name = RecentUseItem::shownName(*RecentLabelsListModel::recordOf(index));
        SCOPED_TRACE(name.toStdString());
        // Rows of ink under the cover, on screen and in the name drawn whole.
        const QRect captionArea(list->viewport()->mapToGlobal(cell.topLeft() + QPoint(0, int(RecentUseItem::kWidth) + 4)),
                                QSize(cell.width(), 60));
        const auto inkRows = [](const QImage &image, const QRect &area) {
            int rows = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                bool ink = false;
                for (int x = area.left(); x <= area.right() && !ink; ++x)
                    ink = image.pixelColor(x, y).lightness() > 160;
                rows += ink;
            }
            return rows;
        };
        QImage whole(cell.width(), 60, QImage::Format_RGB32);
        whole.fill(Qt::black);
        {
            QPainter p(&whole);
            QFont font = list->font();
            font.setPixelSize(15);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QRectF(0, 8, cell.width(), 52), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, name);
        }
        EXPECT_EQ(inkRows(shot, captionArea), inkRows(whole, whole.rect()));
    }
    DzLanguage::setLanguage(QString());
}
