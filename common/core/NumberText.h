#pragma once

#include <string>

namespace cutsim {

// Every real value that either program writes as text, on screen or in a file, goes through
// one of the functions here. They are built on {fmt}, so they do not depend on the C locale
// that the desktop sets, nor on the C++ library's floating-point to_chars. None of them groups
// digits; each writes '.' as the given decimal separator, an ASCII '-' before a negative value,
// and ASCII digits.

// How FixedNumberText settles a value that lies exactly halfway between two texts (0.125 to
// two decimals, 2.5 to none). A value that is only close to half, such as 2.675 (stored as
// 2.67499999...), is not a tie and always goes to its nearer text.
enum class TieRounding {
    ToEven,        // 0.125 -> "0.12", 0.375 -> "0.38", 2.5 -> "2", 3.5 -> "4"
    AwayFromZero,  // 0.125 -> "0.13", 2.5 -> "3", -2.5 -> "-3"
};

// The shortest text that reads back to the same double: the plain form or the exponent form,
// whichever is shorter, the plain form on a tie ("0.2", "-294.75", "20", "1e-05", "1e+15",
// "123456", "1e+05", "0.30000000000000004", "5e-324"). Negative zero stays "-0", so that it
// reads back as itself. A value that is not finite gives the empty text.
std::string ShortestNumberText(double value, char decimalSeparator);

// The value with `decimals` digits after the separator, never an exponent ("41,00", "0,780",
// "477", "1000000000000000"), rounded from the exact stored value. Never "-0" however it
// rounds: -0.004 to two decimals is "0,00". `decimals` is taken between 0 and
// kMaxFixedDecimals, the most that any double needs to be written out exactly. A value that is
// not finite gives the empty text.
constexpr int kMaxFixedDecimals = 1074;
std::string FixedNumberText(double value, int decimals, char decimalSeparator,
                            TieRounding ties = TieRounding::ToEven);

// The value with at most `digits` significant digits, trailing zeros dropped, in the plain form
// from 1e-4 up to 10^digits and in the exponent form outside it ("0,333333333333333" and
// "1e-05" with 15 digits). Never "-0". `digits` is taken between 1 and
// kMaxSignificantDigits, the most digits that the exact value of any double has. A value that
// is not finite gives the empty text.
constexpr int kMaxSignificantDigits = 767;
std::string SignificantNumberText(double value, int digits, char decimalSeparator);

// The general number text the models hand to the window for a real value: the shortest
// decimal form with at most 15 significant digits, no trailing zeros, and the given decimal
// separator ("20", "0,2", "0,25", "5,9" with a comma). Very small or very large magnitudes
// take an exponent ("1e-05"). NaN and infinities, which the models never show, give "0".
std::string GeneralNumberText(double value, char decimalSeparator);

}  // namespace cutsim
