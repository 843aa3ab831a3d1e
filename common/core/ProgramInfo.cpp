/*
 * Answers the command-line options that a windowed program handles before it looks for a display.
 * AnswerInfoOption reacts only to a single --version or --help argument. AnswerStartOptions walks
 * every argument and accepts the program's own options and Qt's options, remembering only the
 * first mistake. It answers --version only after the whole line has been checked, then lets
 * LanguageFromArguments judge the --lang tag. In each case nothing means "start", 0 means an
 * answer was written, and 2 means a mistake was reported.
 */
#include "common/core/ProgramInfo.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <span>
#include <string>

#include "common/core/Language.h"
#include "common/core/TextPiece.h"

namespace cutsim {

std::string_view Version() {
    return CUTSIM_VERSION;
}

std::string VersionText(std::string_view program) {
    std::string text(program);
    text += ' ';
    text += Version();
    text +=
        "\nCopyright (C) 2026 the cutsim developers\n"
        "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n";
    return text;
}

std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::string_view program,
                                    std::string_view help, std::ostream& out) {
    // Exactly one argument is required: "PROGRAM --version --lang=en" gets nothing here and is
    // left for AnswerStartOptions.
    if (argc != 2) return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--version") {
        out << VersionText(program);
        return 0;
    }
    if (option == "--help") {
        out << help;
        return 0;
    }
    return std::nullopt;
}

namespace {

// The options a Qt program takes from its command line, with one dash or two: those that take a
// value (as the next argument or after '='), and those that stand alone.
constexpr std::array<std::string_view, 19> kQtValueOptions{"platform",      "platformpluginpath",
                                                           "platformtheme", "plugin",
                                                           "qmljsdebugger", "qwindowgeometry",
                                                           "qwindowicon",   "qwindowtitle",
                                                           "session",       "style",
                                                           "stylesheet",    "display",
                                                           "geometry",      "title",
                                                           "name",          "visual",
                                                           "ncols",         "cmap",
                                                           "icon"};
// These flags are accepted only without '='; "-sync=1" falls through to the unknown-option report.
constexpr std::array<std::string_view, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb",
                                                   "sync"};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<int> AnswerStartOptions(int argc, const char* const* argv, std::string_view program,
                                      std::string_view help, std::ostream& out, std::ostream& err) {
    bool version = false;
    std::string mistake;
    // Only the first mistake is kept, so the report names the earliest bad argument.
    const auto note = [&mistake](std::string text) {
        if (mistake.empty()) mistake = std::move(text);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            out << help;
            // Help returns at once and mistakes are only reported after the loop, so "--bogus
            // --help" still prints help and exits with 0.
            return 0;
        }
        if (argument == "--version" || argument == "-v") {
            // The version answer is deferred so that a mistake anywhere on the line still gives
            // status 2 instead of the version text.
            version = true;
            continue;
        }
        if (argument == "--lang") {
            // If "--lang" is the last argument, this steps past the end and the loop stops; the
            // missing tag is then reported through LanguageFromArguments below.
            ++i;  // the tag; LanguageFromArguments reads it
            continue;
        }
        if (argument.starts_with("--lang=")) continue;
        if (argument.size() < 2 || argument.front() != '-') {
            note("unexpected argument '" + ShortPiece(argument) + "'");
            continue;
        }
        // One or two leading dashes are stripped and any "=value" is cut off. For example,
        // "--style=fusion" gives name "style" with a value, and "-platform xcb" gives "platform"
        // and takes "xcb" as its value.
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool valueGiven = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (Contains(kQtValueOptions, name)) {
            if (!valueGiven) {
                // A missing value is noted only when the option ends the line; otherwise the next
                // argument is taken as the value, whatever it looks like.
                if (i + 1 == argc) note("option '" + ShortPiece(argument) + "' needs a value");
                ++i;
            }
            continue;
        }
        if (Contains(kQtFlags, name) && !valueGiven) continue;
        note("unknown option '" + ShortPiece(argument) + "'");
    }
    // The language is checked only when the arguments themselves are fine, so an argument mistake
    // is reported ahead of a bad tag.
    if (mistake.empty()) mistake = LanguageFromArguments(argc, argv).error;
    if (!mistake.empty()) {
        err << program << ": " << mistake << " (see " << program << " --help)\n";
        return 2;
    }
    if (version) {
        out << VersionText(program);
        return 0;
    }
    return std::nullopt;
}

}  // namespace cutsim
