#pragma once

namespace millsim {

// Registers the texts the millsim model produces (alerts, reasons, the plan's factor names,
// readouts) with the translation of model messages, once per program run; the windows show
// every model text through cutsim::desktop::ModelText.
void RegisterModelTexts();

}  // namespace millsim
