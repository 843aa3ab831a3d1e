/*
 * Reads and writes the plan files of the batch runners. ParsePlan builds one signature list from
 * the regime, Vary and setting actions plus the run buttons, and lets ParseScript check words and
 * argument counts. It then sorts each action into a ParsedPlan, refusing repeats and out-of-range
 * settings. PlanLinesText writes lines back with aligned comments. AtLine, AtSetting and
 * LevelProblemText word faults so that they name the line at fault. ReportWithoutCutting and
 * PlanHelp give the report of a regime that cannot cut and the help text.
 */
#include "common/batch/PlanFile.h"

#include <algorithm>
#include <cstddef>

#include "common/core/RoundHalfEven.h"
#include "common/lab/ExperimentPlan.h"

namespace cutsim::batch {
namespace {

constexpr std::int32_t kMaxCentreRuns = 20;
constexpr std::int32_t kMaxSigmaTenths = 100;  // 10 %

// Each setting takes exactly one integer; names are matched against regime and Vary actions first,
// so a runner action with one of these names would be taken as that action instead.
constexpr ActionSignature kSettings[] = {{"CentreRuns", 1}, {"Sigma", 1}, {"Seed", 1}};

bool Named(std::span<const ActionSignature> signatures, std::string_view name) {
    return std::any_of(signatures.begin(), signatures.end(),
                       [name](const ActionSignature& s) { return s.name == name; });
}

}  // namespace

Result<ParsedPlan> ParsePlan(std::string_view text, std::span<const ActionSignature> regimeActions,
                             std::span<const ActionSignature> varyActions) {
    ParsedPlan plan;
    std::vector<ActionSignature> all(regimeActions.begin(), regimeActions.end());
    all.insert(all.end(), varyActions.begin(), varyActions.end());
    all.insert(all.end(), std::begin(kSettings), std::end(kSettings));
    // The run buttons are read so that they can be refused by name.
    for (std::string_view name : {"Start", "Pause", "Reset"}) all.push_back({name, 0});

    // ParseScript's failure already carries its "line L: " prefix, so it is passed on as it
    // stands.
    const Result<ParsedScript> script = ParseScript(text, all);
    if (!script) return Failure{script.Why()};
    std::vector<std::string_view> given;  // the names of the lines read so far, but regime ones
    for (const Action& action : script->actions) {
        const std::string where = "line " + std::to_string(action.line) + ": ";
        // Every setting has one argument, so front() exists for them; the zero only stands for
        // argument-less run buttons, which are refused below without reading it.
        const std::int32_t value = action.args.empty() ? 0 : action.args.front();
        // Regime lines may repeat and skip the duplicate check; they are kept in order so that
        // they can be performed in that order, leaving the last value of each setting.
        if (Named(regimeActions, action.name)) {
            plan.regimeActions.push_back(action);
            continue;
        }
        // A factor or a setting given twice would leave the plan to whichever line came last.
        if (std::find(given.begin(), given.end(), action.name) != given.end()) {
            return Failure{where + action.name + " is given twice"};
        }
        given.push_back(action.name);
        if (Named(varyActions, action.name)) {
            // Counted before adding: once kMaxFactors factors are held, the next distinct Vary
            // line fails and names itself.
            if (plan.varyActions.size() == static_cast<std::size_t>(lab::kMaxFactors)) {
                return Failure{where + action.name + ": a plan varies at most " +
                               std::to_string(lab::kMaxFactors) + " factors"};
            }
            plan.varyActions.push_back(action);
            continue;
        }
        if (action.name == "CentreRuns") {
            if (value < 0 || value > kMaxCentreRuns) {
                return Failure{where + "CentreRuns takes 0..20"};
            }
            plan.centreRuns = value;
        } else if (action.name == "Sigma") {
            if (value < 0 || value > kMaxSigmaTenths) {
                return Failure{where + "Sigma takes 0..100 tenths of a percent"};
            }
            // Tenths of a percent become percent: Sigma 25 gives 2.5.
            plan.sigmaPercent = value / 10.0;
        } else if (action.name == "Seed") {
            if (value < 0) {
                return Failure{where + "Seed takes 0 or more"};
            }
            // The value is non-negative here, so the cast keeps it unchanged.
            plan.seed = static_cast<std::uint64_t>(value);
        } else {
            return Failure{where + action.name +
                           " has no place in a plan: the plan runs each row itself"};
        }
    }
    // Checked after the loop, so a fault on any line is reported before the missing factor.
    if (plan.varyActions.empty()) return Failure{"the plan varies no factor (no Vary... line)"};
    return plan;
}

// Widened before scaling and rounded half to even: 2.5 % gives 25, and the exact half 0.25 % gives
// 2.5, which rounds to the even 2.
std::int32_t SigmaTenths(double sigmaPercent) {
    return RoundHalfEven(static_cast<long double>(sigmaPercent) * 10.0L);
}

// In the first pass, the comment column is one past the longest action that has a comment. Because
// of this, the padding in the second pass never underflows. Example: with "Sigma 25" (8
// characters) as the only commented line, the column is 9, so one space comes before "# ". An
// empty PlanLine gives a blank line.
std::string PlanLinesText(std::span<const PlanLine> lines) {
    std::vector<std::string> actions;
    std::size_t column = 0;
    for (const PlanLine& line : lines) {
        std::string action = line.name;
        for (const std::int32_t arg : line.args) action += " " + std::to_string(arg);
        if (!line.comment.empty()) column = std::max(column, action.size() + 1);
        actions.push_back(std::move(action));
    }
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += actions[i];
        if (!lines[i].comment.empty()) {
            text += std::string(column - actions[i].size(), ' ') + "# " + lines[i].comment;
        }
        text += '\n';
    }
    return text;
}

