#pragma once

#include <QObject>
#include <functional>

// The one delay of the application shell's timed steps: a one-shot on the
// main thread, never cancelled (it ends with its context object). Tests
// shrink every delay with a time scale.
namespace AppDelay {

void after(int ms, QObject *context, std::function<void()> task);
void setTimeScale(double scale);
double timeScale();

} // namespace AppDelay
