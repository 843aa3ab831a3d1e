#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/batch/BatchActions.h"
#include "common/batch/BatchMain.h"
#include "common/core/Result.h"
#include "millsim/model/MillingExperiment.h"
#include "millsim/model/MillingSimulation.h"

namespace millsim {

// millsim-batch: the face-milling model run from a script of actions, one CSV row for every
// oscilloscope refresh inside a tick. The program description holds the action list, the
// --help text and the factory of the model behind the runner.
cutsim::batch::BatchProgram MillingBatchProgram();

// The runner's actions, each with the model operation it performs: what a script can say, for
// whoever drives the model action by action as the runner does.
std::span<const cutsim::batch::ModelAction<MillingSimulation>> MillingActions();

// The text of a plan file that millsim-batch --plan reads back to `setup`, with a comment
// header naming the program.
std::string MillingPlanFileText(const MillingExperimentSetup& setup);

// A plan file read as millsim-batch --plan reads it, or why it cannot be planned ("line L:
// ...", the runner's words).
cutsim::Result<MillingExperimentSetup> ReadMillingPlanFile(std::string_view text);

}  // namespace millsim
