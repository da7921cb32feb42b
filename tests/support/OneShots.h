#pragma once

#include "platform/AppDelay.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Waiting out a one-shot timer of the code by its order, not by the clock:
// timers of one thread fire in the order of their ends, so a one-shot of the
// same length started later fires after every one started before it.
namespace OneShots {

// Every one-shot of up to `ms` (QTimer::singleShot) started before now has fired.
inline bool passed(int ms)
{
    bool fired = false;
    QTimer::singleShot(ms, [&] { fired = true; });
    return QTest::qWaitFor([&] { return fired; }, std::max(10000, 10 * ms));
}

// Every application delay (AppDelay::after) of up to `ms` started before now
// has fired, at the time scale set now.
inline bool appDelaysPassed(int ms)
{
    return passed(int(std::lround(ms * AppDelay::timeScale())));
}

} // namespace OneShots
