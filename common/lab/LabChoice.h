// Between the student's choices in the plan window (PlanChoice) and a program's setup over its
// lab traits: what every program's side of the plan window does alike, the desktop's and the
// web core's.
#pragma once

#include <algorithm>
#include <vector>

#include "common/lab/ExperimentPlan.h"
#include "common/lab/PlanSession.h"
#include "common/lab/ProgramExperiment.h"

namespace cutsim::lab {

// The setup of the student's choices over the base regime `base`; `decimalSeparator` is that
// of the numbers in the runs' notes.
template <class Lab>
SetupOf<Lab> SetupOfChoice(const typename Lab::Regime& base, const PlanChoice& choice,
                           char decimalSeparator) {
    SetupOf<Lab> setup;
    setup.Base = base;
    const std::vector<typename Lab::Factor> factors = Lab::FactorsOf(base);
    for (const PlanChoice::Factor& f : choice.Factors) {
        setup.Factors.push_back({factors[static_cast<std::size_t>(f.Index)], f.Low, f.High});
    }
    setup.CentreRuns = choice.CentreRuns;
    setup.SigmaPercent = choice.SigmaPercent;
    setup.Seed = choice.Seed;
    setup.DecimalSeparator = decimalSeparator;
    return setup;
}

// The factors a plan over `base` may vary, as the plan window offers them.
template <class Lab>
std::vector<FactorDefinition> OfferedFactors(const typename Lab::Regime& base) {
    std::vector<FactorDefinition> definitions;
    for (const auto factor : Lab::FactorsOf(base)) {
        definitions.push_back(Lab::Definition(factor, base));
    }
    return definitions;
}

// The choices of a setup read from a plan file, over the factors `offered` (the regime the
// program then holds) offers, in their order, which is the order of the plan's columns; a
// factor not offered there is left out.
template <class Lab>
PlanChoice ChoiceOfSetup(const SetupOf<Lab>& setup, const typename Lab::Regime& offered) {
    const std::vector<typename Lab::Factor> factors = Lab::FactorsOf(offered);
    PlanChoice choice;
    for (const auto& levels : setup.Factors) {
        const auto at = std::find(factors.begin(), factors.end(), levels.Factor);
        if (at == factors.end()) continue;
        choice.Factors.push_back({static_cast<int>(at - factors.begin()), levels.Low, levels.High});
    }
    std::sort(
        choice.Factors.begin(), choice.Factors.end(),
        [](const PlanChoice::Factor& a, const PlanChoice::Factor& b) { return a.Index < b.Index; });
    choice.CentreRuns = setup.CentreRuns;
    choice.SigmaPercent = setup.SigmaPercent;
    choice.Seed = setup.Seed;
    return choice;
}

}  // namespace cutsim::lab
