#pragma once

#include "ui/Theme.h"

// Colours of the progress and loading views: the thin progress bar's track
// and done part, and the dimmed window content under a loading panel.
namespace Theme {
inline constexpr Hex ProgressTrack{"#DAECFF"};
inline constexpr Hex Progress{"#1989FA"};
inline constexpr Hex Dim{"#80000000"};
} // namespace Theme
