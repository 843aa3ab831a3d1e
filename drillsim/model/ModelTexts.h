#pragma once

#include "common/core/TemplateText.h"

namespace drillsim {

// Every text of the drilling model a user can see (alerts, why a run was not measured, the plan's
// factor names, the readouts that hold words), as the model writes it, in the context
// "drillsim::Model". A face registers them with its template translator after the shared ones
// (cutsim::SharedTexts), the desktop through cutsim::desktop::AddModelTexts.
cutsim::TemplateTable ModelTexts();

}  // namespace drillsim
