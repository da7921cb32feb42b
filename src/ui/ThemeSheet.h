#pragma once

#include "ui/Theme.h"

// Colours of the sheet-layout views: the paper, a label cell on it, and the
// mark of the margin or gap being edited.
namespace Theme {
inline constexpr Hex SheetPaper{"#CCCCCC"};
inline constexpr Hex SheetCell{"#FFFFFF"};
inline constexpr Hex SheetMark{"#67DCFF"};
} // namespace Theme
