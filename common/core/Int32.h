#pragma once

#include <cstdint>
#include <limits>

namespace cutsim {

// Whether a whole number worked out in 64 bits has a 32-bit value.
constexpr bool FitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// A whole number worked out in 64 bits, stored in a 32-bit field: a value that left the 32-bit
// range (a pixel position driven to the ends of the range by a wild typed value) stays at its
// nearer end rather than wrapping round.
constexpr std::int32_t Saturated(std::int64_t value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < kMin ? kMin : (value > kMax ? kMax : value));
}

}  // namespace cutsim
