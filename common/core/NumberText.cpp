#include "common/core/NumberText.h"

#include <charconv>
#include <cmath>

namespace cutsim {

std::string GeneralNumberText(double value, char decimalSeparator) {
    if (!std::isfinite(value)) return "0";
    // The general format with precision 15 drops trailing zeros and takes the exponent form
    // only below 1e-4 or from 1e15 on; to_chars is independent of the C locale.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    if (text == "-0") text = "0";
    for (char& c : text) {
        if (c == '.') c = decimalSeparator;
    }
    return text;
}

}  // namespace cutsim
