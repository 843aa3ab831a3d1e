#pragma once

#include <span>

namespace cutsim::desktop {

// The messages of the lab library (plan and fit problems), the desktop layer's own refusals (a
// chart's axis range, a picture that cannot be read, a number that is none) and the units that
// are words, as they are written; %1 stands for the part that varies. Shown through ModelText.
std::span<const char* const> LabTexts();
std::span<const char* const> PlatformTexts();

// Registers the tables with AddModelTexts, once however often it is called.
void RegisterSharedTexts();

}  // namespace cutsim::desktop
