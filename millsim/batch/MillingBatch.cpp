#include "millsim/batch/MillingBatch.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "common/batch/BatchActions.h"
#include "common/batch/BatchAdapter.h"
#include "common/batch/CsvText.h"
#include "common/batch/PlanFile.h"
#include "millsim/model/IdleMillingDisplay.h"
#include "millsim/model/MillingExperiment.h"
#include "millsim/model/MillingSimulation.h"

namespace millsim {
namespace {

using cutsim::batch::Act;
using cutsim::batch::CsvLine;
using cutsim::batch::ModelAction;

// The column where the descriptions of --help begin.
constexpr std::size_t kHelpColumn = 26;
// The column where the descriptions of the plan file's lines begin.
constexpr std::size_t kPlanHelpColumn = 30;

// The model's own actions: those that take the value of a spin control or a list position,
// and those behind the three run buttons.
constexpr std::array<ModelAction<MillingSimulation>, 11> kActions{{
    Act<&MillingSimulation::SetCutterDiameter>("SetCutterDiameter", "SetCutterDiameter D",
                                               "cutter diameter, mm (the window allows 50..240)"),
    Act<&MillingSimulation::SetCutterSize>("SetCutterSize", "SetCutterSize K",
                                           "cutter size 1..4: 8, 12, 16 or 24 teeth"),
    Act<&MillingSimulation::SetCuttingSpeed>("SetCuttingSpeed", "SetCuttingSpeed V",
                                             "cutting speed, m/min (60..250)"),
    Act<&MillingSimulation::SetFeedRate>("SetFeedRate", "SetFeedRate F",
                                         "table feed, mm/min (50..600)"),
    Act<&MillingSimulation::SetAllowance>(
        "SetAllowance", "SetAllowance TENTHS",
        "machining allowance in tenths of mm (5 up to the limit)"),
    Act<&MillingSimulation::SetWorkpieceWidth>("SetWorkpieceWidth", "SetWorkpieceWidth B",
                                               "workpiece width, mm (10..250)"),
    Act<&MillingSimulation::SelectToolMaterial>("SelectToolMaterial", "SelectToolMaterial I",
                                                "list position 0..4: P10, K40, K20, P20, C7680"),
    Act<&MillingSimulation::SelectWorkMaterial>(
        "SelectWorkMaterial", "SelectWorkMaterial I",
        "list position 0..9: SL 200, NL 600-3, C1430, C1633, C1330,\n"
        "PTEL 65-2, AlCuMg1, 30HMA, C35, 12HNT"),
    Act<&MillingSimulation::Start>("Start", "Start, Pause, Reset",
                                   "the buttons \"Proces\", \"Pauza\" and \"Polazno stanje\""),
    Act<&MillingSimulation::Pause>("Pause"),
    Act<&MillingSimulation::Reset>("Reset"),
}};

constexpr std::string_view kHeader =
    "tick,substep,Time,Force,Depth,MeanForce,FrameIndex,TravelPx,ProfileTopEndX,"
    "ProfileRampEndX,ProfileRampEndDepthPx,ToothAngle1\n";

constexpr std::string_view kHelpIntro =
    R"(Usage: millsim-batch SCRIPT     run the face-milling model from a script file
       millsim-batch -          read the script from standard input
       millsim-batch --help     show this text

The model starts from the start values of millsim (Initialize), then performs the
script's actions in order.

SCRIPT: UTF-8 text, one action per line; '#' starts a comment; blank lines are ignored.
An action is a model operation's name and its integer arguments, separated by blanks:
)";

constexpr std::string_view kHelpOutro =
    R"(An unknown action, a missing or extra argument, or an argument that is not an integer
is reported as "error: line L: ..." on standard error with exit status 2, before
anything runs. Alerts of the model go to standard error as "Warning: TEXT".

Output on standard output, CSV, one row for every oscilloscope refresh inside a tick
(two per tick, none for Reset):
  tick,substep,Time,Force,Depth,MeanForce,FrameIndex,TravelPx,ProfileTopEndX,
  ProfileRampEndX,ProfileRampEndDepthPx,ToothAngle1
tick counts the ticks since the program started, from 1; substep is 1 or 2. Time is
the newest time of the time axis (s); Force, Depth and MeanForce are the newest
samples of the force trace (N), the depth trace (mm) and the mean force trace (N);
ToothAngle1 is the angle of the first tooth slot (rad); the rest are the model's fields
of those names (px). Integers print as integers, reals in their shortest form that
reads back to the same double, with '.' as the decimal separator.

Exit status: 0 after a complete run, 2 for a usage or script error.
)";

