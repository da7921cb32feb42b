#pragma once

#include "context/DriverOptionSettings.h"
#include "print/system/CupsPrintSystem.h"

#include <QString>

namespace DriverOptions {

// The driver's job options, in the order they are first set; a later rule
// for the same key replaces the earlier value.
JobOptions build(const DriverOptionSettings &settings);

} // namespace DriverOptions
