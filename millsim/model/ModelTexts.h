#pragma once

#include "common/core/TemplateText.h"

namespace millsim {

// Every text of the milling model a user can see (alerts, why a run was not measured, the plan's
// factor names, the readouts that hold words), as the model writes it, in the context
// "millsim::Model". A face registers them with its template translator after the shared ones
// (cutsim::SharedTexts), the desktop through cutsim::desktop::AddModelTexts.
cutsim::TemplateTable ModelTexts();

}  // namespace millsim
