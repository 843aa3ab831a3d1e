// Feeds arbitrary scripts to the batch runners of both simulators. Valid scripts are run on
// the model (at most a few hundred ticks per input, so that one input stays quick); any crash,
// sanitizer report, or NaN or infinity in the CSV output is a finding.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "common/batch/BatchMain.h"
#include "drillsim/batch/DrillingBatch.h"
#include "millsim/batch/MillingBatch.h"

namespace {

constexpr std::int32_t kMaxTicksPerInput = 300;

void RunScript(const cutsim::batch::BatchProgram& program, std::string_view text) {
    cutsim::Result<cutsim::batch::ParsedScript> script =
        cutsim::batch::ParseScript(text, program.actions);
    if (!script) return;
    std::int32_t ticksLeft = kMaxTicksPerInput;
    for (cutsim::batch::Action& action : script->actions) {
        if (action.name == cutsim::batch::kRunSignature.name) {
            const std::int32_t wanted =
                action.args.empty() ? cutsim::batch::kRunForever : action.args.front();
            const std::int32_t granted = std::clamp(wanted, 0, ticksLeft);
            ticksLeft -= granted;
            action.args = {granted};
        }
    }
    std::ostringstream out, err;
    auto model = program.create(out, err);
    cutsim::batch::RunActions(script->actions, *model, err);
    const std::string csv = out.str();
    if (csv.find("nan") != std::string::npos || csv.find("inf") != std::string::npos) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the simulator, the rest is the script.
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        RunScript(drillsim::DrillingBatchProgram(), text);
    } else {
        RunScript(millsim::MillingBatchProgram(), text);
    }
    return 0;
}
