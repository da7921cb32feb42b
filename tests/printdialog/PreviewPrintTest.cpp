// What the preview shows is what prints: the picture behind each previewed
// page is the page file handed to the print road for that page alone, and
// the raster the simulated printer decodes is that file's 1-bit raster.
#include "DialogFixture.h"

#include "context/WdConfigHelper.h"
#include "print/BleRoadTestFixture.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/widgets/PrintPageNavigator.h"
#include "printer/J27UsbTool.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "document/WDMultiLineColumnInfo.h"

#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QTransform>

using namespace dialogtest;

namespace {

// Fixture over the Bluetooth road test base. It wraps the Bluetooth print hook so that each page
// file name handed to it is recorded in handed and then forwarded unchanged. Tests can then
// compare the files that print against the files the preview showed.
class PreviewPrint : public BleRoadTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the simulated link and the hook it installs exist before
        // they are wrapped below.
        BleRoadTest::SetUp();
        // Page files are written afresh under reset paths, so names such as previewImage1.jpg
        // cannot come from an earlier test.
        Paths::resetForTesting();
        // Both language settings are zh-Hans, so the prompt texts compared in the roll test are
        // the Chinese ones.
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        MenuHelper::shared().setAppLanguage(QStringLiteral("zh-Hans"));
        // The default asker answers index 0 to every prompt, so no test blocks on a question it
        // does not handle itself.
        COLUIHelper::setAsker([](const QString &, const QString &, const QStringList &) { return 0; });
        // The hook installed before this wrapper is kept in road: the wrapper forwards to it, and
        // TearDown puts it back.
        road = SystemPrintHooks::shared().printWithBLE;
        // The wrapper appends one name per call, in call order; the copy count is passed on but
        // not kept.
        SystemPrintHooks::shared().printWithBLE = [this](const QString &name, int count) {
            handed << name;
            return road(name, count);
        };
    }
    void TearDown() override
    {
        // The hook is restored before the base teardown, so no later test calls a lambda that
        // captures this destroyed fixture.
        SystemPrintHooks::shared().printWithBLE = road;
        COLUIHelper::setAsker({});
        MenuHelper::shared().setIsConnectAnyDevice(false);
        BleRoadTest::TearDown();
    }
    // The simulated printer is connected first; the menu helper is then given the selected device
    // and the connected flag. The dialog's Print button follows that flag, as the dialog tests
    // show when clearing it turns Print off.
    sim::SimBlePrinter &connectPrinter()
    {
        sim::SimBlePrinter &p = connect(Personality::Desktop, QStringLiteral("DT-1"));
        MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
        MenuHelper::shared().setIsConnectAnyDevice(true);
        return p;
    }
    static bool ready(const PrintVC &d)
    {
        // Readiness alone is not enough: the file list must also be non-empty, so checks on
        // previewFiles() never start from an empty list.
        return d.readyPrint() && !d.previewFiles().isEmpty();
    }
    // The 1-bit raster the road makes of a page file.
    static QByteArray rasterOf(const QString &file)
    {
        // The expected bytes come from the same chain of steps: load the file, make the desktop
        // page image, convert it to the raster. Any mismatch means the printer got bytes other
        // than those of this file.
        return LLOpenCVWrapper::getForTSPLPrintWith(MenuHelper::shared().bleDesktopPageImage(PrintImageFiles::load(file)));
    }
    void printAndWait(PrintVC &dialog, sim::SimBlePrinter &printer, int pages)
    {
        // The button is found by its object name and clicked, as a user would.
        QTest::mouseClick(UiTest::find<PrinterButton>(&dialog, QStringLiteral("printBtn")), Qt::LeftButton);
        // Wait up to 15 s for exactly pages pages and an idle link. An ASSERT failure here only
        // leaves this helper, so callers assert the page count again before they index pages().
        ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == pages && !BLEHelper::shared().isPrinting(); },
                                  15000));
        // Past the link's page-done delay, what it set off handled: nothing more comes.
        UiTest::waitPastTimers(BLEHelper::shared().timings().pageDoneDelayMs);
        // Queued work is drained after the timers, so a late extra page would already be in
        // pages() before the caller counts.
        ASSERT_TRUE(sim::runQueued());
    }

    // The hook that was installed before SetUp, held for forwarding and restoring.
    std::function<bool(const QString &, int)> road;
    // One entry per hook call, oldest first; tests clear it before each press they count.
    QStringList handed;
};

} // namespace

