#pragma once

#include <array>

namespace assetgen {

// One family of drill frames: the file label and the drill's half-width in the view, px.
struct DrillFamily {
    int Label;
    int HalfWidthPx;
};

// Drill sizes 1..7 of the drilling view, in order. The 35 mm drill is labelled 50.
constexpr std::array<DrillFamily, 7> DrillFamilies{
    {{5, 6}, {10, 12}, {15, 16}, {20, 22}, {25, 26}, {30, 30}, {50, 36}}};

constexpr int DrillFrameHeightPx = 370;
constexpr int DrillPointRowPx = DrillFrameHeightPx - 1;
// Radius gained by the point cone per px of height, px.
constexpr double DrillConeSlope = 1.75;

// Face mills of the milling view by tooth count.
constexpr std::array<int, 4> MillTeeth{8, 12, 16, 24};
constexpr int MillFrameWidthPx = 270;
constexpr int MillFrameHeightPx = 220;
// Column of the cutter axis in the frame.
constexpr int MillAxisColumnPx = 135;

constexpr int FramesPerFamily = 6;

}  // namespace assetgen
