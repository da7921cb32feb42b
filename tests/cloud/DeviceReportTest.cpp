// The device report against a simulated USB printer: version and serial
// number asked on a worker, reported with consent, never the MAC, and an
// unreadable answer leaves the printer alone.
#include "CloudTestFixture.h"

#include "cloud/UsageConsent.h"
#include "cloud/UserAnalysisTool.h"
#include "printer/Product.h"
#include "support/usb/FakeUsbBackend.h"

#include <QTimer>

#include <thread>

namespace {

// Each test gets consent on, a server that accepts the report post, and one fake USB device with a
// bulk printer interface. The current device is a connected product whose vid and pid match the
// defaults the cases start from.
class DeviceReportTest : public CloudTest {
protected:
    void SetUp() override
    {
        CloudTest::SetUp();
        // Resets the shared tool, so what an earlier test learned about the printer does not skip
        // this test's questions.
        UserAnalysisTool::resetShared();
        UsageConsent::setAllowed(true);
        server->setJson(QStringLiteral("POST"), api(QStringLiteral("/userAnalysis/reportDevice")),
                        R"({"message":"success"})");
        device = usb.backend().addDevice();
        device->setInterfaces({FakeUsbDevice::bulkPrinterInterface(0, 64, 0x05, 0x81)});
        printer = std::make_shared<Product>();
        printer->setProductName(QStringLiteral("Label Printer"));
        printer->setVid(QStringLiteral("2E3C"));
        printer->setPid(QStringLiteral("5750"));
        printer->setDeviceIsConnected(true);
        MenuHelper::shared().setConnectDevice(printer);
    }
    void TearDown() override
    {
        UserAnalysisTool::resetShared();
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setIsPrinting(false);
        CloudTest::TearDown();
    }
    // Runs the report to its end while a GUI timer ticks; the ticks seen.
    int report()
    {
        // The GUI timer ticks every 20 ms, so the tick count shows whether the main loop kept
        // turning while the device was asked.
        bool done = false;
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(20);
        UserAnalysisTool::shared().reportDevice([&] { done = true; });
        // The post, if one was sent, is started before the end is told.
        EXPECT_TRUE(waitFor([&] { return done && settled(); }));
        return ticks;
    }
    QList<FakeCloudServer::Request> posts() const
    {
        return server->requestsTo(api(QStringLiteral("/userAnalysis/reportDevice")));
    }
    // Reports whether any write to the device carried the SSSRESTORE command. Every test here
    // expects none.
    bool restoreWritten() const
    {
        for (const QByteArray &w : device->writes())
            if (w.contains("SSSRESTORE"))
                return true;
        return false;
    }

    FakeUsbScope usb;
    std::shared_ptr<FakeUsbDevice> device;
    std::shared_ptr<Product> printer;
};

} // namespace

TEST_F(DeviceReportTest, ReadsVersionAndSerialOffTheGuiThreadAndReportsThemWithoutMac)
{
    // At scale 0.5 the pause is 500 ms. At least 10 ticks of the 20 ms timer then show that the
    // GUI loop was not blocked for it.
    GJNetworkingConfig::setTimeScale(0.5); // the 1 s pause between questions takes 500 ms
    device->setReply("SSSGETVERSION", "SSSGETVERSION:V1.2.3\r\n");
    device->setReply("SSSGETSN", "SSSGETSN:K2E35750A1\r\n");
    device->setReply("SSSGETMAC", "SSSGETMAC:AA:BB:CC:DD:EE:FF\r\n");
    const int ticks = report();
    // Waits until the server has recorded the post, since the post is only started before the end
    // is reported.
    ASSERT_TRUE(waitFor([&] { return posts().size() == 1; }));
    QMap<QString, QString> parts;
    for (const auto &p : posts().first().parts)
        parts.insert(p.name, QString::fromUtf8(p.body));
    // The version drops its leading V ("V1.2.3" becomes "1.2.3"), and the serial is the text after
    // the colon. The MAC is never asked for or sent.
    EXPECT_EQ(parts, (QMap<QString, QString>{{"platformId", "4"}, {"sn", "K2E35750A1"}, {"firmwareVersion", "1.2.3"}}));
    EXPECT_EQ(printer->version().value_or(QString()), "1.2.3");
    EXPECT_EQ(printer->sn().value_or(QString()), "K2E35750A1");
    // The GUI kept running through the pause, and no transfer ran on it.
    EXPECT_GE(ticks, 10);
    const auto gui = std::this_thread::get_id();
    // Each USB transfer must have run on a thread other than the test's own thread.
    for (const auto &t : device->transfers())
        EXPECT_NE(t.thread, gui);
    EXPECT_FALSE(device->writes().join().contains("SSSGETMAC"));
    EXPECT_FALSE(restoreWritten());
    // The interface is given back at the end.
    EXPECT_FALSE(device->isClaimed(0));
    // Known now: a second report asks nothing.
    device->clearTransfers();
    report();
    // With version and serial now stored on the product, the second report writes nothing to the
    // device.
    EXPECT_EQ(device->writeCount(), 0);
}

