// The serial link to a small-label printer over a real pseudo-terminal pair:
// the printer side is the simulated small-label printer on the pty master.
#include "printer/FirmwareUpdateHelper.h"
#include "printer/SerialPortManager.h"
#include "printer/SmallLabelQuery.h"
#include "util/DzLanguage.h"
#include "support/sim/SimBleCentral.h"
#include "support/sim/SimSerialPrinter.h"
#include "support/ByteList.h"

#include <QSerialPort>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <optional>

using Kind = SmallLabelQuery::Kind;

namespace {

using TestBytes::bytes;

// Each test gets a fresh pty pair. ports is what the manager's lister returns, so tests can add or
// remove ports and then rescan.
class SerialLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(printer.isValid()) << "no pseudo-terminal pair";
        ports = {printer.slavePath()};
        manager.setPortLister([this] { return ports; });
        link = std::make_unique<FirmwareUpdateHelper>(&manager);
        // 400 ms bounds a query on a silent printer, keeping those cases short.
        link->setQueryTimeoutMs(400);
    }

    // Sends one query and waits up to 3 s for its answer, then for every link timer to end. A late
    // second callback would still break the count of one.
    std::optional<QByteArray> ask(Kind kind)
    {
        bool done = false;
        std::optional<QByteArray> reply;
        int calls = 0;
        link->query(kind, [&](const std::optional<QByteArray> &r) {
            reply = r;
            done = true;
            ++calls;
        });
        EXPECT_TRUE(sim::runUntil([&] { return done; }, 3000));
        EXPECT_TRUE(sim::runUntilTimersDone(*link));
        EXPECT_EQ(calls, 1);
        return reply;
    }


    sim::SimSerialPrinter printer;
    QStringList ports;
    SerialPortManager manager;
    std::unique_ptr<FirmwareUpdateHelper> link;
};

} // namespace

TEST_F(SerialLinkTest, OpensTheFirstListedPortAt19200EightNoneOne)
{
    link->open();
    ASSERT_TRUE(link->isOpen());
    EXPECT_EQ(link->serialPort(), printer.slavePath());
    // The line settings live in the terminal itself: read them back there.
    const int fd = ::open(printer.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(tcgetattr(fd, &t), 0);
    ::close(fd);
    // The checks require 19200 baud, eight data bits, no parity, one stop bit, and neither
    // hardware nor software flow control.
    EXPECT_EQ(cfgetospeed(&t), speed_t(B19200));
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_FALSE(t.c_cflag & PARENB);
    EXPECT_FALSE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF));
}

TEST_F(SerialLinkTest, QueriesAreAnsweredAndRead)
{
    struct Case {
        const char *what;
        std::function<void(sim::SmallLabelPeer &)> setUp;
        Kind kind;
        std::function<void(const QByteArray &)> check;
    };
    // Version bytes 1, 2, 10 print as "1.2.10", and the byte 0x81 is read signed, so it prints as
    // -127. The serial-number text keeps its 0x1A 0x08 header, and "27A" is taken from
    // "J27A00123". A roll reply is 16 bytes: two header bytes and fourteen payload bytes.
    const Case cases[] = {
        {"version 1.2.10", [](auto &p) { p.firmwareVersion = bytes({0x01, 0x02, 0x0A}); }, Kind::Version,
         [](const QByteArray &r) { EXPECT_EQ(SmallLabelQuery::versionText(r), QStringLiteral("1.2.10")); }},
        {"signed version byte", [](auto &p) { p.firmwareVersion = bytes({0x81, 0x02, 0x03}); }, Kind::Version,
         [](const QByteArray &r) { EXPECT_EQ(SmallLabelQuery::versionText(r), QStringLiteral("-127.2.3")); }},
        {"out of paper", [](auto &p) { p.paperOut = true; }, Kind::Paper,
         [](const QByteArray &r) { EXPECT_EQ(SmallLabelQuery::isOutOfPaper(r), true); }},
        {"paper present", [](auto &p) { p.paperOut = false; }, Kind::Paper,
         [](const QByteArray &r) { EXPECT_EQ(SmallLabelQuery::isOutOfPaper(r), false); }},
        {"lid open", [](auto &p) { p.lidOpen = true; }, Kind::Lid,
         [](const QByteArray &r) { EXPECT_EQ(SmallLabelQuery::isLidOpen(r), true); }},
        {"lid closed", [](auto &p) { p.lidOpen = false; }, Kind::Lid,
         [](const QByteArray &r) { EXPECT_EQ(SmallLabelQuery::isLidOpen(r), false); }},
        {"serial number", [](auto &p) { p.serialNumber = "J27A00123"; }, Kind::SerialNumber,
         [](const QByteArray &r) {
             EXPECT_EQ(SmallLabelQuery::serialNumberText(r), QString::fromLatin1("\x1A\x08J27A00123"));
             EXPECT_EQ(SmallLabelQuery::seriesCode(r), QStringLiteral("27A"));
         }},
        {"roll", [](auto &) {}, Kind::Consumable, [](const QByteArray &r) { EXPECT_EQ(r.size(), 16); }},
        {"roll code", [](auto &p) { p.rollCode = 300; }, Kind::RollCode,
         [](const QByteArray &r) { EXPECT_EQ(SmallLabelQuery::rollCodeText(r), QStringLiteral("00300")); }},
    };
    // Each answer is sent whole, then split into three pieces; the link must gather the pieces
    // into the same reply.
    for (int pieces : {1, 3}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in " + std::to_string(pieces) + " piece(s)");
            printer.peer.replyPieces = pieces;
            // A case changes only the fields it sets, so the peer keeps the state of earlier
            // cases.
            c.setUp(printer.peer);
            const auto reply = ask(c.kind);
            ASSERT_TRUE(reply.has_value());
            c.check(*reply);
        }
    }
    // Each query went out as its three bytes, nothing else.
    EXPECT_EQ(printer.received().size(), 2 * 9 * 3);
}

