#pragma once

#include <functional>

class QAbstractButton;
class SLImageView;

// Usage events by numeric id. A button whose tag is above 0 records its tag
// 1 s after each click; the tag is read when the record is made. Nothing is
// kept until click counting installs its recorder.
namespace UsageTag {

using Recorder = std::function<void(int tagId)>;
void setRecorder(Recorder recorder);
// Records at once (menu openings, quit).
void record(int tagId);

// Gives the button its tag and counts its clicks.
void attach(QAbstractButton *button, int tag);
// Changes the tag of a counted button.
void setTag(QAbstractButton *button, int tag);
int tagOf(const QAbstractButton *button);
// Image buttons are no push buttons: their clicks are not counted.
void attach(SLImageView *button, int tag) = delete;
// Delay between a click and its record (ms); tests shorten it.
void setDelayMs(int ms);

} // namespace UsageTag
