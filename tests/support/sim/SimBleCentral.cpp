/*
 * A simulated BLE central for tests that owns simulated printers and answers the app's calls
 * through its delegate. Every delegate callback goes through post(), so it arrives on a later
 * event-loop turn, never inside the call that caused it. Each callback checks state when it runs,
 * not when it was posted. An epoch counter lets later connects and cancels override pending ones,
 * while writes and subscriptions reach the printer directly.
 */
#include "support/sim/SimBleCentral.h"

#include <QTimer>

#include <algorithm>

namespace sim {

SimBleCentral::SimBleCentral() = default;
SimBleCentral::~SimBleCentral() = default;

SimBlePrinter &SimBleCentral::addPrinter(SimBlePrinter::Personality personality, const QString &name,
                                         const QByteArray &mac, quint16 companyId)
{
    // Each printer is heap-held, so the returned reference stays valid as more are added.
    m_printers.push_back(std::make_unique<SimBlePrinter>(this, personality, name, mac, companyId));
    return *m_printers.back();
}

SimBlePrinter *SimBleCentral::printerFor(const BlePeripheralPtr &peripheral) const
{
    for (const auto &p : m_printers)
        if (p->peripheral() == peripheral)
            return p.get();
    return nullptr;
}

// Callbacks are tied to m_context, so any still pending when it is destroyed never run.
void SimBleCentral::post(std::function<void()> event, int delayMs)
{
    if (delayMs <= 0)
        QMetaObject::invokeMethod(&m_context, std::move(event), Qt::QueuedConnection);
    else
        QTimer::singleShot(delayMs, &m_context, std::move(event));
}

void SimBleCentral::scanForPeripherals(const QList<QString> &serviceUuids, bool)
{
    // Each call queues one advertisement per printer; each advertisement reads the latest filter
    // when it is delivered.
    m_scanRequests.append(serviceUuids);
    m_scanning = true;
    advertiseAll();
}

void SimBleCentral::failScan(BleCentralState reason)
{
    // Cleared at once, so advertisements already posted find m_scanning false and drop themselves.
    m_scanning = false;
    post([this, reason] {
        if (delegate())
            delegate()->centralDidFailToScan(reason, QStringLiteral("simulated scan failure"));
    });
}

void SimBleCentral::advertiseAll()
{
    for (const auto &printer : m_printers) {
        SimBlePrinter *p = printer.get();
        post([this, p] {
            const QList<QString> filter = m_scanRequests.isEmpty() ? QList<QString>() : m_scanRequests.last();
            if (!m_scanning || !delegate())
                return;
            // A non-empty filter without FF00 hides every printer, while an empty one shows them
            // all.
            if (!filter.isEmpty() && !filter.contains(QStringLiteral("FF00")))
                return;
            delegate()->centralDidDiscover(p->peripheral(), p->advertisement());
        });
    }
}

void SimBleCentral::connectPeripheral(const BlePeripheralPtr &peripheral)
{
    ++m_connectRequests;
    SimBlePrinter *printer = printerFor(peripheral);
    // Each request takes a new epoch; an unknown peripheral also fails only on a later turn.
    const int request = ++m_connectEpoch;
    post([this, printer, peripheral, request] {
        if (!delegate())
            return;
        if (!printer) {
            delegate()->centralDidFailToConnect(peripheral, QStringLiteral("No such device"));
            return;
        }
        // A newer connect request or a cancel in the meantime wins.
        if (request != m_connectEpoch || printer->isConnected())
            return;
        printer->linkConnected();
        delegate()->centralDidConnect(peripheral);
    });
}

void SimBleCentral::cancelPeripheralConnection(const BlePeripheralPtr &peripheral)
{
    SimBlePrinter *printer = printerFor(peripheral);
    ++m_connectEpoch; // a pending connect no longer completes
    // Unknown or unconnected peripherals get no disconnect callback; a connected printer's link
    // closes now, and the report follows later.
    if (!printer || !printer->isConnected())
        return;
    printer->linkClosed();
    post([this, peripheral] {
        if (delegate())
            delegate()->centralDidDisconnect(peripheral, QString());
    });
}

void SimBleCentral::discoverServices(const BlePeripheralPtr &peripheral)
{
    SimBlePrinter *printer = printerFor(peripheral);
    if (!printer)
        return;
    post([this, printer, peripheral] {
        if (!printer->isConnected() || !delegate())
            return;
        QList<QString> services{QStringLiteral("FF00")};
        // Extra services are F001, F002 and so on: i = 9 gives F00A, since the hex is upper-cased.
        for (int i = 0; i < printer->extraServices; ++i)
            services.append(QStringLiteral("F%1").arg(i + 1, 3, 16, QLatin1Char('0')).toUpper());
        delegate()->peripheralDidDiscoverServices(peripheral, services);
    });
}

void SimBleCentral::discoverCharacteristics(const BlePeripheralPtr &peripheral, const QString &serviceUuid)
{
    SimBlePrinter *printer = printerFor(peripheral);
    if (!printer)
        return;
    post([this, printer, peripheral, serviceUuid] {
        if (!printer->isConnected() || !delegate())
            return;
        QList<BleCharacteristic> list;
        if (serviceUuid == QLatin1String("FF00")) {
            list.append({serviceUuid, QStringLiteral("FF01"), BleProperty::Notify});
            list.append({serviceUuid, QStringLiteral("FF02"), BleProperty::WriteNoResponse | BleProperty::Write});
        } else {
            // Other services get one readable characteristic named from their last two characters:
            // F00A gives 2A0A.
            list.append({serviceUuid, QStringLiteral("2A%1").arg(serviceUuid.right(2)), BleProperty::Read});
        }
        delegate()->peripheralDidDiscoverCharacteristics(peripheral, serviceUuid, list);
    });
}

void SimBleCentral::setNotifyValue(const BlePeripheralPtr &peripheral, const BleCharacteristic &ch, bool on)
{
    // Subscriptions are only ever added, never removed when switched off; the printer is told on
    // or off only for FF01.
    if (on)
        m_subscriptions.append(ch);
    SimBlePrinter *printer = printerFor(peripheral);
    if (printer && ch.uuid == QLatin1String("FF01"))
        printer->subscribe(on);
}

bool SimBleCentral::writeValue(const BlePeripheralPtr &peripheral, const BleCharacteristic &ch,
                               const QByteArray &value, bool)
{
    SimBlePrinter *printer = printerFor(peripheral);
    // Only FF02 on a known printer is accepted, and the printer's answer is returned
    // synchronously.
    if (!printer || ch.uuid != QLatin1String("FF02"))
        return false;
    return printer->receiveWrite(value);
}

} // namespace sim
