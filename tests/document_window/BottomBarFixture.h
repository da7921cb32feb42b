#pragma once

#include "print/BleRoadTestFixture.h"

#include "context/WdConfigHelper.h"
#include "document_window/SLBottomBarView.h"
#include "ui/COLUIHelper.h"
#include "ui/LoadingIndicator.h"
#include "support/UiTest.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <deque>

// The real bottom bar in a 1,200-point window, over the print road whose
// Bluetooth link reaches only the simulated printers. Questions are answered
// from a queue; the roll and RFID readers are the test's.
class BottomBarTest : public BleRoadTest {
protected:
    void SetUp() override
    {
        BleRoadTest::SetUp();
        WdConfigHelper::setDefaultCopies(QStringLiteral("1"));
        WdConfigHelper::setisMirror(false);
        WdConfigHelper::setisVerMirror(false);
        WdConfigHelper::setisOneByOne(false);
        COLUIHelper::setAsker([this](const QString &, const QString &message, const QStringList &buttons) {
            questions << message;
            lastButtons = buttons;
            if (answers.empty())
                return -1;
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
        SLBottomBarView::Readers readers;
        readers.readConsumable = [this](bool isBle, std::function<void(std::shared_ptr<ConsumableInfo>)> done) {
            ++consumableReads;
            lastReadWasBle = isBle;
            done(roll);
        };
        readers.readRfid = [this](std::function<void(QByteArray)> done) { done(rfidBytes); };
        readers.fetchTemplate = [this](const QString &code,
                                       std::function<void(std::optional<PrintChecks::RfidTemplate>)> done) {
            fetchedCodes << code;
            done(rfidTemplate);
        };
        SLBottomBarView::setReaders(readers);
        makeBar();
    }

    void TearDown() override
    {
        host.reset();
        COLUIHelper::setAsker({});
        SLBottomBarView::setReaders({});
        BleRoadTest::TearDown();
    }

    void makeBar()
    {
        host = std::make_unique<QWidget>();
        host->resize(1200, 100);
        bar = new SLBottomBarView(host.get());
        bar->setGeometry(0, 52, 1200, 48);
        bar->setUPView();
        handOvers = std::make_unique<QSignalSpy>(bar, &SLBottomBarView::handingOver);
        host->show();
    }

    void press()
    {
        QTest::mouseClick(bar->settingLeftBtn(), Qt::LeftButton);
    }

    // Waits for the road's end: the page images rendered and the dispatcher called.
    bool handedOver(int count = 1, int ms = 8000)
    {
        return sim::runUntil([&] { return handOvers->count() >= count; }, ms);
    }

    // The press has run its course: its queued steps, any page rendering
    // and the print it started are over, and what they queued is handled.
    bool pressSettled(int ms = 8000)
    {
        return sim::runQueued()
            && sim::runUntil([] { return !MenuHelper::shared().isPrinting() && !BLEHelper::shared().isPrinting(); }, ms)
            && sim::runQueued();
    }

    std::unique_ptr<QWidget> host;
    SLBottomBarView *bar = nullptr;
    std::unique_ptr<QSignalSpy> handOvers;
    std::deque<int> answers;
    QStringList questions;
    QStringList lastButtons;
    std::shared_ptr<ConsumableInfo> roll;
    int consumableReads = 0;
    bool lastReadWasBle = false;
    QByteArray rfidBytes;
    std::optional<PrintChecks::RfidTemplate> rfidTemplate;
    QStringList fetchedCodes;
};
