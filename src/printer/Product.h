#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

class BlePeripheral;
class DeviceObject;
class QDataStream;

// One printer: a model of the cloud catalogue and, while it is attached or
// connected, the live printer (USB location and handle, Bluetooth peripheral,
// serial number, firmware, status). Records are shared (std::shared_ptr):
// the catalogue list, the USB watcher and the app context hold the same
// object, so live fields written through one are seen through all. Hence no
// copy constructor; copyWithZone() makes the catalogue copy.
//
// Text fields are optional: an absent text (nil) is not the same as an empty
// one, and the catalogue dictionary and archive only carry present texts.
class Product {
public:
    using Text = std::optional<QString>;

    Product();
    ~Product();
    Product(const Product &) = delete;
    Product &operator=(const Product &) = delete;

    // A catalogue record from one entry of the cloud product list. Null values
    // leave their field unset; values of the wrong type give the field's
    // empty value (nil text, 0).
    static std::shared_ptr<Product> initWithDictionary(const QVariantMap &dict);
    // The catalogue keys: present texts, every integer. Live fields are not written.
    QVariantMap toDictionary() const;
    // A new record with the catalogue texts and integers; isRotate180 stays 0
    // and live fields are not copied.
    std::shared_ptr<Product> copyWithZone() const;

    // Printer model name of the system driver for the underscored driver identifiers.
    Text getTrueDriverName() const;
    // The darkness levels parsed from `concentration` (usually a list of maps
    // with "key" and "val"); an invalid QVariant when there is no text or it
    // is not JSON.
    QVariant darknessArray() const;
    // Stored, but darknessArray() always parses `concentration`.
    void setDarknessArray(const QVariant &value) { m_darknessArray = value; }

    // ---- catalogue fields ----
    const Text &createTime() const { return m_createTime; }
    void setCreateTime(Text v) { m_createTime = std::move(v); }
    qint64 createUser() const { return m_createUser; }
    void setCreateUser(qint64 v) { m_createUser = v; }
    const Text &deleteTime() const { return m_deleteTime; }
    void setDeleteTime(Text v) { m_deleteTime = std::move(v); }
    // Catalogue key "driverNameMac".
    const Text &driverName() const { return m_driverName; }
    void setDriverName(Text v) { m_driverName = std::move(v); }
    // IEEE-1284 model name; catalogue key "hardwareIdMac".
    const Text &hardwareId() const { return m_hardwareId; }
    void setHardwareId(Text v) { m_hardwareId = std::move(v); }
    qint64 isAutoUsbPort() const { return m_isAutoUsbPort; }
    void setIsAutoUsbPort(qint64 v) { m_isAutoUsbPort = v; }
    // USB product id as "0x…" text.
    const Text &pid() const { return m_pid; }
    void setPid(Text v) { m_pid = std::move(v); }
    // Dots per inch; 0 when the catalogue has none (readers then use 203).
    qint64 productDpi() const { return m_productDpi; }
    void setProductDpi(qint64 v) { m_productDpi = v; }
    // The dots a millimetre a printer of `dpi` prints: 7.9 at 203 dpi (and
    // at 0, which reads as 203), else dpi / 25.4.
    static double dotsPerMM(qint64 dpi) { return dpi <= 0 || dpi == 203 ? 7.9 : dpi / 25.4; }
    const Text &productIconUrl() const { return m_productIconUrl; }
    void setProductIconUrl(Text v) { m_productIconUrl = std::move(v); }
    qint64 productId() const { return m_productId; }
    void setProductId(qint64 v) { m_productId = v; }
    const Text &productName() const { return m_productName; }
    void setProductName(Text v) { m_productName = std::move(v); }
    qint64 productSort() const { return m_productSort; }
    void setProductSort(qint64 v) { m_productSort = v; }
    qint64 isRotate180() const { return m_isRotate180; }
    void setIsRotate180(qint64 v) { m_isRotate180 = v; }
    const Text &updateTime() const { return m_updateTime; }
    void setUpdateTime(Text v) { m_updateTime = std::move(v); }
    qint64 updateUser() const { return m_updateUser; }
    void setUpdateUser(qint64 v) { m_updateUser = v; }
    // USB vendor id as "0x…" text.
    const Text &vid() const { return m_vid; }
    void setVid(Text v) { m_vid = std::move(v); }
    // Further IEEE-1284 model names, separated by ",".
    const Text &hardwareIdsMac() const { return m_hardwareIdsMac; }
    void setHardwareIdsMac(Text v) { m_hardwareIdsMac = std::move(v); }
    // Side of the unprintable strip: "1" left, "2" right, else none.
    const Text &printingMode() const { return m_printingMode; }
    void setPrintingMode(Text v) { m_printingMode = std::move(v); }
    // Width of the unprintable strip in millimetres, decimal text.
    const Text &invalidPrint() const { return m_invalidPrint; }
    void setInvalidPrint(Text v) { m_invalidPrint = std::move(v); }
    // JSON text of the darkness levels.
    const Text &concentration() const { return m_concentration; }
    void setConcentration(Text v) { m_concentration = std::move(v); }
    // "1": text command language of the desktop printers; else the binary set.
    const Text &instructionType() const { return m_instructionType; }
    void setInstructionType(Text v) { m_instructionType = std::move(v); }
    // Beginning(s) of the advertised Bluetooth name, separated by ",".
    const Text &bluetoothName() const { return m_bluetoothName; }
    void setBluetoothName(Text v) { m_bluetoothName = std::move(v); }
    // Set by initWithDictionary for vendor "0x2E3C", product "0x5750".
    bool isDesktopPrinter() const { return m_isDesktopPrinter; }
    void setIsDesktopPrinter(bool v) { m_isDesktopPrinter = v; }
    // Local path of the downloaded manual (not archived).
    const Text &productManualPath() const { return m_productManualPath; }
    void setProductManualPath(Text v) { m_productManualPath = std::move(v); }

