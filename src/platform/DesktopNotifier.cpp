/*
 * Shows short desktop notices over D-Bus without blocking the thread that owns the notifier. The
 * constructor connects on a pool thread under a connection name of its own and queues the outcome
 * back to the main thread, where connected() settles the state. notify() holds notices while
 * Connecting, logs them with NoBus and passes them to send() once Connected. send() issues Notify
 * asynchronously and, when the reply carries an id, schedules CloseNotification for that id after
 * the notice's time.
 */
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
#include <QThreadPool>
#include <QTimer>
#include <QVariantMap>
#include <atomic>

Q_LOGGING_CATEGORY(lcNotices, "tabrino.notices")

namespace {

// Each notifier needs its own connection name, because connections are registered by name for the
// whole process and one instance's disconnectFromBus would otherwise close another's. The atomic
// counter keeps names distinct when notifiers are made on several threads; the first is
// "tabrino-notices-1".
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
    // m_state keeps its default NoBus here, so every later notify() only logs.
    if (busAddress.isEmpty()) {
        qCInfo(lcNotices) << "no session bus; desktop notices are not shown";
        return;
    }
    m_state = State::Connecting;
    // Connecting includes a round trip to the bus: never on this thread.
    QPointer<DesktopNotifier> self(this);
    const QString name = m_connectionName;
    // The task holds a QPointer and a copy of the name, not this, because the notifier may be
    // destroyed before the connection attempt ends.
    QThreadPool::globalInstance()->start([self, name, busAddress] {
        const QDBusConnection bus = QDBusConnection::connectToBus(busAddress, name);
        const bool ok = bus.isConnected();
        const QString error = ok ? QString() : bus.lastError().message();
        // Queued to the application object so connected() runs on the main thread; when the
        // notifier is already gone, the connection made for it is released here, since the
        // destructor only releases it in the Connected state.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, name, ok, error] {
                if (self)
                    self->connected(ok, error);
                else
                    QDBusConnection::disconnectFromBus(name);
            },
            Qt::QueuedConnection);
    });
}

DesktopNotifier::~DesktopNotifier()
{
    if (m_state == State::Connected)
        QDBusConnection::disconnectFromBus(m_connectionName);
}

QString DesktopNotifier::sessionBusAddress()
{
    // libdbus would launch a bus for "autolaunch:" (a blocking helper
    // program); only a standing bus is used.
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address.startsWith(QLatin1String("autolaunch:")) ? QString() : address;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QFileInfo socket(runtime + QStringLiteral("/bus"));
        // Accepts only an entry that is neither a folder nor a regular file, such as the bus
        // socket; "/run/user/1000/bus" becomes "unix:path=/run/user/1000/bus".
        if (socket.exists() && !socket.isDir() && !socket.isFile())
            return QStringLiteral("unix:path=") + socket.absoluteFilePath();
    }
    return {};
}

void DesktopNotifier::connected(bool ok, const QString &error)
{
    // The queue is emptied before the state changes; each held notice then goes through notify()
    // again and is logged or sent by the new state, in the order it arrived.
    const QList<Notice> waiting = std::exchange(m_waiting, {});
    if (!ok) {
        m_state = State::NoBus;
        QDBusConnection::disconnectFromBus(m_connectionName);
        qCInfo(lcNotices).noquote() << "session bus not reachable; desktop notices are not shown:" << error;
    } else {
        m_state = State::Connected;
    }
    for (const Notice &notice : waiting)
        notify(notice.title, notice.text, notice.timeoutMs);
}

void DesktopNotifier::notify(const QString &title, const QString &text, int timeoutMs)
{
    switch (m_state) {
    case State::Connecting:
        m_waiting.append({title, text, timeoutMs});
        return;
    case State::NoBus:
        qCInfo(lcNotices).noquote() << title << text;
        return;
    case State::Connected:
        send({title, text, timeoutMs});
        return;
    }
}

void DesktopNotifier::send(const Notice &notice)
{
    const QString &title = notice.title;
    const QString &text = notice.text;
    const int timeoutMs = notice.timeoutMs;
    QDBusConnection bus(m_connectionName);
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kInterface), QStringLiteral("Notify"));
    // Notify's arguments in order: application name, 0 so that no earlier notice is replaced, no
    // icon, summary, body, no actions, no hints, expiry.
    call << QCoreApplication::applicationName() << uint(0) << QString() << title << text << QStringList()
         << QVariantMap() << int(timeoutMs);
    // Never started by us: a missing service must not be activated or waited for.
    call.setAutoStartService(false);
    // The call may wait 2 s longer than the notice lasts; the watcher is a child of the notifier,
    // so it is destroyed with it.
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
        // A coarse timer may fire 5 % early; the notice stays its full time.
        QTimer::singleShot(timeoutMs, Qt::PreciseTimer, this, [name, id] {
            // The close goes out only while the named connection still stands; a Notify that
            // returned an error never schedules it.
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
