#pragma once

#include <string>

#include "common/raster/Bitmap.h"
#include "common/raster/Canvas.h"
#include "millsim/model/MillingSimulation.h"

namespace millsim {

// The process view: 369 × 281 px.
constexpr int ViewWidthPx = 369;
constexpr int ViewHeightPx = 281;

// The name of the frame file of a cutter size (1..4) and animation frame (0..5), such as
// "8_1.BMP"; an empty name when either lies outside its range.
std::string FrameFileName(int cutterSizeIndex, int frameIndex);

// Paints the side view of the face-milling operation anew from the model's fields: the white
// background, the workpiece band with its allowance layer, the cutter frame of the current
// size and rotation phase (loaded into frameBitmap from the current directory), the cut
// profile once the workpiece has reached the cutter, the dotted cutter axis and the white strip
// right of the cutter. Changes nothing in the model.
//
// A frame file that cannot be read throws the bitmap's PlatformError after the background and
// the workpiece band are painted. A cutter size outside 1..4 loads nothing and draws the
// picture loaded last again (nothing before the first load).
void DrawProcessView(cutsim::raster::Canvas& canvas, const MillingSimulation& simulation,
                     cutsim::raster::Bitmap& frameBitmap);

}  // namespace millsim
