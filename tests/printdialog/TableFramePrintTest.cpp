// A label with a table and its own frame prints through the simulated
// Bluetooth LE printer as the picture the print road made of it.
#include "DialogFixture.h"

#include "context/WdConfigHelper.h"
#include "document/settings/SLTable.h"
#include "elements/WdTable.h"
#include "print/BleRoadTestFixture.h"
#include "print/dispatch/PrintImageFiles.h"
#include "render/raster/LLOpenCVWrapper.h"

using namespace dialogtest;

namespace {

class TableFramePrint : public BleRoadTest {
protected:
    void SetUp() override
    {
        BleRoadTest::SetUp();
        Paths::resetForTesting();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        MenuHelper::shared().setAppLanguage(QStringLiteral("zh-Hans"));
        COLUIHelper::setAsker([](const QString &, const QString &, const QStringList &) { return 0; });
    }
    void TearDown() override
    {
        COLUIHelper::setAsker({});
        MenuHelper::shared().setIsConnectAnyDevice(false);
        BleRoadTest::TearDown();
    }
    // Dark runs along one row of a picture, between two x positions.
    static int darkRuns(const QImage &image, int y, int x0, int x1)
    {
        int runs = 0;
        bool inRun = false;
        for (int x = x0; x < x1; ++x) {
            const bool dark = qGray(image.pixel(x, y)) < 128;
            runs += dark && !inRun;
            inRun = dark;
        }
        return runs;
    }
};

} // namespace

TEST_F(TableFramePrint, TableAndFramePrintAsTheLabelsPicture)
{
    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    MenuHelper::shared().setIsConnectAnyDevice(true);

    SLTable settings;
    settings.setRows(3);
    settings.setCols(3);
    settings.setRowHeight(6);
    settings.setColWidth(9);
    ASSERT_NE(label->createChild(ClassType::Table, &settings), nullptr);
    label->deselectAllChildren();
    label->setBorderDisplay(true);
    label->setBorderWidth(MenuHelper::shared().ToMMFromPoint(3));
    WdConfigHelper::setisMirror(false);
    WdConfigHelper::setPrintRangeType(1);

    PrintVC dialog;
    dialog.show();
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog.readyPrint() && !dialog.previewFiles().isEmpty(); }, 30000));
    const QString name = PrintImageFiles::imageName(false, false, 1);
    ASSERT_EQ(dialog.previewFiles(), QStringList{name});
    QTest::mouseClick(UiTest::find<PrinterButton>(&dialog, QStringLiteral("printBtn")), Qt::LeftButton);
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 1 && !BLEHelper::shared().isPrinting(); }, 15000));
    // Past the link's page-done delay, what it set off handled: nothing more comes.
    UiTest::waitPastTimers(BLEHelper::shared().timings().pageDoneDelayMs);
    ASSERT_TRUE(sim::runQueued());

    // The page is the picture's 1-bit raster, dot for dot.
    const QImage picture = PrintImageFiles::load(name);
    const QByteArray raster =
        LLOpenCVWrapper::getForTSPLPrintWith(MenuHelper::shared().bleDesktopPageImage(picture));
    EXPECT_EQ(printer.pages().first().rows, raster);
    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();

    // And the picture shows them: across the table's middle row, the frame's
    // two sides and the table's four grid lines; across the free band below
    // the table, only the frame.
    const double dotsPerMM = picture.width() / 40.0;
    const int tableMiddle = int(std::lround((1 + 1 + 6 + 1 + 3) * dotsPerMM));
    EXPECT_GE(darkRuns(picture, tableMiddle, 0, picture.width()), 5);
    const int belowTable = int(std::lround(26 * dotsPerMM));
    EXPECT_EQ(darkRuns(picture, belowTable, 0, picture.width()), 2);
}
