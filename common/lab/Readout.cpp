#include "common/lab/Readout.h"

#include <charconv>
#include <cmath>

namespace cutsim::lab {

std::string FixedText(double value, int decimals, char decimalSeparator) {
    if (!std::isfinite(value)) return "–";
    // Rounding must not leave a minus sign in front of a zero ("-0,0").
    const double scale = std::pow(10.0, decimals);
    if (std::round(std::fabs(value) * scale) == 0.0) value = 0.0;
    // to_chars, unlike printf, does not follow the C locale that the desktop sets.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc{}) return "–";
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == '.') c = decimalSeparator;
    }
    return text;
}

Readout MakeReadout(const std::string& name, double value, int decimals, const std::string& unit,
                    char decimalSeparator, bool warning) {
    std::string text = name + " = " + FixedText(value, decimals, decimalSeparator);
    if (!unit.empty()) text += (unit == "%" ? "" : " ") + unit;
    return {text, warning};
}

}  // namespace cutsim::lab
