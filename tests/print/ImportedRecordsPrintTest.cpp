// A spreadsheet chosen through the import window prints one label per ticked
// record to the simulated Bluetooth LE printer; each page's code reads back
// as its record.
#include "BleRoadTestFixture.h"

#include "datasource/DzExcel.h"
#include "datasource/widgets/ImportExcelDataResultVC.h"
#include "elements/WdQRCode.h"
#include "render/BarcodeDecodeSupport.h"
#include "support/UiTest.h"
#include "ui/PreNextBtn.h"

#include <QDialog>
#include <QFile>
#include <QTableView>

// Every member used below, label, connect and alerts, comes from BleRoadTest.
class ImportedRecordsPrintTest : public BleRoadTest {};

TEST_F(ImportedRecordsPrintTest, EveryTickedRecordPrintsItsOwnCode)
{
    auto code = std::make_shared<WdQRCode>();
    const WdRectPtr r = WdRect::rectWithX(8, 4, 22, 22);
    code->setRect(r);
    code->setTranRect(r);
    label->addChild(code, true);
    code->setIsCreated(true);
    // Data content with this format ties the code to the spreadsheet's first column, as the
    // expected texts below bear out.
    code->setContentType(WdContentObject::Data);
    code->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));

    // Six records with a title row; the fourth is left out at step 2.
    const QString path = TestEnv::freshHome() + QStringLiteral("/parcels.csv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Parcel,Town\n");
        // Rows n = 1 to 6 give PARCEL-11 up to PARCEL-66, so each page's code tells its record
        // apart.
        for (int n = 1; n <= 6; ++n)
            f.write(QStringLiteral("PARCEL-%1,Town %1\n").arg(n * 11).toUtf8());
    }
    auto excel = std::make_shared<DzExcel>();
    bool loaded = false;
    excel->loadExcelFromPath(path, QString(), [&] { loaded = true; });
    ASSERT_TRUE(UiTest::waitFor([&] { return loaded; }));
    {
        std::unique_ptr<QDialog> window(ImportExcelDataResultVC::makeWindow(excel, nullptr));
        window->show();
        auto *step = window->findChild<ImportExcelDataResultVC *>();
        ASSERT_TRUE(step);
        QAbstractItemModel *m = step->tableView()->model();
        // Six rows, not seven: the title row is not shown as a record.
        ASSERT_TRUE(UiTest::waitFor([&] { return m->rowCount() == 6; }));
        // Row 3 is the fourth record, PARCEL-44, and unticking it is why the expected list skips
        // it.
        m->setData(m->index(3, 0), Qt::Unchecked, Qt::CheckStateRole);
        QTest::mousePress(step->doneBtn(), Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitFor([&] { return !window->isVisible(); }));
    }
    ASSERT_TRUE(label->excel());
    // Six records less the unticked one give five pages.
    ASSERT_EQ(label->maxPageNumber(), 5);
    const QStringList expected{"PARCEL-11", "PARCEL-22", "PARCEL-33", "PARCEL-55", "PARCEL-66"};

    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    bool rendered = false;
    // The page images are drawn first, and the test waits for that callback before printing them.
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
    ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 20000));
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    // Waiting for isPrinting to clear as well as for five pages means no page is still on its way
    // when the codes are read.
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 5 && !BLEHelper::shared().isPrinting(); }, 20000));
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(BarcodeDecode::read(printer.pages().at(n).image(), ZXing::BarcodeFormat::QRCode).text, expected.at(n))
            << "page " << n + 1;
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
}
