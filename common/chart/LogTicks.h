#pragma once

#include <vector>

namespace cutsim::chart {

// The labelled ticks of a logarithmic axis over values from `low` to `high`: the steps 1, 2
// and 5 times a power of ten, from the largest step at or below `low` to the smallest one at or
// above `high`, so that every value lies between two labels, in ascending order. There are at
// least two: a single value that is itself a step gets the steps on either side. When more than
// `maxCount` steps would be needed (three are always allowed), only the powers of ten enclosing
// the values are given, and then every second, third ... power of ten.
// Empty unless 1e-100 <= low <= high <= 1e100.
std::vector<double> LogTicks(double low, double high, int maxCount);

}  // namespace cutsim::chart
