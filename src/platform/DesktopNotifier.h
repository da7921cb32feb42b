#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Short desktop notices through the freedesktop notification service on the
// session bus. Nothing here waits on the bus: the connection is made on a
// worker thread, a notice goes out as an asynchronous call, and a notice that
// was shown is closed again after its time. Without a bus or a notification
// service nothing is shown and nothing fails.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kService = "org.freedesktop.Notifications";
    static constexpr const char *kPath = "/org/freedesktop/Notifications";
    static constexpr const char *kInterface = "org.freedesktop.Notifications";

    // The user's session bus (when one can be found without starting one).
    explicit DesktopNotifier(QObject *parent = nullptr);
    // The bus at `busAddress` (empty: no bus, notices are only logged).
    explicit DesktopNotifier(const QString &busAddress, QObject *parent = nullptr);
    ~DesktopNotifier() override;

    // Shows `title` and `text`; closes the notice after `timeoutMs`.
    void notify(const QString &title, const QString &text, int timeoutMs);

    // The session bus address from the environment, or the user's runtime
    // folder's bus socket; empty when there is none.
    static QString sessionBusAddress();

private:
    enum class State { NoBus, Connecting, Connected };
    struct Notice {
        QString title;
        QString text;
        int timeoutMs = 0;
    };
    void connected(bool ok, const QString &error);
    void send(const Notice &notice);

    QString m_connectionName;
    State m_state = State::NoBus;
    QList<Notice> m_waiting;
};
