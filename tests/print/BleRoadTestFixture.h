/*
 * Prepares each Bluetooth print test on the shared BLEHelper, MenuHelper and PrintDispatchHooks
 * singletons. SetUp installs a simulated central, shortens the link's timings, stubs its product
 * and device services, gives the menu helper a fresh 40 by 30 mm label and records alerts and
 * print-status notices; TearDown puts those singletons back. Tests call connect to attach a
 * simulated printer and wait for its handshake, then use the wait helpers to let timers and queued
 * events finish before asserting. labelPicture and writePicture supply page images whose white
 * block column tells pages apart.
 */
#pragma once

#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"
#include "context/PrintDispatchHooks.h"
#include "print/dispatch/PrintImageFiles.h"
#include "printer/Product.h"
#include "printer/SmallLabelPrinterTool.h"
#include "printer/ble/BLEHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/sim/SimBleCentral.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The app context's print road on the shared Bluetooth link, whose radio
// reaches only a simulated printer; short delays.
class BleRoadTest : public ::testing::Test {
protected:
    using Personality = sim::SimBlePrinter::Personality;

    void SetUp() override
    {
        TestEnv::freshHome();
        BLEHelper &link = BLEHelper::shared();
        // The link takes ownership of the central; the raw pointer is kept to add printers and
        // stays valid until TearDown installs a new central.
        auto c = std::make_unique<sim::SimBleCentral>();
        central = c.get();
        link.setCentralManager(std::move(c));
        link.setSelectedDeviceObj(nullptr);
        link.setDataArr({});
        link.setIsPrinting(false);
        // The real timings and services are saved first so TearDown can restore them after the
        // overrides below.
        savedTimings = link.timings();
        BLEHelper::Timings &t = link.timings();
        // waitPastPageTimeOut reads this same value, so its waits shrink along with it.
        t.pageTimeoutMs = 800;
        t.pageDoneDelayMs = 50;
        t.queryDelayMs = 50;
        t.linkCheckDelayMs = 400;
        t.chunkNoticeWaitMs = 400;
        t.creditWaitMs = 800;
        savedServices = link.services();
        BLEHelper::Services s = savedServices;
        // Stubbed services offer only the fixture's two models and no remembered or USB devices.
        s.productsArray = [this] { return QList<std::shared_ptr<Product>>{desktopModel, smallModel}; };
        s.getRecentlyConnectedDevice = [] { return QStringList(); };
        s.saveRecentlyConnectedDevice = [](const QString &) {};
        s.usbSelectedDeviceObj = [] { return std::shared_ptr<Product>(); };
        s.setUsbSelectedDeviceObj = [](std::shared_ptr<Product>) {};
        link.setServices(s);

        label = WdLabel::initWithName(QStringLiteral("L"), QStringLiteral("S"), 40, 30, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        MenuHelper::shared().setIsPrinting(false);
        PrintDispatchHooks &hooks = PrintDispatchHooks::shared();
        // The alert delay waitPastStatusAlert waits out; showAlert keeps only the message text.
        hooks.statusAlertDelayMs = 100;
        hooks.showAlert = [this](const QString &, const QString &message, const QString &) { alerts << message; };
        // Every print-status notification bumps statusNotices, which tests compare before and
        // after a print.
        token = NotificationCenter::shared().addObserver(QStringLiteral("SLBLEPrintStatusChangeNotic"),
                                                         [this](const Notification &) { ++statusNotices; });
    }

    void TearDown() override
    {
        NotificationCenter::shared().removeObserver(token);
        BLEHelper &link = BLEHelper::shared();
        link.setBleStatusChangeCallBack({});
        link.setServices(savedServices);
        link.timings() = savedTimings;
        // A fresh central drops the simulated printers added by the test.
        link.setCentralManager(std::make_unique<sim::SimBleCentral>());
        link.setSelectedDeviceObj(nullptr);
        link.setIsPrinting(false);
        PrintDispatchHooks::shared() = PrintDispatchHooks();
        MenuHelper::shared().setEditLabel(nullptr);
        MenuHelper::shared().setConnectDevice(nullptr);
        // The W817BT delay is set to 2000 ms after every test.
        SmallLabelPrinterTool::w817btPdfDelayMs() = 2000;
    }

    static std::shared_ptr<Product> model(const QString &name, const QString &bluetoothName,
                                          const QString &instructionType, qint64 dpi)
    {
        // The instruction type picks the road: the fixture uses "1" for desktop and "2" for small
        // label.
        auto p = Product::initWithDictionary({{QStringLiteral("productName"), name},
                                              {QStringLiteral("bluetoothName"), bluetoothName},
                                              {QStringLiteral("instructionType"), instructionType}});
        p->setProductDpi(dpi);
        return p;
    }

    // Connects and waits until the printer unlocked sending (and, for a
    // desktop printer, answered its three status queries).
    sim::SimBlePrinter &connect(Personality personality, const QString &name)
    {
        sim::SimBlePrinter &printer = central->addPrinter(personality, name);
        // Flow control starts at 20 credits, and the printer grants 10 more for every 10 used.
        printer.initialCredits = 20;
        printer.grantEvery = 10;
        printer.grantAmount = 10;
        BLEHelper::shared().connectToPeripheral(printer.peripheral());
        // Sending stays locked until the printer has unlocked it.
        EXPECT_TRUE(sim::runUntil([] { return !BLEHelper::shared().lockSendData(); }, 3000));
        if (personality == Personality::Desktop)
            EXPECT_TRUE(sim::runUntil([&] { return printer.commands().size() >= 3; }, 3000));
        EXPECT_TRUE(sim::runQueued()); // the printer's replies handled
        // Handshake records are cleared, so tests see only their own job.
        printer.clearRecords();
        return printer;
    }

    // Past the time-out of every page sent so far, what it caused handled.
    void waitPastPageTimeOut()
    {
        // Runs past pending timers up to the page time-out, then handles what they queued.
        UiTest::waitPastTimers(BLEHelper::shared().timings().pageTimeoutMs);
        ASSERT_TRUE(sim::runQueued());
    }

    // Past the delayed status alert of every print started so far.
    void waitPastStatusAlert()
    {
        UiTest::waitPastTimers(PrintDispatchHooks::shared().statusAlertDelayMs);
        ASSERT_TRUE(sim::runQueued());
    }

    // Until a file written now is stamped later than `fileName` was, so a
    // rewrite of it is told apart by its time.
    static bool waitPastModified(const QString &fileName)
    {
        // Keeps writing a probe file until its stamp is later than the target's, so coarse file
        // time stamps still tell a rewrite apart. Returns false when UiTest::waitFor gives up.
        const QDateTime then = QFileInfo(PrintImageFiles::path(fileName)).lastModified();
        const QString probe = PrintImageFiles::path(QStringLiteral("clock.probe"));
        const bool past = UiTest::waitFor([&] {
            QFile f(probe);
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write("x");
            f.close();
            return QFileInfo(probe).lastModified() > then;
        });
        QFile::remove(probe);
        return past;
    }

    // Waits up to timeoutMs for the link to stop printing; a false result means it was still
    // printing.
    bool printEnded(int timeoutMs = 5000)
    {
        return sim::runUntil([] { return !BLEHelper::shared().isPrinting(); }, timeoutMs);
    }

    // A page image file of the label at 300 dpi: black blocks whose place depends on `mark`.
    static QImage labelPicture(int mark)
    {
        // 472 by 354 is 40 by 30 mm at 300 dpi. 59-pixel blocks give 8 columns and 6 rows, black
        // where column plus row is even. With mark 2, blocks (2,0), (2,2) and (2,4) stay white.
        QImage img(472, 354, QImage::Format_RGB32);
        img.fill(Qt::white);
        for (int y = 0; y < 354; ++y)
            for (int x = 0; x < 472; ++x)
                if ((x / 59 + y / 59) % 2 == 0 && x / 59 != mark)
                    img.setPixel(x, y, qRgb(0, 0, 0));
        return img;
    }
    static void writePicture(const QString &name, int mark)
    {
        // Writes the marked picture under the given name with default write settings.
        ASSERT_TRUE(PrintImageFiles::write(labelPicture(mark), name, PrintImageFiles::WriteSettings()));
    }

    // Both models run at 203 dpi: the desktop model uses instruction type "1" and the small-label
    // model "2".
    std::shared_ptr<Product> desktopModel = model(QStringLiteral("DT-100"), QStringLiteral("DT"), QStringLiteral("1"), 203);
    std::shared_ptr<Product> smallModel = model(QStringLiteral("SL-20"), QStringLiteral("SL"), QStringLiteral("2"), 203);
    // Points at the central owned by the link.
    sim::SimBleCentral *central = nullptr;
    // The menu helper holds a raw pointer to this label, so TearDown clears it before the label is
    // destroyed.
    std::unique_ptr<WdLabel> label;
    BLEHelper::Services savedServices;
    BLEHelper::Timings savedTimings;
    // Alert messages from showAlert, in order of display.
    QStringList alerts;
    int statusNotices = 0;
    NotificationCenter::Token token = 0;
};
