#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    std::string error;  // empty when the script is valid; otherwise "line L: ..."
    bool ok() const { return error.empty(); }
};

// Reads a whole script: one action per line, `#` starts a comment, blank lines are ignored,
// words are separated by spaces or tabs, and arguments are signed 32-bit decimal integers.
// The first fault stops the reading and is reported with its line number.
ParsedScript ParseScript(std::string_view text, std::span<const ActionSignature> signatures);

// The actions every batch runner understands besides its model's own: `Run N` and `Run`.
inline constexpr ActionSignature kRunSignature{"Run", 1, true};
inline constexpr std::int32_t kRunForever = 1000000;

}  // namespace cutsim::batch
