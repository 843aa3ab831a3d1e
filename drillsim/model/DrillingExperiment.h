// The lab exercise of drillsim: an experiment plan over the drill diameter D, the feed s, the
// cutting speed v and, in enlarging, the depth of cut t, each run read off at the measuring
// point (DrillingMeasurement.h) and the laws F = C · Π x^b and M = C · Π x^b fitted.
//
// How a window uses it:
//   0. DrillingRegimeOf(model) takes the main window's regime and materials as the base of the
//      plan (DrillingPlanSetup::Base); the plan varies 1..4 factors of it.
//   1. DrillingFactors(mode) lists what may be varied; DrillingFactorDefinition(f) gives each
//      one's symbol, unit, range and step (levels in control units, as the spin boxes hold
//      them). The student picks 1..4 of them with their low and high levels.
//   2. MakeDrillingPlan(setup) gives the plan (rows in standard order, centre levels shown
//      from row.Units / row.Levels) or says what is wrong.
//   3. "Izvedi plan": RunDrillingPlan(setup, plan) runs every row headless and fits.
//      Row by row: NewDrillingReport(setup, plan); for a row, DrillingRegimeForRow gives the
//      control values that "Postavi režim" puts into the controls (in the order that
//      MeasureDrilling documents, after "Polazno stanje", so the run starts afresh); when
//      AtMeasuringPoint(model) first holds after a tick, DrillingOutcomeOf(
//      ReadMeasurement(model), plan) goes to cutsim::lab::RecordRun(report, row.Run, ...),
//      which puts the row's scatter on. A run that breaks, is refused or ends first is
//      recorded the same way from a DrillingMeasurement with that End and the model's message
//      (DrillingRunEndText gives the note).
//   4. The report's Fits hold C, exponents, standard errors, R², fitted values and residuals;
//      cutsim::lab::LawText writes the law, DrillingModelExponents gives the material table's
//      own exponents ("uporedi sa modelom"), cutsim::lab::ReportCsv the CSV.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/lab/Experiment.h"
#include "drillsim/model/DrillingMeasurement.h"

namespace drillsim {

enum class DrillingFactor {
    Diameter,      // D, mm: the seven drills (discrete)
    Feed,          // s, mm/rev: in hundredths, 5..100, step 5
    CuttingSpeed,  // v, m/min: 5..80, step 1
    DepthOfCut,    // t, mm (enlarging): in half millimetres, through the pre-hole d0 = D − 2t
};

// The factors of a mode: D, s, v, and t in enlarging.
std::vector<DrillingFactor> DrillingFactors(DrillingMode mode);
cutsim::lab::FactorDefinition DrillingFactorDefinition(DrillingFactor factor);

// The responses read off at the measuring point: F (N) and M (N·m).
std::vector<cutsim::lab::Response> DrillingResponses();

struct DrillingFactorLevels {
    DrillingFactor Factor = DrillingFactor::Feed;
    std::int32_t Low = 0;  // control units (hundredths of mm/rev for s, half mm for t)
    std::int32_t High = 0;
};

struct DrillingPlanSetup {
    // Mode, materials and the values of everything not varied. In enlarging, a t that is not
    // varied stays (D − d0) / 2 of this regime whatever D a row has.
    DrillingRegime Base;
    std::vector<DrillingFactorLevels> Factors;
    int CentreRuns = cutsim::lab::kDefaultCentreRuns;
    double SigmaPercent = 0.0;  // 0: no scatter
    std::uint64_t Seed = 1;
};

// The plan of the setup, or empty with the reason in `problem` (t outside enlarging, too many
// factors, levels outside the controls' ranges ...).
std::optional<cutsim::lab::ExperimentPlan> MakeDrillingPlan(const DrillingPlanSetup& setup,
                                                            std::string* problem = nullptr);

// The control values of one row: the base with the row's levels put in. Empty with the reason
// in `problem` when a level cannot be set (a pre-hole outside 0..30 mm).
std::optional<DrillingRegime> DrillingRegimeForRow(const DrillingPlanSetup& setup,
                                                   const cutsim::lab::PlanRow& row,
                                                   std::string* problem = nullptr);

// A measurement as the outcome of a plan row; a run not measured has no factor values: the factor
// values the model ran with (the engaged diameter, feed, speed, depth of cut at the point), F and
// M, or the reason.
cutsim::lab::RunOutcome DrillingOutcomeOf(const DrillingMeasurement& measurement,
                                          const cutsim::lab::ExperimentPlan& plan);

// One row run headless: its regime measured by MeasureDrilling.
cutsim::lab::RunOutcome MeasureDrillingRow(const DrillingPlanSetup& setup,
                                           const cutsim::lab::ExperimentPlan& plan,
                                           const cutsim::lab::PlanRow& row);

// A report with no row run yet, for the row-by-row way; and the whole plan run headless.
cutsim::lab::ExperimentReport NewDrillingReport(const DrillingPlanSetup& setup,
                                                const cutsim::lab::ExperimentPlan& plan);
cutsim::lab::ExperimentReport RunDrillingPlan(const DrillingPlanSetup& setup,
                                              const cutsim::lab::ExperimentPlan& plan);

// The material table's own exponent of each plan factor in the law of response `response`
// (0: F, 1: M) for the setup's workpiece material and mode, for "uporedi sa modelom"; 0 where
// the law has no such factor (D in the axial force of enlarging), never absent in drillsim.
std::vector<std::optional<double>> DrillingModelExponents(const DrillingPlanSetup& setup,
                                                          int response);

// The heading lines of the CSV: program, operation, materials, the values not varied.
std::vector<cutsim::lab::ReportHeading> DrillingReportHeadings(const DrillingPlanSetup& setup,
                                                               char decimalSeparator);

}  // namespace drillsim
