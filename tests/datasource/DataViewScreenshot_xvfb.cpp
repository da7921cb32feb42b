// The "View data" window on page 2 of a 25-record table, in English and
// German.
#include "datasource/DzExcel.h"
#include "datasource/widgets/WdExcelDetailVC.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTableView>

TEST(DataViewOnScreen, PageTwoInEnglishAndGerman)
{
    // The test requires the xcb platform and stops here under any other.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    for (const char *language : {"en", "de"}) {
        SCOPED_TRACE(language);
        UiTest::prepareScreenshot();
        // Switches both the menu helper's language and the interface language. Both are set back
        // to English after the loop.
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        DzLanguage::setLanguage(QString::fromLatin1(language));
        const QString path = TestEnv::freshHome() + "/people.csv";
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // A title row plus 25 records, so with the title row used there are 3 pages of 10.
            f.write("Name,Code,Town\n");
            for (int r = 1; r <= 25; ++r)
                f.write(QStringLiteral("Person %1,C-%2,Town %1\n").arg(r).arg(1000 + r).toUtf8());
        }
        auto excel = std::make_shared<DzExcel>();
        bool loaded = false;
        excel->loadExcelFromPath(path, QString(), [&] { loaded = true; });
        ASSERT_TRUE(UiTest::waitFor([&] { return loaded; }));
        excel->setCurrentSheetIndex(1);
        excel->setIsUseFirstRowForTitle(true);

        std::unique_ptr<QDialog> window(WdExcelDetailVC::makeWindow(excel, nullptr));
        window->move(40, 40);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestEnv::kPatienceMs));
        auto *vc = window->findChild<WdExcelDetailVC *>();
        QLabel *pages = vc->dataNavigationView()->findChild<QLabel *>("pages");
        // The page label is polled until it reads 1/3, and after Next until it reads 2/3, before
        // the screen is grabbed.
        ASSERT_TRUE(UiTest::waitFor([&] { return pages->text() == "1/3"; }));
        QTest::mouseClick(vc->dataNavigationView()->controlWithTag(TableDataNavigationViewController::NextTag),
                          Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitFor([&] { return pages->text() == "2/3"; }));

        const QImage shot = UiTest::grabScreen(QStringLiteral("data-view-page2-%1.png").arg(QLatin1String(language)));
        const auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)); };
        // The pixel 4 points in from the view's bottom-left corner must have the toolbar colour;
        // both colour names are compared in lower case.
        EXPECT_EQ(at(vc, {4, vc->height() - 4}).name(), Theme::ToolBar.name().toLower());
        // Page 2's records are all in view; record 1 is not.
        QTableView *table = vc->tableView();
        // Rows 10 and 19 (0-based) are the first and last records of page 2, and both must lie
        // wholly inside the viewport.
        for (int row : {10, 19})
            EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(table->model()->index(row, 0)))) << row;
        EXPECT_FALSE(table->viewport()->rect().intersects(table->visualRect(table->model()->index(0, 0))));
        // The title must equal the current language's text for this key.
        EXPECT_EQ(window->windowTitle(), DzLanguage::stringForKey("查看数据"));
        EXPECT_EQ(UiTest::clippedTexts(window.get()), QStringList());
        EXPECT_EQ(UiTest::chineseTexts(window.get()), QStringList());
    }
    MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
    DzLanguage::setLanguage(QStringLiteral("en"));
}
