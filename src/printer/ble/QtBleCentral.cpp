/*
 * Adapts Qt Bluetooth's discovery agent, low-energy controllers and service objects to BleCentral,
 * turning their signals into delegate calls. A scan creates one agent on first use, filters each
 * discovered LE device by its advertised services, and records the device info and a shared
 * peripheral under the address text, or the device UUID when there is no address.
 * connectPeripheral needs that recorded info, so a peripheral must have been seen in a scan first.
 * Each connected identifier then has one Connection, holding the controller and the service
 * objects made by discoverCharacteristics, which setNotifyValue and writeValue look up by service
 * UUID text. The expected order is connect, discoverServices, discoverCharacteristics, then
 * notifications and writes.
 */
#include "printer/ble/QtBleCentral.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QLowEnergyController>
#include <QLowEnergyDescriptor>
#include <QLowEnergyService>
#include <algorithm>

QtBleCentral::QtBleCentral(QObject *parent) : QObject(parent) {}

// The controllers are children of this. Cutting their signals off keeps their handlers, which use
// m_connections and the delegate, from running while this is being destroyed.
QtBleCentral::~QtBleCentral()
{
    for (auto &c : m_connections) {
        if (c.controller)
            c.controller->disconnect(this);
    }
}

// toUInt16 succeeds only for a UUID that has a 16-bit short form. That short form becomes four
// upper-case hex digits, padded with zeros: 0xFF02 gives "FF02" and 0x2A gives "002A". Any other
// UUID becomes its full upper-case text without braces.
QString QtBleCentral::uuidText(const QBluetoothUuid &uuid)
{
    bool ok = false;
    const quint16 shortId = uuid.toUInt16(&ok);
    if (ok)
        return QStringLiteral("%1").arg(shortId, 4, 16, QLatin1Char('0')).toUpper();
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

// Undoes uuidText. Exactly four hex digits are read as a 16-bit short UUID, so "FF00" gives
// 0xFF00. Anything else, including four characters that are not hex, is parsed as full UUID text.
QBluetoothUuid QtBleCentral::uuidFromText(const QString &text)
{
    if (text.size() == 4) {
        bool ok = false;
        const uint v = text.toUInt(&ok, 16);
        if (ok)
            return QBluetoothUuid(quint16(v));
    }
    return QBluetoothUuid(text);
}

BleAdvertisement QtBleCentral::advertisementFrom(const QBluetoothDeviceInfo &info)
{
    BleAdvertisement ad;
    ad.rssi = info.rssi();
    // A device may carry several manufacturer fields; the printers carry one.
    // Take the lowest company id so the choice does not depend on hash order.
    const QList<quint16> ids = info.manufacturerIds();
    if (!ids.isEmpty()) {
        // ids is not empty here, so min_element points at a real element.
        const quint16 id = *std::min_element(ids.begin(), ids.end());
        ad.manufacturerData = BleAdvertisement::manufacturerBytes(id, info.manufacturerData(id));
    }
    for (const QBluetoothUuid &u : info.serviceUuids())
        ad.serviceUuids.append(uuidText(u));
    return ad;
}

BleCentralState QtBleCentral::scanFailureReason(QBluetoothDeviceDiscoveryAgent::Error error)
{
    switch (error) {
    case QBluetoothDeviceDiscoveryAgent::PoweredOffError:
        return BleCentralState::PoweredOff;
    // BlueZ refuses a user without access to the adapter with an I/O error.
    case QBluetoothDeviceDiscoveryAgent::MissingPermissionsError:
    case QBluetoothDeviceDiscoveryAgent::InputOutputError:
    case QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError:
        return BleCentralState::Unauthorized;
    default:
        return BleCentralState::Unknown;
    }
}

// Checks the default local adapter afresh on each call and only ever reports Unauthorized,
// PoweredOff or PoweredOn.
BleCentralState QtBleCentral::state() const
{
    QBluetoothLocalDevice local;
    if (!local.isValid())
        return BleCentralState::Unauthorized; // no usable adapter, or no access to it
    if (local.hostMode() == QBluetoothLocalDevice::HostPoweredOff)
        return BleCentralState::PoweredOff;
    return BleCentralState::PoweredOn;
}

void QtBleCentral::scanForPeripherals(const QList<QString> &serviceUuids, bool allowDuplicates)
{
    // Stored before the agent starts because the discovery handlers read these members on every
    // device.
    m_scanServices = serviceUuids;
    m_allowDuplicates = allowDuplicates;
    // The agent and its signal connections are made once, so starting again never doubles the
    // handlers.
    if (!m_agent) {
        m_agent = new QBluetoothDeviceDiscoveryAgent(this);
        m_agent->setLowEnergyDiscoveryTimeout(0); // until stopped
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                [this](const QBluetoothDeviceInfo &info) { handleDiscovered(info); });
        // deviceUpdated reaches the delegate only when duplicates were asked for. Otherwise a
        // device is reported only through deviceDiscovered.
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [this](const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields) {
                    if (m_allowDuplicates)
                        handleDiscovered(info);
                });
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                    if (delegate())
                        delegate()->centralDidFailToScan(scanFailureReason(error), m_agent->errorString());
                });
    }
    // Restarting makes a second call take the new filter and duplicate setting at once.
    if (m_agent->isActive())
        m_agent->stop();
    m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBleCentral::stopScan()
{
    if (m_agent && m_agent->isActive())
        m_agent->stop();
}

