/*
 * Builds the batch runner of the milling model from two tables: the script actions bound to
 * MillingSimulation methods, and the five factors a plan file may vary. MillingBatchProgram
 * bundles the program name, the help text (intro, action list, outro and plan help), the action
 * signatures, a factory for MillingBatchModel and the plan runner. MillingBatchModel turns each
 * oscilloscope refresh made inside a tick into one CSV row and drops every other display call. The
 * plan runner, the plan reader and the plan writer all use the same tables, so a plan is judged
 * the same way whichever path reads it. VaryProblem and FixedRegimeNoCut supply the
 * milling-specific reasons why a plan cannot run.
 */
#include "millsim/batch/MillingBatch.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/batch/BatchActions.h"
#include "common/batch/BatchAdapter.h"
#include "common/batch/CsvText.h"
#include "common/batch/PlanFile.h"
#include "common/lab/Readout.h"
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

// The column order must match the CsvLine written in RefreshOscilloscope and the column list in
// kHelpOutro; all three give the same twelve names.
constexpr std::string_view kHeader =
    "tick,substep,Time,Force,Depth,MeanForce,FrameIndex,TravelPx,ProfileTopEndX,"
    "ProfileRampEndX,ProfileRampEndDepthPx,ToothAngle1\n";

constexpr std::string_view kHelpIntro =
    R"(Usage: millsim-batch SCRIPT     run the face-milling model from a script file
       millsim-batch -          read the script from standard input
       millsim-batch --help     show this text

The model starts from the start values of millsim (Initialize), then performs the
script's actions in order.

SCRIPT: UTF-8 text, one action per line; '#' starts a comment; blank lines are ignored;
a byte-order mark at the start is skipped. A line holds at most 64 KiB, a script 4 MiB.
An action is a model operation's name and its integer arguments (one sign at most),
separated by blanks:
)";

// The output section repeats kHeader and states two rows per tick. That count holds only while a
// tick refreshes the oscilloscope twice, and RefreshOscilloscope numbers the substeps from the
// actual refreshes.
constexpr std::string_view kHelpOutro =
    R"(An unknown action, a missing or extra argument, an argument that is not an integer or
a line too long is reported as "error: line L: ..." on standard error with exit status 2,
before anything runs; so is a SCRIPT that cannot be read (a folder, more than 4 MiB), with
one line. Alerts of the model go to standard error as "Warning: TEXT".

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
    // The header goes out before InitializeModel, so it is the first line of the output. Refreshes
    // made during initialization write no row, because RefreshOscilloscope ignores calls outside a
    // tick.
    MillingBatchModel(std::ostream& out, std::ostream& err)
        : BatchAdapter(kActions, ',', out, err) {
        Out() << kHeader;
        InitializeModel();
    }

    // subStep_ is cleared before the base tick runs, so every tick numbers its rows from 1, and
    // rows of different ticks do not share numbers.
    void Tick() override {
        subStep_ = 0;
        BatchAdapter::Tick();
    }

  private:
    // Tooth count, allowance text, allowance limit and redraw have no column in the CSV, so these
    // overrides discard them.
    void ShowToothCount(const std::string&) override {}
    void ShowAllowance(const std::string&) override {}
    void SetAllowanceLimit(std::int32_t) override {}
    void RedrawView() override {}

    // Outside a tick, for example during Reset or initialization, no row is written. This is why
    // the help text says Reset produces none.
    void RefreshOscilloscope() override {
        if (!InTick()) return;
        ++subStep_;
        // Only the last slot of each trace is printed, taken here as the newest sample, so a row
        // shows the state at the moment of this refresh and not the whole trace.
        constexpr int newest = MillingSimulation::TraceLength - 1;
        const MillingSimulation& m = Model();
        Out() << CsvLine({Ticks(), subStep_, m.TimeAxis[newest], m.ForceTrace[newest],
                          m.DepthTrace[newest], m.MeanForceTrace[newest], m.FrameIndex, m.TravelPx,
                          m.ProfileTopEndX, m.ProfileRampEndX, m.ProfileRampEndDepthPx,
                          m.ToothAngles[0]});
    }

    // Counts the refreshes within the current tick. Tick resets it and each row increments it
    // first, so the first row of a tick carries substep 1.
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

