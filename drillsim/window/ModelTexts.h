#pragma once

namespace drillsim {

// Registers the texts the drillsim model produces (alerts, reasons, the plan's factor names,
// readouts) with the translation of model messages, once per program run; the windows show
// every model text through cutsim::desktop::ModelText.
void RegisterModelTexts();

}  // namespace drillsim
