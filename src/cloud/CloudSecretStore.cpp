#include "cloud/CloudSecretStore.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {
const QString kService = QStringLiteral("Tabrino cloud");

std::unique_ptr<CloudSecretStore> &sharedStore()
{
    static std::unique_ptr<CloudSecretStore> store;
    return store;
}

CloudSecretStore::Prompt &promptHook()
{
    static CloudSecretStore::Prompt prompt;
    return prompt;
}

void later(std::function<void()> f)
{
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(f));
}
} // namespace

CloudSecretStore &CloudSecretStore::shared()
{
    auto &store = sharedStore();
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

void MemorySecretStore::clear() { m_values.clear(); }

void KeychainSecretStore::readPassword(const QString &account, ReadCallBack callBack)
{
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    QObject::connect(job, &QKeychain::Job::finished, [this, account, callBack](QKeychain::Job *j) {
        auto *read = static_cast<QKeychain::ReadPasswordJob *>(j);
        if (read->error() == QKeychain::NoError && !read->textData().isEmpty()) {
            callBack(read->textData());
            return;
        }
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
            if (asked && !asked->isEmpty()) {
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
    QObject::connect(job, &QKeychain::Job::finished, [callBack](QKeychain::Job *j) {
        if (callBack)
            callBack(j->error() == QKeychain::NoError);
    });
    job->start();
}