// The setting that leaves the spindle standing, a cutting speed or a cutter diameter of 0 or
// below, as "line L: NAME: ..." followed by `consequence`; empty when the spindle turns.
std::string SpindleStanding(const cutsim::batch::ParsedPlan& parsed, const MillingRegime& base,
                            const std::string& consequence) {
    // Speed is checked before diameter, so a regime with both at or below zero is reported only
    // against SetCuttingSpeed. Example: v = 0 gives "at 0 m/min the cutter does not turn, "
    // followed by the consequence.
    if (base.CuttingSpeed <= 0) {
        return cutsim::batch::AtSetting(parsed, "SetCuttingSpeed",
                                        "at " + std::to_string(base.CuttingSpeed) +
                                            " m/min the cutter does not turn, " + consequence);
    }
    if (base.CutterDiameter <= 0) {
        return cutsim::batch::AtSetting(parsed, "SetCutterDiameter",
                                        "a cutter of " + std::to_string(base.CutterDiameter) +
                                            " mm does not turn, " + consequence);
    }
    // An empty string means the spindle turns; callers test for it with empty().
    return {};
}

// The first Vary line that cannot be planned on the plan's regime, as "line L: ...", or empty.
// The ranges of s_z and a follow the regime: where the regime leaves nothing to vary, the
// setting at fault is named; a feed per tooth outside its range, by the table feed it needs.
std::string VaryProblem(const cutsim::batch::ParsedPlan& parsed,
                        const MillingExperimentSetup& setup) {
    // Each factor's range is computed from the plan's base regime, so the same Vary levels can be
    // valid under one regime and invalid under another.
    const MillingRegime& base = setup.Base;
    const auto definitionOf = [&base](MillingFactor factor) {
        return MillingFactorDefinition(factor, base);
    };
    return cutsim::batch::VaryProblem<MillingFactor>(
        parsed, kVaryRows, definitionOf,
        [&](MillingFactor factor, const cutsim::batch::Action& action) -> std::string {
            // Appended to messages that AtSetting attributes to a regime line, so the Vary line
            // that needed the setting is named as well.
            const std::string where =
                " (" + action.name + " on line " + std::to_string(action.line) + ")";
            const cutsim::lab::FactorDefinition definition = definitionOf(factor);
            if (factor == MillingFactor::FeedPerTooth) {
                // A spindle that does not turn is reported before any level check, because the
                // table feed per thousandth would be meaningless then.
                const std::string standing =
                    SpindleStanding(parsed, base, "so no feed per tooth can be set" + where);
                if (!standing.empty()) return standing;
                // LOW is checked before HIGH, so only the first level outside the range is
                // reported.
                for (const std::int32_t level : {action.args[0], action.args[1]}) {
                    if (level >= definition.Min && level <= definition.Max) continue;
                    // Rounded away from the range, so that the feed shown is outside it too.
                    const long double feed = level * MillingTableFeedPerThousandth(base);
                    const double shown = static_cast<double>(
                        level < definition.Min ? std::floor(feed) : std::ceil(feed));
                    return cutsim::batch::AtLine(action, std::to_string(level) +
                                                             " needs a table feed of " +
                                                             cutsim::lab::FixedText(shown, 0, '.') +
                                                             " mm/min, outside 50..600");
                }
            } else if (factor == MillingFactor::Allowance && definition.Min > definition.Max) {
                return cutsim::batch::AtSetting(parsed, "SetCutterDiameter",
                                                "a cutter of " +
                                                    std::to_string(base.CutterDiameter) +
                                                    " mm leaves no allowance to vary" + where);
            }
            // Nothing specific to milling is wrong with this line.
            return {};
        });
}

