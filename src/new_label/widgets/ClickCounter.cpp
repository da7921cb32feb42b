/*
 * Routes every usage tag id from the widget kit into the shared event tracker.
 */
#include "new_label/widgets/ClickCounter.h"

#include "new_label/EventTrack.h"
#include "ui/UsageTag.h"

namespace ClickCounter {

void install()
{
    UsageTag::setRecorder([](int tagId) { EventTrack::shared().saveEventWithTagId(tagId); });
}

} // namespace ClickCounter
