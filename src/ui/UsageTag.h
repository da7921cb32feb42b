#pragma once

#include <functional>

class QAbstractButton;
class SLImageView;

// Usage events by numeric id. A button with a tag above 0 records its tag
// 1 s after each click. Nothing is kept until click counting installs its
// recorder.
namespace UsageTag {

using Recorder = std::function<void(int tagId)>;
void setRecorder(Recorder recorder);
// Records at once (menu openings, quit).
void record(int tagId);

void attach(QAbstractButton *button, int tag);
void attach(SLImageView *button, int tag);
// Delay between a click and its record (ms); tests shorten it.
void setDelayMs(int ms);

} // namespace UsageTag
