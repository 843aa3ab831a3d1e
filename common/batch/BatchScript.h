#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Result.h"

namespace cutsim::batch {

// One action of a batch script: a model operation's name and its integer arguments.
struct Action {
    std::string name;
    std::vector<std::int32_t> args;
    int line = 0;
};

// What an action name takes: exactly `argCount` integers, or, with `optionalLast`, one fewer
// as well (`Run` and `Run N`).
struct ActionSignature {
    std::string_view name;
    int argCount = 0;
    bool optionalLast = false;
};

struct ParsedScript {
    std::vector<Action> actions;
};

// Reads a whole script: one action per line, `#` starts a comment, blank lines are ignored,
// words are separated by spaces or tabs, and arguments are signed 32-bit decimal integers
// with at most one sign. A UTF-8 byte-order mark at the start, as Windows editors and our own
// CSV files write it, is skipped. The first fault stops the reading and is reported with its
// line number ("line L: ..."); a word echoed in the report is cut short (ShortPiece).
Result<ParsedScript> ParseScript(std::string_view text,
                                 std::span<const ActionSignature> signatures);

// The most a line and a whole script or plan file may hold: far beyond any real one (a script
// line is a few dozen bytes), and small enough that endless input such as /dev/zero or
// /dev/urandom is refused at once instead of being read into memory.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;
inline constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

// Reads a script or plan file from `in` piece by piece, and stops at the first line longer
// than kMaxLineBytes or as soon as more than kMaxScriptBytes have come, so that endless input
// ends promptly. `source` names the input in the failure ("'plan.txt'", "standard input"):
// "line L: ...", "SOURCE is longer than ...", "cannot read SOURCE".
Result<std::string> ReadScriptText(std::istream& in, std::string_view source);

// The actions every batch runner understands besides its model's own: `Run N` and `Run`.
inline constexpr ActionSignature kRunSignature{"Run", 1, true};
inline constexpr std::int32_t kRunForever = 1000000;

}  // namespace cutsim::batch
