#pragma once

#include "cloud/GJBaseRequest.h"

#include <QList>

// Starts several requests and reports once all have ended.
class GJRequestGroup {
public:
    using Requests = QList<std::shared_ptr<GJBaseRequest>>;
    // `finished` runs once on the main thread with the requests, also for
    // an empty list.
    static void startWithRequests(const Requests &requests, std::function<void(const Requests &)> finished);
};
