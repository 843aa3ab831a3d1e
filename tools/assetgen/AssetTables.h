#pragma once

#include <array>
#include <cstddef>

#include "drillsim/model/DrillingTables.h"
#include "millsim/model/MillingTables.h"

namespace assetgen {

// One family of drill frames: the file label and the drill's half-width in the view, px.
struct DrillFamily {
    int Label;
    int HalfWidthPx;
};

// Drill sizes 1..7 of the drilling view, in order, as the drilling model's table has them
// (the 35 mm drill is labelled 50).
constexpr std::array<DrillFamily, drillsim::kDrillSizes.size()> DrillFamilies = [] {
    std::array<DrillFamily, drillsim::kDrillSizes.size()> families{};
    for (std::size_t i = 0; i < families.size(); ++i) {
        families[i] = {drillsim::kDrillSizes[i].FrameLabel, drillsim::kDrillSizes[i].HalfWidthPx};
    }
    return families;
}();

constexpr int DrillFrameHeightPx = 370;
constexpr int DrillPointRowPx = DrillFrameHeightPx - 1;
// Radius gained by the point cone per px of height, px.
constexpr double DrillConeSlope = 1.75;

// Face mills of the milling view by tooth count, as the milling model's table has them.
constexpr std::array<int, millsim::kCutterSizes.size()> MillTeeth = [] {
    std::array<int, millsim::kCutterSizes.size()> teeth{};
    for (std::size_t i = 0; i < teeth.size(); ++i) teeth[i] = millsim::kCutterSizes[i].ToothCount;
    return teeth;
}();
constexpr int MillFrameWidthPx = 270;
constexpr int MillFrameHeightPx = 220;
// Column of the cutter axis in the frame.
constexpr int MillAxisColumnPx = 135;

// Frames of one family: the animation frames of each program's turning tool.
constexpr int FramesPerFamily = drillsim::kFrameCount;
static_assert(millsim::kFrameCount == drillsim::kFrameCount);

}  // namespace assetgen
