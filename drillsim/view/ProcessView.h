#pragma once

#include <cstdint>
#include <string>

#include "common/raster/Bitmap.h"
#include "common/raster/Canvas.h"
#include "drillsim/model/DrillingSimulation.h"

namespace drillsim {

// Size of the process view, px.
constexpr int ViewWidthPx = 369;
constexpr int ViewHeightPx = 353;
// Column of the drill axis in the view, px.
constexpr int AxisXPx = 185;

// The name of the frame file of a drill size (1..7) and an animation frame index (0..5), for
// example "20_6.BMP" for size 4 and frame index 0; empty when either lies outside its range.
std::string FrameFileName(std::int32_t drillSizeIndex, std::int32_t frameIndex);

// Paints the whole process view from the simulation's fields: background, workpiece, the
// pre-hole when enlarging, the drill frame, the material the drill point has not yet removed,
// the outline of the hole and the dotted axis. The frame file of the drill size and frame index
// is loaded from the current directory into `frameBitmap`, which keeps it until the next
// drawing. A frame file that cannot be read stops the drawing after the pre-hole, and its
// PlatformError passes to the caller.
void DrawProcessView(cutsim::raster::Canvas& canvas, const DrillingSimulation& simulation,
                     cutsim::raster::Bitmap& frameBitmap);

}  // namespace drillsim