BlePeripheralPtr QtBleCentral::peripheralFor(const QBluetoothDeviceInfo &info)
{
    // The same identifier always maps to the same shared peripheral, so the delegate gets an
    // identical pointer on every sighting.
    const QString id = info.address().isNull() ? info.deviceUuid().toString(QUuid::WithoutBraces)
                                               : info.address().toString();
    BlePeripheralPtr &p = m_peripherals[id];
    if (!p)
        p = std::make_shared<BlePeripheral>(id, info.name());
    else if (!info.name().isEmpty())
        p->setName(info.name());
    // The latest info is kept because connectPeripheral builds its controller from it.
    m_infos[id] = info;
    return p;
}

void QtBleCentral::handleDiscovered(const QBluetoothDeviceInfo &info)
{
    // Classic-only devices are dropped.
    if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
        return;
    // Matching compares uuidText strings, so the scan list must use the same form. A device
    // advertising 0xFF00 passes a filter of "FF00" but not one of "ff00".
    if (!m_scanServices.isEmpty()) {
        bool offered = false;
        for (const QBluetoothUuid &u : info.serviceUuids())
            offered = offered || m_scanServices.contains(uuidText(u));
        if (!offered)
            return;
    }
    const BlePeripheralPtr p = peripheralFor(info);
    if (delegate())
        delegate()->centralDidDiscover(p, advertisementFrom(info));
}

// Points into m_connections, so the pointer is only good until that hash gains or loses an entry,
// for example through dropConnection.
QtBleCentral::Connection *QtBleCentral::connectionFor(const BlePeripheralPtr &p)
{
    if (!p)
        return nullptr;
    auto it = m_connections.find(p->identifier());
    return it == m_connections.end() ? nullptr : &it.value();
}

// Uses deleteLater rather than delete because this is called from inside the controller's own
// signal handlers. Disconnecting first keeps a signal emitted later by the dying controller, such
// as disconnected after errorOccurred, from reaching the handlers again.
void QtBleCentral::dropConnection(const QString &identifier)
{
    auto it = m_connections.find(identifier);
    if (it == m_connections.end())
        return;
    for (auto &s : it->services)
        if (s)
            s->deleteLater();
    if (it->controller) {
        it->controller->disconnect(this);
        it->controller->deleteLater();
    }
    m_connections.erase(it);
}

