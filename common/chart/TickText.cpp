#include "common/chart/TickText.h"

#include <algorithm>
#include <cmath>

#include "common/core/NumberText.h"

namespace cutsim::chart {

std::string TrimmedNumberText(double value, int decimals, char decimalSeparator) {
    std::string text = FixedNumberText(value, decimals, '.', TieRounding::AwayFromZero);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

int TickDecimals(double interval) {
    if (!(interval > 0.0) || !std::isfinite(interval)) return 0;
    // The nudge keeps an interval that is a power of ten to the digit (0.1 stored as a little
    // more or less than a tenth) at its own number of decimals.
    return std::max(0, static_cast<int>(-std::floor(std::log10(interval) + 1e-9)));
}

std::string TickText(double value, double interval, char decimalSeparator) {
    return TrimmedNumberText(value, TickDecimals(interval), decimalSeparator);
}

}  // namespace cutsim::chart