    // ---- live fields (never archived or copied) ----
    quint32 locationID() const { return m_locationID; }
    void setLocationID(quint32 v) { m_locationID = v; }
    bool deviceIsConnected() const { return m_deviceIsConnected; }
    void setDeviceIsConnected(bool v) { m_deviceIsConnected = v; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool v) { m_isSelected = v; }
    bool isBLEMode() const { return m_isBLEMode; }
    void setIsBLEMode(bool v) { m_isBLEMode = v; }
    bool noDrive() const { return m_noDrive; }
    void setNoDrive(bool v) { m_noDrive = v; }
    // Bitmap transfer mode the printer reported ("4": block-packed bitmap).
    const Text &getMode() const { return m_getMode; }
    void setGetMode(Text v) { m_getMode = std::move(v); }
    const Text &sn() const { return m_sn; }
    void setSn(Text v) { m_sn = std::move(v); }
    const Text &version() const { return m_version; }
    void setVersion(Text v) { m_version = std::move(v); }
    const Text &MAC() const { return m_MAC; }
    void setMAC(Text v) { m_MAC = std::move(v); }
    // The open USB device while the printer is opened for commands.
    const std::shared_ptr<DeviceObject> &usbObject() const { return m_usbObject; }
    void setUsbObject(std::shared_ptr<DeviceObject> v) { m_usbObject = std::move(v); }
    // The printer speaks the "SSS" status command set.
    bool isBT() const { return m_isBT; }
    void setIsBT(bool v) { m_isBT = v; }
    bool isRestore() const { return m_isRestore; }
    void setIsRestore(bool v) { m_isRestore = v; }
    const Text &serialNumber() const { return m_serialNumber; }
    void setSerialNumber(Text v) { m_serialNumber = std::move(v); }
    const Text &modeName() const { return m_modeName; }
    void setModeName(Text v) { m_modeName = std::move(v); }
    // The model the attached USB printer names in its IEEE-1284 device id.
    const Text &deviceIdModel() const { return m_deviceIdModel; }
    void setDeviceIdModel(Text v) { m_deviceIdModel = std::move(v); }
    // 0 ready, 1 out of paper, 2 cover open.
    qint64 pinterStatus() const { return m_pinterStatus; }
    void setPinterStatus(qint64 v) { m_pinterStatus = v; }
    // The peripheral of the live Bluetooth LE connection.
    const std::shared_ptr<BlePeripheral> &peripheral() const { return m_peripheral; }
    void setPeripheral(std::shared_ptr<BlePeripheral> v) { m_peripheral = std::move(v); }
    // Code of the roll's RFID tag last read, five decimal digits.
    const Text &RFID() const { return m_RFID; }
    void setRFID(Text v) { m_RFID = std::move(v); }

private:
    quint32 m_locationID = 0;
    Text m_createTime;
    qint64 m_createUser = 0;
    Text m_deleteTime;
    Text m_driverName;
    Text m_hardwareId;
    qint64 m_isAutoUsbPort = 0;
    Text m_pid;
    qint64 m_productDpi = 0;
    Text m_productIconUrl;
    qint64 m_productId = 0;
    Text m_productName;
    qint64 m_productSort = 0;
    qint64 m_isRotate180 = 0;
    Text m_updateTime;
    qint64 m_updateUser = 0;
    Text m_vid;
    bool m_deviceIsConnected = false;
    bool m_isSelected = false;
    bool m_isBLEMode = false;
    bool m_noDrive = false;
    Text m_getMode;
    Text m_sn;
    Text m_version;
    Text m_MAC;
    Text m_hardwareIdsMac;
    Text m_printingMode;
    Text m_invalidPrint;
    bool m_isDesktopPrinter = false;
    std::shared_ptr<DeviceObject> m_usbObject;
    bool m_isBT = false;
    bool m_isRestore = false;
    Text m_serialNumber;
    Text m_modeName;
    Text m_deviceIdModel;
    Text m_productManualPath;
    Text m_concentration;
    Text m_instructionType;
    QVariant m_darknessArray;
    qint64 m_pinterStatus = 0;
    Text m_bluetoothName;
    std::shared_ptr<BlePeripheral> m_peripheral;
    Text m_RFID;
};

// Archiving of the catalogue fields (keyed, so older and newer archives read).
// A failed read leaves the record as it was and the stream's status set.
QDataStream &operator<<(QDataStream &out, const Product &product);
QDataStream &operator>>(QDataStream &in, Product &product);
// The shared form, so catalogue lists (QList<std::shared_ptr<Product>>) go
// through CBArchiver as they are. Reading makes a new record; a null record
// is written as an empty one.
QDataStream &operator<<(QDataStream &out, const std::shared_ptr<Product> &product);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<Product> &product);
