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
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/batch/BatchActions.h"
#include "common/batch/BatchScript.h"

namespace cutsim::batch {

struct ParsedPlan {
    std::vector<Action> regimeActions;  // in order
    std::vector<Action> varyActions;    // in order: the factors' order in the plan
    int centreRuns = 4;
    double sigmaPercent = 0.0;
    std::uint64_t seed = 1;
    std::string error;  // empty when the plan file is valid; otherwise "line L: ..."
    bool ok() const { return error.empty(); }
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

// Reads a plan file whose regime actions and Vary actions take the given signatures.
ParsedPlan ParsePlan(std::string_view text, std::span<const ActionSignature> regimeActions,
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
// order), and the centre runs, σ and seed are set. Returns the error ("line L: ..."), or an
// empty text.
template <class Simulation, class Setup, class Factor>
std::string ReadPlanFile(std::string_view text, std::span<const ModelAction<Simulation>> actions,
                         std::span<const VaryRow<Factor>> varyRows, Simulation& model,
                         Setup& setup) {
    std::vector<ActionSignature> vary;
    for (const VaryRow<Factor>& row : varyRows) vary.push_back({row.name, 2});
    const ParsedPlan parsed = ParsePlan(text, RegimeSignatures(actions), vary);
    if (!parsed.ok()) return parsed.error;
    for (const Action& action : parsed.regimeActions) {
        FindAction(actions, action.name)->perform(model, action);
    }
    for (const Action& action : parsed.varyActions) {
        for (const VaryRow<Factor>& row : varyRows) {
            if (row.name != action.name) continue;
            if (action.args[0] % row.unitsPerLevel != 0 ||
                action.args[1] % row.unitsPerLevel != 0) {
                return "line " + std::to_string(action.line) + ": " + action.name +
                       " takes multiples of " + std::to_string(row.unitsPerLevel);
            }
            setup.Factors.push_back({row.factor, action.args[0] / row.unitsPerLevel,
                                     action.args[1] / row.unitsPerLevel});
        }
    }
    setup.CentreRuns = parsed.centreRuns;
    setup.SigmaPercent = parsed.sigmaPercent;
    setup.Seed = parsed.seed;
    return {};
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
