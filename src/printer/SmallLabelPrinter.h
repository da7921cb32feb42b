#pragma once

// Whether the connected printer is one of the small-label models (command
// set 2, or the "J27"), which take smaller borders and table cells.
bool connectedPrinterIsSmallLabel();
