#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "millsim/model/MillingDisplay.h"
#include "millsim/model/MillingTables.h"

namespace millsim {

// The face-milling model: a face mill of 8, 12, 16 or 24 teeth turns above a workpiece that
// the table feed carries under it. The model holds the whole state in plain fields and fixed
// arrays, talks back only through its MillingDisplay and allocates nothing after construction.
//
// Arithmetic is carried in extended precision (long double) and stored as doubles; reals
// become whole numbers through cutsim::RoundHalfEven. Units: lengths in mm, cutting speed in
// m/min, table feed in mm/min, spindle speed in rev/min, angles in rad, time in s, force in N;
// pixel values refer to the process view's canvas of 369 × 281 px.
//
// Arrays are stored 0-based: tooth slot i (1..AngleSlotCount) is ToothAngles[i − 1], and
// trace sample i (1..280, oldest first, newest at 280) is element [i − 1].
class MillingSimulation {
  public:
    static constexpr int TraceLength = 280;           // samples in each trace
    static constexpr std::int32_t TravelEndPx = 369;  // px, end of the workpiece's travel
    using Trace = std::array<double, TraceLength>;

    // The decimal separator of the user's locale, used in the texts handed to the display.
    explicit MillingSimulation(char decimalSeparator = ',');

    // Gives every field its start value and draws the view once. Called once, before any
    // other operation; the display must outlive the model.
    void Initialize(MillingDisplay& display);

    // The model's own arithmetic of a regime, for plans made before any run.
    // Spindle speed n = 318.3 · v / D, rev/min, for v in m/min and D in mm; 0 for a diameter
    // of 0 or below.
    static long double SpindleSpeedOf(std::int32_t cuttingSpeed, std::int32_t diameter);
    // The largest allowance the view can draw for a cutter diameter, in tenths of mm: what
    // the allowance control is limited to.
    static std::int32_t AllowanceLimitOf(std::int32_t diameter);

    // Cutter and cutting regime: each takes the integer value of its spin control.
    void SetCutterDiameter(std::int32_t diameter);  // mm
    void SetCutterSize(std::int32_t size);          // 1..4
    void SetCuttingSpeed(std::int32_t speed);       // m/min
    void SetFeedRate(std::int32_t feedRate);        // mm/min
    void SetAllowance(std::int32_t tenths);         // tenths of mm
    void SetWorkpieceWidth(std::int32_t width);     // mm

    // Materials by list position (0-based; −1 or any other position leaves the choice).
    void SelectToolMaterial(std::int32_t position);
    void SelectWorkMaterial(std::int32_t position);

    // Run control.
    void Start();
    void Tick();
    void Pause();
    void Reset();

    // Shared recomputation steps.
    void BuildTimeAxis();
    void ResetToothAngles();
    void UpdateEngagementArc();

    // Tooth force: the engaged slots and the force of the tooth being evaluated.
    void SumEngagedTeeth();
    void ComputeToothForce();

    // The teeth that cut on the latest sub-step: in the cutting arc with a depth of cut above
    // zero. A regime changed while paused leaves it as that sub-step found it, like the force
    // and the depth sum; 0 after "Polazno stanje".
    std::int32_t TeethInCut() const { return EngagedTeethCount; }

    // Traces.
    void AdvanceTimeAxis();
    void ShiftTraces();
    void ClearTraces();

    // Cutter and regime.
    double Diameter = 0.0;             // mm, cutter diameter D
    std::int32_t CutterSizeIndex = 0;  // row of the cutter-size table; frame family
    std::int32_t ToothCount = 0;       // teeth z
    double TimeStepFactor = 0.0;       // –
    double AngleStep = 0.0;            // rad, rotation of the cutter in one sub-step
    std::int32_t AngleSlotCount = 0;   // tracked tooth slots
    double WrapAngle = 0.0;            // rad, tooth pitch; the slots are laid out anew past it
    std::int32_t CuttingSpeed = 0;     // m/min
    std::int32_t FeedRate = 0;         // mm/min, table feed
    double Allowance = 0.0;            // mm, full depth of cut a
    std::int32_t WorkpieceWidth = 0;   // mm, B

