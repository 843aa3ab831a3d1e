#include "common/chart/LogTicks.h"

#include <algorithm>
#include <cmath>

namespace cutsim::chart {

namespace {

constexpr double kSmallest = 1e-100;
constexpr double kLargest = 1e100;
// A value this close to a step counts as the step itself: 199.99999999997 lies on 200.
constexpr double kTolerance = 1e-9;
constexpr int kMantissas[] = {1, 2, 5};
constexpr int kStepsPerDecade = 3;

// `mantissa` × 10^`exponent`, rounded once: 2 × 10^-1 is the double nearest to 0.2.
double Step(int mantissa, int exponent) {
    const double power = std::pow(10.0, std::abs(exponent));
    return exponent < 0 ? mantissa / power : mantissa * power;
}

// Step number `index` of the 1-2-5 sequence, counted from 1 × 10^0.
double StepAt(int index) {
    const int decade = index >= 0 ? index / kStepsPerDecade : -((-index + 2) / kStepsPerDecade);
    return Step(kMantissas[index - decade * kStepsPerDecade], decade);
}

// The steps from the largest at or below `low` to the smallest at or above `high`, where
// `step(i)` is the ascending sequence and `first` an index at or below the one of `low`.
template <class StepOf>
std::vector<double> Enclosing(double low, double high, int first, StepOf step) {
    int index = first;
    while (step(index + 1) <= low * (1.0 + kTolerance)) ++index;
    std::vector<double> ticks{step(index)};
    while (ticks.back() < high * (1.0 - kTolerance)) ticks.push_back(step(++index));
    if (ticks.size() == 1) {
        ticks.insert(ticks.begin(), step(index - 1));
        ticks.push_back(step(index + 1));
    }
    return ticks;
}

}  // namespace

std::vector<double> LogTicks(double low, double high, int maxCount) {
    if (!(low >= kSmallest) || !(high >= low) || !(high <= kLargest)) return {};
    maxCount = std::max(maxCount, 3);
    const int decade = static_cast<int>(std::floor(std::log10(low)));
    std::vector<double> ticks =
        Enclosing(low, high, (decade - 1) * kStepsPerDecade, [](int i) { return StepAt(i); });
    if (static_cast<int>(ticks.size()) <= maxCount) return ticks;
    // Too many for the axis: powers of ten only, as many decades apart as keeps them few enough.
    for (int stride = 1;; ++stride) {
        ticks = Enclosing(low, high, (decade - 1) / stride - 1,
                          [stride](int i) { return Step(1, i * stride); });
        if (static_cast<int>(ticks.size()) <= maxCount) return ticks;
    }
}

}  // namespace cutsim::chart
