#pragma once

#include "printer/usb/UsbBackend.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class BLEHelper;
class Product;

// Watches USB devices come and go, works out which catalogue printer each
// one is, and makes it the connected printer. The watcher never opens a
// device; it learns the model name from the printer's IEEE-1284 id through
// the app context. Events come from the USB backend's hot plug, on the main
// thread; the listening is installed once, events are ignored while a
// firmware update runs, and rescan() catches up afterwards. Removals go to
// the USB monitor first, during an update too, for the devices it opened.
class UsbMonitoringTool : public QObject {
    Q_OBJECT
public:
    // What the watcher uses of the rest of the application. Unset entries
    // fall back to the app context, or do nothing.
    struct Services {
        // The catalogue's printer models, in catalogue order.
        std::function<QList<std::shared_ptr<Product>>()> productsArray;
        // The model text of the printer at a location id, answered on the
        // main thread ("" when none). Default: the app context's lookup.
        std::function<void(quint32, std::function<void(const QString &)>)> deviceModel;
        // Usage statistics: the matched model's product id.
        std::function<void(qint64)> recordProductId;
        // Chooses the print queue again. Default: the app context's.
        std::function<void()> preparePrint;
        // The diagnostic log.
        std::function<void(const QString &)> log;
        // The Bluetooth LE link (the shared one when unset).
        BLEHelper *bleLink = nullptr;
    };

    static UsbMonitoringTool &shareInstance();
    explicit UsbMonitoringTool(QObject *parent = nullptr);
    ~UsbMonitoringTool() override;

    Services &services() { return m_services; }

    const std::shared_ptr<Product> &selectedDeviceObj() const { return m_selectedDeviceObj; }
    void setSelectedDeviceObj(std::shared_ptr<Product> p) { m_selectedDeviceObj = std::move(p); }
    const QList<std::shared_ptr<Product>> &dataArr() const { return m_dataArr; }
    void setDataArr(QList<std::shared_ptr<Product>> list) { m_dataArr = std::move(list); }
    const std::function<void()> &attachedCallBack() const { return m_attachedCallBack; }
    void setAttachedCallBack(std::function<void()> block) { m_attachedCallBack = std::move(block); }
    const std::function<void()> &removeCallBack() const { return m_removeCallBack; }
    void setRemoveCallBack(std::function<void()> block) { m_removeCallBack = std::move(block); }
    // Device addresses of the USB printers the print server knows ("lpinfo -v").
    const QStringList &connctDriverArray() const { return m_connctDriverArray; }

    void setUpDataArray();
    // Starts listening (once) and takes the devices attached now.
    void ListenUsbConnectEvent();
    bool isListening() const { return m_listening; }
    // Takes the devices attached now again and forgets listed printers that
    // went away unseen (after a firmware update).
    void rescan();

    // The catalogue match of one device; the matched product, or null.
    std::shared_ptr<Product> usbDidPlunIn(quint16 vendorId, quint16 productId, const QString &modelText,
                                          const QString &productName, quint32 locationID);
    // The naming step after the model text of a device arrived.
    void nameDevice(const UsbDeviceInfo &info, const QString &deviceModel);
    void deviceRemoved(quint32 locationID, const QString &name);

    // Re-reads the print server's USB device addresses in the background.
    void checkUSBPrinterConnection();
    // The addresses of "direct usb:" lines of lpinfo's output, each once.
    static QStringList directUsbAddresses(const QByteArray &lpinfoOutput);
    // The program asked (tests put a stand-in first on PATH).
    static constexpr const char *kLpinfo = "lpinfo";

    int connectDeviceCount() const;

    // Delays: listening after creation, lpinfo after a match.
    int listenDelayMs = 1000;
    int driverCheckDelayMs = 3000;

    static constexpr const char *kUsbDidPlunInNotic = "SLUsbDidPlunInNotic";
    static constexpr const char *kAttachedDeviceListNotic = "SLAttachedDeviceListNotic";
    static constexpr const char *kRemoveDeviceListNotic = "SLRemoveDeviceListNotic";
    // The removal notice's key for the location id of the printer that went.
    static constexpr const char *kLocationIDKey = "locationID";
    static constexpr const char *kChange5ZL527Connect = "SLChange5ZL527Connect";
    // The built-in record's picture (a generic printer).
    static constexpr const char *kGenericPrinterIcon = "qrc:/images/generic-usb-printer.png";

signals:
    // The print server's device list was read again.
    void driverListChanged();

private:
    void deviceArrived(const UsbDeviceInfo &info);
    QList<std::shared_ptr<Product>> catalogue() const;
    void log(const QString &line) const;
    void preparePrint() const;

    Services m_services;
    std::shared_ptr<Product> m_selectedDeviceObj;
    QList<std::shared_ptr<Product>> m_dataArr;
    std::function<void()> m_attachedCallBack;
    std::function<void()> m_removeCallBack;
    QStringList m_connctDriverArray;
    bool m_listening = false;
    std::weak_ptr<UsbBackend> m_backend; // the one listened to
    // Location ids seen attached, so one device is named once per arrival.
    QList<quint32> m_present;
    quint64 m_driverCheck = 0;
};
