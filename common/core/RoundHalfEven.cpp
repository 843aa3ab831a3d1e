/*
 * Rounds an extended-precision value to a 32-bit integer. It settles NaN and out-of-range values
 * first, then compares the distance above the floor with one half.
 */
#include "common/core/RoundHalfEven.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace cutsim {

std::int32_t RoundHalfEven(long double x) {
    if (std::isnan(x)) return 0;
    constexpr long double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr long double kMax = std::numeric_limits<std::int32_t>::max();
    // Saturating here, before the cast, keeps the conversion defined, because a long double beyond
    // the int32 range cannot be cast.
    if (x <= kMin) return std::numeric_limits<std::int32_t>::min();
    if (x >= kMax) return std::numeric_limits<std::int32_t>::max();

    const long double lower = std::floor(x);
    // The fraction lies in [0, 1) even for negatives: -2.5 has floor -3 and fraction 0.5, and -3
    // is odd, so the result is -2.
    const long double fraction = x - lower;
    long double result = lower;
    if (fraction > 0.5L) {
        result = lower + 1.0L;
    } else if (fraction == 0.5L) {
        // Exact half: take the even one of the two neighbours.
        result = std::fmod(lower, 2.0L) == 0.0L ? lower : lower + 1.0L;
    }
    return static_cast<std::int32_t>(result);
}

}  // namespace cutsim