TEST_F(DeviceReportTest, AnUnreadableVersionStopsTheReportAndLeavesThePrinterAlone)
{
    struct Case {
        const char *name;
        // An empty reply makes the fake device answer nothing at all.
        QByteArray versionReply; // empty: silence
    };
    const Case cases[] = {{"silence", QByteArray()},
                          {"empty version", "SSSGETVERSION:\r\n"},
                          {"no dot", "SSSGETVERSION:V123\r\n"}};
    // A silent, empty or dot-less version stops the report before the serial is asked. Nothing is
    // posted or stored, and the interface is released.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        device->clearTransfers();
        device->setReply("SSSGETVERSION", c.versionReply);
        device->setReply("SSSGETSN", "SSSGETSN:K1\r\n");
        report();
        EXPECT_TRUE(posts().isEmpty());
        EXPECT_FALSE(restoreWritten());
        EXPECT_FALSE(device->writes().join().contains("SSSGETSN"));
        EXPECT_FALSE(printer->version().has_value());
        EXPECT_FALSE(device->isClaimed(0));
    }
}

TEST_F(DeviceReportTest, RemovalMidReportSendsNothing)
{
    // At full scale the pause after the version answer lasts long enough for the device to be
    // removed during it.
    GJNetworkingConfig::setTimeScale(1.0);
    device->setReply("SSSGETVERSION", "SSSGETVERSION:V1.2.3\r\n");
    device->setReply("SSSGETSN", "SSSGETSN:K1\r\n");
    bool done = false;
    UserAnalysisTool::shared().reportDevice([&] { done = true; });
    // Unplugged during the pause after the version answer.
    ASSERT_TRUE(waitFor([&] { return device->writes().join().contains("SSSGETVERSION"); }));
    // Unplugging by location id while the report waits; the report must still end, with no serial
    // stored and no post.
    usb.backend().removeDevice(device->info().locationID);
    ASSERT_TRUE(waitFor([&] { return done && settled(); }));
    EXPECT_TRUE(posts().isEmpty());
    EXPECT_FALSE(restoreWritten());
    EXPECT_FALSE(printer->sn().has_value());
}

TEST_F(DeviceReportTest, PrintersItDoesNotAskAreLeftUntouched)
{
    struct Case {
        const char *name;
        std::function<void(Product &)> set;
        bool consent = true;
        bool printing = false;
    };
    // Each case changes one condition that excludes the printer. The device is then never opened
    // and nothing is posted.
    const Case cases[] = {
        {"KSWW model", [](Product &p) { p.setProductName(QStringLiteral("KSWW-1")); }},
        {"Bluetooth", [](Product &p) { p.setIsBLEMode(true); }},
        {"not connected", [](Product &p) { p.setDeviceIsConnected(false); }},
        {"already known", [](Product &p) { p.setVersion(QStringLiteral("1.0")); p.setSn(QStringLiteral("S")); }},
        {"other vendor", [](Product &p) { p.setVid(QStringLiteral("1234")); }},
        {"no consent", [](Product &) {}, false},
        {"a print of ours runs", [](Product &) {}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_shared<Product>();
        p->setProductName(QStringLiteral("Label Printer"));
        p->setVid(QStringLiteral("2E3C"));
        p->setPid(QStringLiteral("5750"));
        p->setDeviceIsConnected(true);
        c.set(*p);
        MenuHelper::shared().setConnectDevice(p);
        UsageConsent::setAllowed(c.consent);
        MenuHelper::shared().setIsPrinting(c.printing);
        report();
        EXPECT_EQ(device->openCount(), 0);
        EXPECT_TRUE(posts().isEmpty());
    }
}
