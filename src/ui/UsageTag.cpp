#include "ui/UsageTag.h"

#include "ui/SLImageView.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace UsageTag {

namespace {
Recorder &recorder()
{
    static Recorder r;
    return r;
}

int &delayMs()
{
    static int ms = 1000;
    return ms;
}

template <typename Button>
void attachTo(Button *button, int tag)
{
    if (!button || tag <= 0)
        return;
    QObject::connect(button, &Button::clicked, button, [tag] {
        QTimer::singleShot(delayMs(), [tag] { record(tag); });
    });
}
} // namespace

void setRecorder(Recorder r)
{
    recorder() = std::move(r);
}

void record(int tagId)
{
    if (recorder())
        recorder()(tagId);
}

void attach(QAbstractButton *button, int tag)
{
    attachTo(button, tag);
}

void attach(SLImageView *button, int tag)
{
    attachTo(button, tag);
}

void setDelayMs(int ms)
{
    delayMs() = ms;
}

} // namespace UsageTag
