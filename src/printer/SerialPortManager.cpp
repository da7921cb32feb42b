/*
 * Keeps the last list of serial port paths it saw. Once watching starts, each timer tick compares
 * that list with a fresh one and signals removals and arrivals.
 */
#include "printer/SerialPortManager.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <QTimer>

SerialPortManager &SerialPortManager::shared()
{
    // Created on first use and never deleted, so it lives until the process ends.
    static SerialPortManager *instance = new SerialPortManager;
    return *instance;
}

SerialPortManager::SerialPortManager(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &SerialPortManager::rescan);
}

SerialPortManager::~SerialPortManager() = default;

QStringList SerialPortManager::list() const
{
    if (m_lister)
        return m_lister();
    QStringList locations;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        locations << info.systemLocation();
    return locations;
}

QStringList SerialPortManager::availablePorts()
{
    if (!m_scanned) {
        m_known = list();
        m_scanned = true;
    }
    return m_known;
}

void SerialPortManager::setPortLister(PortLister lister)
{
    m_lister = std::move(lister);
    // Refreshes the known list without signalling, so the ports of a newly set lister are not
    // reported as arrivals.
    m_known = list();
    m_scanned = true;
}

void SerialPortManager::setPollInterval(int ms)
{
    // Intervals under 10 ms are raised to 10.
    m_timer->setInterval(qMax(10, ms));
}

void SerialPortManager::startWatching()
{
    availablePorts();
    if (!m_timer->isActive())
        m_timer->start();
}

void SerialPortManager::rescan()
{
    const QStringList before = availablePorts();
    const QStringList now = list();
    m_known = now;
    QStringList added, removed;
    for (const QString &p : now)
        if (!before.contains(p))
            added << p;
    for (const QString &p : before)
        if (!now.contains(p))
            removed << p;
    // Example: known [a, b] and now [b, c] signals the removal of a before the arrival of c.
    if (!removed.isEmpty())
        emit portsWereDisconnected(removed);
    if (!added.isEmpty())
        emit portsWereConnected(added);
}

// "/dev/ttyUSB0" gives "ttyUSB0".
QString SerialPortManager::portName(const QString &location)
{
    return QFileInfo(location).fileName();
}
