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

// Reads the command line of a windowed program before it looks for a display. The program's own
// options are --help (-h), --version (-v) and --lang=TAG (or --lang TAG); Qt's own options
// (-platform NAME, -display NAME, -style NAME, ...) are left to Qt. Returns the exit status when
// the program should not start: 0 after writing the help or the version text to `out`, 2 after
// one line on `err` naming a mistake (an unknown option, a stray argument, an unknown language).
// --help wins over every mistake; nothing when the program should start.
std::optional<int> AnswerStartOptions(int argc, const char* const* argv, std::string_view program,
                                      std::string_view help, std::ostream& out, std::ostream& err);

}  // namespace cutsim
