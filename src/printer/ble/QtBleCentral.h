#pragma once

#include "printer/ble/BleCentral.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QHash>
#include <QObject>
#include <QPointer>

class QLowEnergyController;
class QLowEnergyService;

// The central on the machine's own radio (Qt Bluetooth over BlueZ). Qt's
// objects are created on first use, so making one costs nothing on a
// machine without a radio. Lives on the main thread.
class QtBleCentral : public QObject, public BleCentral {
    Q_OBJECT
public:
    explicit QtBleCentral(QObject *parent = nullptr);
    ~QtBleCentral() override;

    BleCentralState state() const override;
    void scanForPeripherals(const QList<QString> &serviceUuids, bool allowDuplicates) override;
    void stopScan() override;
    void connectPeripheral(const BlePeripheralPtr &) override;
    void cancelPeripheralConnection(const BlePeripheralPtr &) override;
    void discoverServices(const BlePeripheralPtr &) override;
    void discoverCharacteristics(const BlePeripheralPtr &, const QString &serviceUuid) override;
    void setNotifyValue(const BlePeripheralPtr &, const BleCharacteristic &, bool on) override;
    bool writeValue(const BlePeripheralPtr &, const BleCharacteristic &, const QByteArray &value,
                    bool withResponse) override;

    // What the link reads of one advertisement, without a radio: the
    // manufacturer field rebuilt with its company id in front (Qt strips it),
    // the signal strength and the advertised services.
    static BleAdvertisement advertisementFrom(const QBluetoothDeviceInfo &info);
    // "FF02" for a 16-bit UUID, else the full UUID text in upper case.
    static QString uuidText(const QBluetoothUuid &uuid);
    static QBluetoothUuid uuidFromText(const QString &text);
    // Why a scan failed, as a radio state (Unknown for other faults).
    static BleCentralState scanFailureReason(QBluetoothDeviceDiscoveryAgent::Error error);

private:
    struct Connection {
        BlePeripheralPtr peripheral;
        QPointer<QLowEnergyController> controller;
        QHash<QString, QPointer<QLowEnergyService>> services;
        bool connected = false;
    };

    void handleDiscovered(const QBluetoothDeviceInfo &info);
    BlePeripheralPtr peripheralFor(const QBluetoothDeviceInfo &info);
    Connection *connectionFor(const BlePeripheralPtr &p);
    void dropConnection(const QString &identifier);

    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
    QList<QString> m_scanServices;
    bool m_allowDuplicates = false;
    QHash<QString, BlePeripheralPtr> m_peripherals;
    QHash<QString, QBluetoothDeviceInfo> m_infos;
    QHash<QString, Connection> m_connections;
};
