#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QMutex>
#include <functional>
#include <vector>

// A notification as the subsystems pass them: a plain string name, the
// object that posted it (may be null) and a user-info map.
struct Notification {
    QString name;
    QObject *object = nullptr;
    QVariantMap userInfo;
};

// Process-wide, synchronous notification centre. Delivery happens on the
// posting thread, in registration order. An observer registered with an owner
// QObject drops out by itself when the owner is destroyed.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification &)>;
    using Token = quint64;

    static NotificationCenter &shared();

    // Observe `name` (empty name: every notification), optionally only from
    // `sender`. Returns a token for removeObserver(Token).
    Token addObserver(QObject *owner, const QString &name, Handler handler,
                      QObject *sender = nullptr);
    Token addObserver(const QString &name, Handler handler, QObject *sender = nullptr);

    void removeObserver(Token token);
    void removeObserver(QObject *owner);
    void removeObserver(QObject *owner, const QString &name);

    void post(const QString &name, QObject *object = nullptr,
              const QVariantMap &userInfo = {});
    void post(const Notification &notification);

    int observerCount(const QString &name) const;

private:
    NotificationCenter() = default;
    struct Entry {
        Token token;
        bool hasOwner;
        QPointer<QObject> owner;
        QString name;
        QPointer<QObject> sender;
        bool hasSender;
        std::shared_ptr<Handler> handler;
    };
    mutable QMutex m_mutex;
    std::vector<Entry> m_entries;
    Token m_next = 1;
};
