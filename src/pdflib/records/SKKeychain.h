#pragma once

#include <QString>
#include <functional>
#include <optional>

// One password item of the user's keychain, named by a service and an
// account, through the shared secret store (CloudSecretStore): the system
// keychain, never a plain-text fallback. Every call answers on the main
// thread, and every outcome is told.
class SKKeychain {
public:
    enum Status { Found = 0, NotFound = 1, Failed = 2 };
    // An item found, to be changed later.
    struct Item {
        QString service;
        QString account;
        bool operator==(const Item &) const = default;
    };
    struct Lookup {
        int status = Failed;
        std::optional<QString> password; // only when asked for and found
        std::optional<Item> item;        // only when asked for and found
    };
    enum Output { Password = 0x1, ItemReference = 0x2 };

    // Found (0), NotFound (1) when the keychain has no such item, Failed (2)
    // on any other trouble, among them no keychain at all. `outputs` says
    // which of password and item to hand back.
    static void getPassword(int outputs, const QString &service, const QString &account,
                            std::function<void(const Lookup &)> done);
    // With `item`: moves it to `service` and `account` when it had others,
    // and sets the password when one is given. Without `item`: stores the
    // password as a new item; with neither there is nothing to do (true).
    // `done` tells whether the keychain took everything.
    static void setPassword(const std::optional<QString> &password, const std::optional<Item> &item,
                            const QString &service, const QString &account, std::function<void(bool saved)> done);
};
