#pragma once

#include <string>

namespace cutsim::chart {

// The value with at most `decimals` decimals, trailing zeros dropped ("12.5", "100", never
// "-0"), with `decimalSeparator` between the whole part and the fraction and no group
// separators; an exact half rounds away from zero ("0.13" for 0.125 to two decimals), as the
// chart's labels always have. A value that is not finite gives the empty text.
std::string TrimmedNumberText(double value, int decimals, char decimalSeparator);

// The decimals a tick label needs on an axis whose ticks lie `interval` apart: none for a whole
// interval, one for tenths, two for hundredths ... (0.2 gives 1, 0.05 gives 2, 500 gives 0).
// An interval that is not a positive finite number needs none.
int TickDecimals(double interval);

// The label of the tick at `value` on an axis whose ticks lie `interval` apart: as many
// decimals as the interval needs, then trailing zeros dropped ("0.4", "1", "-1.5", "0.00004"),
// in `decimalSeparator`, without group separators ("10000") and never in exponent form.
std::string TickText(double value, double interval, char decimalSeparator);

}  // namespace cutsim::chart
