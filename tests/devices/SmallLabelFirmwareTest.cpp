// The small-label serial tool against the simulated small-label printer on a
// real pseudo-terminal pair.
#include "devices/SmallLabelUpdateTool.h"
#include "printer/FirmwareUpdateHelper.h"
#include "printer/SerialPortManager.h"
#include "support/TestEnv.h"
#include "support/sim/EventLoop.h"
#include "support/sim/SimSerialPrinter.h"
#include "support/ByteList.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using TestBytes::bytes;

// Fixture with one simulated printer on a pseudo-terminal pair; the port manager lists whatever
// ports holds, so a test can add ports and rescan.
class SmallLabelFirmwareTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        ASSERT_TRUE(printer.isValid()) << "no pseudo-terminal pair";
        ports = {printer.slavePath()};
        // The lister captures this, so later changes to ports are seen on the next scan.
        manager.setPortLister([this] { return ports; });
        link = std::make_unique<FirmwareUpdateHelper>(&manager);
        link->setQueryTimeoutMs(300);
        tool = std::make_unique<SmallLabelUpdateTool>(link.get());
        tool->timings() = {100, 10, 500};
    }

    void writeImage(const QByteArray &image)
    {
        // The tool reads its image from pathOfFile, whose directory may not exist yet in the fresh
        // home.
        QDir().mkpath(QFileInfo(tool->pathOfFile()).path());
        QFile f(tool->pathOfFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(image);
    }

    QList<float> transfer()
    {
        QList<float> reports;
        // Progress arrives through this callback; as the tests below expect, a failed run reports
        // -100 once and a full one ends at 70.
        tool->update([&](float v) { reports.append(v); });
        // Waits up to 5000 ms for either end state; the state itself is checked by the callers.
        sim::runUntil([&] {
            return tool->state() == SmallLabelUpdateTool::State::Done || tool->state() == SmallLabelUpdateTool::State::Failed;
        }, 5000);
        // Its time-outs over, its last bytes on the printer's side.
        EXPECT_TRUE(sim::runUntilTimersDone(*tool));
        // Afterwards the printer has every byte the host wrote, so its records are complete for
        // the checks.
        lineDrained();
        return reports;
    }

    // How many bytes the printer had got once everything the host wrote
    // before has come: a line feed (which the printer takes as nothing)
    // goes down the line last and comes out last. It is not counted.
    qsizetype lineDrained()
    {
        if (!link->isOpen())
            return printer.received().size(); // nothing can be under way
        const qsizetype before = printer.received().size();
        EXPECT_TRUE(link->sendData("\n"));
        EXPECT_TRUE(sim::runUntil([&] {
            return printer.received().size() > before && printer.received().endsWith('\n');
        }));
        return printer.received().size() - 1;
    }

    sim::SimSerialPrinter printer;
    QStringList ports;
    SerialPortManager manager;
    std::unique_ptr<FirmwareUpdateHelper> link;
    std::unique_ptr<SmallLabelUpdateTool> tool;
};

} // namespace

TEST_F(SmallLabelFirmwareTest, TransferIsConfirmedByTheImagesCrc)
{
    // Nine bytes, so the first command ends with the length 9 as four little-endian bytes.
    writeImage("123456789");
    for (int pieces : {1, 2}) {
        SCOPED_TRACE(pieces);
        // Records are cleared on each pass so the checks see only this transfer.
        printer.peer.clearRecords();
        printer.peer.replyPieces = pieces; // 1A 0A 26 | 39 F4 CB is one answer too
        const QList<float> reports = transfer();
        EXPECT_EQ(tool->state(), SmallLabelUpdateTool::State::Done);
        // Seven steps of 10, so a full transfer ends at 70.
        EXPECT_EQ(reports, (QList<float>{10, 20, 30, 40, 50, 60, 70}));
        ASSERT_EQ(printer.peer.firmwareImages().size(), 1);
        EXPECT_EQ(printer.peer.firmwareImages()[0], QByteArray("123456789"));
        EXPECT_EQ(printer.peer.firmwareVerdicts(), QList<int>{0x15});
        EXPECT_EQ(printer.peer.commands().value(0), bytes({0x1F, 0x11, 0x14, 9, 0, 0, 0}));
    }
}

TEST_F(SmallLabelFirmwareTest, AWrongCrcASilentPrinterOrACancelFail)
{
    // 70000 is 0x00011170, which gives the length bytes 70 11 01 00 in the first command below.
    writeImage(QByteArray(70000, 'z'));
    enum class Fault { WrongCrc, Silent, Cancel };
    for (const Fault fault : {Fault::WrongCrc, Fault::Silent, Fault::Cancel}) {
        SCOPED_TRACE(int(fault));
        printer.peer.clearRecords();
        printer.peer.wrongCrc = fault == Fault::WrongCrc;
        printer.peer.silent = fault == Fault::Silent;
        if (fault == Fault::Cancel)
            QTimer::singleShot(30, tool.get(), [this] { tool->cancel(); });
        const QList<float> reports = transfer();
        EXPECT_EQ(tool->state(), SmallLabelUpdateTool::State::Failed);
        // Exactly one failure report, and never the final 70.
        EXPECT_EQ(std::count(reports.begin(), reports.end(), -100.0f), 1);
        EXPECT_FALSE(reports.contains(70.0f));
        EXPECT_EQ(printer.peer.commands().value(0), bytes({0x1F, 0x11, 0x14, 0x70, 0x11, 0x01, 0x00}));
        if (fault == Fault::WrongCrc)
            EXPECT_EQ(printer.peer.firmwareVerdicts(), QList<int>{0x16});
        if (fault == Fault::Cancel)
            EXPECT_TRUE(printer.peer.firmwareImages().isEmpty()); // the image never went out
        // Nothing else follows: neither the tool nor the link has anything
        // left to do, and nothing more came down the line.
        ASSERT_TRUE(sim::runUntilTimersDone(*link));
        const qsizetype received = printer.received().size();
        EXPECT_EQ(lineDrained(), received);
    }
    // With the faults cleared, a normal transfer must succeed, so none of the failures left the
    // tool or the link unusable.
    printer.peer.wrongCrc = printer.peer.silent = false;
    printer.peer.clearRecords();
    const QList<float> again = transfer();
    EXPECT_EQ(again.last(), 70.0f);
    EXPECT_EQ(printer.peer.firmwareImages().value(0), QByteArray(70000, 'z'));
}

