// The lab exercise of millsim: an experiment plan over the allowance a, the feed per tooth s_z
// (set through the table feed), the cutting speed v, the workpiece width B and the cutter
// diameter D, each run read off at the measuring point (MillingMeasurement.h): the mean force
// F_sr of the first revolution at full allowance and its peak force, each fitted as a power law.
//
// A window uses it as drillsim's DrillingExperiment.h describes: MillingFactorDefinition for
// the controls of the plan, MakeMillingPlan, RunMillingPlan ("Izvedi plan") or, row by row,
// MillingRegimeForRow ("Postavi režim", after "Polazno stanje"), a MillingMeasuringPoint
// restarted with the run and fed from the window's RefreshOscilloscope during ticks, then
// ReadMillingMeasurement(model, reading) to the row's cutsim::lab::RowWatch.
// MillingRegimeOf(model) takes the main window's regime and materials as the plan's base.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/lab/Experiment.h"
#include "common/lab/ProgramExperiment.h"
#include "millsim/model/MillingMeasurement.h"

namespace millsim {

enum class MillingFactor {
    Allowance,       // a, mm: in tenths, 5 up to the limit of the cutter diameter
    FeedPerTooth,    // s_z, mm: in thousandths; the table feed is s_z · z · n, whole mm/min
    CuttingSpeed,    // v, m/min: 60..250, step 10
    WorkpieceWidth,  // B, mm: 10..250
    CutterDiameter,  // D, mm: 50..240, step 10
};

using MillingFactorLevels = cutsim::lab::FactorLevels<MillingFactor>;
// Materials and the values of everything not varied in MillingRegime Base. A feed per tooth
// that is not varied stays that of the base: the table feed follows the row's speed and
// diameter.
using MillingExperimentSetup = cutsim::lab::ExperimentSetup<MillingRegime, MillingFactor>;

// The lab traits of millsim (common/lab/ProgramExperiment.h says what each one gives).
struct MillingLab {
    using Regime = MillingRegime;
    using Factor = MillingFactor;
    using Measurement = MillingMeasurement;

    // a, s_z, v, B and D, from any base.
    static std::vector<Factor> FactorsOf(const Regime& base);
    // The range of s_z is that of the table feed (50..600 mm/min) at the base regime's cutter,
    // teeth and speed, the range of a up to the base cutter's limit.
    static cutsim::lab::FactorDefinition Definition(Factor factor, const Regime& base);
    static std::string FactorProblem(Factor factor, const Regime& base);
    // Fails when a level cannot be set: a table feed outside 50..600 mm/min,
    // an allowance above the limit of the row's cutter diameter.
    static cutsim::Result<Regime> RegimeForRow(const MillingExperimentSetup& setup,
                                               const cutsim::lab::PlanRow& row);
    static double ValueOf(Factor factor, const Measurement& measurement);
    // F_sr (N) and the peak force F_max (N), both fitted.
    static std::vector<cutsim::lab::Response> Responses();
    static std::vector<double> ResponseValues(const Measurement& measurement);
    static std::string EndText(const Measurement& measurement);
    static Measurement Measure(const Regime& regime);
    static Regime RegimeOf(const MillingSimulation& model);
    // Whether the model still runs the regime that "Postavi režim" set. The allowance is left
    // out: the model caps it to what the view can draw, as a headless run does.
    static bool SameRun(const Regime& a, const Regime& b);

    // The material table's own exponent of each plan factor in the tooth force law C · a^x ·
    // (s_z · sin φ)^y, for "uporedi sa modelom": x for a, y for s_z, 0 for v; absent for B and
    // D, which change the teeth in the cut rather than a term of the law. The same for both
    // responses (0: F_sr, 1: F_max), which are sums of that law.
    static std::vector<std::optional<double>> ModelExponents(const MillingExperimentSetup& setup,
                                                             int response);
    static std::vector<cutsim::lab::ReportHeading> Headings(const MillingExperimentSetup& setup,
                                                            char decimalSeparator);
};

// The table feed, mm/min, that a feed per tooth of one thousandth of a millimetre gives at the
// regime's cutter, teeth and speed (z · n / 1000): the range of s_z is 50..600 mm/min over it.
// 0 or below when a speed or diameter typed as 0 or below leaves the spindle standing.
long double MillingTableFeedPerThousandth(const MillingRegime& regime);

// The values a window's model ran with, for the outcome of a row run in the window.
MillingMeasurement ReadMillingMeasurement(const MillingSimulation& model,
                                          const RevolutionReading& reading);

// The names the batch runner, the benchmarks and the tests use.
inline std::vector<MillingFactor> MillingFactors() {
    return MillingLab::FactorsOf({});
}
inline cutsim::lab::FactorDefinition MillingFactorDefinition(MillingFactor factor,
                                                             const MillingRegime& base) {
    return MillingLab::Definition(factor, base);
}
inline std::vector<cutsim::lab::Response> MillingResponses() {
    return MillingLab::Responses();
}
inline cutsim::Result<cutsim::lab::ExperimentPlan> MakeMillingPlan(
    const MillingExperimentSetup& setup) {
    return cutsim::lab::MakeLabPlan<MillingLab>(setup);
}
inline cutsim::Result<MillingRegime> MillingRegimeForRow(const MillingExperimentSetup& setup,
                                                         const cutsim::lab::PlanRow& row) {
    return MillingLab::RegimeForRow(setup, row);
}
inline cutsim::lab::RunOutcome MeasureMillingRow(const MillingExperimentSetup& setup,
                                                 const cutsim::lab::PlanRow& row) {
    return cutsim::lab::MeasureLabRow<MillingLab>(setup, row);
}
inline cutsim::lab::ExperimentReport RunMillingPlan(const MillingExperimentSetup& setup,
                                                    const cutsim::lab::ExperimentPlan& plan) {
    return cutsim::lab::RunLabPlan<MillingLab>(setup, plan);
}
inline std::vector<std::optional<double>> MillingModelExponents(const MillingExperimentSetup& setup,
                                                                int response) {
    return MillingLab::ModelExponents(setup, response);
}
inline std::vector<cutsim::lab::ReportHeading> MillingReportHeadings(
    const MillingExperimentSetup& setup, char decimalSeparator) {
    return MillingLab::Headings(setup, decimalSeparator);
}

}  // namespace millsim