// Why the regime the plan holds fixed cannot cut; nothing when it can.
cutsim::batch::NoCut FixedRegimeNoCut(const cutsim::batch::ParsedPlan& parsed,
                                      const MillingExperimentSetup& setup) {
    // Each result holds an English message tied to a script line, followed by a second, shorter
    // text in the model's own language. The checks run in order: speed, diameter, feed per tooth,
    // then allowance. A factor the plan varies is not held fixed, so its own check is skipped.
    const MillingRegime& base = setup.Base;
    const std::string leftOut = "every run is left out";
    if (base.CuttingSpeed <= 0 && !cutsim::lab::Varies(setup, MillingFactor::CuttingSpeed)) {
        return {
            SpindleStanding(parsed, base, "so " + leftOut),
            "brzina rezanja v = " + std::to_string(base.CuttingSpeed) + " m/min: glodalo ne reže"};
    }
    if (base.CutterDiameter <= 0 && !cutsim::lab::Varies(setup, MillingFactor::CutterDiameter)) {
        return {
            SpindleStanding(parsed, base, "so " + leftOut),
            "prečnik glodala D = " + std::to_string(base.CutterDiameter) + " mm: glodalo ne reže"};
    }
    // A feed per tooth the plan keeps is taken from the regime's own spindle speed.
    if (!cutsim::lab::Varies(setup, MillingFactor::FeedPerTooth)) {
        // With v or D at or below zero this point is reached only when that factor is varied,
        // because the checks above return otherwise. Varying it does not help, because the feed
        // per tooth that is kept comes from the base spindle speed.
        const std::string standing = SpindleStanding(
            parsed, base, "so the feed per tooth the plan keeps is not defined: " + leftOut);
        if (!standing.empty()) {
            return {standing, "pomak po zubu nije određen pri " +
                                  (base.CuttingSpeed <= 0
                                       ? "v = " + std::to_string(base.CuttingSpeed) + " m/min"
                                       : "D = " + std::to_string(base.CutterDiameter) + " mm")};
        }
    }
    // The allowance is printed in mm with one decimal. Example: AllowanceTenths = -3 gives "-0.3
    // mm".
    if (base.AllowanceTenths <= 0 && !cutsim::lab::Varies(setup, MillingFactor::Allowance)) {
        return {
            cutsim::batch::AtSetting(
                parsed, "SetAllowance",
                "with an allowance of " +
                    cutsim::lab::FixedText(base.AllowanceTenths / 10.0, 1, '.') +
                    " mm the cutter does not cut, so " + leftOut),
            "dodatak za obradu a = " + cutsim::lab::FixedText(base.AllowanceTenths / 10.0, 1, '.') +
                " mm: glodalo ne reže"};
    }
    return {};
}

// It passes the same tables and checks as ReadMillingPlanFile, so running a plan rejects exactly
// what reading it rejects.
int RunPlanFile(std::string_view text, std::ostream& out, std::ostream& err) {
    return cutsim::batch::RunPlanFile<MillingLab, MillingSimulation, IdleMillingDisplay>(
        text, {kActions, kVaryRows, VaryProblem, FixedRegimeNoCut}, out, err);
}

}  // namespace

// Writes the base regime as setting lines, each followed by its unit or meaning, and then the Vary
// lines of the setup. The two material lines carry no note, because a list position has no unit.
std::string MillingPlanFileText(const MillingExperimentSetup& setup) {
    const MillingRegime& base = setup.Base;
    std::vector<cutsim::batch::PlanLine> regime{
        {"SelectToolMaterial", {base.ToolMaterial}, {}},
        {"SelectWorkMaterial", {base.WorkMaterial}, {}},
        {"SetCutterDiameter", {base.CutterDiameter}, "mm"},
        {"SetCutterSize", {base.CutterSize}, "1..4: 8, 12, 16 or 24 teeth"},
        {"SetCuttingSpeed", {base.CuttingSpeed}, "m/min"},
        {"SetFeedRate", {base.FeedRate}, "mm/min"},
        {"SetWorkpieceWidth", {base.WorkpieceWidth}, "mm"},
        {"SetAllowance", {base.AllowanceTenths}, "tenths of mm"},
    };
    const std::string header[] = {"A plan of millsim, read by: millsim-batch --plan FILE"};
    return cutsim::batch::PlanFileText(
        std::span<const std::string>(header), std::move(regime),
        std::span<const cutsim::batch::VaryRow<MillingFactor>>(kVaryRows), setup);
}

// Keeps only the setup from the read result, and passes a failure's reason through unchanged.
cutsim::Result<MillingExperimentSetup> ReadMillingPlanFile(std::string_view text) {
    auto read = cutsim::batch::ReadPlanSetup<MillingLab, MillingSimulation, IdleMillingDisplay>(
        text, {kActions, kVaryRows, VaryProblem, FixedRegimeNoCut});
    if (!read) return cutsim::Failure{read.Why()};
    return read->setup;
}

std::span<const cutsim::batch::ModelAction<MillingSimulation>> MillingActions() {
    return kActions;
}

// The signatures come from the same kActions as the help list, so the parser accepts exactly the
// actions that --help lists.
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
            // Each call builds a fresh model that writes its own header to the given stream, so
            // every run starts from Initialize with a new CSV.
            return std::make_unique<MillingBatchModel>(out, err);
        },
        RunPlanFile};
}

}  // namespace millsim
