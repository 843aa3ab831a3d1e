#pragma once

// A stand-in program for the tests of the plan's session and its report: its plan is that of
// its factor table, its report that of its responses, and each row is measured by Measure.

#include <cstddef>
#include <vector>

#include "common/lab/PlanSession.h"

namespace cutsim::lab::testing {

class TableProgram : public ExperimentProgram {
  public:
    Result<ExperimentPlan> MakePlan(const PlanChoice& choice) const override {
        std::vector<PlanFactor> factors;
        for (const PlanChoice::Factor& f : choice.Factors) {
            factors.push_back({Factors()[static_cast<std::size_t>(f.Index)], f.Low, f.High});
        }
        return lab::MakePlan(factors, choice.CentreRuns);
    }
    ExperimentReport NewReport(const PlanChoice& choice,
                               const ExperimentPlan& plan) const override {
        return lab::NewReport(plan, Responses(), choice.SigmaPercent, choice.Seed);
    }
    ExperimentReport RunPlan(const PlanChoice& choice, const ExperimentPlan& plan) const override {
        return lab::RunPlan(plan, Responses(), choice.SigmaPercent, choice.Seed,
                            [this](const PlanRow& row) { return Measure(row); });
    }

  protected:
    virtual RunOutcome Measure(const PlanRow& row) const = 0;
};

}  // namespace cutsim::lab::testing
