// The printer options sheet: rows by printer family and language, what
// Save and Cancel store, and the after-print choice reaching a real print
// server's job from the print dialog.
#include "DialogFixture.h"
#include "support/TestEnv.h"

#include "context/WdConfigHelper.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/WdMenuView.h"
#include "print/system/SystemPrintRoad.h"
#include "print/widgets/PrinterFeaturesVC.h"
#include "support/cups/CupsTestServer.h"

#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>

using namespace dialogtest;

namespace {

using Option = PrinterFeaturesVC::Option;

// Each sheet test starts from a fresh home in Chinese. TearDown clears the device set by
// connectPrinter and both language settings.
class OptionsSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        useLanguage(QStringLiteral("zh-Hans"));
    }
    void TearDown() override
    {
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setAppLanguage(QString());
        DzLanguage::setLanguage(QString());
    }
    // Sets DzLanguage and MenuHelper's app language together; the sizing test changes only the
    // latter.
    void useLanguage(const QString &code)
    {
        DzLanguage::setLanguage(code);
        MenuHelper::shared().setAppLanguage(code);
    }
    void connectPrinter(const QString &name)
    {
        MenuHelper::shared().setConnectDevice(printer(name));
    }
    // "<no row>" marks an option with no row or no drop-down, so a missing row fails the
    // comparison with a readable value.
    static QString shown(PrinterFeaturesVC &sheet, Option option)
    {
        WdMenuView *row = sheet.menuView(option);
        return row && row->downMenu() ? row->downMenu()->titleText() : QStringLiteral("<no row>");
    }
    // Opens the row's list and clicks the entry shown as `text`.
    static void pick(PrinterFeaturesVC &sheet, Option option, const QString &text)
    {
        WdMenuView *row = sheet.menuView(option);
        ASSERT_TRUE(row);
        SLDownMenuView *menu = row->downMenu();
        // The click opens the list, and the first entry starting with the given text is chosen.
        // The final check requires the shown title to equal that text exactly.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rect().center());
        QListView *list = menu->tableView();
        ASSERT_TRUE(list && list->isVisible());
        int index = -1;
        for (int i = 0; i < list->model()->rowCount() && index < 0; ++i) {
            if (list->model()->index(i, 0).data().toString().startsWith(text))
                index = i;
        }
        ASSERT_GE(index, 0) << text.toStdString();
        // Laying out and scrolling first makes the row's rectangle valid even when the entry
        // starts out of view.
        list->doItemsLayout();
        list->scrollTo(list->model()->index(index, 0));
        const QRect r = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_EQ(menu->titleText(), text);
    }
    static void showSheet(PrinterFeaturesVC &sheet)
    {
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet, TestEnv::kPatienceMs));
    }
};

} // namespace

TEST_F(OptionsSheet, FreshInstallShowsTheDefaults)
{
    PrinterFeaturesVC sheet;
    showSheet(sheet);
    // With no printer connected, the sheet is not the X377 variant and has no print-method row.
    EXPECT_FALSE(sheet.isX377View());
    const std::pair<Option, const char *> expected[] = {
        {Option::PrintDarkness, "默认"},    {Option::PrintSpeed, "4"},          {Option::ColorMode, "黑白"},
        {Option::PrintBlackGapHeight, "3mm"}, {Option::PrintBlackOffset, "0mm"}, {Option::HorizontalOffset, "0mm"},
        {Option::VerticalOffset, "0mm"},    {Option::PrintOrientation, "0"},    {Option::FeedOffset, "0mm"},
        {Option::AfterPrint, "无"},         {Option::IsCircularTag, "否"}};
    for (const auto &[option, text] : expected)
        EXPECT_EQ(shown(sheet, option), QString::fromUtf8(text)) << int(option);
    EXPECT_EQ(sheet.menuView(Option::PrintMethod), nullptr);

    // An X377 printer switches to the X377 layout, which adds the print-method row and drops the
    // circular-tag row. J237A also lacks the circular-tag row but keeps darkness.
    connectPrinter(QStringLiteral("X377"));
    PrinterFeaturesVC x;
    showSheet(x);
    EXPECT_TRUE(x.isX377View());
    EXPECT_EQ(shown(x, Option::PrintMethod), "默认");
    EXPECT_EQ(x.menuView(Option::IsCircularTag), nullptr);

    connectPrinter(QStringLiteral("J237A"));
    PrinterFeaturesVC j;
    showSheet(j);
    EXPECT_EQ(j.menuView(Option::IsCircularTag), nullptr);
    EXPECT_NE(j.menuView(Option::PrintDarkness), nullptr);
}

