#include "common/batch/PlanFile.h"

#include <algorithm>

namespace cutsim::batch {
namespace {

constexpr std::int32_t kMaxCentreRuns = 20;
constexpr std::int32_t kMaxSigmaTenths = 100;  // 10 %

constexpr ActionSignature kSettings[] = {{"CentreRuns", 1}, {"Sigma", 1}, {"Seed", 1}};

bool Named(std::span<const ActionSignature> signatures, std::string_view name) {
    return std::any_of(signatures.begin(), signatures.end(),
                       [name](const ActionSignature& s) { return s.name == name; });
}

}  // namespace

ParsedPlan ParsePlan(std::string_view text, std::span<const ActionSignature> regimeActions,
                     std::span<const ActionSignature> varyActions) {
    ParsedPlan plan;
    std::vector<ActionSignature> all(regimeActions.begin(), regimeActions.end());
    all.insert(all.end(), varyActions.begin(), varyActions.end());
    all.insert(all.end(), std::begin(kSettings), std::end(kSettings));
    // The run buttons are read so that they can be refused by name.
    for (std::string_view name : {"Start", "Pause", "Reset"}) all.push_back({name, 0});

    const ParsedScript script = ParseScript(text, all);
    if (!script.ok()) {
        plan.error = script.error;
        return plan;
    }
    for (const Action& action : script.actions) {
        const std::string where = "line " + std::to_string(action.line) + ": ";
        const std::int32_t value = action.args.empty() ? 0 : action.args.front();
        if (Named(regimeActions, action.name)) {
            plan.regimeActions.push_back(action);
        } else if (Named(varyActions, action.name)) {
            for (const Action& earlier : plan.varyActions) {
                if (earlier.name == action.name) {
                    plan.error = where + action.name + " is given twice";
                    return plan;
                }
            }
            plan.varyActions.push_back(action);
        } else if (action.name == "CentreRuns") {
            if (value < 0 || value > kMaxCentreRuns) {
                plan.error = where + "CentreRuns takes 0..20";
                return plan;
            }
            plan.centreRuns = value;
        } else if (action.name == "Sigma") {
            if (value < 0 || value > kMaxSigmaTenths) {
                plan.error = where + "Sigma takes 0..100 tenths of a percent";
                return plan;
            }
            plan.sigmaPercent = value / 10.0;
        } else if (action.name == "Seed") {
            if (value < 0) {
                plan.error = where + "Seed takes 0 or more";
                return plan;
            }
            plan.seed = static_cast<std::uint64_t>(value);
        } else {
            plan.error =
                where + action.name + " has no place in a plan: the plan runs each row itself";
            return plan;
        }
    }
    if (plan.varyActions.empty()) plan.error = "the plan varies no factor (no Vary... line)";
    return plan;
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
        "A plan that cannot be made gives \"error: ...\" on standard error and exit status 2.\n"
        "Example: ";
    text += example;
    text += "\n";
    return text;
}

}  // namespace cutsim::batch
