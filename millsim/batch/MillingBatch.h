#pragma once

#include "common/batch/BatchMain.h"

namespace millsim {

// millsim-batch: the face-milling model run from a script of actions, one CSV row for every
// oscilloscope refresh inside a tick. The program description holds the action list, the
// --help text and the factory of the model behind the runner.
cutsim::batch::BatchProgram MillingBatchProgram();

}  // namespace millsim
