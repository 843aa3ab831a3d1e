#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "drillsim/model/DrillingTables.h"
#include "millsim/model/MillingTables.h"

namespace assetgen {

// One family of drill frames: the file label, the drill's half-width in the view and the
// half-width of the flat at the bottom of the hole the view draws for it (the chisel edge of
// the point), px.
struct DrillFamily {
    int Label;
    int HalfWidthPx;
    int TipHalfWidthPx;
};

// Drill sizes 1..7 of the drilling view, in order, as the drilling model's table has them
// (the 35 mm drill is labelled 50).
constexpr std::array<DrillFamily, drillsim::kDrillSizes.size()> DrillFamilies = [] {
    std::array<DrillFamily, drillsim::kDrillSizes.size()> families{};
    for (std::size_t i = 0; i < families.size(); ++i) {
        const drillsim::DrillSize& size = drillsim::kDrillSizes[i];
        families[i] = {size.FrameLabel, size.HalfWidthPx, size.TipHalfWidthPx};
    }
    return families;
}();

constexpr int DrillFrameHeightPx = 370;
constexpr int DrillPointRowPx = DrillFrameHeightPx - 1;
// Radius gained by the point cone per px of height, px: the cone of the hole's cut is
// HalfWidthPx / DrillConeSlope px high.
constexpr double DrillConeSlope = 1.75;

// Half-width of a drill frame's silhouette `rowsAbovePoint` rows above its last row, px. The view
// draws the flank of the hole as a line from the full width at the shoulder down to the tip's
// flat, about HalfWidthPx / DrillConeSlope rows lower, and the drill's last row may stand one row
// above the hole's bottom; the silhouette reaches the flank line on every row, so no white shows
// between drill and hole. What it covers beyond the flank lies under the material the view paints
// over it.
inline int DrillSilhouetteHalfWidth(const DrillFamily& family, int rowsAbovePoint) {
    const double coneRows = family.HalfWidthPx / DrillConeSlope;
    const double flank =
        (family.HalfWidthPx - family.TipHalfWidthPx) * (rowsAbovePoint + 1) / coneRows;
    return std::min(family.HalfWidthPx,
                    family.TipHalfWidthPx + static_cast<int>(std::ceil(flank - 1e-9)));
}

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
