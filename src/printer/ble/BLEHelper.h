#pragma once

#include "printer/SettingInfoModel.h"
#include "printer/ble/BleCentral.h"
#include "printer/ble/TimerManager.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class Product;
class QTimer;

// The one Bluetooth LE link to a label printer: scanning, the MAC address of
// each advertising printer, connecting, the write characteristic "FF02" and
// notifications, matching the peripheral to a catalogue model, and the data
// path under the printer's flow control (chunk size and send credits).
//
// Everything runs on the main thread, where the radio delivers its events.
// Writes go through a send pump: queued data is written while credits
// remain, and the pump resumes when the printer grants more. Nothing ever
// waits for a credit; a pump that gets no credit for creditWaitMs gives up.
class BLEHelper : public QObject, public BleCentralDelegate {
    Q_OBJECT
public:
    // page result (index + 1 when done, -1 when failed, timed out or paused), always 0
    using PrintDoneBlock = std::function<void(int, int)>;
    using LogSink = std::function<void(const QString &)>;

    static constexpr const char *kServiceUuid = "FF00";
    static constexpr const char *kWriteCharacteristicUuid = "FF02";
    static constexpr int kMaxCharacteristicDiscoveries = 7;

    // What the link uses of the rest of the application. Each may be left
    // empty; the application wires them at start.
    struct Services {
        // The cloud catalogue's printer models, in catalogue order.
        std::function<QList<std::shared_ptr<Product>>()> productsArray;
        // Names of the printers connected before, and recording a new one.
        std::function<QStringList()> getRecentlyConnectedDevice;
        std::function<void(const QString &)> saveRecentlyConnectedDevice;
        // The printer the USB watcher has selected, and clearing it.
        std::function<std::shared_ptr<Product>()> usbSelectedDeviceObj;
        std::function<void(std::shared_ptr<Product>)> setUsbSelectedDeviceObj;
        // The app context's connected printer.
        std::function<std::shared_ptr<Product>()> connectDevice;
        std::function<void(std::shared_ptr<Product>)> setConnectDevice;
        // An alert on the main window (title, message, button).
        std::function<void(const QString &, const QString &, const QString &)> showAlert;
    };

    // Delays of the link, in milliseconds.
    struct Timings {
        int pageTimeoutMs = 10000;    // desktop page without a page report
        int pageDoneDelayMs = 1000;   // small-label page done after its last write
        int queryDelayMs = 1000;      // unlock to the three status queries
        int linkCheckDelayMs = 4000;  // queries to the link check
        int chunkNoticeWaitMs = 5000; // notifications on to the chunk-size notice
        int creditWaitMs = 10000;     // longest wait for a send credit
    };

    static BLEHelper &shared();
    // A link on the given central (the radio when null).
    explicit BLEHelper(std::unique_ptr<BleCentral> central = nullptr, QObject *parent = nullptr);
    ~BLEHelper() override;

    BleCentral *centralManager() const { return m_central.get(); }
    // Replaces the central (tests put the simulated printer's in); the old
    // link is dropped without reports.
    void setCentralManager(std::unique_ptr<BleCentral> central);

    Services &services() { return m_services; }
    void setServices(Services s) { m_services = std::move(s); }
    Timings &timings() { return m_timings; }

    // ---- link (scan, connect, match, drop) ----
    // -1 after an alert when the radio is not authorised (3) or off (4); 0 otherwise.
    int checkConnctState();
    void startScan();
    void stopScan();
    // The MAC text stored for the peripheral, or nothing.
    std::optional<QString> getMacBy(const BlePeripheralPtr &peripheral) const;
    void connectToPeripheral(const BlePeripheralPtr &peripheral);
    void disConnectToPeripheral(const BlePeripheralPtr &peripheral);
    void setUpDataArray();
    void setUpConnectPrinter(const BlePeripheralPtr &peripheral);

    // MAC text ("A1:B2:C3:D4:E5:F6", data bytes 2 to 7) and name suffix (the
    // last two MAC bytes, "E5F6") of manufacturer data; nothing under 8 bytes.
    struct MacInfo {
        QString mac;
        QString suffix;
    };
    static std::optional<MacInfo> macFromManufacturerData(const QByteArray &data);

    // ---- data path ----
    int xxCredit() const;
    void setXxCredit(int credits);
    // Adds a printer's grant; takes one credit for a write (false when none
    // is left). Each is one step under the counter's lock; any thread.
    void grantCredits(int n);
    bool takeCredit();
    int chunkSize() const { return m_chunkSize; }
    // Queues one write of the bytes (one credit); returns at once.
    void writeData(const QByteArray &bytes, bool withResponse = false);
    // Sends a buffer in chunks of the printer's chunk size.
    void sendData(const QByteArray &buffer);
    void sendPrintData(const QByteArray &buffer, int printPageIndex, PrintDoneBlock callBack);
    // One write of a command; callable from any thread.
    void writeCmdBy(const QByteArray &bytes);
    void readSSSGETBMAPMODE();
    void readPaperStatus();
    void readSSSGETCAP();
    void feedPaper();
    // Writes the settings back with a new darkness and gap type.
    void setDarkness(int darkness, int gapType);
    // Handles one notification value.
    void printCharacteristicData(const QByteArray &value);
    void parseWithResponse(const QString &text);
    void getDeviceInfo();

