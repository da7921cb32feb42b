#pragma once

#include "printer/ble/BleCentral.h"
#include "support/sim/EventLoop.h"
#include "support/sim/SimBlePrinter.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace sim {

// A Bluetooth LE central whose radio reaches only simulated printers. Hand
// it to the link (BLEHelper::setCentralManager) and keep references to the
// printers it owns:
//
//   auto central = std::make_unique<sim::SimBleCentral>();
//   sim::SimBlePrinter &printer = central->addPrinter(
//       sim::SimBlePrinter::Personality::Desktop, "CD-1234");
//   link.setCentralManager(std::move(central));
//
// Delegate calls are queued on the main thread's event loop; run it (for
// example with sim::runUntil) to let the link and the printers talk.
class SimBleCentral : public BleCentral {
public:
    SimBleCentral();
    ~SimBleCentral() override;

    SimBlePrinter &addPrinter(SimBlePrinter::Personality personality, const QString &name,
                              const QByteArray &mac = QByteArray::fromHex("A1B2C3D4E5F6"),
                              quint16 companyId = 0x0201);
    SimBlePrinter *printerFor(const BlePeripheralPtr &peripheral) const;
    const std::vector<std::unique_ptr<SimBlePrinter>> &printers() const { return m_printers; }

    void setState(BleCentralState state) { m_state = state; }
    bool isScanning() const { return m_scanning; }
    const QList<QList<QString>> &scanRequests() const { return m_scanRequests; }
    // Every printer advertises once more (while scanning).
    void advertiseAll();
    // The running scan breaks off for `reason` (PoweredOff, Unauthorized...).
    void failScan(BleCentralState reason);
    // Characteristics whose notifications were switched on.
    const QList<BleCharacteristic> &subscriptions() const { return m_subscriptions; }
    int connectRequests() const { return m_connectRequests; }

    // ---- BleCentral ----
    BleCentralState state() const override { return m_state; }
    void scanForPeripherals(const QList<QString> &serviceUuids, bool allowDuplicates) override;
    void stopScan() override { m_scanning = false; }
    void connectPeripheral(const BlePeripheralPtr &) override;
    void cancelPeripheralConnection(const BlePeripheralPtr &) override;
    void discoverServices(const BlePeripheralPtr &) override;
    void discoverCharacteristics(const BlePeripheralPtr &, const QString &serviceUuid) override;
    void setNotifyValue(const BlePeripheralPtr &, const BleCharacteristic &, bool on) override;
    bool writeValue(const BlePeripheralPtr &, const BleCharacteristic &, const QByteArray &value,
                    bool withResponse) override;

    // ---- used by the printers: queue an event towards the link ----
    void post(std::function<void()> event, int delayMs = 0);

private:
    QObject m_context; // queued events die with the central
    std::vector<std::unique_ptr<SimBlePrinter>> m_printers;
    BleCentralState m_state = BleCentralState::PoweredOn;
    bool m_scanning = false;
    QList<QList<QString>> m_scanRequests;
    QList<BleCharacteristic> m_subscriptions;
    int m_connectRequests = 0;
    int m_connectEpoch = 0;
};

} // namespace sim
