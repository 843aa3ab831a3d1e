#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace cutsim {

// The release of the simulators, one number for both programs and both batch runners.
std::string_view Version();

// What `PROGRAM --version` prints: name and release, copyright and licence.
std::string VersionText(std::string_view program);

// Answers a lone `--version` or `--help` argument of a windowed program before it looks for a
// display, so both work from a plain terminal. Returns the exit status when it answered
// (`help` or the version text written to `out`), nothing when the program should start.
std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::string_view program,
                                    std::string_view help, std::ostream& out);

}  // namespace cutsim
