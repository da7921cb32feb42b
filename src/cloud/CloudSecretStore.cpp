/*
 * Keeps passwords, secrets and keyed items behind one replaceable shared store.
 * KeychainSecretStore, the default, runs a QtKeychain job per call and answers when the job
 * finishes. MemorySecretStore keeps maps and answers on a later event-loop turn, so no callback
 * runs inside the call. Passwords and secrets use two fixed services, items a caller-given one.
 * The keychain store keeps a MemorySecretStore, m_runOnly, for values the keychain cannot hold,
 * and asks through the password prompt when neither has a password.
 */
#include "cloud/CloudSecretStore.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {
const QString kService = QStringLiteral("Tabrino cloud");
// Apart from the passwords, so an account name never meets an item's key.
const QString kItemService = QStringLiteral("Tabrino sign-in");

std::unique_ptr<CloudSecretStore> &sharedStore()
{
    // Created on first use by shared(); setShared destroys the store it replaces, so references
    // taken from shared() must not be kept across it.
    static std::unique_ptr<CloudSecretStore> store;
    return store;
}

CloudSecretStore::Prompt &promptHook()
{
    // Empty until setPasswordPrompt; while empty, no password is asked for.
    static CloudSecretStore::Prompt prompt;
    return prompt;
}

void later(std::function<void()> f)
{
    // A zero-delay timer tied to the application object defers the call to a later event-loop
    // turn.
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(f));
}
} // namespace

CloudSecretStore &CloudSecretStore::shared()
{
    auto &store = sharedStore();
    // Without a store set beforehand, the keychain one is made here.
    if (!store)
        store = std::make_unique<KeychainSecretStore>();
    return *store;
}

void CloudSecretStore::setShared(std::unique_ptr<CloudSecretStore> store)
{
    sharedStore() = std::move(store);
}

void CloudSecretStore::setPasswordPrompt(Prompt prompt) { promptHook() = std::move(prompt); }
const CloudSecretStore::Prompt &CloudSecretStore::passwordPrompt() { return promptHook(); }

void MemorySecretStore::readPassword(const QString &account, ReadCallBack callBack)
{
    std::optional<QString> value;
    // The value is taken now, so a write made before the callback runs does not change what this
    // read reports.
    if (m_values.contains(account))
        value = m_values.value(account);
    later([callBack = std::move(callBack), value] {
        if (callBack)
            callBack(value);
    });
}

void MemorySecretStore::writePassword(const QString &account, const QString &password,
                                      std::function<void(bool)> callBack)
{
    m_values.insert(account, password);
    later([callBack = std::move(callBack)] {
        if (callBack)
            callBack(true);
    });
}

void MemorySecretStore::readSecret(const QString &key, ReadCallBack callBack)
{
    later([callBack = std::move(callBack), value = heldSecret(key)] {
        if (callBack)
            callBack(value);
    });
}

void MemorySecretStore::writeSecret(const QString &key, const QString &value,
                                    std::function<void(bool)> callBack)
{
    m_secrets.insert(key, value);
    later([callBack = std::move(callBack)] {
        if (callBack)
            callBack(true);
    });
}

void MemorySecretStore::removeSecret(const QString &key, std::function<void()> callBack)
{
    m_secrets.remove(key);
    later([callBack = std::move(callBack)] {
        if (callBack)
            callBack();
    });
}

std::optional<QString> MemorySecretStore::heldSecret(const QString &key) const
{
    const auto it = m_secrets.constFind(key);
    return it == m_secrets.cend() ? std::nullopt : std::optional<QString>(*it);
}

void MemorySecretStore::readItem(const QString &service, const QString &account, ItemCallBack callBack)
{
    const auto it = m_items.constFind({service, account});
    const bool found = it != m_items.cend();
    // Reports only Found or Missing; this store has no failure case.
    later([callBack = std::move(callBack), found, value = found ? std::optional<QString>(*it) : std::nullopt] {
        if (callBack)
            callBack(found ? ItemStatus::Found : ItemStatus::Missing, value);
    });
}

void MemorySecretStore::writeItem(const QString &service, const QString &account, const QString &value,
                                  std::function<void(bool)> callBack)
{
    // Keyed by the service and account pair, so equal accounts under different services stay
    // apart.
    m_items.insert({service, account}, value);
    later([callBack = std::move(callBack)] {
        if (callBack)
            callBack(true);
    });
}

void MemorySecretStore::removeItem(const QString &service, const QString &account, std::function<void(bool)> callBack)
{
    m_items.remove({service, account});
    later([callBack = std::move(callBack)] {
        if (callBack)
            callBack(true);
    });
}

void MemorySecretStore::clear()
{
    // Empties all three maps at once, with no callback.
    m_values.clear();
    m_secrets.clear();
    m_items.clear();
}

