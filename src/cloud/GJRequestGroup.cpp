/*
 * Counts down a shared tally of unfinished requests and calls the group's block when the last one
 * reports.
 */
#include "cloud/GJRequestGroup.h"

#include <QCoreApplication>
#include <QTimer>

void GJRequestGroup::startWithRequests(const Requests &requests,
                                       std::function<void(const Requests &)> finished)
{
    if (requests.isEmpty()) {
        // Deferred through the event loop so that an empty group still reports only after this
        // call returns.
        QTimer::singleShot(0, QCoreApplication::instance(), [finished, requests] {
            if (finished)
                finished(requests);
        });
        return;
    }
    auto remaining = std::make_shared<int>(int(requests.size()));
    for (const auto &request : requests) {
        request->startWithCompletedBlock([remaining, finished, requests](const auto &) {
            if (--*remaining == 0 && finished)
                finished(requests);
        });
    }
}
