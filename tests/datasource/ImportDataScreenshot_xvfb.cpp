// The two import steps on screen: step 1 with three recent files, step 2
// with a ticked sheet, in English and German.
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "datasource/ExcelModel.h"
#include "datasource/widgets/ImportExcelDataResultVC.h"
#include "datasource/widgets/ImportExcelDataVC.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "util/DzLanguage.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QTableView>

TEST(ImportDataOnScreen, BothStepsInEnglishAndGerman)
{
    // Real screen grabs need the X11 (xcb) platform, as provided under xvfb.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    for (const char *language : {"en", "de"}) {
        SCOPED_TRACE(language);
        UiTest::prepareScreenshot();
        // The menu language and DzLanguage are both switched here, and both are reset to English
        // after the loop.
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        DzLanguage::setLanguage(QString::fromLatin1(language));
        const QString home = TestEnv::freshHome();
        QList<ExcelModel> recent;
        const char *names[] = {"prices.xlsx", "addresses.csv", "stock list 2026.xls"};
        // Three recent entries are saved through ExcelModelList so that step 1 lists them.
        for (int i = 0; i < 3; ++i) {
            ExcelModel e;
            e.excelName = QString::fromLatin1(names[i]);
            e.excelPath = home + "/Data/" + e.excelName;
            // Each entry is one day (86400 seconds) older than the one before.
            e.saveTime = 1797000000 - i * 86400;
            e.excelTime = ExcelModelList::timeText(e.saveTime);
            recent << e;
        }
        ASSERT_TRUE(ExcelModelList::write(recent));
        {
            std::unique_ptr<QDialog> window(ImportExcelDataVC::makeWindow(nullptr));
            window->move(40, 40);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestEnv::kPatienceMs));
            // The title is awaited in the chosen language, looked up by its Chinese key.
            ASSERT_TRUE(UiTest::waitFor([&] { return window->windowTitle() == DzLanguage::stringForKey("导入数据"); }));
            UiTest::grabScreen(QStringLiteral("import-step1-%1.png").arg(QLatin1String(language)));
            // Neither step may show clipped text or text left untranslated in Chinese.
            EXPECT_EQ(UiTest::clippedTexts(window.get()), QStringList());
            EXPECT_EQ(UiTest::chineseTexts(window.get()), QStringList());
        }

        const QString path = home + "/people.csv";
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Name,Phone,Town\n");
            // Fourteen records are written under a three-column title row.
            for (int r = 1; r <= 14; ++r)
                f.write(QStringLiteral("Person %1,555-%2,Town %1\n").arg(r).arg(1000 + r).toUtf8());
        }
        auto excel = std::make_shared<DzExcel>();
        bool loaded = false;
        // The load finishes asynchronously. Its callback sets loaded, which the wait polls.
        excel->loadExcelFromPath(path, QString(), [&] { loaded = true; });
        ASSERT_TRUE(UiTest::waitFor([&] { return loaded; }));
        std::unique_ptr<QDialog> window(ImportExcelDataResultVC::makeWindow(excel, nullptr));
        window->move(40, 40);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestEnv::kPatienceMs));
        auto *vc = window->findChild<ImportExcelDataResultVC *>();
        QAbstractItemModel *m = vc->tableView()->model();
        // Fourteen rows means the title row became the column titles rather than a record.
        ASSERT_TRUE(UiTest::waitFor([&] { return m->rowCount() == 14; }));
        // The second record is unticked, so the shot shows a partial selection.
        m->setData(m->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
        UiTest::grabScreen(QStringLiteral("import-step2-%1.png").arg(QLatin1String(language)));
        EXPECT_EQ(UiTest::clippedTexts(window.get()), QStringList());
        EXPECT_EQ(UiTest::chineseTexts(window.get()), QStringList());
    }
    MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
    DzLanguage::setLanguage(QStringLiteral("en"));
}
