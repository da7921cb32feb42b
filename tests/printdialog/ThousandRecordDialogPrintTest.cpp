// A thousand records printed from the print dialog's Print button to the
// simulated Bluetooth LE desktop printer: the dialog writes every record's
// page for its preview first, then every page arrives as its record, the
// dialog's spinner turns while pages go out and goes at the end, and the
// window answers all along (its timers run while pages go out; how long its
// longest turn is belongs to the benchmark `BM_DialogOpenToReady`).
#include "DialogFixture.h"

#include "context/WdConfigHelper.h"
#include "elements/WdQRCode.h"
#include "print/BleRoadTestFixture.h"
#include "render/BarcodeDecodeSupport.h"
#include "support/RecordLabel.h"
#include "ui/LoadingIndicator.h"

#include <QTimer>

namespace {

constexpr int kRecords = 1000;

class ThousandRecordDialogPrint : public BleRoadTest {
protected:
    void SetUp() override
    {
        BleRoadTest::SetUp();
        Paths::resetForTesting();
        COLUIHelper::setAsker([](const QString &, const QString &, const QStringList &) { return 0; });
    }
    void TearDown() override
    {
        COLUIHelper::setAsker({});
        MenuHelper::shared().setIsConnectAnyDevice(false);
        BleRoadTest::TearDown();
    }
};

} // namespace

TEST_F(ThousandRecordDialogPrint, EveryRecordPrintsWhileTheDialogAnswers)
{
    // "R1".."R1000" in a text, and the same record in a QR code.
    auto records = RecordLabel::make(kRecords, 40, 30, QRectF(24, 2, 15, 6), 3, QStringLiteral("R"));
    auto code = std::make_shared<WdQRCode>();
    const WdRectPtr r = WdRect::rectWithX(2, 4, 20, 20);
    code->setRect(r);
    code->setTranRect(r);
    records->addChild(code, true);
    code->setIsCreated(true);
    code->setContentType(WdContentObject::Data);
    code->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
    ASSERT_EQ(records->maxPageNumber(), kRecords);
    MenuHelper::shared().setEditLabel(records.get());
    WdConfigHelper::setPrintRangeType(0);

    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));
    MenuHelper::shared().setConnectDevice(BLEHelper::shared().selectedDeviceObj());
    MenuHelper::shared().setIsConnectAnyDevice(true);

    PrintVC dialog;
    dialog.show();
    // The pages for the preview are written off the main thread.
    ASSERT_TRUE(UiTest::waitFor([&] { return dialog.readyPrint() && !dialog.previewFiles().isEmpty(); }, 120000));

    int looksWhileSending = 0, looksWithoutSpinner = 0;
    QTimer looks;
    looks.setInterval(10);
    QObject::connect(&looks, &QTimer::timeout, [&] {
        const qsizetype arrived = printer.pages().size();
        if (arrived == 0 || arrived >= kRecords)
            return;
        ++looksWhileSending;
        looksWithoutSpinner += !dialog.isLoading();
    });
    looks.start();
    QTest::mouseClick(UiTest::find<PrinterButton>(&dialog, QStringLiteral("printBtn")), Qt::LeftButton);
    const bool done = sim::runUntil(
        [&] { return printer.pages().size() == kRecords && !BLEHelper::shared().isPrinting(); }, 240000);
    looks.stop();
    ASSERT_TRUE(done) << printer.pages().size() << " pages of " << kRecords;
    ASSERT_TRUE(UiTest::waitFor([&] { return !dialog.isLoading(); }, 3000));

    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
    for (const int n : {1, kRecords})
        EXPECT_EQ(BarcodeDecode::read(printer.pages().at(n - 1).image(), ZXing::BarcodeFormat::QRCode).text,
                  QStringLiteral("R%1").arg(n))
            << "page " << n;
    EXPECT_GT(looksWhileSending, 0);
    EXPECT_EQ(looksWithoutSpinner, 0) << "of " << looksWhileSending;
    dialog.done(QDialog::Rejected);
}
