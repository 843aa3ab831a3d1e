#include "millsim/view/ProcessView.h"

#include <array>
#include <span>

#include "common/raster/Colors.h"

namespace millsim {

namespace {

namespace Colors = cutsim::raster::Colors;
using cutsim::raster::PenStyle;
using cutsim::raster::Point;

constexpr int CutSurfaceY = 221;          // px, the machined surface line
constexpr int FrameLeftPx = 90;           // px, top-left corner of the cutter frame
constexpr int FrameTopPx = 1;             // px
constexpr int ProfileLeftX = 89;          // px, where relative profile x are counted from
constexpr int WorkpieceEndOffsetPx = 80;  // px, right bound (exclusive) of the band past TravelPx
constexpr int CutterAxisX = 225;          // px
constexpr int CutterAxisBottomY = 240;    // px, the axis reaches 19 px into the workpiece
constexpr int StripLeftX = 360;           // px, white strip right of the cutter
constexpr int StripRightX = 368;          // px, exclusive

}  // namespace

std::string FrameFileName(int cutterSizeIndex, int frameIndex) {
    // The frame files of a cutter size are named by its tooth count.
    if (cutterSizeIndex < 1 || cutterSizeIndex > static_cast<int>(kCutterSizes.size()) ||
        frameIndex < 0 || frameIndex >= kFrameCount) {
        return {};
    }
    return std::to_string(kCutterSizes[static_cast<std::size_t>(cutterSizeIndex - 1)].ToothCount) +
           "_" + std::to_string(frameIndex + 1) + ".BMP";
}

void DrawProcessView(cutsim::raster::Canvas& canvas, const MillingSimulation& simulation,
                     cutsim::raster::Bitmap& frameBitmap) {
    const int layerTopY = CutSurfaceY - simulation.DepthPx;

    // Background with a thin silver frame.
    canvas.Brush.Color = Colors::White;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = Colors::Silver;
    canvas.Rectangle(0, 0, ViewWidthPx, ViewHeightPx);

    // The workpiece, allowance layer included, from the left edge to its right end.
    canvas.Brush.Color = Colors::Silver;
    canvas.Pen.Color = Colors::Black;
    canvas.Rectangle(0, layerTopY, simulation.TravelPx + WorkpieceEndOffsetPx, ViewHeightPx);

    // The cutter in its rotation phase, over the band beneath it.
    const std::string frameFile = FrameFileName(simulation.CutterSizeIndex, simulation.FrameIndex);
    if (!frameFile.empty()) frameBitmap.LoadFromFile(frameFile);
    canvas.Draw(FrameLeftPx, FrameTopPx, frameBitmap);

    // The allowance still standing under the cutter, and the cut profile over it.
    if (simulation.TravelPx > kCuttingStartPx) {
        const std::array<Point, 5> profile{
            Point{ProfileLeftX, layerTopY},
            Point{ProfileLeftX + simulation.ProfileTopEndX, layerTopY},
            Point{ProfileLeftX + simulation.ProfileRampEndX,
                  CutSurfaceY - simulation.ProfileRampEndDepthPx},
            Point{simulation.TravelPx + WorkpieceEndOffsetPx - 1, CutSurfaceY},
            Point{ProfileLeftX, CutSurfaceY},
        };
        canvas.Brush.Color = Colors::Silver;
        canvas.Pen.Color = Colors::Silver;
        canvas.Polygon(profile);
        canvas.Pen.Color = Colors::Black;
        canvas.Polyline(std::span<const Point>(profile.data(), 4));
    }

    // The cutter axis: black dots with silver gaps.
    canvas.Pen.Style = PenStyle::Dot;
    canvas.MoveTo(CutterAxisX, 0);
    canvas.LineTo(CutterAxisX, CutterAxisBottomY);

    // The allowance is gone just right of the cutter.
    canvas.Brush.Color = Colors::White;
    canvas.Pen.Color = Colors::White;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Rectangle(StripLeftX, CutSurfaceY - 1 - simulation.DepthPx, StripRightX,
                     CutSurfaceY - 1);
}

}  // namespace millsim
