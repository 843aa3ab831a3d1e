/*
 * Carries out a batch runner. The command line is answered or checked, and the script or plan text
 * is read from a file or from standard input. A plan goes to the runner's runPlan. A script is
 * parsed against the runner's signatures, and RunActions then performs its actions on a freshly
 * created model. Run is handled here and not by the model, which only sees Perform, IsRunning and
 * Tick.
 */
#include "common/batch/BatchMain.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "common/core/Alert.h"
#include "common/core/ProgramInfo.h"

namespace cutsim::batch {

void RunActions(std::span<const Action> actions, BatchModel& model, std::ostream& err) {
    for (const Action& action : actions) {
        if (action.name != kRunSignature.name) {
            model.Perform(action);
            continue;
        }
        // A bare Run has no argument and uses kRunForever as its limit; Run N uses N, so Run 0 or
        // a negative N ticks nothing.
        const bool capped = action.args.empty();
        const std::int32_t limit = capped ? kRunForever : action.args.front();
        for (std::int32_t delivered = 0; delivered < limit && model.IsRunning(); ++delivered) {
            model.Tick();
        }
        if (capped && model.IsRunning()) {
            err << AlertLine(AlertKind::Warning,
                             "line " + std::to_string(action.line) + ": Run stopped after " +
                                 std::to_string(kRunForever) + " ticks with the run still on")
                << '\n';
        }
    }
}

int BatchMain(int argc, const char* const* argv, const BatchProgram& program, std::istream& in,
              std::ostream& out, std::ostream& err) {
    const std::string name(program.name);
    if (const std::optional<int> status =
            AnswerInfoOption(argc, argv, program.name, program.help, out)) {
        return *status;
    }
    // --plan is taken only with exactly one file after it and only when the runner supplies
    // runPlan; otherwise such a command line gets the usage message.
    const bool plan = argc == 3 && std::string_view(argv[1]) == "--plan" && program.runPlan;
    if (argc != 2 && !plan) {
        err << "usage: " << name << " SCRIPT   (or - for standard input; --plan PLANFILE; "
            << "--help for more)\n";
        return 2;
    }

    const std::string_view path = argv[plan ? 2 : 1];
    Result<std::string> text = Failure{};
    if (path == "-") {
        text = ReadScriptText(in, "standard input");
        // std::cin takes a failed read (standard input redirected from a folder) for the end
        // of the input; the flag of stdio, which it reads through, tells the two apart.
        if (text && &in == &std::cin && std::ferror(stdin)) {
            text = Failure{"cannot read standard input"};
        }
    } else {
        // A folder opens as a file on Linux and fails only when read: refuse it by name.
        std::error_code code;
        // The error_code overload does not throw; when the check itself fails, it yields false and
        // the path is tried as a file.
        if (std::filesystem::is_directory(std::filesystem::path(path), code)) {
            err << "error: cannot read '" << path << "': it is a folder, not a file\n";
            return 2;
        }
        std::ifstream file{std::string(path), std::ios::binary};
        if (!file) {
            err << "error: cannot open '" << path << "'\n";
            return 2;
        }
        text = ReadScriptText(file, "'" + std::string(path) + "'");
    }
    if (!text) {
        err << "error: " << text.Why() << '\n';
        return 2;
    }
    if (plan) {
        const int status = program.runPlan(*text, out, err);
        out.flush();
        return status;
    }

    // The whole script is parsed before the model is created, so a bad line anywhere ends with
    // status 2 before any action is performed.
    const Result<ParsedScript> script = ParseScript(*text, program.actions);
    if (!script) {
        err << "error: " << script.Why() << '\n';
        return 2;
    }
    std::unique_ptr<BatchModel> model = program.create(out, err);
    RunActions(script->actions, *model, err);
    out.flush();
    return 0;
}

}  // namespace cutsim::batch
