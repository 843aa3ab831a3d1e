#pragma once

#include <cmath>
#include <cstdint>

namespace cutsim {

// b ^ e as the force formulas use it:
//   1 when e = 0; 0 when b = 0 and e > 0;
//   for a whole-number e, b raised by repeated squaring and multiplication
//   (the reciprocal of that for a negative e);
//   otherwise exp(e * ln b).
// The arithmetic is carried in extended precision; callers store the result as they need.
// A negative base with a fractional exponent has no real power: the result is NaN, and the
// models never ask for one.
inline long double Power(long double base, long double exponent) {
    if (exponent == 0.0L) return 1.0L;
    if (base == 0.0L && exponent > 0.0L) return 0.0L;
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0L) {
        auto count = static_cast<std::int64_t>(std::fabs(exponent));
        long double result = 1.0L;
        long double square = base;
        while (count > 0) {
            if (count & 1) result *= square;
            square *= square;
            count >>= 1;
        }
        return exponent < 0.0L ? 1.0L / result : result;
    }
    return std::exp(exponent * std::log(base));
}

}  // namespace cutsim
