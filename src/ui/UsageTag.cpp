/*
 * Counts button clicks by numeric tag. attach() stores the tag as a button property and connects
 * clicked() once; each click schedules a delayed record() of the tag, and record() passes ids to
 * whatever recorder setRecorder() installed.
 */
#include "ui/UsageTag.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace UsageTag {

namespace {
constexpr const char *kTagProperty = "usageTag";
constexpr const char *kCountedProperty = "usageTagCounted";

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

int tagOf(const QAbstractButton *button)
{
    return button ? button->property(kTagProperty).toInt() : 0;
}

void setTag(QAbstractButton *button, int tag)
{
    if (button)
        button->setProperty(kTagProperty, tag);
}

void attach(QAbstractButton *button, int tag)
{
    if (!button)
        return;
    setTag(button, tag);
    // The counted flag keeps a second attach() from connecting clicked() again, which would record
    // each click twice.
    if (button->property(kCountedProperty).toBool())
        return;
    button->setProperty(kCountedProperty, true);
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
        QPointer<QAbstractButton> sender(button);
        // A button gone by then is counted under the tag it had at the click.
        const int atClick = tagOf(button);
        QTimer::singleShot(delayMs(), [sender, atClick] {
            // The tag is read at record time, so a setTag() between the click and the record wins;
            // tags of 0 or below are dropped.
            const int tag = sender ? tagOf(sender) : atClick;
            if (tag > 0)
                record(tag);
        });
    });
}

void setDelayMs(int ms)
{
    delayMs() = ms;
}

} // namespace UsageTag
