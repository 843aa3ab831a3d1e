/*
 * Builds drillsim-batch from the shared batch framework: a table binds each script action to a
 * DrillingSimulation member function, and an adapter writes one CSV row for every oscilloscope
 * refresh that happens inside a tick. The plan-file hooks (the vary rows, the depth-of-cut check
 * and the no-cut check) are passed in the same bundle to the runner and to ReadDrillingPlanFile,
 * so both apply the same rules; DrillingPlanFileText writes plans from the same rows.
 * DrillingBatchProgram joins the help texts with the generated action and plan help and supplies a
 * factory that creates a fresh model on the given streams.
 */
#include "drillsim/batch/DrillingBatch.h"

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "common/batch/BatchActions.h"
#include "common/batch/BatchAdapter.h"
#include "common/batch/CsvText.h"
#include "common/batch/PlanFile.h"
#include "drillsim/model/DrillingExperiment.h"
#include "drillsim/model/DrillingSimulation.h"
#include "drillsim/model/IdleDrillingDisplay.h"

namespace drillsim {
namespace {

using cutsim::batch::Act;
using cutsim::batch::ModelAction;

// The column where the descriptions of --help begin.
constexpr std::size_t kHelpColumn = 28;
// The column where the descriptions of the plan file's lines begin.
constexpr std::size_t kPlanHelpColumn = 30;

// The static_cast selects the SetDrillSize overload that takes two int32 arguments; without it the
// member pointer would be ambiguous. Pause and Reset carry only a name, and Start's usage text
// names all three buttons.
constexpr std::array<ModelAction<DrillingSimulation>, 12> kActions{{
    Act<static_cast<void (DrillingSimulation::*)(std::int32_t, std::int32_t)>(
        &DrillingSimulation::SetDrillSize)>(
        "SetDrillSize", "SetDrillSize INDEX DEPTH",
        "drill 1..7 (5, 10, ..., 35 mm) and the hole depth in mm"),
    Act<&DrillingSimulation::SetCuttingSpeed>("SetCuttingSpeed", "SetCuttingSpeed V", "m/min"),
    Act<&DrillingSimulation::SetFeed>("SetFeed", "SetFeed S",
                                      "hundredths of mm/rev (25 is 0.25 mm/rev)"),
    Act<&DrillingSimulation::SetHoleDepth>("SetHoleDepth", "SetHoleDepth DEPTH", "mm"),
    Act<&DrillingSimulation::SetPreHoleDiameter>("SetPreHoleDiameter", "SetPreHoleDiameter D0",
                                                 "mm, for enlarging"),
    Act<&DrillingSimulation::SelectDrilling>("SelectDrilling", "SelectDrilling",
                                             "drilling into full material"),
    Act<&DrillingSimulation::SelectEnlarging>("SelectEnlarging", "SelectEnlarging",
                                              "enlarging a pre-drilled hole"),
    Act<&DrillingSimulation::SelectToolMaterial>(
        "SelectToolMaterial", "SelectToolMaterial I",
        "list position: 0 C7680, 1 C9681, 2 K40, 3 K50, 4 C9683"),
    Act<&DrillingSimulation::SelectWorkMaterial>(
        "SelectWorkMaterial", "SelectWorkMaterial I",
        "list position: 0 C1540, 1 C1530, 2 NL 800-2, 3 SL 300,\n"
        "4 C4730, 5 30HGSA, 6 CTEL 35-10, 7 PTEL 70-02, 8 C4571, 9 AlMg8"),
    Act<&DrillingSimulation::Start>("Start", "Start, Pause, Reset",
                                    "the buttons \"Proces\", \"Pauza\", \"Polazno stanje\""),
    Act<&DrillingSimulation::Pause>("Pause"),
    Act<&DrillingSimulation::Reset>("Reset"),
}};

// The column order must match the values RefreshOscilloscope passes to CsvLine, 14 in all; the
// same list appears in kHelpOutro and in the tests.
constexpr char kHeader[] =
    "tick,Time,Force,Torque,FrameIndex,DrillTopY,TipY,ShoulderY,CutRadiusPx,PreHoleCutYPx,"
    "EngagedDiameter,TravelDepth,DepthOfCut,DrillStress\n";

constexpr char kHelpIntro[] =
    "usage: drillsim-batch SCRIPT    run the drilling model on SCRIPT (- reads standard input)\n"
    "       drillsim-batch --help\n"
    "\n"
    "Runs the drilling simulation without a window and prints its numbers as CSV.\n"
    "\n"
    "SCRIPT is UTF-8 text, one action per line; # starts a comment, blank lines are ignored,\n"
    "a byte-order mark at the start is skipped. A line holds at most 64 KiB, a script 4 MiB.\n"
    "An action is a model operation followed by its integer arguments (one sign at most):\n";

constexpr char kHelpOutro[] =
    "The model is initialised before the first action. A script with an unknown action, a\n"
    "missing or extra argument, an argument that is not an integer or a line too long is\n"
    "refused before anything runs: \"error: line L: ...\" on standard error, exit status 2;\n"
    "so is a SCRIPT that cannot be read (a folder, more than 4 MiB), with one line.\n"
    "\n"
    "Standard output: the header line\n"
    "  tick,Time,Force,Torque,FrameIndex,DrillTopY,TipY,ShoulderY,CutRadiusPx,PreHoleCutYPx,\n"
    "  EngagedDiameter,TravelDepth,DepthOfCut,DrillStress\n"
    "then one row for every chart refresh of a tick (Reset's refresh gives none), with the\n"
    "values at that moment: tick counts all ticks since the program started, from 1; Time\n"
    "(s), Force (N) and Torque (N·m) are the newest samples of the time axis and the two\n"
    "traces; the other columns are the model's fields of those names (px, mm, Pa). Integers\n"
    "print as integers, reals in their shortest form that reads back exactly, with '.'.\n"
    "\n"
    "Standard error: each message of the model as one line \"Warning: TEXT\" or \"Error: TEXT\".\n"
    "Exit status: 0 after a complete run, 2 for a usage or script error.\n";

// The model behind the runner: each refresh of a tick is a row; the texts and the picture have
// nowhere to go.
class DrillingBatchModel final
    : public cutsim::batch::BatchAdapter<DrillingSimulation, DrillingDisplay> {
  public:
    // The model is initialised before the header is written, so the header comes out once per
    // model and before any action runs.
    DrillingBatchModel(std::ostream& out, std::ostream& err)
        : BatchAdapter(kActions, '.', out, err) {
        InitializeModel();
        Out() << kHeader;
    }

    // These display hooks are empty because the batch run has no window to show texts or a picture
    // in.
    void ShowDrillDiameter(const std::string&) override {}
    void ShowFeed(const std::string&) override {}
    void RedrawView() override {}

    void RefreshOscilloscope() override {
        // Refreshes outside a tick, such as Reset's, write no row. This is why a script without
        // ticks prints only the header.
        if (!InTick()) return;
        const DrillingSimulation& m = Model();
        // Ticks() counts every tick since the program started, so it keeps rising across Reset;
        // .back() takes the newest sample of the time axis and of each trace.
        Out() << cutsim::batch::CsvLine({
            Ticks(),
            m.TimeAxis.back(),
            m.ForceTrace.back(),
            m.TorqueTrace.back(),
            m.FrameIndex,
            m.DrillTopY,
            m.TipY,
            m.ShoulderY,
            m.CutRadiusPx,
            m.PreHoleCutYPx,
            m.EngagedDiameter,
            m.TravelDepth,
            m.DepthOfCut,
            m.DrillStress,
        });
    }
};

// The factors a plan file can vary; levels in the units of the regime action of the same
// quantity, except D in mm and t in tenths of mm (the plan's t is in half millimetres).
constexpr std::array<cutsim::batch::VaryRow<DrillingFactor>, 4> kVaryRows{{
    {"VaryDiameter",
     DrillingFactor::Diameter,
     1,
     {"VaryDiameter LOW HIGH", "drill diameter D, mm: two of 5, 10, ..., 35"}},
    {"VaryFeed",
     DrillingFactor::Feed,
     1,
     {"VaryFeed LOW HIGH", "feed s, hundredths of mm/rev, 5..100"}},
    {"VaryCuttingSpeed",
     DrillingFactor::CuttingSpeed,
     1,
     {"VaryCuttingSpeed LOW HIGH", "cutting speed v, m/min, 5..80"}},
    {"VaryDepthOfCut",
     DrillingFactor::DepthOfCut,
     5,
     {"VaryDepthOfCut LOW HIGH",
      "enlarging: depth of cut t in tenths of mm, a multiple\n"
      "of 5 (5..175); the pre-hole of each run is D - 2t"}},
}};

// The first Vary line that cannot be planned on the plan's regime, as "line L: ...", or empty.
std::string VaryProblem(const cutsim::batch::ParsedPlan& parsed,
                        const DrillingExperimentSetup& setup) {
    return cutsim::batch::VaryProblem<DrillingFactor>(
        parsed, kVaryRows, DrillingFactorDefinition,
        [&setup](DrillingFactor factor, const cutsim::batch::Action& action) -> std::string {
            if (factor == DrillingFactor::DepthOfCut && setup.Base.Mode != Enlarging) {
                return cutsim::batch::AtLine(
                    action, "the depth of cut is varied in enlarging only (SelectEnlarging)");
            }
            return {};
        });
}

// A drill that does not turn reads no force at all: the runs are not measurements.
cutsim::batch::NoCut FixedRegimeNoCut(const cutsim::batch::ParsedPlan& parsed,
                                      const DrillingExperimentSetup& setup) {
    const std::int32_t speed = setup.Base.CuttingSpeed;
    if (speed > 0 || cutsim::lab::Varies(setup, DrillingFactor::CuttingSpeed)) return {};
    return {cutsim::batch::AtSetting(parsed, "SetCuttingSpeed",
                                     "at " + std::to_string(speed) +
                                         " m/min the drill does not cut, so every run is left out"),
            "brzina rezanja v = " + std::to_string(speed) + " m/min: burgija ne reže"};
}

// Uses the same hook bundle as ReadDrillingPlanFile, so reading a plan and running it refuse the
// same faults.
int RunPlanFile(std::string_view text, std::ostream& out, std::ostream& err) {
    return cutsim::batch::RunPlanFile<DrillingLab, DrillingSimulation, IdleDrillingDisplay>(
        text, {kActions, kVaryRows, VaryProblem, FixedRegimeNoCut}, out, err);
}

}  // namespace

// Emits the regime in a fixed order: the mode first, then the materials, drill size with hole
// depth, speed and feed. The third field of each line holds unit text, empty for the selections.
std::string DrillingPlanFileText(const DrillingExperimentSetup& setup) {
    const DrillingRegime& base = setup.Base;
    std::vector<cutsim::batch::PlanLine> regime{
        {base.Mode == Enlarging ? "SelectEnlarging" : "SelectDrilling", {}, {}},
        {"SelectToolMaterial", {base.ToolMaterial}, {}},
        {"SelectWorkMaterial", {base.WorkMaterial}, {}},
        {"SetDrillSize", {base.DrillSize, base.HoleDepth}, "drill size and hole depth, mm"},
        {"SetCuttingSpeed", {base.CuttingSpeed}, "m/min"},
        {"SetFeed", {base.FeedHundredths}, "hundredths of mm/rev"},
    };
    // Only enlarging has a pre-hole, so drilling into full material writes no SetPreHoleDiameter
    // line.
    if (base.Mode == Enlarging)
        regime.push_back({"SetPreHoleDiameter", {base.PreHoleDiameter}, "mm"});
    const std::string header[] = {"A plan of drillsim, read by: drillsim-batch --plan FILE"};
    return cutsim::batch::PlanFileText(
        std::span<const std::string>(header), std::move(regime),
        std::span<const cutsim::batch::VaryRow<DrillingFactor>>(kVaryRows), setup);
}

// On failure, the runner's "line L: ..." message is passed on unchanged; on success, only the
// setup of the read plan is kept.
cutsim::Result<DrillingExperimentSetup> ReadDrillingPlanFile(std::string_view text) {
    auto read = cutsim::batch::ReadPlanSetup<DrillingLab, DrillingSimulation, IdleDrillingDisplay>(
        text, {kActions, kVaryRows, VaryProblem, FixedRegimeNoCut});
    if (!read) return cutsim::Failure{read.Why()};
    return read->setup;
}

// The span refers to the constexpr table, which lives for the whole program.
std::span<const cutsim::batch::ModelAction<DrillingSimulation>> DrillingActions() {
    return kActions;
}

// The fields are the program name, the help text, the action signatures, the factory and the plan
// runner. The factory returns a new model for every run, writing to the streams it is given.
cutsim::batch::BatchProgram DrillingBatchProgram() {
    return {
        "drillsim-batch",
        std::string(kHelpIntro) +
            cutsim::batch::ActionListHelp<DrillingSimulation>(kActions, kHelpColumn) + kHelpOutro +
            cutsim::batch::PlanHelp(
                "drillsim-batch",
                std::span<const cutsim::batch::VaryRow<DrillingFactor>>(kVaryRows), kPlanHelpColumn,
                "examples/plan.txt"),
        cutsim::batch::Signatures<DrillingSimulation>(kActions),
        [](std::ostream& out, std::ostream& err) -> std::unique_ptr<cutsim::batch::BatchModel> {
            // Constructing the model writes the CSV header at once.
            return std::make_unique<DrillingBatchModel>(out, err);
        },
        RunPlanFile,
    };
}

}  // namespace drillsim
