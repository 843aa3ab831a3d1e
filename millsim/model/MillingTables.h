#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace millsim {

// Geometry of the process view that the model and the view share.
inline constexpr std::int32_t kCuttingStartPx =
    10;                                         // px, travel at which the edge reaches the cutter
inline constexpr std::int32_t kFrameCount = 6;  // animation frames of the turning cutter

// One row of the cutter-size table; CutterSizeIndex k selects row k (1..4).
struct CutterSize {
    std::int32_t ToothCount;      // teeth z
    double TimeStepFactor;        // –, 7.5, or 5.0 for the 12-tooth cutter
    double AngleStep;             // rad, rotation of the cutter in one sub-step
    std::int32_t AngleSlotCount;  // tracked tooth slots, ToothCount / 2 + 1
};

inline constexpr std::array<CutterSize, 4> kCutterSizes{{
    {8, 7.5, 0.06545, 5},
    {12, 5.0, 0.04365, 7},
    {16, 7.5, 0.06545, 9},
    {24, 7.5, 0.06545, 13},
}};

// The most tooth slots any cutter tracks (the 24-tooth cutter).
inline constexpr std::int32_t kMaxAngleSlotCount = 13;

// Tool materials in list order: ToolMaterial = list position + 1.
inline constexpr std::array<std::string_view, 5> kToolMaterialNames{
    "P10", "K40", "K20", "P20", "C7680",
};

// A workpiece material with the coefficients of the tooth force
// C · t^x · (s_z · sin φ)^y; the coefficients do not depend on the tool material.
struct WorkpieceMaterial {
    std::string_view Name;    // list item
    double ForceCoefficient;  // C, N
    double FeedExponent;      // y, of the feed per tooth and of sin φ
    double DepthExponent;     // x, of the tooth's depth of cut
};

// Workpiece materials in list order: WorkMaterial = list position + 1.
inline constexpr std::array<WorkpieceMaterial, 10> kWorkMaterials{{
    {"SL 200", 700.0, 0.73, 0.95},
    {"NL 600-3", 930.0, 0.68, 0.81},
    {"C1430", 1920.0, 0.76, 0.93},
    {"C1633", 1950.0, 0.80, 0.94},
    {"C1330", 1750.0, 0.74, 0.92},
    {"PTEL 65-2", 1100.0, 0.75, 0.92},
    {"AlCuMg1", 380.0, 0.72, 0.81},
    {"30HMA", 2360.0, 0.80, 0.95},
    {"C35", 1850.0, 0.77, 0.94},
    {"12HNT", 2150.0, 0.79, 0.93},
}};

// Tool and workpiece pairs that do not suit each other, [ToolMaterial − 1][WorkMaterial − 1]:
// "P10" and "P20" do not suit materials 1, 2, 6 and 7; "K40" and "K20" not the other six;
// "C7680" suits only "AlCuMg1".
inline constexpr bool kUnsuitedPairs[5][10] = {
    {true, true, false, false, false, true, true, false, false, false},
    {false, false, true, true, true, false, false, true, true, true},
    {false, false, true, true, true, false, false, true, true, true},
    {true, true, false, false, false, true, true, false, false, false},
    {true, true, true, true, true, true, false, true, true, true},
};

// Factor of the tooth force for a tool that does not suit the workpiece material.
inline constexpr double kUnsuitedPairForceFactor = 1.08;  // –

// Whether the tool material (1..5) does not suit the workpiece material (1..10); numbers
// outside those ranges (no material chosen) form no unsuited pair.
constexpr bool IsUnsuitedPair(std::int32_t toolMaterial, std::int32_t workMaterial) {
    if (toolMaterial < 1 || toolMaterial > 5 || workMaterial < 1 || workMaterial > 10) {
        return false;
    }
    return kUnsuitedPairs[toolMaterial - 1][workMaterial - 1];
}

}  // namespace millsim