std::string AtLine(const Action& action, std::string_view what) {
    return "line " + std::to_string(action.line) + ": " + action.name + ": " + std::string(what);
}

std::string AtSetting(const ParsedPlan& plan, std::string_view name, std::string_view what) {
    for (auto action = plan.regimeActions.rbegin(); action != plan.regimeActions.rend(); ++action) {
        if (action->name == name) return AtLine(*action, what);
    }
    return std::string(name) + ": " + std::string(what);
}

std::string LevelProblemText(const lab::FactorDefinition& definition, std::int32_t unitsPerLevel,
                             std::int32_t low, std::int32_t high) {
    // The control's units back in the action's, as the user wrote the levels.
    const auto written = [unitsPerLevel](std::int32_t units) {
        // Widened to 64 bits before scaling, so a large control value times unitsPerLevel cannot
        // overflow int32.
        return std::to_string(std::int64_t{units} * unitsPerLevel);
    };
    const std::optional<lab::LevelFault> fault =
        lab::FindLevelFault({definition, low / unitsPerLevel, high / unitsPerLevel});
    if (!fault) return {};
    // The level at fault as the user wrote it: the low one is checked first.
    const std::int32_t level = fault->Level == low / unitsPerLevel ? low : high;
    switch (fault->What) {
        case lab::LevelFault::NotAllowed: {
            std::string list;
            for (const std::int32_t value : definition.Allowed) {
                list += (list.empty() ? "" : ", ") + written(value);
            }
            return std::to_string(level) + " is not one of " + list;
        }
        case lab::LevelFault::OutOfRange:
            // Min above Max means the regime left an empty range, which has no bounds worth
            // naming.
            if (definition.Min > definition.Max) {
                return "the regime set before it leaves no level to vary";
            }
            return std::to_string(level) + " is outside " + written(definition.Min) + ".." +
                   written(definition.Max);
        // NotBelowHigh leaves the switch for the message after it, which also serves any fault
        // value not listed.
        case lab::LevelFault::NotBelowHigh:
            break;
    }
    return "the low level " + std::to_string(low) + " must be below the high level " +
           std::to_string(high);
}

lab::ExperimentReport ReportWithoutCutting(const lab::ExperimentPlan& plan,
                                           std::vector<lab::Response> responses,
                                           double sigmaPercent, std::uint64_t seed,
                                           const std::string& note) {
    // Each row is answered without cutting: the outcome holds only the note and the planned
    // levels, so every run carries the reason and the levels as planned.
    return lab::RunPlan(plan, std::move(responses), sigmaPercent, seed,
                        [&note](const lab::PlanRow& row) {
                            lab::RunOutcome outcome;
                            outcome.Note = note;
                            outcome.FactorValues = row.Levels;
                            return outcome;
                        });
}

std::string PlanHelp(std::string_view program, std::string_view varyHelp,
                     std::string_view example) {
    std::string text =
        "\n"
        "usage: " +
        std::string(program) +
        " --plan PLANFILE   (- reads standard input)\n"
        "\n"
        "Runs an experiment plan: 2^k runs over k = 1..4 factors at their low and high levels\n"
        "in standard order (the first factor alternating fastest), then the centre runs at the\n"
        "geometric mean of each factor's levels, rounded to its control's step. Each run is\n"
        "read off at its measuring point (see the README); the power law of each response is\n"
        "fitted to the logarithms by least squares.\n"
        "\n"
        "PLANFILE is written like a SCRIPT, with these lines:\n"
        "  the regime actions above (not Start, Pause, Reset or Run): they set the materials\n"
        "  and everything the plan does not vary, on a fresh model, as a script would;\n";
    // varyHelp is inserted as given, and the CentreRuns line follows directly, so the runner's
    // lines must end with their own newlines.
    text += varyHelp;
    text +=
        "  CentreRuns N                runs at the centre, 0..20 (4 when not given)\n"
        "  Sigma TENTHS                simulated scatter: each reading times (1 + e), e normal\n"
        "                              with sigma in tenths of a percent, 0..100 (0: none)\n"
        "  Seed N                      the seed of the scatter, 0 or more (1 when not given);\n"
        "                              the same seed gives the same readings everywhere\n"
        "\n"
        "Standard output: the plan as CSV with '.' and ',': heading lines (materials, the\n"
        "regime, the plan, sigma, seed); the table with one row per run (coded and actual\n"
        "levels, each response as the model gave it, the reading with its scatter, the fitted\n"
        "value and the residual of its logarithm, and a note: a run that could not be read\n"
        "off is marked \"isključen: REASON\" and left out of the fit); then per response the\n"
        "fitted law, C, each exponent with its standard error, R^2 and the runs it used.\n"
        "Each Vary line, CentreRuns, Sigma and Seed may come once. A plan that cannot be made\n"
        "gives \"error: line L: ...\" on standard error, naming the line at fault (a level off\n"
        "its control, or the regime action that leaves a factor nothing to vary), and exit\n"
        "status 2. A regime that cannot cut (a cutting speed of 0, say) leaves every run out,\n"
        "marked with the reason, and \"Warning: line L: ...\" names its line.\n"
        "Example: ";
    text += example;
    text += "\n";
    return text;
}

}  // namespace cutsim::batch
