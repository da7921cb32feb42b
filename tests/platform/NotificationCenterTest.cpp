/*
 * Tests of the shared NotificationCenter. Observers are registered under an owner object and a
 * name, optionally only for one sender. post() calls their handlers synchronously, before it
 * returns. Observers drop out when they are removed or when their owner is destroyed, even partway
 * through a delivery.
 */
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>
#include <memory>

TEST(NotificationCenter, DeliversByNameAndSenderSynchronously)
{
    auto &nc = NotificationCenter::shared();
    QObject owner, sender, other;
    QStringList seen;
    nc.addObserver(&owner, "A", [&](const Notification &n) {
        seen << n.name + ":" + n.userInfo.value("k").toString();
    });
    // Given a sender, the handler runs only for posts from that object, so "B" posted by other is
    // ignored.
    nc.addObserver(&owner, "B", [&](const Notification &) { seen << "B-from-sender"; }, &sender);

    nc.post("A", nullptr, {{"k", "1"}});
    nc.post("B", &other);
    nc.post("B", &sender);
    nc.post("C");
    EXPECT_EQ(seen, QStringList({"A:1", "B-from-sender"}));
    nc.removeObserver(&owner);
    nc.post("A");
    EXPECT_EQ(seen.size(), 2);
}

TEST(NotificationCenter, DestroyedObserversDropOutAndRemovalDuringDeliveryHolds)
{
    auto &nc = NotificationCenter::shared();
    int calls = 0;
    {
        QObject owner;
        nc.addObserver(&owner, "Gone", [&](const Notification &) { ++calls; });
    }
    nc.post("Gone");
    EXPECT_EQ(calls, 0);
    // The count of 0 shows that the destroyed owner's entry is gone, not merely skipped.
    EXPECT_EQ(nc.observerCount("Gone"), 0);

    // The first handler destroys the second observer's owner before it runs.
    auto second = std::make_unique<QObject>();
    QObject first;
    int secondCalls = 0;
    nc.addObserver(&first, "Chain", [&](const Notification &) { second.reset(); });
    nc.addObserver(second.get(), "Chain", [&](const Notification &) { ++secondCalls; });
    nc.post("Chain");
    EXPECT_EQ(secondCalls, 0);
    nc.removeObserver(&first);
}
