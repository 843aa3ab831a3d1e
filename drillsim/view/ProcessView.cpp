#include "drillsim/view/ProcessView.h"

#include <array>

#include "common/core/RoundHalfEven.h"
#include "common/raster/Colors.h"

namespace drillsim {

namespace {

namespace Colors = cutsim::raster::Colors;
using cutsim::raster::PenStyle;
using cutsim::raster::Point;

constexpr int AxisX = AxisXPx;         // px, the drill axis
constexpr int SurfaceY = kSurfaceYPx;  // px, top surface of the workpiece
constexpr int BottomY = 353;           // px, exclusive bottom of the view
constexpr int BackgroundRight = 385;   // px, exclusive; the outline's right edge lies outside
constexpr int WorkpieceLeft = 120;     // px
constexpr int WorkpieceRight = 250;    // px, exclusive

// The left point of a pair mirrored about the axis, and its right mirror.
Point Left(int halfWidth, int y) {
    return {AxisX - halfWidth, y};
}
Point Right(int halfWidth, int y) {
    return {AxisX + halfWidth, y};
}

}  // namespace

std::string FrameFileName(std::int32_t drillSizeIndex, std::int32_t frameIndex) {
    if (drillSizeIndex < 1 || drillSizeIndex > static_cast<std::int32_t>(kDrillSizes.size()) ||
        frameIndex < 0 || frameIndex >= kFrameCount) {
        return {};
    }
    // Frame index 0 shows frame number 6, index 5 frame number 1.
    return std::to_string(kDrillSizes[static_cast<std::size_t>(drillSizeIndex - 1)].FrameLabel) +
           "_" + std::to_string(kFrameCount - frameIndex) + ".BMP";
}

void DrawProcessView(cutsim::raster::Canvas& canvas, const DrillingSimulation& simulation,
                     cutsim::raster::Bitmap& frameBitmap) {
    const int R = simulation.DrillHalfWidthPx;
    const int r = simulation.CutRadiusPx;
    const int c = simulation.TipHalfWidthPx;
    const int ys = simulation.ShoulderYPx;
    const int yt = simulation.TipYPx;
    const int p = simulation.PreHoleHalfWidthPx;
    const int yp = simulation.PreHoleCutYPx;

    // Background: white, with a silver outline on the left, top and bottom edges.
    canvas.Brush.Color = Colors::White;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = Colors::Silver;
    canvas.Rectangle(0, 0, BackgroundRight, BottomY);

    // Workpiece block.
    canvas.Brush.Color = Colors::Silver;
    canvas.Pen.Color = Colors::Black;
    canvas.Rectangle(WorkpieceLeft, SurfaceY, WorkpieceRight, BottomY);

    // Pre-hole: a white strip with black walls at 185 - p and 185 + p.
    if (simulation.Mode == Enlarging) {
        canvas.Brush.Color = Colors::White;
        canvas.Rectangle(AxisX - p, SurfaceY, AxisX + p + 1, BottomY);
    }

    // Drill: a size or frame index out of range loads nothing and draws what the bitmap holds.
    const std::string frameFile = FrameFileName(simulation.DrillSizeIndex, simulation.FrameIndex);
    // A damaged frame is named, so that a teacher knows which of the files to replace.
    if (!frameFile.empty()) {
        frameBitmap.LoadFromFile(frameFile, cutsim::raster::Bitmap::InvalidText::NamingFile);
    }
    canvas.Draw(AxisX - R, cutsim::RoundHalfEven(simulation.DrillTopY), frameBitmap);

    // Material beside the drill point that the point has not yet removed, and the outline of
    // the hole: the drilling shape, or the pre-hole shape once a tick has cut in enlarging mode.
    std::array<Point, 5> leftArea{};
    std::array<Point, 5> rightArea{};
    std::array<Point, 5> leftOutline{};
    std::array<Point, 5> rightOutline{};
    std::size_t areaCount = 0;
    if (simulation.EnlargingCut != 0) {
        leftArea = {Left(R, ys), Left(r, ys), Left(p, yp), Left(p, yt), Left(R, yt)};
        rightArea = {Right(R, ys), Right(r, ys), Right(p, yp), Right(p, yt), Right(R, yt)};
        leftOutline = {Left(R, SurfaceY), Left(R, ys), Left(r, ys), Left(p, yp), Left(p, yt + 1)};
        rightOutline = {Right(R, SurfaceY), Right(R, ys), Right(r, ys), Right(p, yp),
                        Right(p, yt + 1)};
        areaCount = 5;
    } else {
        leftArea = {Left(R, ys), Left(r, ys), Left(c, yt), Left(R, yt)};
        rightArea = {Right(R, ys), Right(r, ys), Right(c, yt), Right(R, yt)};
        leftOutline = {Left(R, SurfaceY), Left(R, ys), Left(r, ys), Left(c, yt), {AxisX, yt}};
        rightOutline = {Right(R, SurfaceY), Right(R, ys), Right(r, ys), Right(c, yt), {AxisX, yt}};
        areaCount = 4;
    }
    canvas.Brush.Color = Colors::Silver;
    canvas.Pen.Color = Colors::Silver;
    canvas.Polygon(std::span<const Point>(leftArea.data(), areaCount));
    canvas.Polygon(std::span<const Point>(rightArea.data(), areaCount));
    canvas.Pen.Color = Colors::Black;
    canvas.Polyline(leftOutline);
    canvas.Polyline(rightOutline);

    // Axis: dotted black, its gaps in the silver of the brush.
    canvas.Pen.Style = PenStyle::Dot;
    canvas.MoveTo(AxisX, 0);
    canvas.LineTo(AxisX, BottomY);
}

}  // namespace drillsim
