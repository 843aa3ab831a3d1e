#pragma once

#include <string>

namespace cutsim::lab {

// One live reading of a model as the status bar shows it: "F = 4746,5 N". `Warning` asks for
// the warning colour (a value near or past a limit).
struct Readout {
    std::string Text;
    bool Warning = false;
};

// A value with a fixed number of decimals and the given decimal separator ("41,00", "0,780",
// "-0,050"), never "-0" however it rounds, whatever the C locale; a value that is not finite
// gives "–", so that nothing shows "nan".
std::string FixedText(double value, int decimals, char decimalSeparator);

// A reading of a plan's response, as the plan shows it: one decimal from 100 on, two from 10
// on, three below ("187,3", "42,17", "1,250").
std::string ReadingText(double value, char decimalSeparator);

// "name = value unit" with the value as FixedText gives it.
Readout MakeReadout(const std::string& name, double value, int decimals, const std::string& unit,
                    char decimalSeparator, bool warning = false);

}  // namespace cutsim::lab