void KeychainSecretStore::readPassword(const QString &account, ReadCallBack callBack)
{
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setAutoDelete(true);
    // No plain-file fallback: without a usable keychain the job fails instead.
    job->setInsecureFallback(false);
    job->setKey(account);
    QObject::connect(job, &QKeychain::Job::finished, [this, account, callBack](QKeychain::Job *j) {
        auto *read = static_cast<QKeychain::ReadPasswordJob *>(j);
        // An empty stored password counts as none.
        if (read->error() == QKeychain::NoError && !read->textData().isEmpty()) {
            callBack(read->textData());
            return;
        }
        // Only a plain miss shows the keychain works; after any other error, an answer is kept for
        // this run only.
        const bool keychainWorks = read->error() == QKeychain::EntryNotFound;
        // Ask once; keep the answer in the keychain, or for this run only.
        m_runOnly.readPassword(account, [this, account, callBack, keychainWorks](std::optional<QString> held) {
            if (held) {
                callBack(held);
                return;
            }
            std::optional<QString> asked;
            if (passwordPrompt())
                asked = passwordPrompt()(account);
            // An empty answer is treated as no answer and stored nowhere.
            if (asked && !asked->isEmpty()) {
                // Kept in memory first, so later reads find it even when the keychain write fails.
                m_runOnly.writePassword(account, *asked, {});
                if (keychainWorks)
                    writePassword(account, *asked, {});
            } else {
                asked.reset();
            }
            callBack(asked);
        });
    });
    job->start();
}

void KeychainSecretStore::writePassword(const QString &account, const QString &password,
                                        std::function<void(bool)> callBack)
{
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    job->setTextData(password);
    // Reports only whether the job finished without error.
    QObject::connect(job, &QKeychain::Job::finished, [callBack](QKeychain::Job *j) {
        if (callBack)
            callBack(j->error() == QKeychain::NoError);
    });
    job->start();
}

void KeychainSecretStore::readSecret(const QString &key, ReadCallBack callBack)
{
    auto *job = new QKeychain::ReadPasswordJob(kItemService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, [this, key, callBack](QKeychain::Job *j) {
        auto *read = static_cast<QKeychain::ReadPasswordJob *>(j);
        if (read->error() == QKeychain::NoError && !read->textData().isEmpty()) {
            callBack(read->textData());
            return;
        }
        // A keychain miss or error falls back to the run-only copy, which may be none.
        callBack(m_runOnly.heldSecret(key));
    });
    job->start();
}

void KeychainSecretStore::writeSecret(const QString &key, const QString &value,
                                      std::function<void(bool)> callBack)
{
    auto *job = new QKeychain::WritePasswordJob(kItemService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, [this, key, value, callBack](QKeychain::Job *j) {
        // A stored value replaces any run-only copy; after a failed write the value stays in
        // memory, where readSecret's fallback finds it.
        const bool stored = j->error() == QKeychain::NoError;
        // Without a keychain the item lives in memory until the program ends.
        if (stored)
            m_runOnly.removeSecret(key, {});
        else
            m_runOnly.writeSecret(key, value, {});
        if (callBack)
            callBack(stored);
    });
    job->start();
}

void KeychainSecretStore::removeSecret(const QString &key, std::function<void()> callBack)
{
    // The run-only copy goes first and at once, whatever the keychain job reports; the callback
    // gets no status.
    m_runOnly.removeSecret(key, {});
    auto *job = new QKeychain::DeletePasswordJob(kItemService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, [callBack](QKeychain::Job *) {
        if (callBack)
            callBack();
    });
    job->start();
}

void KeychainSecretStore::readItem(const QString &service, const QString &account, ItemCallBack callBack)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    QObject::connect(job, &QKeychain::Job::finished, [callBack](QKeychain::Job *j) {
        if (!callBack)
            return;
        auto *read = static_cast<QKeychain::ReadPasswordJob *>(j);
        // Failed tells a keychain error apart from an absent entry.
        switch (read->error()) {
        case QKeychain::NoError:
            // Unlike readPassword, an empty stored text counts as found.
            callBack(ItemStatus::Found, read->textData());
            break;
        case QKeychain::EntryNotFound:
            callBack(ItemStatus::Missing, std::nullopt);
            break;
        default:
            callBack(ItemStatus::Failed, std::nullopt);
            break;
        }
    });
    job->start();
}

void KeychainSecretStore::writeItem(const QString &service, const QString &account, const QString &value,
                                    std::function<void(bool)> callBack)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, [callBack](QKeychain::Job *j) {
        if (callBack)
            callBack(j->error() == QKeychain::NoError);
    });
    job->start();
}

void KeychainSecretStore::removeItem(const QString &service, const QString &account, std::function<void(bool)> callBack)
{
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    QObject::connect(job, &QKeychain::Job::finished, [callBack](QKeychain::Job *j) {
        if (callBack)
            callBack(j->error() == QKeychain::NoError || j->error() == QKeychain::EntryNotFound);
    });
    job->start();
}
