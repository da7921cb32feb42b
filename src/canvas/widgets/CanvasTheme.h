#pragma once

#include "ui/Theme.h"

// Colours of the canvas views, next to the application theme.
namespace CanvasTheme {

inline constexpr Theme::Hex RulerBar{"#3A3A42"};       // the two ruler bars
inline constexpr Theme::Hex PaperFlagText{"#B5BECC"};  // paper-out caption
inline constexpr Theme::Hex Band{"#39393F"};           // auto-length band
inline constexpr Theme::Hex Paper{"#FFFFFF"};          // paper without a colour of its own
inline constexpr Theme::Hex PaperBorder{"#D3D3D3"};    // edge of a rectangular label
inline constexpr Theme::Hex MarqueeFrame{"#FFFFFF"};
inline constexpr Theme::Hex MarqueeFill{"#67DCFF"};    // drawn at 20 % opacity

} // namespace CanvasTheme
