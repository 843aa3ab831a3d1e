// A first-order factorial experiment plan: 2^k runs over k factors at a low and a high level,
// in standard order, followed by repeated runs at the centre.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/Result.h"

namespace cutsim::lab {

// A factor a program offers, described by the control that sets it. Levels are whole numbers
// of control units, as the spin box holds them (a feed of 0.25 mm/rev is 25 hundredths), so a
// level can be put into the control exactly; the factor's value is units / Scale.
struct FactorDefinition {
    std::string Symbol;      // as written in the law: "D", "s", "v", "t", "a", "s_z", "B"
    std::string Name;        // what it is, for the user: "prečnik burgije"
    std::string Unit;        // "mm", "mm/o", "m/min"
    std::int32_t Scale = 1;  // control units per unit of the factor: 1, 2, 10, 100 or 1000
    std::int32_t Min = 1;    // range of the control, in control units (Min ≥ 1)
    std::int32_t Max = 1;
    std::int32_t Step = 1;  // the control's step: centre levels are rounded to a multiple of it
    std::vector<std::int32_t> Allowed;  // a discrete factor's values; empty for a continuous one
    // Where a continuous factor's levels start in a new plan, as shares of the control's range
    // from Min to Max: near its low end unless runs there are slow to watch (see DefaultLevels).
    double DefaultLowShare = 0.05;
    double DefaultHighShare = 0.15;

    bool IsDiscrete() const { return !Allowed.empty(); }
    // The value of a level in the factor's unit (units / Scale, correctly rounded).
    double Value(std::int32_t units) const;
    // Decimals the factor's values need: 0 for Scale 1, 1 for 2 and 10, 2 for 100, 3 for 1000.
    int Decimals() const;
};

// A factor chosen for a plan, with its two levels in control units.
struct PlanFactor {
    FactorDefinition Definition;
    std::int32_t Low = 0;
    std::int32_t High = 0;
};

// The centre level: the geometric mean of the low and the high level, rounded half to even to
// a multiple of the control's step and kept between the two; for a discrete factor the allowed
// value nearest to the geometric mean (the smaller one of two equally near).
std::int32_t CentreLevel(const PlanFactor& factor);

// The first fault of a factor's levels, checked low level first: a level that is not one of a
// discrete factor's values, a level outside the control's range, or low not below high.
struct LevelFault {
    enum Kind { NotAllowed, OutOfRange, NotBelowHigh };
    Kind What = OutOfRange;
    std::int32_t Level = 0;  // the level at fault, in control units (the low one for NotBelowHigh)
};
std::optional<LevelFault> FindLevelFault(const PlanFactor& factor);

// What is wrong with a factor's levels, in the user's words; empty when they are usable:
// both within the control's range (and allowed, for a discrete factor), low below high.
std::optional<std::string> LevelProblem(const PlanFactor& factor);

// One run of the plan.
struct PlanRow {
    int Run = 0;  // 1..N, in standard order
    bool Centre = false;
    std::vector<int> Coded;           // per factor: −1 low, +1 high, 0 centre
    std::vector<std::int32_t> Units;  // per factor: the level in control units
    std::vector<double> Levels;       // per factor: the level in the factor's unit
};

struct ExperimentPlan {
    std::vector<PlanFactor> Factors;
    int CentreRuns = 0;
    std::vector<PlanRow> Rows;  // 2^k factorial runs, then CentreRuns centre runs
};

inline constexpr int kMinFactors = 1;
inline constexpr int kMaxFactors = 4;
inline constexpr int kDefaultCentreRuns = 4;
inline constexpr int kMaxCentreRuns = 20;

// The plan over 1..4 factors: the factorial rows in standard order (the first factor
// alternates fastest: −, +, −, + ...; the second in pairs; and so on), then the centre rows.
// A failure, in the user's words, when the factor count, a factor's levels, a symbol used twice
// or the number of centre runs (0..20) is not usable.
Result<ExperimentPlan> MakePlan(const std::vector<PlanFactor>& factors, int centreRuns);

}  // namespace cutsim::lab
