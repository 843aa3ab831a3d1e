/*
 * Turns a factor's control settings into plan levels and builds the factorial plan. MakePlan
 * checks the factor count, the centre-run count, and each factor's levels (through LevelProblem
 * and FindLevelFault) and symbol. It then lays out the 2^k corner rows, followed by the centre
 * rows, whose level per factor comes from CentreLevel. Each level's value comes from whole control
 * units through FactorDefinition::Value.
 */
#include "common/lab/ExperimentPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/core/RoundHalfEven.h"

namespace cutsim::lab {

double FactorDefinition::Value(std::int32_t units) const {
    return static_cast<double>(units) / static_cast<double>(Scale);
}

int FactorDefinition::Decimals() const {
    int decimals = 0;
    // Divides by ten, rounding up, until one is left: Scale 100 goes 100, 10, 1, giving two
    // decimals, and Scale 2 goes 2, 1, giving one.
    for (std::int32_t rest = Scale; rest > 1; rest = (rest + 9) / 10) ++decimals;
    return decimals;
}

std::int32_t CentreLevel(const PlanFactor& factor) {
    const FactorDefinition& d = factor.Definition;
    // Casting before multiplying forms the product in long double, so large levels cannot overflow
    // int32; levels 25 and 50 give √1250 ≈ 35.36, which rounds to 35 with step 1.
    const long double mean = std::sqrt(static_cast<long double>(factor.Low) * factor.High);
    if (d.IsDiscrete()) {
        std::int32_t nearest = d.Allowed.front();
        for (std::int32_t value : d.Allowed) {
            // The strict comparison keeps the earlier of two equally near values in Allowed.
            if (std::fabs(value - mean) < std::fabs(nearest - mean)) nearest = value;
        }
        return nearest;
    }
    const std::int32_t step = std::max<std::int32_t>(d.Step, 1);
    const std::int32_t rounded = RoundHalfEven(mean / step) * step;
    // Clamping keeps a level rounded to a coarse step from leaving the span between the two
    // levels.
    return std::clamp(rounded, std::min(factor.Low, factor.High),
                      std::max(factor.Low, factor.High));
}

std::optional<LevelFault> FindLevelFault(const PlanFactor& factor) {
    const FactorDefinition& d = factor.Definition;
    // Both levels are checked against the allowed values or range before their order, so an
    // out-of-range high level is reported even when low is not below it.
    for (std::int32_t level : {factor.Low, factor.High}) {
        if (d.IsDiscrete()) {
            if (std::find(d.Allowed.begin(), d.Allowed.end(), level) == d.Allowed.end()) {
                return LevelFault{LevelFault::NotAllowed, level};
            }
        } else if (level < d.Min || level > d.Max) {
            return LevelFault{LevelFault::OutOfRange, level};
        }
    }
    if (factor.Low >= factor.High) return LevelFault{LevelFault::NotBelowHigh, factor.Low};
    return std::nullopt;
}

std::optional<std::string> LevelProblem(const PlanFactor& factor) {
    const std::optional<LevelFault> fault = FindLevelFault(factor);
    if (!fault) return std::nullopt;
    const std::string who = factor.Definition.Symbol + ": ";
    switch (fault->What) {
        case LevelFault::NotAllowed:
            return who + "nivo nije među dozvoljenim vrednostima";
        case LevelFault::OutOfRange:
            return who + "nivo je van opsega";
        case LevelFault::NotBelowHigh:
            break;
    }
    return who + "donji nivo mora biti manji od gornjeg";
}

Result<ExperimentPlan> MakePlan(const std::vector<PlanFactor>& factors, int centreRuns) {
    const auto refuse = [](std::string text) -> Result<ExperimentPlan> {
        return Failure{std::move(text)};
    };
    const int k = static_cast<int>(factors.size());
    if (k < kMinFactors || k > kMaxFactors) return refuse("plan ima od 1 do 4 faktora");
    if (centreRuns < 0 || centreRuns > kMaxCentreRuns) {
        return refuse("broj ponavljanja u centru je od 0 do 20");
    }
    // Each symbol is compared only with those before it, so the second of a repeated pair is the
    // one named.
    for (int i = 0; i < k; ++i) {
        if (std::optional<std::string> levels = LevelProblem(factors[i])) return refuse(*levels);
        for (int j = 0; j < i; ++j) {
            if (factors[j].Definition.Symbol == factors[i].Definition.Symbol) {
                return refuse(factors[i].Definition.Symbol + ": faktor je zadat dvaput");
            }
        }
    }

    ExperimentPlan plan;
    plan.Factors = factors;
    plan.CentreRuns = centreRuns;
    const int factorial = 1 << k;
    for (int run = 0; run < factorial + centreRuns; ++run) {
        PlanRow row;
        row.Run = run + 1;
        row.Centre = run >= factorial;
        for (int i = 0; i < k; ++i) {
            const PlanFactor& f = factors[i];
            // Bit i of the zero-based row index sets factor i: index 5 (binary 101) puts factors 0
            // and 2 high and factor 1 low, as run 6.
            const int coded = row.Centre ? 0 : ((run >> i) & 1) != 0 ? 1 : -1;
            const std::int32_t units = coded < 0 ? f.Low : coded > 0 ? f.High : CentreLevel(f);
            row.Coded.push_back(coded);
            row.Units.push_back(units);
            row.Levels.push_back(f.Definition.Value(units));
        }
        plan.Rows.push_back(std::move(row));
    }
    return plan;
}

}  // namespace cutsim::lab