void QtBleCentral::connectPeripheral(const BlePeripheralPtr &p)
{
    // A peripheral never seen in a scan has no device info to connect with, so the call does
    // nothing.
    if (!p || !m_infos.contains(p->identifier()))
        return;
    // Any earlier controller for the same device is torn down first, so its handlers cannot report
    // on the new attempt.
    dropConnection(p->identifier());
    auto *controller = QLowEnergyController::createCentral(m_infos.value(p->identifier()), this);
    Connection &c = m_connections[p->identifier()];
    c.peripheral = p;
    c.controller = controller;
    const QString id = p->identifier();
    // The handlers capture the identifier and a weak pointer rather than the Connection, whose
    // entry may be erased or moved in the hash. They keep no peripheral alive on their own.
    std::weak_ptr<BlePeripheral> weak = p;

    connect(controller, &QLowEnergyController::connected, this, [this, id, weak] {
        auto it = m_connections.find(id);
        auto peripheral = weak.lock();
        if (it == m_connections.end() || !peripheral)
            return;
        // Read by the error handler to tell a lost link from a failed attempt.
        it->connected = true;
        if (delegate())
            delegate()->centralDidConnect(peripheral);
    });
    connect(controller, &QLowEnergyController::disconnected, this, [this, id, weak] {
        // Locked before dropConnection releases the Connection's strong reference. Otherwise the
        // peripheral could already be gone when it is reported.
        auto peripheral = weak.lock();
        dropConnection(id);
        if (peripheral && delegate())
            delegate()->centralDidDisconnect(peripheral, QString());
    });
    connect(controller, &QLowEnergyController::errorOccurred, this,
            [this, id, weak](QLowEnergyController::Error) {
                auto it = m_connections.find(id);
                auto peripheral = weak.lock();
                if (it == m_connections.end() || !peripheral)
                    return;
                // The message and the flag are read before dropConnection removes the entry. An
                // error while still connecting (connected false) is reported as
                // centralDidFailToConnect; an error after connecting is reported as a disconnect.
                const QString message = it->controller ? it->controller->errorString() : QString();
                const bool wasConnected = it->connected;
                dropConnection(id);
                if (!delegate())
                    return;
                if (wasConnected)
                    delegate()->centralDidDisconnect(peripheral, message);
                else
                    delegate()->centralDidFailToConnect(peripheral, message);
            });
    connect(controller, &QLowEnergyController::discoveryFinished, this, [this, id, weak] {
        auto it = m_connections.find(id);
        auto peripheral = weak.lock();
        if (it == m_connections.end() || !peripheral || !it->controller)
            return;
        // Service UUIDs are reported in uuidText form, the form discoverCharacteristics takes
        // back.
        QList<QString> services;
        for (const QBluetoothUuid &u : it->controller->services())
            services.append(uuidText(u));
        if (delegate())
            delegate()->peripheralDidDiscoverServices(peripheral, services);
    });
    // Asynchronous. The outcome arrives through the connected or errorOccurred handler above.
    controller->connectToDevice();
}

void QtBleCentral::cancelPeripheralConnection(const BlePeripheralPtr &p)
{
    Connection *c = connectionFor(p);
    if (!c || !c->controller)
        return;
    // The controller's disconnected signal reports the drop to the delegate.
    if (c->controller->state() == QLowEnergyController::UnconnectedState) {
        // Copied because dropConnection erases the entry c points into.
        const BlePeripheralPtr peripheral = c->peripheral;
        dropConnection(p->identifier());
        if (delegate())
            delegate()->centralDidDisconnect(peripheral, QString());
        return;
    }
    c->controller->disconnectFromDevice();
}

void QtBleCentral::discoverServices(const BlePeripheralPtr &p)
{
    Connection *c = connectionFor(p);
    // The result arrives through the discoveryFinished handler set up in connectPeripheral.
    if (c && c->controller)
        c->controller->discoverServices();
}

