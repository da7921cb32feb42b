/*
 * Drives one screenshot through the desktop portal. request opens a private, uniquely named bus
 * connection on a pool thread and hands the outcome back to the main thread through connected.
 * call subscribes to the expected Response signal before sending the Screenshot call, and
 * subscribes again if the reply names another request path. onResponse turns the answer into
 * delivered or refused, and fail covers every other outcome; m_done lets only the first of these
 * be emitted, and the destructor releases the named connection.
 */
#include "platform/ScreenshotPortal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>
#include <atomic>

Q_LOGGING_CATEGORY(lcPortal, "tabrino.capture")

namespace {

int nextNumber()
{
    // Atomic, so objects created on different threads still get distinct numbers.
    static std::atomic<int> counter{0};
    return ++counter;
}

// The portal answers a request of one caller only; it learns the first
// answer within this time or the request is given up.
constexpr int kCallTimeoutMs = 15000;

} // namespace

ScreenshotPortal::ScreenshotPortal(const QString &busAddress, QObject *parent)
    : QObject(parent)
    , m_busAddress(busAddress)
{
    // One number names both the connection and the token: n = 3 gives "tabrino-capture-3" and
    // "tabrino3".
    const int n = nextNumber();
    m_connectionName = QStringLiteral("tabrino-capture-%1").arg(n);
    m_token = QStringLiteral("tabrino%1").arg(n);
}

ScreenshotPortal::~ScreenshotPortal()
{
    if (m_connected)
        QDBusConnection::disconnectFromBus(m_connectionName);
}

void ScreenshotPortal::request()
{
    if (m_busAddress.isEmpty()) {
        // Reported from the event loop, as every other outcome is.
        QMetaObject::invokeMethod(this, [this] { fail(QStringLiteral("no session bus")); }, Qt::QueuedConnection);
        return;
    }
    // Connecting includes a round trip to the bus: never on this thread.
    QPointer<ScreenshotPortal> self(this);
    const QString name = m_connectionName;
    const QString address = m_busAddress;
    // The object may be gone by the time the connection is made; the answer runs on the main
    // thread in the application's context, and without the object the named connection is released
    // there.
    QThreadPool::globalInstance()->start([self, name, address] {
        const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        const bool ok = bus.isConnected();
        const QString error = ok ? QString() : bus.lastError().message();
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

void ScreenshotPortal::connected(bool ok, const QString &error)
{
    // Set on either outcome, so the destructor releases the name whatever connectToBus returned.
    m_connected = true;
    if (!ok) {
        fail(QStringLiteral("session bus not reachable: ") + error);
        return;
    }
    call();
}

void ScreenshotPortal::watch(const QString &handle)
{
    QDBusConnection bus(m_connectionName);
    // Drops the earlier subscription, so only one request path's Response is ever heard.
    if (!m_handle.isEmpty())
        bus.disconnect(QLatin1String(kService), m_handle, QLatin1String(kRequestInterface),
                       QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    m_handle = handle;
    // Bound to the portal's name: an answer from any other peer is not heard.
    bus.connect(QLatin1String(kService), m_handle, QLatin1String(kRequestInterface), QStringLiteral("Response"),
                this, SLOT(onResponse(uint, QVariantMap)));
}

void ScreenshotPortal::call()
{
    QDBusConnection bus(m_connectionName);
    // The request's object path is known before the call; listening first
    // means a quick answer is not missed.
    QString sender = bus.baseService();
    // The unique name ":1.42" becomes "1_42", giving the predicted path
    // ".../request/1_42/tabrino3".
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    watch(QLatin1String(kPath) + QStringLiteral("/request/") + sender + QLatin1Char('/') + m_token);

    QDBusMessage message = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                          QLatin1String(kInterface), QStringLiteral("Screenshot"));
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), m_token);
    options.insert(QStringLiteral("interactive"), true);
    // The empty first argument is the parent-window identifier, so no window is named.
    message << QString() << options;
    // Parented to this object, so the watcher goes away with it.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            fail(reply.error().message());
            return;
        }
        // Older portals choose the path themselves.
        const QString handle = reply.value().path();
        // Once an answer has arrived there is nothing left to listen for.
        if (!m_done && handle != m_handle)
            watch(handle);
    });
}

void ScreenshotPortal::onResponse(uint response, const QVariantMap &results)
{
    if (m_done)
        return;
    // Non-zero is 1 when the user cancelled and 2 for any other end, as the portal's Request
    // interface defines.
    if (response != 0) {
        m_done = true;
        emit refused(response);
        return;
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    // Only a file URL with a path is accepted.
    if (!uri.isLocalFile() || uri.toLocalFile().isEmpty()) {
        fail(QStringLiteral("the portal named no local file"));
        return;
    }
    m_done = true;
    emit delivered(uri.toLocalFile());
}

void ScreenshotPortal::fail(const QString &reason)
{
    // Every outcome after the first is dropped, keeping the one-signal rule.
    if (m_done)
        return;
    m_done = true;
    qCInfo(lcPortal).noquote() << "screenshot portal:" << reason;
    emit failed(reason);
}
