#pragma once

#include "ui/Theme.h"

// Colours of the start page beyond the shared palette.
namespace StartPageTheme {

inline constexpr Theme::Hex DeleteButton{"#EB2F2F"}; // removes recent entries

} // namespace StartPageTheme
