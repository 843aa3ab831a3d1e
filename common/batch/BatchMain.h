#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/batch/BatchScript.h"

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
    std::string help;       // the whole --help text
    std::vector<ActionSignature> actions;
    // Creates the model behind the runner; CSV rows go to `out`, alert lines to `err`.
    std::function<std::unique_ptr<BatchModel>(std::ostream& out, std::ostream& err)> create;
    // Runs a plan file (`NAME --plan PLANFILE`): the report to `out`, faults to `err`; returns
    // the exit status.
    std::function<int(std::string_view planText, std::ostream& out, std::ostream& err)> runPlan;
};

// Performs the actions in order. `Run N` ticks while the run is on and fewer than N ticks
// were delivered by this Run; the flag is checked before every tick, as the timer would.
// `Run` alone stops after kRunForever ticks; when the run is still on then, a warning line
// says so on `err`, so that a run cut short is never taken for a whole one.
void RunActions(std::span<const Action> actions, BatchModel& model, std::ostream& err);

// The whole command: `NAME SCRIPT`, `NAME -` for standard input, `NAME --plan PLANFILE` (or
// `--plan -`), `NAME --help`, `NAME --version`. Exit status 0 after a complete run, 2 for a
// usage, script or plan error (nothing runs then).
int BatchMain(int argc, const char* const* argv, const BatchProgram& program, std::istream& in,
              std::ostream& out, std::ostream& err);

}  // namespace cutsim::batch
