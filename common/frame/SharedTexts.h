#pragma once

#include "common/lab/SharedTexts.h"

namespace cutsim::desktop {

// The messages of the lab library, the desktop layer's own refusals and the units that are
// words (cutsim::SharedTexts, common/lab), shown through ModelText.
using cutsim::LabTexts;
using cutsim::PlatformTexts;

// Registers the tables with AddModelTexts, once however often it is called.
void RegisterSharedTexts();

}  // namespace cutsim::desktop
