#pragma once

#include <cstdint>

namespace cutsim {

// The nearest integer to x; an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Every conversion of a real value to a whole number of pixels or a count goes
// through here. Values beyond the 32-bit range saturate at its ends and NaN gives 0, so a
// wild input can never make the conversion itself undefined.
std::int32_t RoundHalfEven(long double x);

}  // namespace cutsim
