#pragma once

#include <optional>

// The zoom levels one step of the canvas zoom moves between: 10 % steps up
// to 100 %, 25 % steps up to 200 %, then 50 % steps up to 500 %.
namespace ZoomSteps {

// The next level above / below a zoom factor; nothing at the ladder's ends.
std::optional<double> above(double scale);
std::optional<double> below(double scale);

} // namespace ZoomSteps
