// A label whose counter runs for three records prints one page per record
// through system printing, captured by a private print server; each page is
// that record's own printed image.
#include "BleRoadTestFixture.h"

#include "context/SystemPrintHooks.h"
#include "document/settings/SLCounter.h"
#include "elements/WdCounter.h"
#include "pdfext/page/PdfDoc.h"
#include "support/cups/UsbPrinterQueue.h"

namespace {

constexpr int kRecords = 3;

} // namespace

class CounterRecordPrintTest : public BleRoadTest {};

TEST_F(CounterRecordPrintTest, EachRecordPrintsItsOwnNumber)
{
    SLCounter settings;
    auto counter = std::dynamic_pointer_cast<WdCounter>(label->createChild(ClassType::Counter, &settings));
    ASSERT_TRUE(counter);
    const WdRectPtr r = WdRect::rectWithX(2, 4, 36, 20);
    counter->setRect(r);
    counter->setTranRect(r);
    counter->setFontHeight(8);
    counter->setShowLeadingZeros(true);
    counter->setLeadingZerosCount(QStringLiteral("3"));
    counter->setPage(QString::number(kRecords));
    ASSERT_EQ(label->maxPageNumber(), kRecords);

    CupsTestServer server;
    ASSERT_NO_FATAL_FAILURE(usbqueue::connectUsbPrinterQueue(server));
    QStringList systemAlerts;
    SystemPrintHooks::shared().showAlert = [&](const QString &, const QString &m) { systemAlerts << m; };
    ASSERT_TRUE(MenuHelper::shared().checkIsInstallDriver());

    // Each record's image, made apart from the print road.
    QList<QImage> expected;
    {
        auto copy = label->copyForRendering();
        for (int n = 1; n <= kRecords; ++n) {
            copy->jumpToPage(n, {});
            expected << copy->printedImage();
        }
    }

    bool rendered = false;
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
    ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 20000));
    ASSERT_EQ(MenuHelper::shared().printImageNames().size(), kRecords);
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    ASSERT_TRUE(sim::runUntil([] { return !MenuHelper::shared().isJoiningPages(); }, 20000));
    const auto job = server.waitForJob(1);
    SystemPrintHooks::shared() = SystemPrintHooks();
    ASSERT_TRUE(job) << server.logTail().toStdString() << systemAlerts.join(' ').toStdString();
    EXPECT_TRUE(systemAlerts.isEmpty());

    const auto opened = PdfDoc::openData(job->data);
    ASSERT_TRUE(opened.document) << opened.error.message().toStdString();
    ASSERT_EQ(opened.document->pageCount(), kRecords);
    for (int n = 0; n < kRecords; ++n) {
        SCOPED_TRACE(n + 1);
        const QImage page = opened.document->render(n, expected.at(n).size());
        ASSERT_EQ(page.size(), expected.at(n).size());
        EXPECT_EQ(usbqueue::differingInnerDots(expected.at(n), page), 0);
        // The comparison tells the records apart.
        EXPECT_GT(usbqueue::differingInnerDots(expected.at((n + 1) % kRecords), page), 0);
    }
    // The label still shows the record it showed before.
    EXPECT_EQ(label->currentPageNumber(), 1);
    server.stop();
}
