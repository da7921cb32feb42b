/*
 * Test fixture that runs a BLEHelper on a simulated central with short delays, and stands in for
 * the services it needs with plain fields so tests can drive a simulated printer. SetUp moves the
 * central into the link but keeps a raw pointer to it, so tests can add printers later. catalogue,
 * recent, usbSelected and connectDevice supply what the helper asks for, while saved, alerts,
 * usbSelectedSets and notices record what it did. A test adds a printer, calls connectAndUnlock,
 * then moves time on with the wait helpers; TearDown removes the observers before destroying the
 * link.
 */
#pragma once

#include "platform/NotificationCenter.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/sim/SimBleCentral.h"

#include <QMap>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

// A link on the simulated radio, with the services it needs of the rest of
// the application stood in by plain fields, and short delays.
class BleLinkTest : public ::testing::Test {
protected:
    using Personality = sim::SimBlePrinter::Personality;

    void SetUp() override
    {
        TestEnv::freshHome();
        auto c = std::make_unique<sim::SimBleCentral>();
        // The pointer is taken before the move because the link owns the central from then on, so
        // central is valid only while link is alive.
        central = c.get();
        link = std::make_unique<BLEHelper>(std::move(c));
        BLEHelper::Timings &t = link->timings();
        // These shortened delays are also read back by waitPastStatusQueries and
        // waitPastPageTimeOut, so changing one here changes how long those helpers wait.
        t.pageTimeoutMs = 600;
        t.pageDoneDelayMs = 100;
        t.queryDelayMs = 100;
        t.linkCheckDelayMs = 300;
        t.chunkNoticeWaitMs = 300;
        t.creditWaitMs = 400;

        BLEHelper::Services s;
        // Each lambda reads its field when called, not when SetUp runs, so a test can change
        // catalogue or recent after SetUp and the helper sees the new value.
        s.productsArray = [this] { return catalogue; };
        s.getRecentlyConnectedDevice = [this] { return recent; };
        s.saveRecentlyConnectedDevice = [this](const QString &n) { saved.append(n); };
        s.usbSelectedDeviceObj = [this] { return usbSelected; };
        s.setUsbSelectedDeviceObj = [this](std::shared_ptr<Product> p) {
            usbSelected = std::move(p);
            ++usbSelectedSets;
        };
        s.connectDevice = [this] { return connectDevice; };
        s.setConnectDevice = [this](std::shared_ptr<Product> p) { connectDevice = std::move(p); };
        s.showAlert = [this](const QString &title, const QString &message, const QString &button) {
            alerts.append({title, message, button});
        };
        link->setServices(s);

        // Every post of one of these names adds one to notices under that name; a name never
        // posted has no entry in the map.
        for (const char *name : {"SLBLEAttachedDeviceListNotic", "SLBLERemoveDeviceListNotic",
                                 "SLBLEPrintStatusChangeNotic", "SLBLELockSendDataChangeNotic"}) {
            const QString n = QString::fromLatin1(name);
            tokens.push_back(NotificationCenter::shared().addObserver(
                n, [this, n](const Notification &) { ++notices[n]; }));
        }
    }

    void TearDown() override
    {
        // The observers capture this on the shared notification centre, so they are removed here
        // to keep them from running after the fixture is gone.
        for (auto t : tokens)
            NotificationCenter::shared().removeObserver(t);
        link.reset();
    }

    static std::shared_ptr<Product> model(const QString &name, const QString &bluetoothName,
                                          const QString &instructionType)
    {
        return Product::initWithDictionary({{QStringLiteral("productName"), name},
                                            {QStringLiteral("bluetoothName"), bluetoothName},
                                            {QStringLiteral("instructionType"), instructionType}});
    }

    // A desktop and a small-label model in the catalogue, matched by name prefix.
    std::shared_ptr<Product> desktopModel = model(QStringLiteral("DT-100"), QStringLiteral("DT"), QStringLiteral("1"));
    std::shared_ptr<Product> smallModel = model(QStringLiteral("SL-20"), QStringLiteral("SL"), QStringLiteral("2"));

    sim::SimBlePrinter &addPrinter(Personality personality, const QString &name)
    {
        return central->addPrinter(personality, name);
    }

    // Connects and waits until the printer's chunk-size notice unlocked sending.
    bool connectAndUnlock(sim::SimBlePrinter &printer, int timeoutMs = 3000)
    {
        // The default catalogue is filled in only when it is empty, so a test that sets its own
        // catalogue before connecting keeps it.
        if (catalogue.isEmpty())
            catalogue = {desktopModel, smallModel};
        link->connectToPeripheral(printer.peripheral());
        // Returns true once the link clears its send lock within timeoutMs, and false on timeout.
        return sim::runUntil([&] { return !link->lockSendData(); }, timeoutMs);
    }

    // Past the desktop's status queries after the unlock (mode, paper,
    // cover), their answers handled: their timer was started before.
    void waitPastStatusQueries()
    {
        UiTest::waitPastTimers(link->timings().queryDelayMs);
        // A failed ASSERT here returns only from this helper, so the calling test keeps running
        // unless it checks for fatal failures.
        ASSERT_TRUE(sim::runQueued());
    }

    // Past the time-out of every page sent so far, what it caused handled.
    void waitPastPageTimeOut()
    {
        UiTest::waitPastTimers(link->timings().pageTimeoutMs);
        ASSERT_TRUE(sim::runQueued());
    }

    // Page reports as (result, second value).
    std::vector<std::pair<int, int>> reports;
    BLEHelper::PrintDoneBlock recorder()
    {
        // Reports are appended in the order the link delivers them.
        return [this](int page, int second) { reports.emplace_back(page, second); };
    }

    struct Alert {
        QString title, message, button;
    };

    sim::SimBleCentral *central = nullptr;
    std::unique_ptr<BLEHelper> link;
    QList<std::shared_ptr<Product>> catalogue;
    QStringList recent;
    QStringList saved;
    std::shared_ptr<Product> usbSelected;
    // Counts every call to setUsbSelectedDeviceObj, including ones that pass the same product
    // again.
    int usbSelectedSets = 0;
    std::shared_ptr<Product> connectDevice;
    QList<Alert> alerts;
    QMap<QString, int> notices;
    std::vector<NotificationCenter::Token> tokens;
};