    // Derived kinematics and scale.
    double PixelsPerMm = 0.0;       // px/mm, 270 / Diameter
    double SpindleSpeed = 0.0;      // rev/min
    double FeedPerTooth = 0.0;      // mm, s_z
    double RevolutionPeriod = 0.0;  // s, time of one revolution
    double TimeStep = 0.0;          // s, simulated time of one sub-step
    double TravelStepPx = 0.0;      // px, advance of the workpiece per tick
    double EntryAngle = 0.0;        // rad, lower bound (exclusive) of the cutting arc
    double ExitAngle = 0.0;         // rad, upper bound (exclusive) of the cutting arc
    std::int32_t DepthPx = 0;       // px, the allowance as drawn, 0..16
    std::int32_t RampStartX = 0;    // px, relative x where the entry line meets the top

    // Materials.
    std::int32_t ToolMaterial = 0;  // 1..5, 0 = none chosen
    std::int32_t WorkMaterial = 0;  // 1..10, 0 = none chosen
    double ForceCoefficient = 0.0;  // C, N
    double DepthExponent = 0.0;     // x
    double FeedExponent = 0.0;      // y
    double MaterialFactor = 0.0;    // 1.0, or 1.08 for an unsuited pair

    // Run position and view geometry.
    double TravelPxExact = 0.0;              // px, accumulated advance of the workpiece
    std::int32_t TravelPx = 0;               // px, RoundHalfEven(TravelPxExact)
    std::int32_t FrameIndex = 0;             // 0..5, animation frame of the cutter
    std::int32_t ProfileTopEndX = 0;         // px, relative x where the uncut top ends
    std::int32_t ProfileRampEndX = 0;        // px, relative x of the entry ramp's lower end
    std::int32_t ProfileRampEndDepthPx = 0;  // px, its height above the machined surface
    std::array<double, kMaxAngleSlotCount> ToothAngles{};  // rad, slot i at [i − 1]

    // Working values of the tooth being evaluated in a sub-step.
    double ToothComplementAngle = 0.0;   // rad, π/2 − φ (1.5708 − φ)
    double ToothReach = 0.0;             // mm, reach of the workpiece edge at the tooth
    double ToothDepth = 0.0;             // mm, depth of cut, 0..Allowance
    double ToothSine = 0.0;              // –, sin φ
    double ToothForce = 0.0;             // N
    double EngagedDepthSum = 0.0;        // mm, over the engaged teeth of the sub-step
    double EngagedForceSum = 0.0;        // N, over the engaged teeth of the sub-step
    std::int32_t EngagedTeethCount = 0;  // teeth with a depth of cut in the latest sub-step

    // Mean over one revolution.
    double RevolutionElapsed = 0.0;          // s, time in the current window
    std::int32_t RevolutionSampleCount = 0;  // sub-steps counted in the window
    double RevolutionForceSum = 0.0;         // N, positive newest force samples

    // Traces, oldest sample first, newest last.
    Trace TimeAxis{};        // s
    Trace ForceTrace{};      // N, total force of the engaged teeth
    Trace DepthTrace{};      // mm, sum of the engaged teeth's depths of cut
    Trace MeanForceTrace{};  // N, mean total force over the last completed revolution

  private:
    // Where a tooth at angle phi meets the workpiece: π/2 − φ, the reach of the workpiece edge
    // and the depth of cut, clamped to 0..Allowance.
    struct ToothCut {
        double ComplementAngle = 0.0;  // rad
        double Reach = 0.0;            // mm
        double Depth = 0.0;            // mm
    };
    ToothCut CutOfTooth(double phi) const;

    // One of the two sub-steps of a tick: turn, evaluate, record, average, refresh, scroll.
    void SubStep();
    // DepthPx from Allowance, capped at 16 px; true when the allowance had to be capped.
    bool UpdateDepth();
    void UpdateProfileFromDepth();
    void UpdateTimeStep();
    void UpdateFeedPerTooth();
    std::string NumberText(double value) const;

    // s_z ^ y: the same for every tooth while feed and material stay, so it is raised once for
    // the pair it was raised for last.
    long double FeedPower() const;

    char decimalSeparator_;
    MillingDisplay* display_ = nullptr;
    struct RaisedFeed {
        double Feed;
        double Exponent;
        long double Power;
    };
    mutable std::optional<RaisedFeed> raisedFeed_;
};

}  // namespace millsim
