#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string_view>

#include "batch/BatchScript.h"

namespace cutsim::batch {

// The model side of a batch runner: it performs the model's own actions, ticks the model as
// the run timer would, and tells whether the run is switched on.
class BatchModel {
public:
    virtual ~BatchModel() = default;
    virtual void Perform(const Action& action) = 0;  // every action but Run
    virtual bool IsRunning() const = 0;
    virtual void Tick() = 0;
};

struct BatchProgram {
    std::string_view name;  // the command's name, for messages
    std::string_view help;  // the whole --help text
    std::span<const ActionSignature> actions;
    // Creates the model behind the runner; CSV rows go to `out`, alert lines to `err`.
    std::function<std::unique_ptr<BatchModel>(std::ostream& out, std::ostream& err)> create;
};

// Performs the actions in order. `Run N` ticks while the run is on and fewer than N ticks
// were delivered by this Run; the flag is checked before every tick, as the timer would.
void RunActions(std::span<const Action> actions, BatchModel& model);

// The whole command: `NAME SCRIPT`, `NAME -` for standard input, `NAME --help`,
// `NAME --version`.
// Exit status 0 after a complete run, 2 for a usage or script error (nothing runs then).
int BatchMain(int argc, const char* const* argv, const BatchProgram& program, std::istream& in,
              std::ostream& out, std::ostream& err);

}  // namespace cutsim::batch
