#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace drillsim {

// Geometry of the process view that the model, the view and the artwork share, px: y grows
// downwards from the top of the view.
inline constexpr std::int32_t kSurfaceYPx = 74;  // px, top surface of the workpiece
inline constexpr std::int32_t kFrameCount = 6;   // animation frames of the turning drill

// One drill of the set, with its picture in the process view.
struct DrillSize {
    double Diameter;              // mm
    std::int32_t HalfWidthPx;     // px, half-width of the drill picture and of the finished hole
    std::int32_t TipHalfWidthPx;  // px, half-width of the flat at the drill point
    std::int32_t TipLengthPx;     // px, height of the point cone: HalfWidthPx / 1.75, rounded
    std::int32_t FrameLabel;      // the number its frame files are named by ("50_1.BMP")
};

// The drill set; DrillSizeIndex 1..7 selects element [DrillSizeIndex - 1]. The frames of the
// 35 mm drill are labelled 50.
inline constexpr std::array<DrillSize, 7> kDrillSizes{{
    {5.0, 6, 1, 3, 5},
    {10.0, 12, 1, 7, 10},
    {15.0, 16, 2, 9, 15},
    {20.0, 22, 2, 13, 20},
    {25.0, 26, 3, 15, 25},
    {30.0, 30, 3, 17, 30},
    {35.0, 36, 4, 21, 50},
}};

// Tool materials in list order; ToolMaterial n is element [n - 1].
inline constexpr std::array<std::string_view, 5> kToolMaterialNames{
    "C7680", "C9681", "K40", "K50", "C9683",
};

// The sixteen coefficients of the four power laws for axial force (N) and torque (N·m):
//   drilling    F = c · D^x · s^y · v^z · K · ForceFactor
//               M = c · D^x · s^y · v^z · K · TorqueFactor
//   enlarging   F = c · t^x · s^y · v^z · K · ForceFactor
//               M = c · D^x · t^w · s^y · v^z · K · TorqueFactor
// with D the engaged diameter (mm), t the depth of cut (mm), s the feed (mm/rev), v the cutting
// speed (m/min) and K the depth factor.
struct CuttingCoefficients {
    double DrillingForceCoefficient = 0.0;
    double DrillingForceDiameterExponent = 0.0;
    double DrillingForceFeedExponent = 0.0;
    double SpeedExponent = 0.0;  // of the cutting speed, in all four laws
    double ForceFactor = 0.0;    // correction of the axial force, both modes
    double DrillingTorqueCoefficient = 0.0;
    double DrillingTorqueDiameterExponent = 0.0;
    double DrillingTorqueFeedExponent = 0.0;
    double TorqueFactor = 0.0;  // correction of the torque, both modes
    double EnlargingForceCoefficient = 0.0;
    double EnlargingForceDepthExponent = 0.0;
    double EnlargingForceFeedExponent = 0.0;
    double EnlargingTorqueCoefficient = 0.0;
    double EnlargingTorqueDiameterExponent = 0.0;
    double EnlargingTorqueDepthExponent = 0.0;
    double EnlargingTorqueFeedExponent = 0.0;
};

// A workpiece material: its list item, the tool it must be cut with (0: any tool) and the
// coefficients of its force and torque laws, which do not depend on the tool.
struct WorkpieceMaterial {
    std::string_view Name;
    std::int32_t RequiredToolMaterial;
    CuttingCoefficients Coefficients;
};

// Workpiece materials in list order; WorkMaterial n is element [n - 1].
// Coefficient order: drilling force c, x, y; speed exponent; force factor;
// drilling torque c, x, y; torque factor; enlarging force c, x (depth), y;
// enlarging torque c, x (diameter), w (depth), y.
inline constexpr std::array<WorkpieceMaterial, 10> kWorkMaterials{{
    {"C1540",
     1,
     {680, 1.0, 0.7, -0.05, 1.27, 0.345, 2.0, 0.8, 1.27, 670, 1.2, 0.65, 0.9, 1.0, 0.9, 0.8}},
    {"C1530",
     2,
     {680, 1.0, 0.7, -0.05, 0.84, 0.345, 2.0, 0.8, 0.84, 670, 1.2, 0.65, 0.9, 1.0, 0.9, 0.8}},
    {"NL 800-2",
     3,
     {427, 1.0, 0.8, 0.0, 1.45, 0.21, 2.0, 0.8, 1.45, 235, 1.2, 0.4, 0.85, 1.0, 0.75, 0.8}},
    {"SL 300",
     0,
     {420, 1.2, 0.75, 0.0, 1.37, 0.12, 2.2, 0.8, 1.16, 460, 1.0, 0.4, 1.96, 0.85, 0.8, 0.7}},
    {"C4730",
     0,
     {680, 1.0, 0.7, -0.05, 1.18, 0.345, 2.0, 0.8, 1.18, 670, 1.2, 0.65, 0.9, 1.0, 0.9, 0.8}},
    {"30HGSA",
     0,
     {680, 1.0, 0.7, -0.05, 1.31, 0.345, 2.0, 0.8, 1.31, 670, 1.2, 0.65, 0.9, 1.0, 0.9, 0.8}},
    {"CTEL 35-10",
     4,
     {328, 1.2, 0.75, 0.0, 1.09, 0.1, 2.2, 0.8, 1.04, 380, 1.0, 0.4, 1.7, 0.85, 0.8, 0.7}},
    {"PTEL 70-02",
     0,
     {328, 1.2, 0.75, 0.0, 2.0, 0.1, 2.2, 0.8, 1.38, 380, 1.0, 0.4, 1.7, 0.85, 0.8, 0.7}},
    {"C4571",
     5,
     {1430, 1.0, 0.7, -0.05, 1.0, 0.41, 2.0, 0.7, 1.0, 1400, 1.2, 0.65, 1.06, 1.0, 0.9, 0.8}},
    {"AlMg8",
     0,
     {315, 1.0, 0.8, 0.0, 1.0, 0.12, 2.0, 0.8, 1.0, 172, 1.0, 0.4, 0.31, 0.85, 0.0, 0.8}},
}};

}  // namespace drillsim
