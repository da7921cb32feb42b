#pragma once

#include <QString>
#include <functional>

// Version texts of the cloud service ("1.10", "2.0.3b").
class WdVersionHelper {
public:
    // 1 when `online` is higher than `version`, -1 when lower, 0 when equal.
    // Parts split at "."; a part counts by its leading digits (0 without
    // any), a missing part counts 0, so "1.2" equals "1.2.0".
    static int compareOnlineVersion(const QString &online, const QString &version);

    // Once per start: asks the service for its newest version and hands it
    // to `newer` only when it is higher than the running one. Silent on
    // every failure; nothing is remembered.
    static void checkNewVersion(std::function<void(const QString &online)> newer);
};
