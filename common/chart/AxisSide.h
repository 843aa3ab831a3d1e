#pragma once

namespace cutsim::desktop {

// The two vertical axes of the oscilloscope.
enum class AxisSide { Left, Right };

}  // namespace cutsim::desktop
