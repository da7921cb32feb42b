// A thousand records imported from a spreadsheet, printed with one press of
// the bottom bar's print button to the simulated Bluetooth LE desktop
// printer: every page arrives as its record, the spinner turns while the
// print runs and goes when it ends, and the window answers all along (its
// timers run while pages go out; how long its longest turn is belongs to the
// benchmark `BM_Batch_PrintButtonRoad`).
#include "BottomBarFixture.h"
#include "render/BarcodeDecodeSupport.h"

#include "datasource/DzExcel.h"
#include "datasource/widgets/ImportExcelDataResultVC.h"
#include "elements/WdQRCode.h"
#include "elements/WdText.h"
#include "ui/PreNextBtn.h"

#include <QDialog>
#include <QFile>
#include <QTableView>
#include <QTimer>

namespace {

constexpr int kRecords = 1000;

QString parcel(int n)
{
    return QStringLiteral("PARCEL-%1").arg(n, 5, 10, QLatin1Char('0'));
}

template <class T>
std::shared_ptr<T> place(WdLabel &label, double x, double y, double w, double h, const QString &format)
{
    auto e = std::make_shared<T>();
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    e->setRect(r);
    e->setTranRect(r);
    label.addChild(e, true);
    e->setIsCreated(true);
    e->setContentType(WdContentObject::Data);
    e->setTextDataFormat(format);
    return e;
}

void addText(WdLabel &label, double y, const QString &format)
{
    auto t = place<WdText>(label, 25, y, 14, 5, format);
    t->setFontName(QStringLiteral("DejaVu Sans"));
    t->setFontHeight(3);
    t->setIsAutoSize(false);
}

} // namespace

TEST_F(BottomBarTest, AThousandRecordsPrintWhileTheWindowAnswersAndTheSpinnerTurns)
{
    place<WdQRCode>(*label, 2, 4, 22, 22, QStringLiteral("$[([*data_1*])]"));
    addText(*label, 3, QStringLiteral("$[([*data_1*])]"));
    addText(*label, 10, QStringLiteral("$[([*data_2*])]"));
    addText(*label, 17, QStringLiteral("$[([*data_3*])]"));

    // The spreadsheet goes through the import window, as a user brings it in.
    const QString path = TestEnv::freshHome() + QStringLiteral("/parcels.csv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Parcel,Town,Weight\n");
        for (int n = 1; n <= kRecords; ++n)
            f.write(QStringLiteral("%1,Town %2,%3 kg\n").arg(parcel(n)).arg(n % 97).arg(n % 30 + 1).toUtf8());
    }
    auto excel = std::make_shared<DzExcel>();
    bool loaded = false;
    excel->loadExcelFromPath(path, QString(), [&] { loaded = true; });
    ASSERT_TRUE(UiTest::waitFor([&] { return loaded; }, 20000));
    {
        std::unique_ptr<QDialog> window(ImportExcelDataResultVC::makeWindow(excel, nullptr));
        window->show();
        auto *step = window->findChild<ImportExcelDataResultVC *>();
        ASSERT_TRUE(step);
        ASSERT_TRUE(UiTest::waitFor([&] { return step->tableView()->model()->rowCount() == kRecords; }, 20000));
        QTest::mousePress(step->doneBtn(), Qt::LeftButton);
        ASSERT_TRUE(UiTest::waitFor([&] { return !window->isVisible(); }));
    }
    ASSERT_EQ(label->maxPageNumber(), kRecords);

    sim::SimBlePrinter &printer = connect(Personality::Desktop, QStringLiteral("DT-1"));

    // What the bar shows from the press to the last page, looked at every 25 ms.
    int looksWhilePrinting = 0, looksWithoutSpinner = 0, spinnerSteps = 0;
    QImage lastSpinner;
    QTimer looks;
    looks.setInterval(25);
    QObject::connect(&looks, &QTimer::timeout, [&] {
        if (printer.pages().size() >= kRecords)
            return;
        ++looksWhilePrinting;
        auto *spinner = bar->findChild<LoadingIndicator *>(QStringLiteral("indicator"));
        if (!bar->isLoading() || !spinner) {
            ++looksWithoutSpinner;
            return;
        }
        const QImage shown = spinner->grab().toImage();
        if (!lastSpinner.isNull() && shown != lastSpinner)
            ++spinnerSteps;
        lastSpinner = shown;
    });

    looks.start();
    press();
    const bool done = sim::runUntil(
        [&] { return printer.pages().size() == kRecords && !BLEHelper::shared().isPrinting(); }, 240000);
    looks.stop();
    ASSERT_TRUE(done) << printer.pages().size() << " pages of " << kRecords;
    ASSERT_TRUE(sim::runUntil([&] { return bar->printButtonEnabled(); }, 3000));

    EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
    for (const int n : {1, kRecords})
        EXPECT_EQ(BarcodeDecode::read(printer.pages().at(n - 1).image(), ZXing::BarcodeFormat::QRCode).text, parcel(n))
            << "page " << n;
    EXPECT_NE(printer.pages().at(0).rows, printer.pages().at(kRecords - 1).rows);

    // The window answered all along, and the spinner turned from the press
    // until the last page went out and went away at the end.
    EXPECT_GT(looksWhilePrinting, 5);
    EXPECT_EQ(looksWithoutSpinner, 0) << "of " << looksWhilePrinting;
    EXPECT_GE(spinnerSteps, 2) << "of " << looksWhilePrinting;
    EXPECT_FALSE(bar->isLoading());
    EXPECT_EQ(label->currentPageNumber(), 1) << "the document still shows its first record";
}
