/*
 * Owns the serial link to a small-label printer and routes what it reads. readAvailable hands each
 * chunk either to the pending query or to the plain data callback. For a query, gather trims stale
 * replies and lets SmallLabelQuery judge when the reply is whole. finishQuery ends a query from
 * either timer, a complete reply or a failure. The SerialPortManager's connect and disconnect
 * signals drive desktop notices and drop the port when its device goes away.
 */
#include "printer/FirmwareUpdateHelper.h"

#include "printer/SerialPortManager.h"
#include "util/DzLanguage.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSerialPort>
#include <QTimer>

Q_LOGGING_CATEGORY(lcSerial, "tabrino.serial", QtWarningMsg)

namespace {

FirmwareUpdateHelper::UserNotifier &notifier()
{
    static FirmwareUpdateHelper::UserNotifier n;
    return n;
}

} // namespace

FirmwareUpdateHelper &FirmwareUpdateHelper::shared()
{
    // Created on first use and never deleted, so it outlives every caller.
    static FirmwareUpdateHelper *instance = new FirmwareUpdateHelper;
    return *instance;
}

FirmwareUpdateHelper::FirmwareUpdateHelper(SerialPortManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager ? manager : &SerialPortManager::shared())
    , m_timeout(new QTimer(this))
    , m_quiet(new QTimer(this))
{
    m_timeout->setSingleShot(true);
    m_quiet->setSingleShot(true);
    // The overall time-out gives up with nullopt, while the quiet timer hands over whatever has
    // been gathered.
    connect(m_timeout, &QTimer::timeout, this, [this] { finishQuery(std::nullopt); });
    connect(m_quiet, &QTimer::timeout, this, [this] {
        if (m_pending)
            finishQuery(m_pending->gathered);
    });
    connect(m_manager, &SerialPortManager::portsWereConnected, this,
            &FirmwareUpdateHelper::serialPortsWereConnected);
    connect(m_manager, &SerialPortManager::portsWereDisconnected, this,
            &FirmwareUpdateHelper::serialPortsWereDisconnected);
    // Watching starts at construction, so port notices arrive from then on.
    m_manager->startWatching();
}

FirmwareUpdateHelper::~FirmwareUpdateHelper()
{
    if (m_port)
        m_port->close();
}

bool FirmwareUpdateHelper::isOpen() const
{
    return m_port && m_port->isOpen();
}

void FirmwareUpdateHelper::setSerialPort(const QString &location)
{
    // Nothing to do when the location is unchanged and is either empty or already backed by a port
    // object.
    if (location == m_location && (location.isEmpty() || m_port))
        return;
    if (m_port) {
        // Signals are disconnected before closing, so the old port's close cannot reach
        // readAvailable or the error handler.
        m_port->disconnect(this);
        m_port->close();
        m_port.reset();
    }
    m_location = location;
    if (location.isEmpty())
        return;
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(location);
    connect(m_port.get(), &QSerialPort::readyRead, this, &FirmwareUpdateHelper::readAvailable);
    connect(m_port.get(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // Line controls a pseudo-terminal lacks are no fault of the link.
        if (e != QSerialPort::NoError && e != QSerialPort::UnsupportedOperationError && e != QSerialPort::NotOpenError)
            qCInfo(lcSerial) << "serial port error" << m_location << e;
    });
}

void FirmwareUpdateHelper::open()
{
    const QStringList ports = m_manager->availablePorts();
    if (ports.isEmpty())
        return;
    // With no location chosen, the first listed port becomes current; a chosen location is kept
    // even if it is no longer listed.
    if (m_location.isEmpty())
        setSerialPort(ports.first());
    if (!m_port || m_port->isOpen())
        return;
    if (!m_port->open(QIODevice::ReadWrite)) {
        qCInfo(lcSerial) << "cannot open" << m_location << m_port->errorString();
        return;
    }
    // The library's defaults differ by platform; the printers expect these.
    m_port->setBaudRate(kBaudRate);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->setDataTerminalReady(false);
    m_port->setRequestToSend(false);
}

void FirmwareUpdateHelper::openWithSerialPort(const QString &location)
{
    if (location.isEmpty())
        return;
    setSerialPort(location);
    open();
}

void FirmwareUpdateHelper::close()
{
    if (m_port)
        m_port->close();
}

bool FirmwareUpdateHelper::sendCMD(const char *bytes, int length)
{
    if (!bytes || length <= 0)
        return false;
    return sendData(QByteArray(bytes, length));
}

bool FirmwareUpdateHelper::sendData(const QByteArray &bytes)
{
    if (!isOpen())
        return false;
    // A short write and a write error (-1) both count as failure.
    return m_port->write(bytes) == bytes.size();
}

void FirmwareUpdateHelper::setSendDataCallBack(DataCallBack callBack)
{
    // The link answers one reader at a time.
    if (m_pending)
        finishQuery(std::nullopt);
    m_callBack = std::move(callBack);
}