    // ---- fields ----
    const std::optional<SettingInfoModel> &settingInfoModel() const { return m_settingInfoModel; }
    void setSettingInfoModel(std::optional<SettingInfoModel> m) { m_settingInfoModel = std::move(m); }
    int printPageIndex() const { return m_printPageIndex; }
    const QHash<QString, QString> &macInfoDict() const { return m_macInfoDict; }
    bool isPrinting() const { return m_isPrinting; }
    void setIsPrinting(bool v) { m_isPrinting = v; }
    bool lockSendData() const { return m_lockSendData; }
    void setLockSendData(bool v) { m_lockSendData = v; }
    // Every advertisement of a peripheral with a plain (ASCII) name, repeats
    // included; getMacBy answers the MAC when the advertisement carried one.
    void setDidDiscoverPeripheralCallBack(std::function<void(const BlePeripheralPtr &)> b)
    {
        m_didDiscoverPeripheralCallBack = std::move(b);
    }
    // A scan failed (after the alert); the state says why.
    void setScanFailedCallBack(std::function<void(BleCentralState)> b) { m_scanFailedCallBack = std::move(b); }
    void setBleStatusChangeCallBack(std::function<void(const std::shared_ptr<Product> &)> b)
    {
        m_bleStatusChangeCallBack = std::move(b);
    }
    void setBleSmallLabelResponseCallBack(std::function<void(const QByteArray &)> b)
    {
        m_bleSmallLabelResponseCallBack = std::move(b);
    }
    const QList<std::shared_ptr<Product>> &dataArr() const { return m_dataArr; }
    void setDataArr(QList<std::shared_ptr<Product>> v) { m_dataArr = std::move(v); }
    const std::shared_ptr<Product> &selectedDeviceObj() const { return m_selectedDeviceObj; }
    void setSelectedDeviceObj(std::shared_ptr<Product> p) { m_selectedDeviceObj = std::move(p); }
    // The optional on-screen log (a widget's append function).
    void setLogView(LogSink log);
    const BlePeripheralPtr &myPeripheral() const { return m_myPeripheral; }
    void setMyPeripheral(BlePeripheralPtr p) { m_myPeripheral = std::move(p); }
    const std::optional<BleCharacteristic> &myChar() const { return m_myChar; }
    void setMyChar(std::optional<BleCharacteristic> c) { m_myChar = std::move(c); }
    int discoveryCount() const { return m_discoveryCount; }

    // A desktop printer: instructionType 1 or the USB desktop model.
    static bool isDesktopPrinter(const Product *printer);
    // Bytes written to the radio since the link was made (for measurements).
    qint64 bytesWritten() const { return m_bytesWritten; }
    // Nothing is queued for writing.
    bool sendQueueEmpty() const { return m_queue.empty(); }

    // ---- central delegate ----
    void centralDidUpdateState(BleCentralState) override {}
    void centralDidDiscover(const BlePeripheralPtr &, const BleAdvertisement &) override;
    void centralDidFailToScan(BleCentralState reason, const QString &detail) override;
    void centralDidConnect(const BlePeripheralPtr &) override;
    void centralDidFailToConnect(const BlePeripheralPtr &, const QString &) override {}
    void centralDidDisconnect(const BlePeripheralPtr &, const QString &) override;
    void peripheralDidDiscoverServices(const BlePeripheralPtr &, const QList<QString> &) override;
    void peripheralDidDiscoverCharacteristics(const BlePeripheralPtr &, const QString &,
                                              const QList<BleCharacteristic> &) override;
    void peripheralDidUpdateValue(const BlePeripheralPtr &, const BleCharacteristic &,
                                  const QByteArray &) override;
    void peripheralDidFailToWrite(const BlePeripheralPtr &, const BleCharacteristic &, const QString &error) override;

private:
    struct WriteJob {
        QByteArray data;
        qsizetype offset = 0;
        bool chunked = false;
        quint64 page = 0; // the page this data belongs to, 0 for none
    };

    void log(const QString &text) const;
    void postNotice(const char *name);
    void resetLinkValues();
    void enqueue(WriteJob job);
    void pump();
    void writeFailed(quint64 page);
    void abortSends();
    void finishPage(quint64 page, int result);
    void pageWritten(quint64 page);
    void linkCheck(quint64 generation);
    void alert(const char *messageKey);
    std::shared_ptr<Product> connectedDevice() const;

    std::unique_ptr<BleCentral> m_central;
    Services m_services;
    Timings m_timings;

    std::optional<SettingInfoModel> m_settingInfoModel;
    PrintDoneBlock m_printDoneCallBack;
    int m_printPageIndex = 0;
    QHash<QString, QString> m_macInfoDict;
    bool m_isPrinting = false;
    bool m_lockSendData = true;
    std::function<void(const BlePeripheralPtr &)> m_didDiscoverPeripheralCallBack;
    std::function<void(BleCentralState)> m_scanFailedCallBack;
    std::function<void(const std::shared_ptr<Product> &)> m_bleStatusChangeCallBack;
    std::function<void(const QByteArray &)> m_bleSmallLabelResponseCallBack;
    QList<std::shared_ptr<Product>> m_dataArr;
    std::shared_ptr<Product> m_selectedDeviceObj;
    LogSink m_logView;
    BlePeripheralPtr m_myPeripheral;
    std::optional<BleCharacteristic> m_myChar;

    // Flow control. The credit counter is read and changed only under its lock.
    mutable std::mutex m_creditLock;
    int m_credits = 0;
    int m_chunkSize = 0;
    int m_discoveryCount = 0;

    std::deque<WriteJob> m_queue;
    bool m_pumping = false;
    qint64 m_bytesWritten = 0;
    QTimer *m_creditWait = nullptr;

    // The page in flight: reported exactly once.
    quint64 m_currentPage = 0;
    quint64 m_nextPage = 1;
    bool m_pageReported = true;
    TimerManager m_pageTimer;

    // Bumped on every connect so checks of an earlier link do not touch a newer one.
    quint64 m_linkGeneration = 0;
    bool m_chunkNoticeArmed = false;
};
