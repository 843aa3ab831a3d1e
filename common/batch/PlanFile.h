// The plan file of `--plan`: an experiment plan for the batch runners. A plan file is written
// like a script: one line per action, integer arguments, # comments. Its lines are
//   - the model's own regime actions of the runner's table (SetFeed 20, SelectWorkMaterial 0,
//     ...), performed on a fresh model as a script performs them; the plan starts from the
//     regime the model then holds. Start, Pause, Reset and Run have no place in a plan;
//   - the runner's Vary actions, one per factor: `VaryFeed LOW HIGH`, in the units of the
//     regime action of the same quantity;
//   - CentreRuns N (0..20, 4 when not given), Sigma TENTHS (σ of the simulated scatter in
//     tenths of a percent, 0..100; 0 when not given: no scatter), Seed N (0 or more; 1 when
//     not given).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/batch/BatchActions.h"
#include "common/batch/BatchScript.h"
#include "common/core/Alert.h"
#include "common/lab/Experiment.h"
#include "common/lab/ExperimentPlan.h"
#include "common/lab/ProgramExperiment.h"

namespace cutsim::batch {

struct ParsedPlan {
    std::vector<Action> regimeActions;  // in order
    std::vector<Action> varyActions;    // in order: the factors' order in the plan
    int centreRuns = 4;
    double sigmaPercent = 0.0;
    std::uint64_t seed = 1;
};

// The model actions of a table that set a regime: all but the run buttons.
template <class Model>
std::vector<ActionSignature> RegimeSignatures(std::span<const ModelAction<Model>> actions) {
    std::vector<ActionSignature> signatures;
    for (const ActionSignature& signature : Signatures(actions)) {
        if (signature.name != "Start" && signature.name != "Pause" && signature.name != "Reset") {
            signatures.push_back(signature);
        }
    }
    return signatures;
}

// Reads a plan file whose regime actions and Vary actions take the given signatures; a plan
// file that cannot be read fails with "line L: ...".
Result<ParsedPlan> ParsePlan(std::string_view text, std::span<const ActionSignature> regimeActions,
                             std::span<const ActionSignature> varyActions);

// A factor a runner's plan file can vary: its Vary action and the factor. The action's levels
// are whole numbers; a plan level is (level / UnitsPerLevel) control units, and the levels
// must be multiples of UnitsPerLevel.
template <class Factor>
struct VaryRow {
    std::string_view name;
    Factor factor;
    std::int32_t unitsPerLevel = 1;
    HelpEntry help;
};

// Reads a plan file into `setup`: the regime actions are performed on `model` (initialised by
// the caller, who then takes the regime from it), the Vary actions become setup.Factors (in
// order), and the centre runs, σ and seed are set. Returns the plan file's lines, for messages
// that name them, or fails ("line L: ...") when it cannot be read.
template <class Simulation, class Setup, class Factor>
Result<ParsedPlan> ReadPlanFile(std::string_view text,
                                std::span<const ModelAction<Simulation>> actions,
                                std::span<const VaryRow<Factor>> varyRows, Simulation& model,
                                Setup& setup) {
    std::vector<ActionSignature> vary;
    for (const VaryRow<Factor>& row : varyRows) vary.push_back({row.name, 2});
    Result<ParsedPlan> parsed = ParsePlan(text, RegimeSignatures(actions), vary);
    if (!parsed) return parsed;
    for (const Action& action : parsed->regimeActions) {
        FindAction(actions, action.name)->perform(model, action);
    }
    for (const Action& action : parsed->varyActions) {
        for (const VaryRow<Factor>& row : varyRows) {
            if (row.name != action.name) continue;
            if (action.args[0] % row.unitsPerLevel != 0 ||
                action.args[1] % row.unitsPerLevel != 0) {
                return Failure{"line " + std::to_string(action.line) + ": " + action.name +
                               " takes multiples of " + std::to_string(row.unitsPerLevel)};
            }
            setup.Factors.push_back({row.factor, action.args[0] / row.unitsPerLevel,
                                     action.args[1] / row.unitsPerLevel});
        }
    }
    setup.CentreRuns = parsed->centreRuns;
    setup.SigmaPercent = parsed->sigmaPercent;
    setup.Seed = parsed->seed;
    return parsed;
}

// σ in percent as a plan file's Sigma takes it: whole tenths of a percent.
std::int32_t SigmaTenths(double sigmaPercent);

// "line L: NAME: what" for a line of the plan file.
std::string AtLine(const Action& action, std::string_view what);

// "line L: NAME: what" for the regime setting NAME that the plan holds: L is the line of the
// last NAME action, whose value the model kept; "NAME: what" when no line set it.
std::string AtSetting(const ParsedPlan& plan, std::string_view name, std::string_view what);

// What keeps a Vary line's levels from its factor's control, in the action's units
// (`unitsPerLevel` of them to one control unit) as the user wrote them: "0 is not one of 5,
// 10, 15, 20, 25, 30, 35", "400 is outside 5..100", "the low level 40 must be below the high
// level 10"; empty when the levels are usable. The rules of cutsim::lab::LevelProblem, which
// words the same faults in the control's units for the plan window.
std::string LevelProblemText(const lab::FactorDefinition& definition, std::int32_t unitsPerLevel,
                             std::int32_t low, std::int32_t high);

// The first Vary line of the plan that cannot be planned, as "line L: ...": what
// `runnerCheck(factor, action)` says of it (what only the runner knows, such as a setting of
// the regime that leaves the factor nothing to vary, with that setting's line), else what is
// wrong with its levels against `definitionOf(factor)`, the factor's control at the plan's
// regime. Empty when every Vary line can be planned.
template <class Factor, class DefinitionOf, class RunnerCheck>
std::string VaryProblem(const ParsedPlan& plan, std::span<const VaryRow<Factor>> varyRows,
                        DefinitionOf definitionOf, RunnerCheck runnerCheck) {
    for (const Action& action : plan.varyActions) {
        for (const VaryRow<Factor>& row : varyRows) {
            if (row.name != action.name) continue;
            if (std::string problem = runnerCheck(row.factor, action); !problem.empty()) {
                return problem;
            }
            const std::string levels = LevelProblemText(definitionOf(row.factor), row.unitsPerLevel,
                                                        action.args[0], action.args[1]);
            if (!levels.empty()) return AtLine(action, levels);
        }
    }
    return {};
}

// The report of a plan whose fixed regime cannot cut: every run left out with `note`, the
// reason in the words of the report's other notes, and no law fitted; the plan's factor
// values shown as planned.
lab::ExperimentReport ReportWithoutCutting(const lab::ExperimentPlan& plan,
                                           std::vector<lab::Response> responses,
                                           double sigmaPercent, std::uint64_t seed,
                                           const std::string& note);

// Why the regime a plan holds fixed cannot cut: the warning for standard error ("line L:
// NAME: ...") and the note of every run, in the words of the report; both empty when it cuts.
struct NoCut {
    std::string warning;
    std::string note;
};

// What a runner gives the run of a plan file, beside its lab traits `Lab`: its action table
// (the regime actions), its Vary lines, and its own checks: the first Vary line that cannot be
// planned on the plan's regime ("line L: ...", or empty) and why the fixed regime cannot cut.
template <class Lab, class Simulation>
struct PlanFileRunner {
    std::span<const ModelAction<Simulation>> actions;
    std::span<const VaryRow<typename Lab::Factor>> varyRows;
    std::function<std::string(const ParsedPlan&, const lab::SetupOf<Lab>&)> varyProblem;
    std::function<NoCut(const ParsedPlan&, const lab::SetupOf<Lab>&)> noCut;
};

// A plan file read and checked as a runner plans it: the lines read, and the setup they give
// on the regime the model holds after the regime actions.
template <class Lab>
struct PlanFileSetup {
    ParsedPlan parsed;
    lab::SetupOf<Lab> setup;
};

// Reads a plan file as a runner does before it runs a row: its regime actions on a fresh
// silent model (`Display` keeps nothing), its Vary lines checked on the plan's regime, and the
// plan made. Fails with the words the runner prints after "error: " when it cannot be planned.
template <class Lab, class Simulation, class Display>
Result<PlanFileSetup<Lab>> ReadPlanSetup(std::string_view text,
                                         const PlanFileRunner<Lab, Simulation>& runner) {
    Display display;
    Simulation model('.');
    model.Initialize(display);
    PlanFileSetup<Lab> read;
    read.setup.DecimalSeparator = '.';
    Result<ParsedPlan> parsed =
        ReadPlanFile<Simulation>(text, runner.actions, runner.varyRows, model, read.setup);
    if (!parsed) return Failure{parsed.Why()};
    read.parsed = std::move(*parsed);
    read.setup.Base = Lab::RegimeOf(model);
    if (std::string problem = runner.varyProblem(read.parsed, read.setup); !problem.empty()) {
        return Failure{std::move(problem)};
    }
    if (const Result<lab::ExperimentPlan> plan = lab::MakeLabPlan<Lab>(read.setup); !plan) {
        // The lines were checked above; what the plan still refuses is said in its own words.
        return Failure{"the plan cannot be made: " + plan.Why()};
    }
    return read;
}

// Runs a plan file: its regime actions on a fresh silent model (`Display` keeps nothing), the
// plan over its Vary lines, every row headless, the report as CSV with '.' on `out`. A plan
// file that cannot be read or planned is refused with "error: ..." on `err` and status 2; a
// fixed regime that cannot cut is warned of, and every run is left out.
template <class Lab, class Simulation, class Display>
int RunPlanFile(std::string_view text, const PlanFileRunner<Lab, Simulation>& runner,
                std::ostream& out, std::ostream& err) {
    const Result<PlanFileSetup<Lab>> read = ReadPlanSetup<Lab, Simulation, Display>(text, runner);
    if (!read) {
        err << "error: " << read.Why() << '\n';
        return 2;
    }
    const ParsedPlan& parsed = read->parsed;
    const lab::SetupOf<Lab>& setup = read->setup;
    const Result<lab::ExperimentPlan> plan = lab::MakeLabPlan<Lab>(setup);
    const NoCut noCut = runner.noCut(parsed, setup);
    if (!noCut.warning.empty()) err << AlertLine(AlertKind::Warning, noCut.warning) << '\n';
    const lab::ExperimentReport report =
        noCut.note.empty() ? lab::RunLabPlan<Lab>(setup, *plan)
                           : ReportWithoutCutting(*plan, Lab::Responses(), setup.SigmaPercent,
                                                  setup.Seed, noCut.note);
    out << lab::ReportCsv(report, Lab::Headings(setup, '.'), {'.', false});
    return 0;
}

// A line of a plan file as it is written: an action with its arguments and, when not empty, a
// comment after it.
struct PlanLine {
    std::string name;
    std::vector<std::int32_t> args;
    std::string comment;
};

// The lines of a plan file, aligned: the comments begin in one column.
std::string PlanLinesText(std::span<const PlanLine> lines);

// The text of a plan file that a runner reads back to `setup`: the `header` lines as #
// comments, the regime lines that set `setup.Base` on a fresh model, a Vary line per factor in
// the setup's order (levels in the action's units), then CentreRuns, Sigma (rounded to tenths
// of a percent) and Seed.
template <class Setup, class Factor>
std::string PlanFileText(std::span<const std::string> header, std::vector<PlanLine> regimeLines,
                         std::span<const VaryRow<Factor>> varyRows, const Setup& setup) {
    std::string text;
    for (const std::string& line : header) text += line.empty() ? "#\n" : "# " + line + "\n";
    text += '\n';
    std::vector<PlanLine> lines = std::move(regimeLines);
    lines.push_back({});  // a blank line between the regime and the plan
    for (const auto& levels : setup.Factors) {
        for (const VaryRow<Factor>& row : varyRows) {
            if (row.factor != levels.Factor) continue;
            lines.push_back({std::string(row.name),
                             {levels.Low * row.unitsPerLevel, levels.High * row.unitsPerLevel},
                             {}});
        }
    }
    lines.push_back({"CentreRuns", {setup.CentreRuns}, {}});
    lines.push_back({"Sigma", {SigmaTenths(setup.SigmaPercent)}, "tenths of a percent"});
    lines.push_back({"Seed", {static_cast<std::int32_t>(setup.Seed)}, {}});
    return text + PlanLinesText(lines);
}

// The part of --help that describes plan files; `varyHelp` lists the runner's Vary actions and
// `example` names its example file.
std::string PlanHelp(std::string_view program, std::string_view varyHelp, std::string_view example);

template <class Factor>
std::string PlanHelp(std::string_view program, std::span<const VaryRow<Factor>> varyRows,
                     std::size_t column, std::string_view example) {
    std::vector<HelpEntry> entries;
    for (const VaryRow<Factor>& row : varyRows) entries.push_back(row.help);
    return PlanHelp(program, HelpLines(entries, column), example);
}

}  // namespace cutsim::batch
