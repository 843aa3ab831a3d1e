/*
 * Builds the action list of a runner's --help: each entry is an indented usage with its help text
 * aligned at one column, and the two entries for Run, which every runner accepts, follow the
 * model's own.
 */
#include "common/batch/BatchActions.h"

#include "common/batch/BatchScript.h"

namespace cutsim::batch {
namespace {

void AppendEntry(std::string& text, std::string_view usage, std::string_view help,
                 std::size_t column) {
    std::string line = "  " + std::string(usage);
    // At least one space always parts usage from text: with column 24, "  Start" (7 chars) gets 17
    // spaces, while a usage of 24 chars or more gets just one.
    line.append(line.size() < column ? column - line.size() : 1, ' ');
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = help.find('\n', start);
        text += line;
        text += help.substr(start, end == std::string_view::npos ? end : end - start);
        text += '\n';
        if (end == std::string_view::npos) break;
        start = end + 1;
        // Each further help line starts at the column alone, with no usage before it.
        line.assign(column, ' ');
    }
}

}  // namespace

std::string HelpLines(std::span<const HelpEntry> entries, std::size_t column) {
    std::string text;
    for (const HelpEntry& entry : entries) {
        if (!entry.usage.empty()) AppendEntry(text, entry.usage, entry.help, column);
    }
    return text;
}

std::string ActionListHelp(std::span<const HelpEntry> entries, std::size_t column) {
    std::string text = HelpLines(entries, column);
    AppendEntry(text, "Run N",
                "while the run is on, tick at most N times (the run\n"
                "flag is checked before every tick, as the 50 ms\n"
                "timer would)",
                column);
    AppendEntry(text, "Run",
                "the same with N = " + std::to_string(kRunForever) +
                    "; when the run is still on\n"
                    "after that many ticks, it stops there and a\n"
                    "\"Warning: line L: ...\" on standard error says so",
                column);
    return text;
}

}  // namespace cutsim::batch
