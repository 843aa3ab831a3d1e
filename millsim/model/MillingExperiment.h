// The lab exercise of millsim: an experiment plan over the allowance a, the feed per tooth s_z
// (set through the table feed), the cutting speed v, the workpiece width B and the cutter
// diameter D, each run read off at the measuring point (MillingMeasurement.h): the mean force
// F_sr of the first revolution at full allowance and its peak force, each fitted as a power law.
//
// A window uses it as drillsim's DrillingExperiment.h describes: MillingFactorDefinition for
// the controls of the plan, MakeMillingPlan, RunMillingPlan ("Izvedi plan") or, row by row,
// MillingRegimeForRow ("Postavi režim", after "Polazno stanje"), a MillingMeasuringPoint
// restarted with the run and fed from the window's RefreshOscilloscope during ticks, then
// MillingOutcomeOf(ReadMillingMeasurement(model, reading), plan) and cutsim::lab::RecordRun.
// MillingRegimeOf(model) takes the main window's regime and materials as the plan's base.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/lab/Experiment.h"
#include "millsim/model/MillingMeasurement.h"

namespace millsim {

enum class MillingFactor {
    Allowance,       // a, mm: in tenths, 5 up to the limit of the cutter diameter
    FeedPerTooth,    // s_z, mm: in thousandths; the table feed is s_z · z · n, whole mm/min
    CuttingSpeed,    // v, m/min: 60..250, step 10
    WorkpieceWidth,  // B, mm: 10..250
    CutterDiameter,  // D, mm: 50..240, step 10
};

std::vector<MillingFactor> MillingFactors();
// The definition of a factor; the range of s_z is that of the table feed (50..600 mm/min) at
// the base regime's cutter, teeth and speed, the range of a up to the base cutter's limit.
cutsim::lab::FactorDefinition MillingFactorDefinition(MillingFactor factor,
                                                      const MillingRegime& base);

// The table feed, mm/min, that a feed per tooth of one thousandth of a millimetre gives at the
// regime's cutter, teeth and speed (z · n / 1000): the range of s_z is 50..600 mm/min over it.
// 0 or below when a speed or diameter typed as 0 or below leaves the spindle standing.
long double MillingTableFeedPerThousandth(const MillingRegime& regime);

// The responses: F_sr (N, fitted) and the peak force F_max (N, fitted).
std::vector<cutsim::lab::Response> MillingResponses();

struct MillingFactorLevels {
    MillingFactor Factor = MillingFactor::Allowance;
    std::int32_t Low = 0;  // control units (tenths of mm for a, thousandths of mm for s_z)
    std::int32_t High = 0;
};

struct MillingPlanSetup {
    // Materials and the values of everything not varied. A feed per tooth that is not varied
    // stays that of this regime: the table feed follows the row's speed and diameter.
    MillingRegime Base;
    std::vector<MillingFactorLevels> Factors;
    int CentreRuns = cutsim::lab::kDefaultCentreRuns;
    double SigmaPercent = 0.0;
    std::uint64_t Seed = 1;
    // Of the numbers in the runs' notes, as in the report they stand in.
    char DecimalSeparator = ',';
};

std::optional<cutsim::lab::ExperimentPlan> MakeMillingPlan(const MillingPlanSetup& setup,
                                                           std::string* problem = nullptr);

// The control values of one row. Empty with the reason when a level cannot be set: a table
// feed outside 50..600 mm/min, an allowance above the limit of the row's cutter diameter.
std::optional<MillingRegime> MillingRegimeForRow(const MillingPlanSetup& setup,
                                                 const cutsim::lab::PlanRow& row,
                                                 std::string* problem = nullptr);

// A measurement as the outcome of a plan row; a run not measured has no factor values (factor
// values as the model ran with them).
cutsim::lab::RunOutcome MillingOutcomeOf(const MillingMeasurement& measurement,
                                         const cutsim::lab::ExperimentPlan& plan);
// The values a window's model ran with, for MillingOutcomeOf after a row run in the window.
MillingMeasurement ReadMillingMeasurement(const MillingSimulation& model,
                                          const RevolutionReading& reading);

cutsim::lab::RunOutcome MeasureMillingRow(const MillingPlanSetup& setup,
                                          const cutsim::lab::ExperimentPlan& plan,
                                          const cutsim::lab::PlanRow& row);

cutsim::lab::ExperimentReport NewMillingReport(const MillingPlanSetup& setup,
                                               const cutsim::lab::ExperimentPlan& plan);
cutsim::lab::ExperimentReport RunMillingPlan(const MillingPlanSetup& setup,
                                             const cutsim::lab::ExperimentPlan& plan);

// The material table's own exponent of each plan factor in the tooth force law C · a^x ·
// (s_z · sin φ)^y, for "uporedi sa modelom": x for a, y for s_z, 0 for v; absent for B and D,
// which change the teeth in the cut rather than a term of the law. The same for both
// responses (0: F_sr, 1: F_max), which are sums of that law.
std::vector<std::optional<double>> MillingModelExponents(const MillingPlanSetup& setup,
                                                         int response);

std::vector<cutsim::lab::ReportHeading> MillingReportHeadings(const MillingPlanSetup& setup,
                                                              char decimalSeparator);

}  // namespace millsim
