// The lab exercise of drillsim: an experiment plan over the drill diameter D, the feed s, the
// cutting speed v and, in enlarging, the depth of cut t, each run read off at the measuring
// point (DrillingMeasurement.h) and the laws F = C · Π x^b and M = C · Π x^b fitted.
//
// How a window uses it:
//   0. DrillingRegimeOf(model) takes the main window's regime and materials as the base of the
//      plan (DrillingExperimentSetup::Base); the plan varies 1..4 factors of it.
//   1. DrillingFactors(mode) lists what may be varied; DrillingFactorDefinition(f) gives each
//      one's symbol, unit, range and step (levels in control units, as the spin boxes hold
//      them). The student picks 1..4 of them with their low and high levels.
//   2. MakeDrillingPlan(setup) gives the plan (rows in standard order, centre levels shown
//      from row.Units / row.Levels) or says what is wrong.
//   3. "Izvedi plan": RunDrillingPlan(setup, plan) runs every row headless and fits.
//      Row by row: cutsim::lab::NewLabReport<DrillingLab>(setup, plan); for a row,
//      DrillingRegimeForRow gives the control values that "Postavi režim" puts into the
//      controls (in the order that MeasureDrilling documents, after "Polazno stanje", so the
//      run starts afresh) and a cutsim::lab::RowWatch watches the run: when
//      AtMeasuringPoint(model) first holds after a tick, ReadMeasurement(model) gives the
//      row's outcome for cutsim::lab::RecordRun(report, row.Run, ...), which puts the row's
//      scatter on. A run that breaks, is refused or ends first is recorded the same way from
//      a DrillingMeasurement with that End and the model's message (DrillingRunEndText gives
//      the note).
//   4. The report's Fits hold C, exponents, standard errors, R², fitted values and residuals;
//      cutsim::lab::LawText writes the law, DrillingModelExponents gives the material table's
//      own exponents ("uporedi sa modelom"), cutsim::lab::ReportCsv the CSV.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/lab/Experiment.h"
#include "common/lab/ProgramExperiment.h"
#include "drillsim/model/DrillingMeasurement.h"

namespace drillsim {

enum class DrillingFactor {
    Diameter,      // D, mm: the seven drills (discrete)
    Feed,          // s, mm/rev: in hundredths, 5..100, step 5
    CuttingSpeed,  // v, m/min: 5..80, step 1
    DepthOfCut,    // t, mm (enlarging): in half millimetres, through the pre-hole d0 = D − 2t
};

using DrillingFactorLevels = cutsim::lab::FactorLevels<DrillingFactor>;
// Mode, materials and the values of everything not varied in DrillingRegime Base. In
// enlarging, a t that is not varied stays (D − d0) / 2 of the base whatever D a row has.
using DrillingExperimentSetup = cutsim::lab::ExperimentSetup<DrillingRegime, DrillingFactor>;

// The lab traits of drillsim (common/lab/ProgramExperiment.h says what each one gives).
struct DrillingLab {
    using Regime = DrillingRegime;
    using Factor = DrillingFactor;
    using Measurement = DrillingMeasurement;

    // D, s, v, and t in enlarging.
    static std::vector<Factor> FactorsOf(const Regime& base);
    static cutsim::lab::FactorDefinition Definition(Factor factor, const Regime& base = {});
    // t outside enlarging.
    static std::string FactorProblem(Factor factor, const Regime& base);
    // Fails when a level cannot be set (a pre-hole outside 0..30 mm).
    static cutsim::Result<Regime> RegimeForRow(const DrillingExperimentSetup& setup,
                                               const cutsim::lab::PlanRow& row);
    // The engaged diameter, feed, speed or depth of cut at the point.
    static double ValueOf(Factor factor, const Measurement& measurement);
    // F (N) and M (N·m).
    static std::vector<cutsim::lab::Response> Responses();
    static std::vector<double> ResponseValues(const Measurement& measurement);
    static std::string EndText(const Measurement& measurement);
    static Measurement Measure(const Regime& regime);
    static Regime RegimeOf(const DrillingSimulation& model);
    // Whether the model still runs the regime that "Postavi režim" set: a control changed in
    // the main window in between would give a reading of another run than the plan's row. The
    // hole depth only decides whether the point is reached, and the pre-hole counts in
    // enlarging only.
    static bool SameRun(const Regime& a, const Regime& b);

    // The material table's own exponent of each plan factor in the law of response `response`
    // (0: F, 1: M) for the setup's workpiece material and mode, for "uporedi sa modelom"; 0
    // where the law has no such factor (D in the axial force of enlarging), never absent.
    static std::vector<std::optional<double>> ModelExponents(const DrillingExperimentSetup& setup,
                                                             int response);
    // The heading lines of the CSV: program, operation, materials, the values not varied.
    static std::vector<cutsim::lab::ReportHeading> Headings(const DrillingExperimentSetup& setup,
                                                            char decimalSeparator);
};

// The names the batch runner, the benchmarks and the tests use.
inline std::vector<DrillingFactor> DrillingFactors(DrillingMode mode) {
    DrillingRegime base;
    base.Mode = mode;
    return DrillingLab::FactorsOf(base);
}
inline cutsim::lab::FactorDefinition DrillingFactorDefinition(DrillingFactor factor) {
    return DrillingLab::Definition(factor);
}
inline std::vector<cutsim::lab::Response> DrillingResponses() {
    return DrillingLab::Responses();
}
inline cutsim::Result<cutsim::lab::ExperimentPlan> MakeDrillingPlan(
    const DrillingExperimentSetup& setup) {
    return cutsim::lab::MakeLabPlan<DrillingLab>(setup);
}
inline cutsim::Result<DrillingRegime> DrillingRegimeForRow(const DrillingExperimentSetup& setup,
                                                           const cutsim::lab::PlanRow& row) {
    return DrillingLab::RegimeForRow(setup, row);
}
inline cutsim::lab::RunOutcome MeasureDrillingRow(const DrillingExperimentSetup& setup,
                                                  const cutsim::lab::PlanRow& row) {
    return cutsim::lab::MeasureLabRow<DrillingLab>(setup, row);
}
inline cutsim::lab::ExperimentReport RunDrillingPlan(const DrillingExperimentSetup& setup,
                                                     const cutsim::lab::ExperimentPlan& plan) {
    return cutsim::lab::RunLabPlan<DrillingLab>(setup, plan);
}
inline std::vector<std::optional<double>> DrillingModelExponents(
    const DrillingExperimentSetup& setup, int response) {
    return DrillingLab::ModelExponents(setup, response);
}
inline std::vector<cutsim::lab::ReportHeading> DrillingReportHeadings(
    const DrillingExperimentSetup& setup, char decimalSeparator) {
    return DrillingLab::Headings(setup, decimalSeparator);
}

}  // namespace drillsim