TEST_F(OptionsSheet, SaveStoresOnlyWhatWasPickedAndCancelNothing)
{
    // A stored gap height of 5 that survives Save shows that only picked rows are written.
    // Darkness still reads -1, its fresh value.
    WdConfigHelper::setDefaultPrintBlackGapHeight(5);
    {
        PrinterFeaturesVC sheet;
        showSheet(sheet);
        pick(sheet, Option::PrintSpeed, QStringLiteral("6"));
        pick(sheet, Option::FeedOffset, QStringLiteral("-12mm"));
        QTest::mouseClick(sheet.findChild<QPushButton *>(QStringLiteral("saveBtn")), Qt::LeftButton);
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_EQ(WdConfigHelper::defaultPrintSpeed(), 6);
    EXPECT_EQ(WdConfigHelper::defaultFeedOffset(), -12);
    EXPECT_EQ(WdConfigHelper::defaultPrintBlackGapHeight(), 5) << "untouched rows keep their values";
    EXPECT_EQ(WdConfigHelper::defaultPrintDarkness(), -1);
    {
        PrinterFeaturesVC sheet;
        showSheet(sheet);
        EXPECT_EQ(shown(sheet, Option::PrintSpeed), "6");
        EXPECT_EQ(shown(sheet, Option::FeedOffset), "-12mm");
        // Cancel throws away all three picks, so speed stays 6, darkness stays -1 and circular tag
        // stays off.
        pick(sheet, Option::PrintSpeed, QStringLiteral("默认"));
        pick(sheet, Option::PrintDarkness, QStringLiteral("9"));
        pick(sheet, Option::IsCircularTag, QStringLiteral("是"));
        QTest::mouseClick(sheet.findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
    }
    EXPECT_EQ(WdConfigHelper::defaultPrintSpeed(), 6);
    EXPECT_EQ(WdConfigHelper::defaultPrintDarkness(), -1);
    EXPECT_FALSE(WdConfigHelper::defaultIsCircularTag());
    {
        // Closing the window is a cancel.
        PrinterFeaturesVC sheet;
        showSheet(sheet);
        pick(sheet, Option::PrintDarkness, QStringLiteral("9"));
        sheet.close();
    }
    EXPECT_EQ(WdConfigHelper::defaultPrintDarkness(), -1);
}

TEST_F(OptionsSheet, WindowAndRowsAreSizedForTheLanguage)
{
    // Each case gives a language, its base window width and the least width a row may have.
    const struct {
        const char *language;
        int width;
        int row;
    } cases[] = {{"pl", 900, 375}, {"ja", 666, 249}, {"de", 750, 300}, {"it", 825, 345}, {"pt-PT", 825, 330}};
    for (const auto &c : cases) {
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(c.language));
        PrinterFeaturesVC sheet;
        showSheet(sheet);
        // The language's sizes, wider where a heading or an entry needs more.
        const int row = sheet.menuView(Option::PrintSpeed)->width();
        EXPECT_GE(row, c.row) << c.language;
        // The width is the larger of the base and two rows plus 168. For "ja" a 249 row gives 666,
        // the base itself; for "pl" a row of exactly 375 would give 918, above the 900 base.
        EXPECT_EQ(sheet.width(), std::max(c.width, 2 * row + 168)) << c.language;
        EXPECT_EQ(sheet.height(), 480);
        // Every row that has a heading shares the speed row's width, and each heading's text must
        // fit inside its label.
        for (int o = 0; o < int(Option::OptionCount); ++o) {
            WdMenuView *menu = sheet.menuView(Option(o));
            if (!menu || !menu->heading())
                continue;
            EXPECT_EQ(menu->width(), row) << c.language;
            EXPECT_LE(menu->heading()->fontMetrics().horizontalAdvance(menu->heading()->text()),
                      menu->heading()->width())
                << c.language << " " << menu->heading()->text().toStdString();
        }
    }
}

// The private print server: the after-print row picked in English reaches
// the job as the driver's "tear", through the print dialog's own print.
TEST_F(OptionsSheet, TearPickedInEnglishReachesTheJob)
{
    // The server is made the default so the dialog's own print reaches it. The HB390 queue's URI
    // carries the maker, model and serial.
    CupsTestServer server;
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    server.makeDefault();
    ASSERT_TRUE(server.addQueue(QStringLiteral("HB390"), QStringLiteral("usb://Presko/HB-390?serial=SN390"),
                                QStringLiteral("Presko HB-390"), &error))
        << error.toStdString();
    auto device = printer(QStringLiteral("HB390"));
    device->setDriverName(QStringLiteral("LABEL PRINTER."));
    MenuHelper::shared().setConnectDevice(device);
    useLanguage(QStringLiteral("en"));
    {
        PrinterFeaturesVC sheet;
        showSheet(sheet);
        EXPECT_EQ(shown(sheet, Option::AfterPrint), "None");
        pick(sheet, Option::AfterPrint, QStringLiteral("Tear off"));
        QTest::mouseClick(sheet.findChild<QPushButton *>(QStringLiteral("saveBtn")), Qt::LeftButton);
    }
    EXPECT_EQ(WdConfigHelper::defaultAfterPrint(), "撕纸") << "the key, not the English text";
    {
        // A fresh sheet shows the stored key translated back into the English entry.
        PrinterFeaturesVC again;
        showSheet(again);
        EXPECT_EQ(shown(again, Option::AfterPrint), "Tear off");
    }

    // The dialog becomes ready to print only with an edited label and the connected-any-device
    // flag set.
    Paths::resetForTesting();
    auto label = recordLabel(1);
    MenuHelper::shared().setEditLabel(label.get());
    MenuHelper::shared().setIsConnectAnyDevice(true);
    {
        PrintVC dialog;
        dialog.show();
        ASSERT_TRUE(UiTest::waitFor([&] { return dialog.readyPrint(); }, 20000));
        auto *print = UiTest::find<PrinterButton>(&dialog, QStringLiteral("printBtn"));
        ASSERT_TRUE(print->enabled());
        QTest::mouseClick(print, Qt::LeftButton);
        // The first press must produce an accepted job; the wait ends once the server has counted
        // one.
        ASSERT_TRUE(UiTest::waitFor([&] { return server.jobCount() >= 1; }, 15000)) << server.logTail().toStdString();

        // A queue that refuses the job: the failure is a sheet on the dialog,
        // which stays usable meanwhile.
        ASSERT_TRUE(server.rejectJobs(QStringLiteral("HB390"), &error)) << error.toStdString();
        // The second press waits until the button is enabled and idle. The rejecting queue then
        // turns it into a window-modal box while the dialog stays open.
        ASSERT_TRUE(UiTest::waitFor([&] { return print->enabled() && !print->isPrinting(); }));
        QTest::mouseClick(print, Qt::LeftButton);
        QMessageBox *box = nullptr;
        ASSERT_TRUE(UiTest::waitFor([&] { return (box = dialog.findChild<QMessageBox *>()) && box->isVisible(); }, 15000));
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->text(), SystemPrintRoad::failureTitle());
        EXPECT_TRUE(dialog.isVisible());
        box->close();
    }
    // Job 1 is the first, accepted print: "tear" is what the saved after-print key becomes in the
    // job, with 1 copy.
    const auto job = server.waitForJob(1);
    ASSERT_TRUE(job) << server.logTail().toStdString();
    EXPECT_EQ(job->optionMap().value(QStringLiteral("AfterPrint")), "tear");
    EXPECT_EQ(job->copies, 1);
    // This fixture's TearDown does not clear the edited label or the connected-any-device flag, so
    // the test clears them itself.
    MenuHelper::shared().setEditLabel(nullptr);
    MenuHelper::shared().setIsConnectAnyDevice(false);
    server.stop();
}
