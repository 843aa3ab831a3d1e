#include "common/core/ProgramInfo.h"

#include <ostream>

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

}  // namespace cutsim
