#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Where the cloud account's password is kept. The program's store is the
// system keychain; where no keychain service runs, the password is asked
// for through passwordPrompt and held in memory for the run only. It is
// never written to a file, logged or shown. Tests install an in-memory store.
class CloudSecretStore {
public:
    using ReadCallBack = std::function<void(std::optional<QString>)>;
    using Prompt = std::function<std::optional<QString>(const QString &account)>;

    virtual ~CloudSecretStore() = default;
    // Calls back once, on the main thread, with the password or none.
    virtual void readPassword(const QString &account, ReadCallBack callBack) = 0;
    virtual void writePassword(const QString &account, const QString &password,
                               std::function<void(bool ok)> callBack) = 0;

    // Items the program keeps for itself and never asks for (a sign-in):
    // read back as stored, none when absent. They live apart from the
    // passwords. A write calls back with whether the keychain took it;
    // when none runs, the item is held for this run only.
    virtual void readSecret(const QString &key, ReadCallBack callBack) = 0;
    virtual void writeSecret(const QString &key, const QString &value,
                             std::function<void(bool inKeychain)> callBack) = 0;
    virtual void removeSecret(const QString &key, std::function<void()> callBack) = 0;

    // Items under a service and an account of the caller's choosing, as the
    // keychain holds them: no prompt, no copy for the run, every outcome
    // told. A read answers Missing only when the keychain says there is no
    // such item; no keychain, or any other trouble, is Failed.
    enum class ItemStatus { Found, Missing, Failed };
    using ItemCallBack = std::function<void(ItemStatus, std::optional<QString> value)>;
    virtual void readItem(const QString &service, const QString &account, ItemCallBack callBack) = 0;
    virtual void writeItem(const QString &service, const QString &account, const QString &value,
                           std::function<void(bool ok)> callBack) = 0;
    // Removing a missing item is no failure.
    virtual void removeItem(const QString &service, const QString &account, std::function<void(bool ok)> callBack) = 0;

    static CloudSecretStore &shared();
    // Replaces the shared store (tests; null restores the keychain store).
    static void setShared(std::unique_ptr<CloudSecretStore> store);
    // Filled by the interface: asks the user for the password (none when
    // the user declines). Unset in core, so nothing is asked.
    static void setPasswordPrompt(Prompt prompt);
    static const Prompt &passwordPrompt();
};

// Holds passwords in memory for the run.
class MemorySecretStore : public CloudSecretStore {
public:
    void readPassword(const QString &account, ReadCallBack callBack) override;
    void writePassword(const QString &account, const QString &password,
                       std::function<void(bool ok)> callBack) override;
    void readSecret(const QString &key, ReadCallBack callBack) override;
    void writeSecret(const QString &key, const QString &value,
                     std::function<void(bool inKeychain)> callBack) override;
    void removeSecret(const QString &key, std::function<void()> callBack) override;
    void readItem(const QString &service, const QString &account, ItemCallBack callBack) override;
    void writeItem(const QString &service, const QString &account, const QString &value,
                   std::function<void(bool ok)> callBack) override;
    void removeItem(const QString &service, const QString &account, std::function<void(bool ok)> callBack) override;
    void clear();
    // What is held under a key, at once (tests).
    std::optional<QString> heldSecret(const QString &key) const;

private:
    QHash<QString, QString> m_values;
    QHash<QString, QString> m_secrets;
    QHash<std::pair<QString, QString>, QString> m_items;
};

// The system keychain (qtkeychain, no plain-text fallback).
class KeychainSecretStore : public CloudSecretStore {
public:
    void readPassword(const QString &account, ReadCallBack callBack) override;
    void writePassword(const QString &account, const QString &password,
                       std::function<void(bool ok)> callBack) override;
    void readSecret(const QString &key, ReadCallBack callBack) override;
    void writeSecret(const QString &key, const QString &value,
                     std::function<void(bool inKeychain)> callBack) override;
    void removeSecret(const QString &key, std::function<void()> callBack) override;
    void readItem(const QString &service, const QString &account, ItemCallBack callBack) override;
    void writeItem(const QString &service, const QString &account, const QString &value,
                   std::function<void(bool ok)> callBack) override;
    void removeItem(const QString &service, const QString &account, std::function<void(bool ok)> callBack) override;

private:
    // Passwords asked for, and items kept, while no keychain service answers.
    MemorySecretStore m_runOnly;
};
