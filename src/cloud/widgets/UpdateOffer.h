#pragma once

#include <QString>

// The question that offers a newer version: a sheet on the main window,
// "更新" opening the download page of the setting "update/downloadPage".
// Without a usable page (https, or loopback for tests) nothing is asked.
class UpdateOffer {
public:
    // Starts the once-per-start check and asks when the service is newer.
    static void checkNewVersion();
    // The question for the newer version `online`; false when none was shown.
    static bool offerUpdate(const QString &online);

    static inline const QString kDownloadPageKey = QStringLiteral("update/downloadPage");
};