TEST_F(SerialLinkTest, ASilentPrinterAnUnknownReplyAndNoPortGiveNoAnswerOnce)
{
    // A silent printer gives none once the 400 ms query timeout has passed.
    printer.peer.silent = true;
    EXPECT_FALSE(ask(Kind::Version).has_value());
    printer.peer.silent = false;

    // A reply to another question is no answer to this one.
    link->open();
    int calls = 0;
    // Starts from a value, not nullopt, so the check below proves the callback really set none.
    std::optional<QByteArray> reply = QByteArray("x");
    link->awaitReply(Kind::Lid, 1000, [&](const std::optional<QByteArray> &r) {
        ++calls;
        reply = r;
    });
    // The version reply arrives while the link waits for a lid reply. It is no answer, and the
    // waiter ends with none.
    link->sendData(SmallLabelQuery::command(Kind::Version));
    ASSERT_TRUE(sim::runUntil([&] { return calls > 0; }, 2000));
    EXPECT_TRUE(sim::runUntilTimersDone(*link));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(reply.has_value());

    ports.clear();
    // With no port listed, the rescan drops the current port, and the next query gives none.
    manager.rescan();
    EXPECT_TRUE(link->serialPort().isEmpty());
    EXPECT_FALSE(ask(Kind::Version).has_value());
}

TEST_F(SerialLinkTest, ANewerQueryEndsTheOneBeforeWithNoAnswer)
{
    printer.peer.silent = true;
    int firstCalls = 0;
    std::optional<QByteArray> first = QByteArray("x");
    // This query waits on the silent printer. The second query, started meanwhile, ends it with
    // none.
    link->query(Kind::Version, [&](const std::optional<QByteArray> &r) {
        ++firstCalls;
        first = r;
    });
    printer.peer.silent = false;
    const auto second = ask(Kind::Paper);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_FALSE(first.has_value());
    EXPECT_TRUE(second.has_value());
}

TEST_F(SerialLinkTest, PortChoiceAndRemoval)
{
    sim::SimSerialPrinter other;
    ASSERT_TRUE(other.isValid());
    // With two ports, open picks the first listed, and openWithSerialPort then switches to the
    // other.
    ports = {printer.slavePath(), other.slavePath()};
    manager.rescan();
    link->open();
    EXPECT_EQ(link->serialPort(), printer.slavePath());
    link->openWithSerialPort(other.slavePath());
    EXPECT_EQ(link->serialPort(), other.slavePath());
    EXPECT_TRUE(link->isOpen());
    const auto reply = ask(Kind::Version);
    EXPECT_TRUE(reply.has_value());
    // The other printer received exactly one version query and nothing else.
    EXPECT_EQ(other.received(), SmallLabelQuery::command(Kind::Version));

    // The current port goes away: none is current, and the next open takes
    // the first listed port again.
    ports = {printer.slavePath()};
    manager.rescan();
    EXPECT_TRUE(link->serialPort().isEmpty());
    link->open();
    EXPECT_EQ(link->serialPort(), printer.slavePath());
}

