#pragma once

// Click counting: makes the run's event list the recorder of the widget
// kit's usage tags, so every tagged push button's click is kept 1 s later.
// Installed once at launch.
namespace ClickCounter {

void install();

} // namespace ClickCounter