void QtBleCentral::discoverCharacteristics(const BlePeripheralPtr &p, const QString &serviceUuid)
{
    Connection *c = connectionFor(p);
    if (!c || !c->controller)
        return;
    // Null when the controller does not know the service, for example before service discovery has
    // listed it.
    QLowEnergyService *service = c->controller->createServiceObject(uuidFromText(serviceUuid), this);
    if (!service)
        return;
    // The service object is keyed by the caller's text, the same text later passed as
    // BleCharacteristic::serviceUuid. A second call for one service replaces the earlier object.
    if (auto old = c->services.value(serviceUuid))
        old->deleteLater();
    c->services[serviceUuid] = service;
    const QString id = p->identifier();
    std::weak_ptr<BlePeripheral> weak = p;
    connect(service, &QLowEnergyService::stateChanged, this,
            [this, weak, service, serviceUuid](QLowEnergyService::ServiceState s) {
                auto peripheral = weak.lock();
                // Characteristics are reported only once the details are discovered. Qt's property
                // bits have the same values as BleProperty, so the int cast keeps their meaning.
                if (s != QLowEnergyService::RemoteServiceDiscovered || !peripheral)
                    return;
                QList<BleCharacteristic> list;
                for (const QLowEnergyCharacteristic &ch : service->characteristics())
                    list.append({serviceUuid, uuidText(ch.uuid()), int(ch.properties())});
                if (delegate())
                    delegate()->peripheralDidDiscoverCharacteristics(peripheral, serviceUuid, list);
            });
    // Notifications and indications arrive here. The characteristic is rebuilt with the service
    // text the caller used.
    connect(service, &QLowEnergyService::characteristicChanged, this,
            [this, weak, serviceUuid](const QLowEnergyCharacteristic &ch, const QByteArray &value) {
                auto peripheral = weak.lock();
                if (peripheral && delegate())
                    delegate()->peripheralDidUpdateValue(
                        peripheral, {serviceUuid, uuidText(ch.uuid()), int(ch.properties())}, value);
            });
    connect(service, &QLowEnergyService::errorOccurred, this,
            [this, weak, serviceUuid](QLowEnergyService::ServiceError error) {
                auto peripheral = weak.lock();
                if (!peripheral || !delegate())
                    return;
                // Only write-related and general errors are reported, as write failures. The error
                // does not name a characteristic, so the uuid is empty and the properties are 0;
                // the message carries the numeric error code.
                if (error == QLowEnergyService::CharacteristicWriteError
                    || error == QLowEnergyService::OperationError || error == QLowEnergyService::UnknownError)
                    delegate()->peripheralDidFailToWrite(peripheral, {serviceUuid, QString(), 0},
                                                         QStringLiteral("service error %1").arg(int(error)));
            });
    // Starts the discovery that ends in the stateChanged handler above.
    service->discoverDetails();
}

void QtBleCentral::setNotifyValue(const BlePeripheralPtr &p, const BleCharacteristic &ch, bool on)
{
    Connection *c = connectionFor(p);
    if (!c)
        return;
    // Needs the service object made by discoverCharacteristics. Without it, or without the
    // characteristic or its descriptor, the call does nothing and reports nothing.
    QLowEnergyService *service = c->services.value(ch.serviceUuid);
    if (!service)
        return;
    const QLowEnergyCharacteristic qch = service->characteristic(uuidFromText(ch.uuid));
    if (!qch.isValid())
        return;
    // Only characteristics that can notify or indicate have the configuration
    // descriptor that switches it on.
    const QLowEnergyDescriptor cccd =
        qch.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    if (!cccd.isValid())
        return;
    QByteArray value = QLowEnergyCharacteristic::CCCDDisable;
    // Notification is chosen when the characteristic offers it, and indication otherwise. The
    // outcome of the descriptor write is not passed to the delegate.
    if (on)
        value = (qch.properties() & QLowEnergyCharacteristic::Notify)
                    ? QLowEnergyCharacteristic::CCCDEnableNotification
                    : QLowEnergyCharacteristic::CCCDEnableIndication;
    service->writeDescriptor(cccd, value);
}

bool QtBleCentral::writeValue(const BlePeripheralPtr &p, const BleCharacteristic &ch,
                              const QByteArray &value, bool withResponse)
{
    Connection *c = connectionFor(p);
    if (!c || !c->controller || c->controller->state() == QLowEnergyController::UnconnectedState)
        return false;
    // A service whose details are still being discovered refuses writes, so the call returns false
    // rather than queueing.
    QLowEnergyService *service = c->services.value(ch.serviceUuid);
    if (!service || service->state() != QLowEnergyService::RemoteServiceDiscovered)
        return false;
    const QLowEnergyCharacteristic qch = service->characteristic(uuidFromText(ch.uuid));
    if (!qch.isValid())
        return false;
    // true only means the write was handed to Qt. A later failure comes through the service's
    // error handler.
    service->writeCharacteristic(qch, value,
                                 withResponse ? QLowEnergyService::WriteWithResponse
                                              : QLowEnergyService::WriteWithoutResponse);
    return true;
}
