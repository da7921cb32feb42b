#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QTimer;

// The serial ports of the machine, by device path, with notices when ports
// appear or go away. The system lists no pseudo-terminals, so the list can be
// replaced (tests hand in a pty pair); arrival and removal are found by
// polling the list once a second while someone listens.
class SerialPortManager : public QObject {
    Q_OBJECT
public:
    using PortLister = std::function<QStringList()>;

    static SerialPortManager &shared();
    explicit SerialPortManager(QObject *parent = nullptr);
    ~SerialPortManager() override;

    // Ports as of the last look, in the lister's order.
    QStringList availablePorts();
    // An empty lister goes back to the system's list. Takes a fresh look.
    void setPortLister(PortLister lister);
    void setPollInterval(int ms);
    // Polling runs from the first call on.
    void startWatching();
    // Looks at the list now and posts what changed.
    void rescan();

    // The name shown for a port: the last part of its path.
    static QString portName(const QString &location);

signals:
    void portsWereConnected(const QStringList &locations);
    void portsWereDisconnected(const QStringList &locations);

private:
    QStringList list() const;

    PortLister m_lister;
    QStringList m_known;
    bool m_scanned = false;
    QTimer *m_timer = nullptr;
};
