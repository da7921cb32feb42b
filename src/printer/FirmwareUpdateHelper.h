#pragma once

#include "printer/SmallLabelQuery.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QSerialPort;
class QTimer;
class SerialPortManager;

// The one serial link of the process to a small-label printer. Ports run at
// 19200 baud, 8 data bits, no parity, 1 stop bit, no flow control, set
// explicitly on every open. Everything happens on the main thread: writes are
// buffered by the port and received bytes arrive through the event loop, so
// nothing here ever waits for the printer.
class FirmwareUpdateHelper : public QObject {
    Q_OBJECT
public:
    using DataCallBack = std::function<void(const QByteArray &)>;
    // Title, text and how long the notice stays (ms).
    using UserNotifier = std::function<void(const QString &, const QString &, int)>;
    using QueryCallBack = std::function<void(const std::optional<QByteArray> &)>;

    static FirmwareUpdateHelper &shared();
    explicit FirmwareUpdateHelper(SerialPortManager *manager = nullptr, QObject *parent = nullptr);
    ~FirmwareUpdateHelper() override;

    SerialPortManager &serialPortManager() const { return *m_manager; }
    // The current port's device path; empty for none.
    const QString &serialPort() const { return m_location; }
    bool isOpen() const;

    // Opens the current port, or the first listed one when there is none.
    void open();
    void openWithSerialPort(const QString &location);
    void close();
    void setSerialPort(const QString &location);

    // One send each; false when no port is open or the port refuses.
    bool sendCMD(const char *bytes, int length);
    bool sendData(const QByteArray &bytes);

    // Every chunk read from the current port.
    void setSendDataCallBack(DataCallBack callBack);
    const DataCallBack &sendDataCallBack() const { return m_callBack; }

    // One query: opens the link, sends the command, gathers the reply until
    // it is whole and hands it on (nullopt for no port, a time-out, or bytes
    // that are no reply to this query). The callback is called exactly once;
    // a newer query or data callback replaces this one, which then gets nullopt.
    void query(SmallLabelQuery::Kind kind, QueryCallBack callBack);
    void query(SmallLabelQuery::Kind kind, int timeoutMs, QueryCallBack callBack);
    // Gathers a reply of this kind without sending anything (the firmware
    // check reply that follows the image).
    void awaitReply(SmallLabelQuery::Kind kind, int timeoutMs, QueryCallBack callBack);
    void setQueryTimeoutMs(int ms) { m_queryTimeoutMs = ms; }
    int queryTimeoutMs() const { return m_queryTimeoutMs; }
    // How long a variable-length reply must stay quiet to count as whole.
    void setQuietGapMs(int ms) { m_quietGapMs = ms; }

    // The desktop notices of ports coming and going.
    void postUserNotificationForConnectedPorts(const QStringList &locations);
    void postUserNotificationForDisconnectedPorts(const QStringList &locations);
    // Filled by the interface (a desktop notification); unset: logged.
    static void setUserNotifier(UserNotifier notifier);
    static constexpr int kNoticeTimeoutMs = 3000;

    static constexpr int kBaudRate = 19200;

private:
    void serialPortsWereConnected(const QStringList &locations);
    void serialPortsWereDisconnected(const QStringList &locations);
    void readAvailable();
    void finishQuery(std::optional<QByteArray> reply);
    void gather(const QByteArray &chunk);

    SerialPortManager *m_manager;
    std::unique_ptr<QSerialPort> m_port;
    QString m_location;
    DataCallBack m_callBack;

    // The query in flight.
    struct Pending {
        SmallLabelQuery::Kind kind;
        QueryCallBack callBack;
        QByteArray gathered;
        quint64 serial = 0;
    };
    std::optional<Pending> m_pending;
    quint64 m_querySerial = 0;
    QTimer *m_timeout;
    QTimer *m_quiet;
    int m_queryTimeoutMs = 2000;
    int m_quietGapMs = 80;
};