TEST_F(PreviewPrint, EachPreviewedRecordIsTheFileThatPrints)
{
    // The Desktop personality, connected and marked as the menu helper's device.
    sim::SimBlePrinter &printer = connectPrinter();
    // Three records give three preview pages, one file each.
    auto records = recordLabel(3);
    MenuHelper::shared().setEditLabel(records.get());
    // All four combinations of printing across and mirroring, each with a new dialog, so each
    // renders its own files.
    for (bool across : {false, true}) {
        for (bool mirror : {false, true}) {
            SCOPED_TRACE(testing::Message() << "across " << across << " mirror " << mirror);
            records->setIsPrintHorizontal(across);
            WdConfigHelper::setisMirror(mirror);
            // Range type 1: each press prints only the page shown, which the handed check below
            // confirms by expecting a single name.
            WdConfigHelper::setPrintRangeType(1);
            PrintVC dialog;
            dialog.show();
            ASSERT_TRUE(UiTest::waitFor([&] { return ready(dialog); }, 30000));
            auto *nav = UiTest::find<PrintPageNavigator>(&dialog, QStringLiteral("pageSelectedView"));
            QList<QByteArray> printed;
            for (int k = 1; k <= 3; ++k) {
                // The expected file for page k depends on the mirror flag; the second argument is
                // false in every call in this file.
                const QString name = PrintImageFiles::imageName(mirror, false, k);
                // Page 1 is shown on opening; each later page is reached by exactly one Next
                // click, so k follows the navigator.
                if (k > 1)
                    QTest::mouseClick(nav->nextButton(), Qt::LeftButton);
                // The whole list is compared, so a preview made of several files would fail here.
                ASSERT_TRUE(UiTest::waitFor([&] { return dialog.previewFiles() == QStringList{name}; })) << k;
                const QImage file = PrintImageFiles::load(name);
                // For a label printed across, the preview shows the file rotated by -90 degrees;
                // otherwise it shows the file as it is.
                EXPECT_EQ(dialog.previewSource(), across ? file.transformed(QTransform().rotate(-90)) : file) << k;

                // Both records are cleared so the checks below count this press alone.
                handed.clear();
                printer.clearRecords();
                printAndWait(dialog, printer, 1);
                // One hook call naming only this page's file, even though three pages exist.
                EXPECT_EQ(handed, QStringList{name}) << "page " << k << " alone";
                ASSERT_EQ(printer.pages().size(), 1);
                const sim::SimPage &page = printer.pages().first();
                // The raster of the previewed file equals the bytes the printer decoded.
                EXPECT_EQ(page.rows, rasterOf(name)) << k;
                printed << page.rows;
            }
            // Neighbouring pages differ, so the per-page equality checks cannot pass by all pages
            // being the same.
            EXPECT_NE(printed[0], printed[1]);
            EXPECT_NE(printed[1], printed[2]);
            // The dialog is rejected before the next combination creates a new one.
            dialog.done(QDialog::Rejected);
        }
    }
    // Errors gather over all twelve presses and are reported once, joined line by line.
    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
}

