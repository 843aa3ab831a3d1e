#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "drillsim/model/DrillingDisplay.h"
#include "drillsim/model/DrillingTables.h"

namespace drillsim {

// Drilling into full material, or enlarging a pre-drilled hole.
enum DrillingMode : std::int32_t { Drilling = 0, Enlarging = 1 };

// The whole state of the drilling simulator and the operations behind the window's controls.
//
// View coordinates are px, x to the right and y downwards: the drill axis at x = 185, the
// workpiece surface at y = 74, 2 px per mm of depth. Horizontally a radius of r px stands for a
// diameter of r mm, so pixel radii are compared with diameters directly.
//
// Every operation stores its input, recomputes what depends on it in a fixed order and tells
// the display what to show. Initialize must be called once, before any other operation.
// Nothing is allocated after construction.
class DrillingSimulation {
  public:
    static constexpr int TraceLength = 277;
    // Samples of the oscilloscope, oldest first: element [0] is sample 1 and element
    // [TraceLength - 1] is sample 277, the newest.
    using Trace = std::array<double, TraceLength>;

    // decimalSeparator is the user's, for the diameter and feed texts.
    explicit DrillingSimulation(char decimalSeparator = ',');

    // Whether the drill's stress is past its breakage limit: the run stops there.
    bool DrillBroken() const { return DrillStress > StressLimit; }
    // The pre-hole diameter set, mm (PreHoleHalfWidthPx holds it plus 1); 0 before one is set.
    std::int32_t PreHoleDiameter() const {
        return PreHoleHalfWidthPx > 0 ? PreHoleHalfWidthPx - 1 : 0;
    }
    // The depth of cut once the whole cutting edge is in the material, mm: (D − d0) / 2 when
    // enlarging; 0 or below when the pre-hole leaves the drill nothing to cut.
    double FullDepthOfCut() const { return (DrillDiameter - PreHoleHalfWidthPx + 1.0) / 2.0; }

    // Regime and tool.
    std::int32_t DrillSizeIndex = 0;    // 1..7, row of kDrillSizes
    double DrillDiameter = 0.0;         // mm
    std::int32_t DrillHalfWidthPx = 0;  // px
    std::int32_t TipHalfWidthPx = 0;    // px
    std::int32_t TipLengthPx = 0;       // px, height of the point cone
    double CuttingSpeed = 0.0;          // m/min
    double SpindleSpeed = 0.0;          // rev/min
    double RevolutionPeriod = 0.0;      // s, one spindle revolution: the time step per tick
    double Feed = 0.0;                  // mm/rev, also the drill's advance in px per tick
    std::int32_t TravelLimitPx = 0;     // px, total travel of the drill picture
    std::int32_t HoleDepth = 0;         // mm, the hole depth the travel limit was set for
    DrillingMode Mode = Drilling;
    std::int32_t PreHoleHalfWidthPx = 0;  // px, pre-hole diameter in mm plus 1
    std::int32_t PreHoleTooLarge = 0;     // 1: the pre-hole is not smaller than the drill
    double SectionModulus = 0.0;          // m³, of the whole drill
    double StressLimit = 0.0;             // Pa, breakage limit of DrillStress

    // Materials: numbers from 1 in list order, 0 while none is chosen; the coefficients are
    // those loaded by the latest successful Start.
    std::int32_t ToolMaterial = 0;
    std::int32_t WorkMaterial = 0;
    CuttingCoefficients Coefficients;

    // Run geometry, read by the process view.
    std::int32_t FrameIndex = 0;  // 0..5, animation frame of the turning drill
    double DrillTopY = 0.0;       // px, top edge of the drill picture
    double TipY = 0.0;            // px, drill tip = bottom of the hole
    std::int32_t TipYPx = 0;
    double ShoulderY = 0.0;  // px, where the point cone meets the full diameter
    std::int32_t ShoulderYPx = 0;
    std::int32_t CutRadiusPx = 0;    // px, radius of the hole cut so far, at the surface
    std::int32_t PreHoleCutYPx = 0;  // px, where the point cone meets the pre-hole wall
    std::int32_t EnlargingCut = 0;   // 1 once a tick has run in enlarging mode

    // Engagement and results.
    double EngagedDiameter = 0.0;  // mm, D
    double TravelDepth = 0.0;      // mm, h: travel from the start position
    double DepthOfCut = 0.0;       // mm, t, in enlarging
    double DrillStress = 0.0;      // Pa

    // Oscilloscope: times in s, axial force in N, torque in N·m.
    Trace TimeAxis{};
    Trace ForceTrace{};
    Trace TorqueTrace{};

    // Start values, then one drawing of the view.
    void Initialize(DrillingDisplay& display);

    // Regime; the integers are what the user typed, which may lie outside the controls'
    // ranges for a moment.
    void SetDrillSize(std::int32_t index, std::int32_t holeDepth);  // holeDepth in mm
    // The same, with the hole depth asked for only when the travel limit needs it: after the
    // new drill row, the pre-hole flag and the section modulus have taken effect. The window
    // reads its depth box then; when that read throws, the rest of the operation is skipped
    // and the error passes up to the caller.
    void SetDrillSize(std::int32_t index, const std::function<std::int32_t()>& holeDepth);
    void SetCuttingSpeed(std::int32_t speed);        // m/min
    void SetFeed(std::int32_t hundredths);           // 0.01 mm/rev
    void SetHoleDepth(std::int32_t depth);           // mm
    void SetPreHoleDiameter(std::int32_t diameter);  // mm
    void SelectDrilling();
    void SelectEnlarging();

    // Materials by list position (-1: nothing selected) and the start check.
    void SelectToolMaterial(std::int32_t listIndex);
    void SelectWorkMaterial(std::int32_t listIndex);
    void Start();

    // Newest axial force and torque for the current engagement, and the stress in the drill.
    void ComputeForceAndTorque();

    // Run control.
    void Tick();
    void Pause();
    void Reset();

  private:
    void UpdateSpindleSpeed();
    void UpdateRevolutionPeriod();
    void WarnAboutSpindleSpeed();
    void SetTravelLimit(std::int64_t holeDepth);
    void BuildTimeAxis();
    void AdvanceTimeAxis();
    void ShiftTraces();
    void ClearTraces();

    char decimalSeparator_;
    DrillingDisplay* display_ = nullptr;
};

}  // namespace drillsim
