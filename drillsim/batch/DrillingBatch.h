#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/batch/BatchActions.h"
#include "common/batch/BatchMain.h"
#include "common/core/Result.h"
#include "drillsim/model/DrillingExperiment.h"
#include "drillsim/model/DrillingSimulation.h"

namespace drillsim {

// drillsim-batch: the drilling model run from a script, one CSV row per oscilloscope refresh
// of a tick on the output stream, the model's alerts as lines on the error stream.
cutsim::batch::BatchProgram DrillingBatchProgram();

// The runner's actions, each with the model operation it performs: what a script can say, for
// whoever drives the model action by action as the runner does.
std::span<const cutsim::batch::ModelAction<DrillingSimulation>> DrillingActions();

// The text of a plan file that drillsim-batch --plan reads back to `setup`, with a comment
// header naming the program.
std::string DrillingPlanFileText(const DrillingExperimentSetup& setup);

// A plan file read as drillsim-batch --plan reads it, or why it cannot be planned ("line L:
// ...", the runner's words).
cutsim::Result<DrillingExperimentSetup> ReadDrillingPlanFile(std::string_view text);

}  // namespace drillsim
