// One program's lab exercise over the shared experiment: the plan over the program's factors,
// a row measured headless or watched in a window, the report. What differs between the
// programs is a small table, the lab traits `Lab`, each program's model gives:
//
//   using Regime;       the values of the main window's controls for one run
//   using Factor;       an enumeration of what a plan can vary
//   using Measurement;  what a run gave at its measuring point, or why it has none;
//                       bool Measured() and std::vector<std::string> Warnings
//   static std::vector<Factor> FactorsOf(const Regime& base);  what may vary from this base
//   static FactorDefinition Definition(Factor, const Regime& base);  symbol, unit, range, step
//   static std::string FactorProblem(Factor, const Regime& base);  why the factor cannot vary
//       from this base, in the user's words; empty when it can
//   static Result<Regime> RegimeForRow(const ExperimentSetup&, const PlanRow&);
//       the controls' values of one row: the base with the row's levels set (a failure, with
//       the reason, when a level cannot be set)
//   static double ValueOf(Factor, const Measurement&);  the factor's value as the model ran it
//   static std::vector<Response> Responses();
//   static std::vector<double> ResponseValues(const Measurement&);  per response, when measured
//   static std::string EndText(const Measurement&);  why a run was not measured
//   static Measurement Measure(const Regime&);  one run headless to its measuring point
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/Alert.h"
#include "common/lab/Experiment.h"
#include "common/lab/ExperimentPlan.h"

namespace cutsim::lab {

// The levels of one varied factor, in control units.
template <typename FactorKind>
struct FactorLevels {
    FactorKind Factor{};
    std::int32_t Low = 0;
    std::int32_t High = 0;
};

// A plan as a program's setup holds it: the base regime (materials and everything not varied),
// the varied factors in plan order, the centre runs and the scatter.
template <typename Regime, typename FactorKind>
struct ExperimentSetup {
    Regime Base;
    std::vector<FactorLevels<FactorKind>> Factors;
    int CentreRuns = kDefaultCentreRuns;
    double SigmaPercent = 0.0;  // 0: no scatter
    std::uint64_t Seed = 1;
    // Of the numbers in the runs' notes, as in the report they stand in.
    char DecimalSeparator = ',';
};

template <class Lab>
using SetupOf = ExperimentSetup<typename Lab::Regime, typename Lab::Factor>;

// Whether the setup varies `factor`.
template <typename Regime, typename FactorKind>
bool Varies(const ExperimentSetup<Regime, FactorKind>& setup, FactorKind factor) {
    return std::any_of(setup.Factors.begin(), setup.Factors.end(),
                       [factor](const FactorLevels<FactorKind>& l) { return l.Factor == factor; });
}

// Texts joined with "; ", as a run's note lists its warnings.
std::string JoinedNotes(const std::vector<std::string>& texts);

// What a row measured, response by response, as the plan shows its readings:
// "F_sr = 187,3 N, F_max = 254,1 N". Responses without a value are left out.
std::string MeasuredText(const std::vector<Response>& responses, const std::vector<double>& values,
                         char decimalSeparator);

// The top of a chart axis whose box takes whole multiples of `step` from `minimum` to `maximum`
// that shows a trace reaching `peak` with a fifth of the height to spare: the smallest such
// multiple at or above 1.2 · peak, within the box's range (its minimum for a peak of 0 or below
// or one that is not finite).
std::int32_t ScaleMaximumFor(double peak, std::int32_t minimum, std::int32_t maximum,
                             std::int32_t step);

// The name at a list position, or "—" for a position outside the list (no choice made).
template <typename List>
std::string NameAt(const List& list, std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(std::size(list))
               ? std::string(list[static_cast<std::size_t>(index)])
               : std::string("—");
}

// The plan of the setup, or why there is none (a factor the base does not let vary, too many
// factors, levels outside the controls' ranges ...).
template <class Lab>
Result<ExperimentPlan> MakeLabPlan(const SetupOf<Lab>& setup) {
    std::vector<PlanFactor> factors;
    for (const auto& levels : setup.Factors) {
        if (std::string why = Lab::FactorProblem(levels.Factor, setup.Base); !why.empty()) {
            return Failure{std::move(why)};
        }
        factors.push_back({Lab::Definition(levels.Factor, setup.Base), levels.Low, levels.High});
    }
    return MakePlan(factors, setup.CentreRuns);
}

// A measurement as the outcome of a plan row: the factor values the model ran with and the
// responses, or the reason; a run not measured has no factor values.
template <class Lab>
RunOutcome LabOutcomeOf(const typename Lab::Measurement& measurement, const SetupOf<Lab>& setup) {
    RunOutcome outcome;
    outcome.Measured = measurement.Measured();
    outcome.Note = outcome.Measured ? JoinedNotes(measurement.Warnings) : Lab::EndText(measurement);
    if (!outcome.Measured) return outcome;
    for (const auto& levels : setup.Factors) {
        outcome.FactorValues.push_back(Lab::ValueOf(levels.Factor, measurement));
    }
    outcome.ModelValues = Lab::ResponseValues(measurement);
    return outcome;
}

// One row run headless; a row that cannot be set or is not measured keeps its planned levels
// as its factor values.
template <class Lab>
RunOutcome MeasureLabRow(const SetupOf<Lab>& setup, const PlanRow& row) {
    const Result<typename Lab::Regime> regime = Lab::RegimeForRow(setup, row);
    RunOutcome outcome;
    if (regime) {
        outcome = LabOutcomeOf<Lab>(Lab::Measure(*regime), setup);
    } else {
        outcome.Note = regime.Why();
    }
    if (!outcome.Measured) outcome.FactorValues = row.Levels;
    return outcome;
}

// A report with no row run yet, for the row-by-row way; and the whole plan run headless.
template <class Lab>
ExperimentReport NewLabReport(const SetupOf<Lab>& setup, const ExperimentPlan& plan) {
    return NewReport(plan, Lab::Responses(), setup.SigmaPercent, setup.Seed);
}

template <class Lab>
ExperimentReport RunLabPlan(const SetupOf<Lab>& setup, const ExperimentPlan& plan) {
    return RunPlan(plan, Lab::Responses(), setup.SigmaPercent, setup.Seed,
                   [&setup](const PlanRow& row) { return MeasureLabRow<Lab>(setup, row); });
}

// The run of one plan row that "Postavi režim" put into a window's controls, watched until it
// reaches the measuring point or ends before it. The window tells it the model's messages and
// resets, and after each tick what the run gave, if it ended; the watch gives the row's outcome
// once.
template <class Lab>
class RowWatch {
  public:
    using Regime = typename Lab::Regime;
    using Measurement = typename Lab::Measurement;

