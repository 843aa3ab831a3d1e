#pragma once

#include <array>
#include <span>

#include "common/core/TemplateText.h"

namespace cutsim {

// The messages both programs share, as they are written; %1 stands for the part that varies:
// the lab library's plan and fit problems ("cutsim::Lab"), the refusals of a chart's axis
// range, a picture that cannot be read and a number that is none ("cutsim::Platform"), and the
// units that are words ("cutsim::Units").
std::span<const char* const> LabTexts();
std::span<const char* const> PlatformTexts();

// The three tables in the order a face registers them, before the program's own.
std::array<TemplateTable, 3> SharedTexts();

}  // namespace cutsim