// The model behind the runner: each refresh inside a tick is a row; the texts, the allowance
// limit and the picture have nowhere to go.
class MillingBatchModel final
    : public cutsim::batch::BatchAdapter<MillingSimulation, MillingDisplay> {
  public:
    MillingBatchModel(std::ostream& out, std::ostream& err)
        : BatchAdapter(kActions, ',', out, err) {
        Out() << kHeader;
        InitializeModel();
    }

    void Tick() override {
        subStep_ = 0;
        BatchAdapter::Tick();
    }

  private:
    void ShowToothCount(const std::string&) override {}
    void ShowAllowance(const std::string&) override {}
    void SetAllowanceLimit(std::int32_t) override {}
    void RedrawView() override {}

    void RefreshOscilloscope() override {
        if (!InTick()) return;
        ++subStep_;
        constexpr int newest = MillingSimulation::TraceLength - 1;
        const MillingSimulation& m = Model();
        Out() << CsvLine({Ticks(), subStep_, m.TimeAxis[newest], m.ForceTrace[newest],
                          m.DepthTrace[newest], m.MeanForceTrace[newest], m.FrameIndex, m.TravelPx,
                          m.ProfileTopEndX, m.ProfileRampEndX, m.ProfileRampEndDepthPx,
                          m.ToothAngles[0]});
    }

    int subStep_ = 0;
};

// The factors a plan file can vary; levels in the units of the regime action of the same
// quantity, and s_z in thousandths of mm.
constexpr std::array<cutsim::batch::VaryRow<MillingFactor>, 5> kVaryRows{{
    {"VaryAllowance",
     MillingFactor::Allowance,
     1,
     {"VaryAllowance LOW HIGH", "allowance a, tenths of mm (5 up to the cutter's limit)"}},
    {"VaryFeedPerTooth",
     MillingFactor::FeedPerTooth,
     1,
     {"VaryFeedPerTooth LOW HIGH",
      "feed per tooth s_z, thousandths of mm; each run's table\n"
      "feed is s_z · z · n in whole mm/min (50..600)"}},
    {"VaryCuttingSpeed",
     MillingFactor::CuttingSpeed,
     1,
     {"VaryCuttingSpeed LOW HIGH", "cutting speed v, m/min (60..250)"}},
    {"VaryWorkpieceWidth",
     MillingFactor::WorkpieceWidth,
     1,
     {"VaryWorkpieceWidth LOW HIGH", "workpiece width B, mm (10..250)"}},
    {"VaryCutterDiameter",
     MillingFactor::CutterDiameter,
     1,
     {"VaryCutterDiameter LOW HIGH", "cutter diameter D, mm (50..240)"}},
}};

int RunPlanFile(std::string_view text, std::ostream& out, std::ostream& err) {
    IdleMillingDisplay display;  // the plan's regime actions are performed on a silent model
    MillingSimulation model('.');
    model.Initialize(display);
    MillingPlanSetup setup;
    const std::string error = cutsim::batch::ReadPlanFile<MillingSimulation>(
        text, kActions, std::span<const cutsim::batch::VaryRow<MillingFactor>>(kVaryRows), model,
        setup);
    if (!error.empty()) {
        err << "error: " << error << '\n';
        return 2;
    }
    setup.Base = MillingRegimeOf(model);
    std::string problem;
    const std::optional<cutsim::lab::ExperimentPlan> plan = MakeMillingPlan(setup, &problem);
    if (!plan) {
        err << "error: the plan cannot be made: " << problem << '\n';
        return 2;
    }
    const cutsim::lab::ExperimentReport report = RunMillingPlan(setup, *plan);
    out << cutsim::lab::ReportCsv(report, MillingReportHeadings(setup, '.'), {'.', false});
    return 0;
}

}  // namespace

cutsim::batch::BatchProgram MillingBatchProgram() {
    return {
        "millsim-batch",
        std::string(kHelpIntro) +
            cutsim::batch::ActionListHelp<MillingSimulation>(kActions, kHelpColumn) +
            std::string(kHelpOutro) +
            cutsim::batch::PlanHelp(
                "millsim-batch", std::span<const cutsim::batch::VaryRow<MillingFactor>>(kVaryRows),
                kPlanHelpColumn, "examples/plan.txt"),
        cutsim::batch::Signatures<MillingSimulation>(kActions),
        [](std::ostream& out, std::ostream& err) -> std::unique_ptr<cutsim::batch::BatchModel> {
            return std::make_unique<MillingBatchModel>(out, err);
        },
        RunPlanFile};
}

}  // namespace millsim
