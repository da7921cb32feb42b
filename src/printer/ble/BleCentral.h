#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <memory>

// The Bluetooth LE central as the printer link sees it, at the GATT level:
// scanning, connecting, service and characteristic discovery, notifications,
// writes and disconnects. The real radio (QtBleCentral) and the in-process
// simulated printer of the tests both implement it, so the whole link runs
// against either. Every call and every delegate call happens on the main
// thread.

// One remote device. The identifier is stable for the device (the Bluetooth
// address text on Linux); the name is the advertised one. A QObject so the
// printer record can hold it without knowing the link's types.
class BlePeripheral : public QObject {
public:
    BlePeripheral(QString identifier, QString name)
        : m_identifier(std::move(identifier)), m_name(std::move(name)) {}
    ~BlePeripheral() override = default;

    const QString &identifier() const { return m_identifier; }
    const QString &name() const { return m_name; }
    bool hasName() const { return !m_name.isNull(); }
    void setName(const QString &name) { m_name = name; }

private:
    QString m_identifier;
    QString m_name;
};
using BlePeripheralPtr = std::shared_ptr<BlePeripheral>;

// What one advertisement said.
struct BleAdvertisement {
    int rssi = 0;
    // Manufacturer-specific data as the printers define it: the 2-byte
    // company id (little-endian) followed by the value, i.e. the whole AD
    // field after its type byte. Empty when the advertisement has none.
    QByteArray manufacturerData;
    QList<QString> serviceUuids;

    // Rebuilds the whole field from a company id and the value that follows
    // it (the form in which Qt hands manufacturer data over).
    static QByteArray manufacturerBytes(quint16 companyId, const QByteArray &value);
};

// Characteristic property bits (as in the GATT declaration).
namespace BleProperty {
constexpr int Broadcast = 0x01;
constexpr int Read = 0x02;
constexpr int WriteNoResponse = 0x04;
constexpr int Write = 0x08;
constexpr int Notify = 0x10;
constexpr int Indicate = 0x20;
} // namespace BleProperty

struct BleCharacteristic {
    QString serviceUuid; // short form ("FF00") for 16-bit UUIDs, else the full text
    QString uuid;        // likewise ("FF02")
    int properties = 0;
};

// Radio states, numbered as the link's callers expect them.
enum class BleCentralState {
    Unknown = 0,
    Resetting = 1,
    Unsupported = 2,
    Unauthorized = 3,
    PoweredOff = 4,
    PoweredOn = 5,
};

class BleCentralDelegate {
public:
    virtual ~BleCentralDelegate() = default;
    virtual void centralDidUpdateState(BleCentralState) {}
    virtual void centralDidDiscover(const BlePeripheralPtr &, const BleAdvertisement &) {}
    // A scan could not start or broke off: the radio is off (PoweredOff), the
    // user may not use it (Unauthorized) or anything else (Unknown).
    virtual void centralDidFailToScan(BleCentralState, const QString &) {}
    virtual void centralDidConnect(const BlePeripheralPtr &) {}
    virtual void centralDidFailToConnect(const BlePeripheralPtr &, const QString &) {}
    virtual void centralDidDisconnect(const BlePeripheralPtr &, const QString &) {}
    virtual void peripheralDidDiscoverServices(const BlePeripheralPtr &, const QList<QString> &) {}
    virtual void peripheralDidDiscoverCharacteristics(const BlePeripheralPtr &, const QString &,
                                                      const QList<BleCharacteristic> &) {}
    virtual void peripheralDidUpdateValue(const BlePeripheralPtr &, const BleCharacteristic &,
                                          const QByteArray &) {}
    // A write the radio had taken failed later (a service error).
    virtual void peripheralDidFailToWrite(const BlePeripheralPtr &, const BleCharacteristic &, const QString &) {}
};

class BleCentral {
public:
    virtual ~BleCentral() = default;

    void setDelegate(BleCentralDelegate *delegate) { m_delegate = delegate; }
    BleCentralDelegate *delegate() const { return m_delegate; }

    virtual BleCentralState state() const = 0;
    // An empty service list scans for every advertising device.
    virtual void scanForPeripherals(const QList<QString> &serviceUuids, bool allowDuplicates) = 0;
    virtual void stopScan() = 0;
    virtual void connectPeripheral(const BlePeripheralPtr &) = 0;
    virtual void cancelPeripheralConnection(const BlePeripheralPtr &) = 0;
    virtual void discoverServices(const BlePeripheralPtr &) = 0;
    virtual void discoverCharacteristics(const BlePeripheralPtr &, const QString &serviceUuid) = 0;
    virtual void setNotifyValue(const BlePeripheralPtr &, const BleCharacteristic &, bool on) = 0;
    // False when nothing could be written (no connection, no such
    // characteristic); later failures arrive as peripheralDidFailToWrite.
    virtual bool writeValue(const BlePeripheralPtr &, const BleCharacteristic &,
                            const QByteArray &value, bool withResponse) = 0;

private:
    BleCentralDelegate *m_delegate = nullptr;
};
