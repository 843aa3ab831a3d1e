#pragma once

#include <string>
#include <string_view>

#include "common/batch/BatchMain.h"
#include "common/core/Result.h"
#include "millsim/model/MillingExperiment.h"

namespace millsim {

// millsim-batch: the face-milling model run from a script of actions, one CSV row for every
// oscilloscope refresh inside a tick. The program description holds the action list, the
// --help text and the factory of the model behind the runner.
cutsim::batch::BatchProgram MillingBatchProgram();

// The text of a plan file that millsim-batch --plan reads back to `setup`, with a comment
// header naming the program.
std::string MillingPlanFileText(const MillingExperimentSetup& setup);

// A plan file read as millsim-batch --plan reads it, or why it cannot be planned ("line L:
// ...", the runner's words).
cutsim::Result<MillingExperimentSetup> ReadMillingPlanFile(std::string_view text);

}  // namespace millsim
