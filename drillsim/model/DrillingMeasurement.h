// The measuring point of a drilling run, where it is read off as a dynamometer would be:
//   drilling  — the first tick at which the engaged diameter has reached the drill's diameter;
//   enlarging — the first tick at which the depth of cut has reached its full value
//               (D − d0) / 2, which is the same tick: the whole cutting edge is engaged.
// The readings are that tick's axial force F (N) and torque M (N·m).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drillsim/model/DrillingSimulation.h"

namespace drillsim {

// The values of the main window's controls for one run, as their spin boxes and lists hold
// them. The start values are those of the window at program start.
struct DrillingRegime {
    std::int32_t DrillSize = 4;        // 1..7 (5, 10, ..., 35 mm)
    std::int32_t CuttingSpeed = 30;    // m/min, 5..80
    std::int32_t FeedHundredths = 20;  // 0.01 mm/rev, 5..100
    std::int32_t HoleDepth = 20;       // mm, 1..130
    DrillingMode Mode = Drilling;
    std::int32_t PreHoleDiameter = 0;  // mm, 0..30, enlarging only
    std::int32_t ToolMaterial = 0;     // list position 0..4 ("C7680" ...)
    std::int32_t WorkMaterial = 0;     // list position 0..9 ("C1540" ...)

    bool operator==(const DrillingRegime&) const = default;
};

// The control values that gave the model its regime, materials included (list positions, −1
// for none): the regime a plan starts from when it takes over what a window or a script set.
DrillingRegime DrillingRegimeOf(const DrillingSimulation& model);

// How a run to the measuring point ended.
enum class DrillingRunEnd {
    Measured,      // the point was reached: the readings hold
    StartRefused,  // "Proces" was refused (materials, a pre-hole not smaller than the drill)
    DrillBroken,   // "Nastaje lom burgije!" at or before the point
    EndOfTravel,   // the run stopped at the hole depth before the point
    NothingToCut,  // enlarging with a pre-hole that leaves no depth of cut
    TickLimit,     // the point not reached within the tick limit (a feed of 0, say)
};

struct DrillingMeasurement {
    DrillingRunEnd End = DrillingRunEnd::TickLimit;
    std::string Message;                // the model's message of a refusal or breakage
    std::vector<std::string> Warnings;  // warnings raised on the way, in order
    std::int64_t Ticks = 0;             // ticks delivered until the run ended or was read
    // At the measuring point (or at the breaking tick):
    double AxialForce = 0.0;       // N, F
    double Torque = 0.0;           // N·m, M
    double EngagedDiameter = 0.0;  // mm, D
    double DepthOfCut = 0.0;       // mm, t (enlarging)
    double Feed = 0.0;             // mm/rev, s
    double CuttingSpeed = 0.0;     // m/min, v
    double TravelDepth = 0.0;      // mm, h, which enters the depth factor of the force law
    double DrillStress = 0.0;      // Pa

    bool Measured() const { return End == DrillingRunEnd::Measured; }
};

// The reason a run was not measured, in the user's words ("Burgija se lomi pre mernog
// mesta: Nastaje lom burgije!"); empty for a measured run.
std::string DrillingRunEndText(const DrillingMeasurement& measurement);

// Whether the model stands at the measuring point after a tick: the engaged diameter has
// reached the drill's diameter (in enlarging, the depth of cut its full value). It stays true
// for the rest of the run, so a window records the first tick after Reset at which it holds.
bool AtMeasuringPoint(const DrillingSimulation& model);

// The readings of a model standing at its measuring point (End = Measured), for a window that
// ran the row itself.
DrillingMeasurement ReadMeasurement(const DrillingSimulation& model);

// After a tick of a plan's row run in a window: what the run gave when it reached the
// measuring point, broke the drill (`running` false; `lastError` the model's message of it) or
// stopped before the point; nothing while it goes on.
std::optional<DrillingMeasurement> WatchedRunEnd(const DrillingSimulation& model, bool running,
                                                 const std::string& lastError);

// The most ticks MeasureDrilling delivers: far more than the slowest run of the controls'
// ranges needs to reach the point (about 500 at a feed of 0.05 mm/rev).
inline constexpr std::int64_t kDrillingTickLimit = 200000;

// Runs a fresh model to the measuring point through the operations the main window calls for
// its controls, in this order: the mode choice, the drill size (with the hole depth), the
// cutting speed, the feed, the hole depth, the pre-hole (enlarging), the two materials,
// "Proces"; then ticks as the run timer would while the run is on.
DrillingMeasurement MeasureDrilling(const DrillingRegime& regime,
                                    std::int64_t tickLimit = kDrillingTickLimit);

}  // namespace drillsim
