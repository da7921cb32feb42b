/*
 * Connects keychain reads and writes to CloudSecretStore's callbacks. It turns the store's item
 * statuses into Lookup results and chains store calls when an item is renamed. A rename writes the
 * target first and removes the old item only after that write succeeds. Paths that need no store
 * call answer through a zero-delay timer.
 */
#include "pdflib/records/SKKeychain.h"

#include "cloud/CloudSecretStore.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

using ItemStatus = CloudSecretStore::ItemStatus;

// Every completion goes through here, so a null callback is skipped.
void tell(std::function<void(bool)> done, bool ok)
{
    if (done)
        done(ok);
}

// Writes the new item, then removes the old one when it had another name.
void moveItem(const SKKeychain::Item &from, const SKKeychain::Item &to, const QString &password,
              std::function<void(bool)> done)
{
    CloudSecretStore &store = CloudSecretStore::shared();
    store.writeItem(to.service, to.account, password, [from, to, done](bool written) {
        // A failed write stops before removal and leaves the old item. When from equals to,
        // removing would delete what was just written.
        if (!written || from == to) {
            tell(done, written);
            return;
        }
        CloudSecretStore::shared().removeItem(from.service, from.account, [done](bool removed) { tell(done, removed); });
    });
}

} // namespace

void SKKeychain::getPassword(int outputs, const QString &service, const QString &account,
                             std::function<void(const Lookup &)> done)
{
    CloudSecretStore::shared().readItem(service, account, [=](ItemStatus status, std::optional<QString> value) {
        Lookup lookup;
        // Any store status other than Found or Missing becomes Failed.
        lookup.status = status == ItemStatus::Found ? Found : status == ItemStatus::Missing ? NotFound : Failed;
        if (lookup.status == Found) {
            // outputs is a mask: 3 asks for both the password and the item, and 0 for the status
            // only.
            if (outputs & Password)
                lookup.password = value.value_or(QString());
            if (outputs & ItemReference)
                lookup.item = Item{service, account};
        }
        if (done)
            done(lookup);
    });
}

void SKKeychain::setPassword(const std::optional<QString> &password, const std::optional<Item> &item,
                             const QString &service, const QString &account, std::function<void(bool)> done)
{
    const Item target{service, account};
    if (item && password) {
        moveItem(*item, target, *password, std::move(done));
    } else if (item) {
        // There is nothing to move, so true is answered from the event loop after setPassword
        // returns.
        if (*item == target) {
            QTimer::singleShot(0, QCoreApplication::instance(), [done] { tell(done, true); });
            return;
        }
        // Another name, the same password: read it to carry it over.
        CloudSecretStore::shared().readItem(item->service, item->account,
                                            [from = *item, target, done](ItemStatus status, std::optional<QString> value) {
                                                // A source item that is missing or cannot be read
                                                // cannot be carried over, so the move fails.
                                                if (status != ItemStatus::Found) {
                                                    tell(done, false);
                                                    return;
                                                }
                                                moveItem(from, target, value.value_or(QString()), done);
                                            });
    } else if (password) {
        CloudSecretStore::shared().writeItem(service, account, *password, [done](bool ok) { tell(done, ok); });
    } else {
        QTimer::singleShot(0, QCoreApplication::instance(), [done] { tell(done, true); });
    }
}
