#pragma once

#include "common/raster/Colors.h"

// The named colours of the raster layer, under the desktop layer's name for the chart and the
// windows. Each is an opaque 0xAARRGGBB value, the same as Qt's QRgb.
namespace cutsim::desktop {

namespace Colors = cutsim::raster::Colors;

}  // namespace cutsim::desktop
