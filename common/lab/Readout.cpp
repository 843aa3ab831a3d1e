#include "common/lab/Readout.h"

#include <cmath>

#include "common/core/NumberText.h"

namespace cutsim::lab {

std::string FixedText(double value, int decimals, char decimalSeparator) {
    if (!std::isfinite(value)) return "–";
    return FixedNumberText(value, decimals, decimalSeparator);
}

Readout MakeReadout(const std::string& name, double value, int decimals, const std::string& unit,
                    char decimalSeparator, bool warning) {
    std::string text = name + " = " + FixedText(value, decimals, decimalSeparator);
    if (!unit.empty()) text += (unit == "%" ? "" : " ") + unit;
    return {text, warning};
}

}  // namespace cutsim::lab