void FirmwareUpdateHelper::readAvailable()
{
    if (!m_port)
        return;
    const QByteArray chunk = m_port->readAll();
    if (chunk.isEmpty())
        return;
    // While a query is pending, every chunk goes to it and the data callback gets nothing.
    if (m_pending) {
        gather(chunk);
        return;
    }
    if (m_callBack)
        m_callBack(chunk);
}

void FirmwareUpdateHelper::query(SmallLabelQuery::Kind kind, QueryCallBack callBack)
{
    query(kind, m_queryTimeoutMs, std::move(callBack));
}

void FirmwareUpdateHelper::query(SmallLabelQuery::Kind kind, int timeoutMs, QueryCallBack callBack)
{
    open();
    const QByteArray cmd = SmallLabelQuery::command(kind);
    // Bytes left over from an earlier exchange are no part of this reply.
    if (m_port && m_port->isOpen())
        m_port->readAll();
    awaitReply(kind, timeoutMs, std::move(callBack));
    // A failed send ends the query at once, so the callback can run before query returns.
    if (!sendData(cmd)) {
        finishQuery(std::nullopt);
    }
}

void FirmwareUpdateHelper::awaitReply(SmallLabelQuery::Kind kind, int timeoutMs, QueryCallBack callBack)
{
    if (m_pending)
        finishQuery(std::nullopt);
    // A query clears the data callback, and it stays unset afterwards until set again.
    m_callBack = nullptr;
    m_pending = Pending{kind, std::move(callBack), {}, ++m_querySerial};
    m_quiet->stop();
    // Time-outs under 1 ms are raised to 1.
    m_timeout->start(qMax(1, timeoutMs));
}

void FirmwareUpdateHelper::gather(const QByteArray &chunk)
{
    m_pending->gathered.append(chunk);
    // A whole late reply to an earlier question comes first: drop it.
    while (const int stale = SmallLabelQuery::otherReplyLength(m_pending->kind, m_pending->gathered))
        m_pending->gathered.remove(0, stale);
    switch (SmallLabelQuery::judge(m_pending->kind, m_pending->gathered)) {
    case SmallLabelQuery::Gathered::NeedMore:
        break;
    case SmallLabelQuery::Gathered::CompleteIfQuiet:
        // Each such chunk restarts the quiet gap, and when the gap runs out the gathered bytes are
        // handed over.
        m_quiet->start(m_quietGapMs);
        break;
    case SmallLabelQuery::Gathered::Complete:
        finishQuery(m_pending->gathered);
        break;
    case SmallLabelQuery::Gathered::Unknown:
        finishQuery(std::nullopt);
        break;
    }
}

void FirmwareUpdateHelper::finishQuery(std::optional<QByteArray> reply)
{
    m_timeout->stop();
    m_quiet->stop();
    if (!m_pending)
        return;
    // The callback is taken and the pending query cleared before calling it, so the callback may
    // start a new query.
    QueryCallBack callBack = std::move(m_pending->callBack);
    m_pending.reset();
    if (callBack)
        callBack(reply);
}

void FirmwareUpdateHelper::serialPortsWereConnected(const QStringList &locations)
{
    postUserNotificationForConnectedPorts(locations);
}

void FirmwareUpdateHelper::serialPortsWereDisconnected(const QStringList &locations)
{
    // Only removal of the current port ends its query with nullopt and drops the port object.
    if (!m_location.isEmpty() && locations.contains(m_location)) {
        finishQuery(std::nullopt);
        setSerialPort(QString());
    }
    postUserNotificationForDisconnectedPorts(locations);
}

void FirmwareUpdateHelper::postUserNotificationForConnectedPorts(const QStringList &locations)
{
    for (const QString &location : locations) {
        // The %@ placeholder in the translated text is replaced by the port's name.
        const QString text = DzLanguage::stringForKey("Serial Port %@ was connected to your Mac.")
                                 .replace(QLatin1String("%@"), SerialPortManager::portName(location));
        const QString title = DzLanguage::stringForKey("Serial Port Connected");
        // Without a notifier set, the notice is only logged.
        if (notifier())
            notifier()(title, text, kNoticeTimeoutMs);
        else
            qCInfo(lcSerial).noquote() << title << text;
    }
}

void FirmwareUpdateHelper::postUserNotificationForDisconnectedPorts(const QStringList &locations)
{
    for (const QString &location : locations) {
        const QString text = DzLanguage::stringForKey("Serial Port %@ was disconnected from your Mac.")
                                 .replace(QLatin1String("%@"), SerialPortManager::portName(location));
        const QString title = DzLanguage::stringForKey("Serial Port Disconnected");
        if (notifier())
            notifier()(title, text, kNoticeTimeoutMs);
        else
            qCInfo(lcSerial).noquote() << title << text;
    }
}

void FirmwareUpdateHelper::setUserNotifier(UserNotifier n)
{
    notifier() = std::move(n);
}
