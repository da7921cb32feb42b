/*
 * Runs a task once after a delay multiplied by a process-wide scale, which starts at 1.0.
 */
#include "platform/AppDelay.h"

#include <QTimer>
#include <cmath>

namespace AppDelay {

namespace {
double &scale()
{
    static double s = 1.0;
    return s;
}
} // namespace

void after(int ms, QObject *context, std::function<void()> task)
{
    // The scale is applied before rounding: 300 ms at scale 0.1 waits 30 ms.
    const int scaled = int(std::lround(ms * scale()));
    if (context)
        QTimer::singleShot(scaled, context, std::move(task));
    else
        QTimer::singleShot(scaled, std::move(task));
}

void setTimeScale(double s)
{
    scale() = s;
}

double timeScale()
{
    return scale();
}

} // namespace AppDelay
