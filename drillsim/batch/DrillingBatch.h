#pragma once

#include "common/batch/BatchMain.h"

namespace drillsim {

// drillsim-batch: the drilling model run from a script, one CSV row per oscilloscope refresh
// of a tick on the output stream, the model's alerts as lines on the error stream.
cutsim::batch::BatchProgram DrillingBatchProgram();

}  // namespace drillsim
