#pragma once

class WdLabel;

// The few label values and calls that element code uses in place: defined
// with the label, in label/ElementLabelOnLabel.cpp, so that elements stay
// below it.
namespace ElementLabel {

// The resolution of the last connected printer (dpi), as labels use it.
int lastPrinterDpi();
// The label's dots per mm.
double dpiScale(const WdLabel &label);
// Has the label re-check which date/time elements show a live time and
// refresh those.
void checkRefreshTime(WdLabel &label);

} // namespace ElementLabel