TEST_F(SerialLinkTest, PortsComingAndGoingAreToldOnceEach)
{
    const QString language = DzLanguage::shared().language();
    // English, so the notice texts can be compared word for word.
    DzLanguage::setLanguage(QStringLiteral("en"));
    QList<QPair<QString, QString>> notices;
    FirmwareUpdateHelper::setUserNotifier([&](const QString &title, const QString &text, int ms) {
        notices.append({title, text});
        // Each notice is shown for 3000 ms.
        EXPECT_EQ(ms, 3000);
    });
    sim::SimSerialPrinter a, b;
    // Each later look at the ports could tell again: a few are watched.
    int scans = 0;
    // The lister counts its calls, so the test can wait for a given number of scans.
    manager.setPortLister([&] {
        ++scans;
        return ports;
    });
    // Waits for five scans past the current count, giving a repeated notice time to appear.
    auto fiveMoreScans = [&] {
        const int from = scans;
        return sim::runUntil([&] { return scans >= from + 5; }, 5000);
    };
    // Polls every 20 ms, so five scans take about 100 ms.
    manager.setPollInterval(20);
    ports << a.slavePath() << b.slavePath();
    // Two new ports give two connected notices, first for a and then for b, and no more after five
    // further scans.
    ASSERT_TRUE(sim::runUntil([&] { return notices.size() >= 2; }, 2000));
    ASSERT_TRUE(fiveMoreScans());
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0].first, QStringLiteral("Serial Port Connected"));
    EXPECT_EQ(notices[0].second, QStringLiteral("Serial Port %1 was connected to this computer.")
                                     .arg(SerialPortManager::portName(a.slavePath())));
    EXPECT_TRUE(notices[1].second.contains(SerialPortManager::portName(b.slavePath())));
    notices.clear();
    // Removing b gives exactly one disconnected notice.
    ports.removeAll(b.slavePath());
    ASSERT_TRUE(sim::runUntil([&] { return !notices.isEmpty(); }, 2000));
    ASSERT_TRUE(fiveMoreScans());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].first, QStringLiteral("Serial Port Disconnected"));
    // The notifier and the language are restored for later tests.
    FirmwareUpdateHelper::setUserNotifier(nullptr);
    DzLanguage::setLanguage(language);
}

TEST(SmallLabelQuery, CommandsAndReplyReading)
{
    // 70000 is 0x00011170, and its four bytes follow 0x1F 0x11 0x14 least significant first: 0x70
    // 0x11 0x01 0x00.
    EXPECT_EQ(SmallLabelQuery::firmwareStart(70000), bytes({0x1F, 0x11, 0x14, 0x70, 0x11, 0x01, 0x00}));
    EXPECT_EQ(SmallLabelQuery::command(Kind::Consumable), bytes({0x1F, 0x11, 0x3F}));
    // The four CRC bytes read least significant first give 0x12345678. With only three bytes there
    // is no value.
    EXPECT_EQ(SmallLabelQuery::firmwareCrc(bytes({0x1A, 0x0A, 0x78, 0x56, 0x34, 0x12})), 0x12345678u);
    EXPECT_FALSE(SmallLabelQuery::firmwareCrc(bytes({0x1A, 0x0A, 0x78, 0x56, 0x34})));
    // A two-byte paper reply reads as paper present, and the reply 0x1A 0x06 0x99 reads as lid
    // closed.
    EXPECT_FALSE(SmallLabelQuery::isOutOfPaper(bytes({0x1A, 0x06})));
    EXPECT_FALSE(SmallLabelQuery::isLidOpen(bytes({0x1A, 0x06, 0x99})));

    using G = SmallLabelQuery::Gathered;
    struct Case {
        Kind kind;
        QByteArray gathered;
        G expected;
    };
    // A version reply is 0x1A 0x07 plus three bytes, so four bytes need more and five are
    // complete. A wrong second byte, or a first byte other than 0x1A, is Unknown. A serial number
    // or roll code that could be whole comes back CompleteIfQuiet, not Complete. A roll reply with
    // thirteen of its fourteen payload bytes still needs more.
    const Case cases[] = {
        {Kind::Version, bytes({0x1A}), G::NeedMore},
        {Kind::Version, bytes({0x1A, 0x07, 1, 2}), G::NeedMore},
        {Kind::Version, bytes({0x1A, 0x07, 1, 2, 3}), G::Complete},
        {Kind::Version, bytes({0x1A, 0x06, 0x88}), G::Unknown},
        {Kind::Version, bytes({0x55}), G::Unknown},
        {Kind::Paper, bytes({0x1A, 0x06, 0x88, 0x00}), G::Unknown},
        {Kind::SerialNumber, bytes({0x1A, 0x08, 'A', 'B'}), G::NeedMore},
        {Kind::SerialNumber, QByteArray("\x1A\x08J27A0", 7), G::CompleteIfQuiet},
        {Kind::FirmwareCrc, bytes({0x1A, 0x0A, 1, 2, 3, 4}), G::Complete},
        {Kind::Consumable, QByteArray("\x1A\x40", 2) + QByteArray(13, '\0'), G::NeedMore},
        {Kind::RollCode, bytes({0x1A, 0x31, 0, 1, 0x2C}), G::CompleteIfQuiet},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SmallLabelQuery::judge(c.kind, c.gathered), c.expected) << c.gathered.toHex().constData();
}