    // Watches row `row` of a plan over `setup`, whose regime `regime` the controls now hold.
    void Watch(const SetupOf<Lab>& setup, const PlanRow& row, const Regime& regime) {
        Setup_ = setup;
        Row_ = row;
        Regime_ = regime;
        Watching_ = true;
        RunReset();
    }
    void Stop() { Watching_ = false; }
    bool Watching() const { return Watching_; }

    // The run went back to its start position: what it raised before no longer counts.
    void RunReset() {
        Warnings_.clear();
        LastError_.clear();
    }
    // A message of the model while the row is watched.
    void Alert(std::string text, AlertKind kind) {
        if (!Watching_) return;
        if (kind == AlertKind::Error) {
            LastError_ = std::move(text);
        } else {
            Warnings_.push_back(std::move(text));
        }
    }
    // The last error the run raised (the reason of a breakage), or empty.
    const std::string& LastError() const { return LastError_; }

    // After a tick: `ended` is what the run gave when it reached its point or ended (nothing
    // while it goes on), `now` the regime the model runs. Gives the row's number and outcome
    // once: measured, or the reason; `changedNote` when the controls were changed in between,
    // so that the reading would be of another run than the row's.
    std::optional<std::pair<int, RunOutcome>> AfterTick(std::optional<Measurement> ended,
                                                        const Regime& now,
                                                        const std::string& changedNote) {
        if (!Watching_ || !ended) return std::nullopt;
        ended->Warnings = Warnings_;
        RunOutcome outcome = LabOutcomeOf<Lab>(*ended, Setup_);
        if (!Lab::SameRun(now, Regime_)) {
            outcome = {};
            outcome.Note = changedNote;
        }
        if (!outcome.Measured) outcome.FactorValues = Row_.Levels;
        Watching_ = false;
        return std::pair{Row_.Run, std::move(outcome)};
    }

  private:
    bool Watching_ = false;
    SetupOf<Lab> Setup_;
    PlanRow Row_;
    Regime Regime_;
    std::vector<std::string> Warnings_;
    std::string LastError_;
};

}  // namespace cutsim::lab