TEST_F(PreviewPrint, SheetPreviewIsMadeOfTheRowsThatPrint)
{
    sim::SimBlePrinter &printer = connectPrinter();
    // A 2 × 2 sheet: two columns by two rows, so four records fill exactly one sheet of two row
    // files.
    auto layout = sheetLayout(60, 40, 2, 2);
    // Records are sized to one cell of the layout.
    auto sheet = recordLabel(4, layout->cellWidth(), layout->cellHeight(), 2);
    RecordBinding::setMultiLineInfo(*sheet, layout);
    sheet->setGapType(2);
    MenuHelper::shared().setEditLabel(sheet.get());
    // Range type 0 prints every page.
    WdConfigHelper::setPrintRangeType(0);

    PrintVC dialog;
    dialog.show();
    ASSERT_TRUE(UiTest::waitFor([&] { return ready(dialog); }, 30000));
    EXPECT_TRUE(dialog.isSheetLabel());
    // One sheet: the navigator says so.
    auto *nav = UiTest::find<PrintPageNavigator>(&dialog, QStringLiteral("pageSelectedView"));
    ASSERT_TRUE(nav);
    // The navigator counts sheets, not records: four records make a maximum index of 1.
    EXPECT_EQ(nav->maxPageIndex(), 1u);
    const QStringList rows{QStringLiteral("previewImage1.jpg"), QStringLiteral("previewImage2.jpg")};
    ASSERT_EQ(dialog.previewFiles(), rows);
    // The preview is the two row files one above the other.
    const QImage first = PrintImageFiles::load(rows[0]);
    const QImage second = PrintImageFiles::load(rows[1]);
    const QImage &shown = dialog.previewSource();
    // The height is the sum of both heights, so the rows are stacked with no gap between them.
    ASSERT_EQ(shown.size(), QSize(first.width(), first.height() + second.height()));
    // Both sides are converted to RGB32, so only pixel values are compared, not how each image is
    // stored.
    EXPECT_EQ(shown.copy(0, 0, first.width(), first.height()).convertToFormat(QImage::Format_RGB32),
              first.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(shown.copy(0, first.height(), second.width(), second.height()).convertToFormat(QImage::Format_RGB32),
              second.convertToFormat(QImage::Format_RGB32));

    printAndWait(dialog, printer, 2);
    // The hook is called once, naming the first row's .pdf file, although the printer receives two
    // pages.
    EXPECT_EQ(handed, QStringList{QStringLiteral("previewImage1.pdf")});
    ASSERT_EQ(printer.pages().size(), 2);
    // Each printed page is the raster of its own row file, in row order.
    EXPECT_EQ(printer.pages()[0].rows, rasterOf(rows[0]));
    EXPECT_EQ(printer.pages()[1].rows, rasterOf(rows[1]));
    EXPECT_NE(printer.pages()[0].rows, printer.pages()[1].rows);
}

// Seven records on a sheet of 2 × 3: the preview pages through the two
// sheets as they print, each made of its three row files (the second holds
// record 7 and two empty rows), and Print sends all six rows.
TEST_F(PreviewPrint, SheetsArePagedAsTheyPrint)
{
    sim::SimBlePrinter &printer = connectPrinter();
    // Two columns by three rows hold six cells, so seven records need two sheets: 7 = 6 + 1.
    auto layout = sheetLayout(60, 90, 2, 3);
    auto sheet = recordLabel(7, layout->cellWidth(), layout->cellHeight(), 2);
    RecordBinding::setMultiLineInfo(*sheet, layout);
    sheet->setGapType(2);
    MenuHelper::shared().setEditLabel(sheet.get());
    WdConfigHelper::setPrintRangeType(0);

    PrintVC dialog;
    dialog.show();
    ASSERT_TRUE(UiTest::waitFor([&] { return ready(dialog); }, 30000));
    EXPECT_EQ(dialog.sheetCount(), 2u);
    auto *nav = UiTest::find<PrintPageNavigator>(&dialog, QStringLiteral("pageSelectedView"));
    ASSERT_TRUE(nav && nav->isVisible());
    // One navigator page per sheet.
    EXPECT_EQ(nav->maxPageIndex(), 2u);
    // Names three consecutive row files: rowsOf(1) gives rows 1–3 and rowsOf(4) gives rows 4–6.
    const auto rowsOf = [](int first) {
        QStringList names;
        for (int row = first; row < first + 3; ++row)
            names << PrintImageFiles::imageName(false, false, row);
        return names;
    };
    // Builds the expected preview from the row files with the same stacking helper, converted to
    // RGB32 like the shown picture.
    const auto stackedFiles = [](const QStringList &names) {
        QList<QImage> rows;
        for (const QString &name : names)
            rows << PrintImageFiles::load(name);
        return PrintImageFiles::stacked(rows).convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog.previewFiles() == rowsOf(1); }));
    const QImage first = dialog.previewSource().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(first, stackedFiles(rowsOf(1)));

    QTest::mouseClick(nav->nextButton(), Qt::LeftButton);
    // The sheet index and the navigator move on the click itself; the files are awaited below.
    EXPECT_EQ(dialog.sheetIndex(), 2u);
    EXPECT_EQ(nav->currentIndex(), 2u);
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog.previewFiles() == rowsOf(4); }));
    const QImage second = dialog.previewSource().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(second, stackedFiles(rowsOf(4)));
    EXPECT_NE(second, first);
    // Past the last sheet nothing moves; typing 1 goes back.
    QTest::mouseClick(nav->nextButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.sheetIndex(), 2u);
    nav->pageField()->setFocus();
    // Selecting all first means the typed 1 replaces the 2 instead of being appended to it.
    nav->pageField()->selectAll();
    QTest::keyClicks(nav->pageField(), QStringLiteral("1"));
    QTest::keyClick(nav->pageField(), Qt::Key_Return);
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog.previewFiles() == rowsOf(1); }));
    // The print range's page is the record's, not the sheet's.
    EXPECT_EQ(dialog.currentPageIndex(), 1u);

    // Six pages: the second sheet's two empty rows still print, as pages 5 and 6.
    printAndWait(dialog, printer, 6);
    ASSERT_EQ(printer.pages().size(), 6);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(printer.pages()[row].rows, rasterOf(PrintImageFiles::imageName(false, false, row + 1))) << row;
}

