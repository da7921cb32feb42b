/*
 * Keeps observers in a vector guarded by one mutex and delivers on the posting thread without
 * holding the mutex while a handler runs, so handlers may post, add or remove observers. post()
 * also prunes entries whose owner or sender has been destroyed.
 */
#include "platform/NotificationCenter.h"

#include <QMutexLocker>
#include <algorithm>

NotificationCenter &NotificationCenter::shared()
{
    // A function-local static, built on first use; the language makes that construction
    // thread-safe.
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(QObject *owner, const QString &name,
                                                          Handler handler, QObject *sender)
{
    QMutexLocker lock(&m_mutex);
    // hasOwner and hasSender record whether a pointer was given, because a null QPointer alone
    // cannot tell "none" from "destroyed". The handler sits in a shared_ptr so post() can still
    // call it after the entry is erased. Tokens count up from 1.
    Entry e{m_next++, owner != nullptr, owner, name, sender, sender != nullptr,
            std::make_shared<Handler>(std::move(handler))};
    m_entries.push_back(std::move(e));
    return m_entries.back().token;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString &name, Handler handler,
                                                          QObject *sender)
{
    return addObserver(nullptr, name, std::move(handler), sender);
}

void NotificationCenter::removeObserver(Token token)
{
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_entries, [token](const Entry &e) { return e.token == token; });
}

void NotificationCenter::removeObserver(QObject *owner)
{
    // A null owner matches nothing; an observer added without an owner can only be removed by its
    // token.
    if (!owner)
        return;
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_entries, [owner](const Entry &e) { return e.hasOwner && e.owner == owner; });
}

void NotificationCenter::removeObserver(QObject *owner, const QString &name)
{
    if (!owner)
        return;
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_entries, [&](const Entry &e) {
        return e.hasOwner && e.owner == owner && e.name == name;
    });
}

void NotificationCenter::post(const QString &name, QObject *object, const QVariantMap &userInfo)
{
    post(Notification{name, object, userInfo});
}

void NotificationCenter::post(const Notification &notification)
{
    // Copy the matching handlers first: a handler may add or remove observers.
    struct Target {
        Token token;
        bool hasOwner;
        QPointer<QObject> owner;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Target> targets;
    {
        QMutexLocker lock(&m_mutex);
        std::erase_if(m_entries, [](const Entry &e) {
            return (e.hasOwner && e.owner.isNull()) || (e.hasSender && e.sender.isNull());
        });
        for (const Entry &e : m_entries) {
            if (!e.name.isEmpty() && e.name != notification.name)
                continue;
            // A sender filter compares by pointer with the notification's object, so a
            // notification with a null object never reaches a sender-filtered observer.
            if (e.hasSender && e.sender != notification.object)
                continue;
            targets.push_back({e.token, e.hasOwner, e.owner, e.handler});
        }
    }
    // Observers that a handler adds during this loop are not in targets and miss this
    // notification.
    for (const Target &t : targets) {
        // An earlier handler may have removed this observer or destroyed its owner.
        if (t.hasOwner && t.owner.isNull())
            continue;
        {
            QMutexLocker lock(&m_mutex);
            const bool stillThere = std::any_of(m_entries.begin(), m_entries.end(),
                                                [&](const Entry &e) { return e.token == t.token; });
            if (!stillThere)
                continue;
        }
        (*t.handler)(notification);
    }
}

int NotificationCenter::observerCount(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    // Counts only entries registered under exactly `name`: an empty-name observer counts for
    // observerCount("") but not for other names. Entries whose sender is gone are still counted.
    return int(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) {
        return e.name == name && !(e.hasOwner && e.owner.isNull());
    }));
}
