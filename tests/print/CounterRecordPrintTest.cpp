// A label whose counter runs for three records prints one page per record
// through system printing, captured by a private print server; each page is
// that record's own printed image.
#include "BleRoadTestFixture.h"

#include "document/settings/SLCounter.h"
#include "elements/WdCounter.h"
#include "support/cups/UsbPrinterQueue.h"

namespace {

constexpr int kCounterRecords = 3;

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
    counter->setPage(QString::number(kCounterRecords));
    ASSERT_EQ(label->maxPageNumber(), kCounterRecords);

    CupsTestServer server;
    ASSERT_NO_FATAL_FAILURE(usbqueue::connectUsbPrinterQueue(server));
    ASSERT_NO_FATAL_FAILURE(usbqueue::expectEveryRecordPrintsAsItself(server, *label));
    server.stop();
}