TEST_F(SmallLabelFirmwareTest, AnEmptyImageIsRefused)
{
    // An empty image fails at once with a single -100 and sends nothing to the printer.
    writeImage({});
    EXPECT_EQ(transfer(), QList<float>{-100});
    EXPECT_TRUE(printer.received().isEmpty());
}

TEST_F(SmallLabelFirmwareTest, StatusQueries)
{
    struct Case {
        const char *what;
        std::function<void(sim::SmallLabelPeer &)> setUp;
        std::function<void(bool &done)> ask;
    };
    std::optional<QString> version;
    bool flag = false;
    // Each case sets up the simulated printer, asks one query and marks done from its callback;
    // results go to the shared version or flag.
    const Case cases[] = {
        {"version 1.2.10", [](auto &p) { p.firmwareVersion = bytes({1, 2, 10}); },
         [&](bool &done) {
             SmallLabelUpdateTool::getFirmwareVersion([&](const std::optional<QString> &v) { version = v; done = true; }, link.get());
         }},
        {"short version", [](auto &p) { p.firmwareVersion = bytes({1, 2}); },
         [&](bool &done) {
             SmallLabelUpdateTool::getFirmwareVersion([&](const std::optional<QString> &v) { version = v; done = true; }, link.get());
         }},
        {"lid open", [](auto &p) { p.lidOpen = true; },
         [&](bool &done) { SmallLabelUpdateTool::getIsOpenLid([&](bool v) { flag = v; done = true; }, link.get()); }},
        {"lid closed", [](auto &p) { p.lidOpen = false; },
         [&](bool &done) { SmallLabelUpdateTool::getIsOpenLid([&](bool v) { flag = v; done = true; }, link.get()); }},
        {"out of paper", [](auto &p) { p.paperOut = true; },
         [&](bool &done) { SmallLabelUpdateTool::getIsOutOfPaper([&](bool v) { flag = v; done = true; }, link.get()); }},
        {"serial number", [](auto &p) { p.serialNumber = "R105XYZ"; },
         [&](bool &done) {
             SmallLabelUpdateTool::getSNNumber([&](const std::optional<QString> &v) { version = v; done = true; }, link.get());
         }},
    };
    // Expected results, used in case order through v and f: a three-byte version reads as dotted
    // numbers, and a two-byte one gives no version.
    const std::optional<QString> versions[] = {QStringLiteral("1.2.10"), std::nullopt};
    const bool flags[] = {true, false, true};
    int v = 0, f = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(printer.peer);
        bool done = false;
        c.ask(done);
        ASSERT_TRUE(sim::runUntil([&] { return done; }));
        const std::string what = c.what;
        // The serial-number answer comes back with the same two leading bytes that the
        // upgrade-query test encodes ahead of the text.
        if (what == "serial number")
            EXPECT_EQ(version, QString::fromLatin1("\x1A\x08R105XYZ"));
        else if (what.find("version") != std::string::npos)
            EXPECT_EQ(version, versions[v++]);
        else
            EXPECT_EQ(flag, flags[f++]);
    }
}

TEST_F(SmallLabelFirmwareTest, SerialNumbersOfEveryPort)
{
    sim::SimSerialPrinter second;
    ASSERT_TRUE(second.isValid());
    printer.peer.serialNumber = "R105AAAA";
    second.peer.serialNumber = "X106BBBB";
    ports = {printer.slavePath(), second.slavePath()};
    // The manager only sees the second port after a rescan.
    manager.rescan();
    QStringList codes;
    bool done = false;
    // Codes come in port order: the digits 105 and 106 from the serial numbers R105AAAA and
    // X106BBBB.
    SmallLabelUpdateTool::getSNNumberArray([&](const QStringList &list) { codes = list; done = true; }, link.get());
    ASSERT_TRUE(sim::runUntil([&] { return done; }));
    EXPECT_EQ(codes, (QStringList{QStringLiteral("105"), QStringLiteral("106")}));
    EXPECT_EQ(SmallLabelUpdateTool::getDeviceNameWith(codes[0]), QStringLiteral("R73S"));
    EXPECT_EQ(SmallLabelUpdateTool::getDeviceNameWith(codes[1]), QStringLiteral("R73H"));
}

TEST(SmallLabelModelTable, CodesNameModels)
{
    struct Case {
        const char *code;
        const char *model;
    };
    const Case cases[] = {
        {"105", "R73S"}, {"106", "R73H"}, {"001", "R73C"}, {"005", "R73 Pro"}, {"199", "R007S"},
        {"194", "R071"}, {"007", "W2077"}, {"023", "G5777"}, {"148", "R227"}, {"000", ""}, {"10", ""}, {"1050", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SmallLabelUpdateTool::getDeviceNameWith(QString::fromLatin1(c.code)), QString::fromLatin1(c.model)) << c.code;
}
