// The measuring point of a face-milling run, where it is read off as a dynamometer would be:
// the first completed revolution (the model's own window of the mean force) in which every
// tooth inside the engagement arc cuts at the full allowance in every sub-step, that is, the
// workpiece is past the entry ramp under the whole arc. The readings are the mean force F_sr
// of that revolution (N), as the model gives it at the revolution's end, and the peak total
// force of the engaged teeth within it (N).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "millsim/model/MillingSimulation.h"

namespace millsim {

// The values of the main window's controls for one run, as their spin boxes and lists hold
// them. The start values are those of the window at program start.
struct MillingRegime {
    std::int32_t CutterDiameter = 100;  // mm, 50..240
    std::int32_t CutterSize = 1;        // 1..4 (8, 12, 16, 24 teeth)
    std::int32_t CuttingSpeed = 100;    // m/min, 60..250
    std::int32_t FeedRate = 400;        // mm/min, 50..600
    std::int32_t AllowanceTenths = 59;  // 0.1 mm, 5 up to the limit the diameter gives
    std::int32_t WorkpieceWidth = 50;   // mm, 10..250
    std::int32_t ToolMaterial = 0;      // list position 0..4 ("P10" ...)
    std::int32_t WorkMaterial = 0;      // list position 0..9 ("SL 200" ...)

    bool operator==(const MillingRegime&) const = default;
};

// The control values that gave the model its regime, materials included (list positions, −1
// for none): the regime a plan starts from when it takes over what a window or a script set.
MillingRegime MillingRegimeOf(const MillingSimulation& model);

// The reading of one revolution.
struct RevolutionReading {
    double MeanForce = 0.0;  // N, F_sr
    double PeakForce = 0.0;  // N, largest total force of a sub-step in the revolution
    int SubSteps = 0;        // sub-steps the revolution counted
};

// Watches a running model for the measuring point, one sub-step at a time. A window calls
// AfterSubStep from its RefreshOscilloscope while a Tick is in progress (never for the refresh
// of Reset), and Restart on Reset; the first reading it returns is the measurement.
class MillingMeasuringPoint {
  public:
    void Restart();
    // Looks at the sub-step just done; the reading when it completed a revolution that was
    // cut at full allowance throughout, by at least one tooth, and the first such revolution
    // since Restart.
    std::optional<RevolutionReading> AfterSubStep(const MillingSimulation& model);
    bool Reached() const { return reached_; }

  private:
    bool fullSoFar_ = true;    // every sub-step of this revolution at full allowance
    bool anyEngaged_ = false;  // and some tooth in the arc in one of them
    double peak_ = 0.0;
    int subSteps_ = 0;
    bool reached_ = false;
};

enum class MillingRunEnd {
    Measured,      // the point was reached: the readings hold
    StartRefused,  // "Proces" was refused for a missing material
    EndOfTravel,   // the run ended before a revolution at full allowance
    TickLimit,     // the point not reached within the tick limit (a feed of 0, say)
};

struct MillingMeasurement {
    MillingRunEnd End = MillingRunEnd::TickLimit;
    std::string Message;                // the model's message of a refusal
    std::vector<std::string> Warnings;  // warnings on the way ("Izabrani materijal alata ne
                                        // odgovara!": the force is 1.08 times higher)
    std::int64_t Ticks = 0;
    RevolutionReading Reading;
    double Allowance = 0.0;       // mm, a as the model ran (capped to what the view can draw)
    double FeedPerTooth = 0.0;    // mm, s_z
    double CuttingSpeed = 0.0;    // m/min, v
    double WorkpieceWidth = 0.0;  // mm, B
    double Diameter = 0.0;        // mm, D

    bool Measured() const { return End == MillingRunEnd::Measured; }
};

// The reason a run was not measured, in the user's words; empty for a measured run.
std::string MillingRunEndText(const MillingMeasurement& measurement);

// The most ticks MeasureMilling delivers. The slowest run of the controls' ranges (50 mm
// cutter, 250 m/min, 50 mm/min) needs about 570 000 ticks for its whole travel.
inline constexpr std::int64_t kMillingTickLimit = 1000000;

// Runs a fresh model to the measuring point through the operations the main window calls for
// its controls, in this order: cutter diameter, cutter size, cutting speed, table feed,
// allowance, workpiece width, the two materials, "Proces"; then ticks as the run timer would
// while the run is on. The table feed comes after the diameter and the speed, so the travel per
// tick follows the time step they give.
MillingMeasurement MeasureMilling(const MillingRegime& regime,
                                  std::int64_t tickLimit = kMillingTickLimit);

}  // namespace millsim
