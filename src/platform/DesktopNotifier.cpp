#include "platform/DesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <atomic>

Q_LOGGING_CATEGORY(lcNotices, "tabrino.notices")

namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("tabrino-notices-%1").arg(++counter);
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent)
    : DesktopNotifier(sessionBusAddress(), parent)
{
}

DesktopNotifier::DesktopNotifier(const QString &busAddress, QObject *parent)
    : QObject(parent)
    , m_connectionName(nextConnectionName())
{
    connectTo(busAddress);
}

DesktopNotifier::~DesktopNotifier()
{
    if (m_connected)
        QDBusConnection::disconnectFromBus(m_connectionName);
}

QString DesktopNotifier::sessionBusAddress()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    // Without the variable libdbus would try to launch a bus (a blocking
    // helper program); only the user's standing bus socket is used.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QFileInfo socket(runtime + QStringLiteral("/bus"));
        if (socket.exists() && !socket.isDir() && !socket.isFile())
            return QStringLiteral("unix:path=") + socket.absoluteFilePath();
    }
    return {};
}

void DesktopNotifier::connectTo(const QString &address)
{
    if (address.isEmpty()) {
        qCInfo(lcNotices) << "no session bus; desktop notices are not shown";
        return;
    }
    const QDBusConnection bus = QDBusConnection::connectToBus(address, m_connectionName);
    m_connected = bus.isConnected();
    if (!m_connected)
        qCInfo(lcNotices).noquote() << "session bus not reachable; desktop notices are not shown:"
                                    << bus.lastError().message();
}

bool DesktopNotifier::isConnected() const
{
    return m_connected && QDBusConnection(m_connectionName).isConnected();
}

void DesktopNotifier::notify(const QString &title, const QString &text, int timeoutMs)
{
    if (!isConnected()) {
        qCInfo(lcNotices).noquote() << title << text;
        return;
    }
    QDBusConnection bus(m_connectionName);
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kInterface), QStringLiteral("Notify"));
    call << QCoreApplication::applicationName() << uint(0) << QString() << title << text << QStringList()
         << QVariantMap() << int(timeoutMs);
    // Never started by us: a missing service must not be activated or waited for.
    call.setAutoStartService(false);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs + 2000), this);
    const QString name = m_connectionName;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, name, timeoutMs](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            qCInfo(lcNotices).noquote() << "desktop notice not shown:" << reply.error().message();
            return;
        }
        const uint id = reply.value();
        QTimer::singleShot(timeoutMs, this, [name, id] {
            QDBusConnection bus(name);
            if (!bus.isConnected())
                return;
            QDBusMessage close = QDBusMessage::createMethodCall(
                QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                QStringLiteral("CloseNotification"));
            close << id;
            close.setAutoStartService(false);
            bus.send(close);
        });
    });
}
