#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

// One family of drill frames: the file label, the drill's half-width in the view and the
// half-width of the flat at the bottom of the hole the view draws for it (the chisel edge of
// the point), px.
struct DrillFamily {
    int Label;
    int HalfWidthPx;
    int TipHalfWidthPx;
};

// Drill sizes 1..7 of the drilling view, in order. The 35 mm drill is labelled 50.
constexpr std::array<DrillFamily, 7> DrillFamilies{
    {{5, 6, 1}, {10, 12, 1}, {15, 16, 2}, {20, 22, 2}, {25, 26, 3}, {30, 30, 3}, {50, 36, 4}}};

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

// Face mills of the milling view by tooth count.
constexpr std::array<int, 4> MillTeeth{8, 12, 16, 24};
constexpr int MillFrameWidthPx = 270;
constexpr int MillFrameHeightPx = 220;
// Column of the cutter axis in the frame.
constexpr int MillAxisColumnPx = 135;

constexpr int FramesPerFamily = 6;

}  // namespace assetgen