// The checks of a press read the real roll readers over the Bluetooth link:
// a small-label printer's loaded roll, once per dialog, and a J27 roll's
// RFID code looked up in the template catalogue.
TEST_F(PreviewPrint, ChecksReadTheLoadedRollThroughTheReaders)
{
    // A SmallLabel personality, connected here without connectPrinter.
    sim::SimBlePrinter &printer = connect(Personality::SmallLabel, QStringLiteral("SL-1"));
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    MenuHelper::shared().setIsConnectAnyDevice(true);
    printer.consumablePayload[12] = 25; // a 25 mm roll
    QStringList asked;
    // The asker records each message and always chooses index 0.
    COLUIHelper::setAsker([&](const QString &, const QString &message, const QStringList &) {
        asked << message;
        return 0; // "确认"
    });
    auto records = recordLabel(1);
    MenuHelper::shared().setEditLabel(records.get());
    WdConfigHelper::setPrintRangeType(0);
    {
        PrintVC dialog;
        dialog.show();
        ASSERT_TRUE(UiTest::waitFor([&] { return ready(dialog); }, 30000));
        QTest::mouseClick(UiTest::find<PrinterButton>(&dialog, QStringLiteral("printBtn")), Qt::LeftButton);
        // The first press raises a prompt instead of printing.
        ASSERT_TRUE(sim::runUntil([&] { return !asked.isEmpty(); }, 5000));
        EXPECT_EQ(asked.first(), "用户打印机与编辑页面不一致 点击确认切换");
        // The label takes the width carried in the printer's payload.
        EXPECT_EQ(records->labelWidth(), 25) << "switched to the loaded roll";
        EXPECT_TRUE(handed.isEmpty()) << "the switch prints nothing";
        // The label changed: its pages are written again; the next press
        // prints without asking.
        ASSERT_TRUE(UiTest::waitFor([&] { return ready(dialog); }, 30000));
        printAndWait(dialog, printer, 1);
        // Still one message: the second press in the same dialog does not ask again.
        EXPECT_EQ(asked.size(), 1);
        EXPECT_EQ(handed.size(), 1);
        dialog.done(QDialog::Rejected);
    }

    // J27: the roll's code from its RFID, the template from the catalogue.
    BLEHelper::shared().selectedDeviceObj()->setProductName(QStringLiteral("J27"));
    // The lookup is expected to receive this code as five digits, zero-padded, as checked below.
    printer.rollCode = 258;
    QStringList looked;
    // The request hook answers at once with a success map whose data.records list holds one
    // record; its mmWideSize and mmHighSize become the label size.
    J27UsbTool::setTemplateRequest(
        [&](const QString &rfid, std::function<void(const std::optional<QVariantMap> &)> done) {
            looked << rfid;
            const QVariantMap record{{QStringLiteral("templatePhotoUrl"), QStringLiteral("https://t.example/258.png")},
                                     {QStringLiteral("mmWideSize"), 50},
                                     {QStringLiteral("mmHighSize"), 30}};
            done(QVariantMap{{QStringLiteral("message"), QStringLiteral("success")},
                             {QStringLiteral("data"), QVariantMap{{QStringLiteral("records"), QVariantList{record}}}}});
        });
    // Cleared so the second dialog's prompts and prints are counted alone.
    asked.clear();
    handed.clear();
    {
        PrintVC dialog;
        dialog.show();
        ASSERT_TRUE(UiTest::waitFor([&] { return ready(dialog); }, 30000));
        QTest::mouseClick(UiTest::find<PrinterButton>(&dialog, QStringLiteral("printBtn")), Qt::LeftButton);
        ASSERT_TRUE(sim::runUntil([&] { return !asked.isEmpty(); }, 5000));
        EXPECT_EQ(looked, QStringList{QStringLiteral("00258")});
        EXPECT_EQ(records->labelWidth(), 50);
        EXPECT_EQ(records->labelHeight(), 30);
        EXPECT_TRUE(handed.isEmpty());
        // Fails only while the loading indicator stays on with no print running.
        EXPECT_FALSE(dialog.isLoading() && !BLEHelper::shared().isPrinting()) << "the check's indicator is gone";
        dialog.done(QDialog::Rejected);
    }
    // The hook and the dictionary are cleared, so later tests see neither this catalogue answer
    // nor anything stored during the lookup.
    J27UsbTool::setTemplateRequest({});
    J27UsbTool::shared().setRfidDict({});
}
