/*
 * Turns model values into display text: FixedText catches values that are not finite before the
 * shared number formatting, ReadingText chooses the decimals from the size of the value, and
 * MakeReadout builds the labelled status line with its warning flag.
 */
#include "common/lab/Readout.h"

#include <cmath>

#include "common/core/NumberText.h"

namespace cutsim::lab {

std::string FixedText(double value, int decimals, char decimalSeparator) {
    if (!std::isfinite(value)) return "–";
    return FixedNumberText(value, decimals, decimalSeparator);
}

std::string ReadingText(double value, char decimalSeparator) {
    const double size = std::fabs(value);
    // The decimals follow the absolute value: 187.34 and -150 get 1, 42.168 gets 2, and 9.99 or
    // -0.05 get 3.
    const int decimals = size >= 100.0 ? 1 : size >= 10.0 ? 2 : 3;
    return FixedText(value, decimals, decimalSeparator);
}

Readout MakeReadout(const std::string& name, double value, int decimals, const std::string& unit,
                    char decimalSeparator, bool warning) {
    std::string text = name + " = " + FixedText(value, decimals, decimalSeparator);
    // A percent sign follows the number directly, any other unit comes after a space, and an empty
    // unit adds nothing.
    if (!unit.empty()) text += (unit == "%" ? "" : " ") + unit;
    return {text, warning};
}

}  // namespace cutsim::lab
