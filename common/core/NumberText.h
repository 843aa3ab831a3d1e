#pragma once

#include <string>

namespace cutsim {

// The general number text the models hand to the window for a real value: the shortest
// decimal form with at most 15 significant digits, no trailing zeros, and the given decimal
// separator ("20", "0,2", "0,25", "5,9" with a comma). Very small or very large magnitudes
// take an exponent ("1e-05"). NaN and infinities, which the models never show, give "0".
std::string GeneralNumberText(double value, char decimalSeparator);

}  // namespace cutsim
