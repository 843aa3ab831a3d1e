#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/lab/Readout.h"
#include "millsim/model/MillingSimulation.h"

namespace millsim {

// Read-only queries of the milling model for the live readouts, the run record and its file.
// Asking changes nothing in the model.

// What the status bar shows, as numbers.
struct MillingReading {
    double Force = 0.0;      // N, total force F of the engaged teeth, newest sample
    double MeanForce = 0.0;  // N, F_sr over the last completed revolution
    double DepthSum = 0.0;   // mm, sum of the engaged teeth's depths of cut
    std::int32_t TeethInCut = 0;
    double SpindleSpeed = 0.0;  // rev/min, n
    double FeedPerTooth = 0.0;  // mm, s_z
    std::int32_t TravelPx = 0;  // px, of MillingSimulation::TravelEndPx
};

MillingReading ReadMilling(const MillingSimulation& model);

// The readouts in status-bar order: F, F_sr, depth sum, teeth in the cut, n, s_z, travel.
std::vector<cutsim::lab::Readout> ReadoutTexts(const MillingReading& reading,
                                               char decimalSeparator);

// The traces of a run record, in the order NewestSample gives them, and the CSV header.
inline constexpr std::size_t kRunTraceCount = 3;  // force, mean force, depth sum
inline constexpr std::array<std::string_view, kRunTraceCount + 1> kRunHeader{
    "t (s)", "F (N)", "F_sr (N)", "suma dubina (mm)"};

// The sample that the latest sub-step added: its time, force, mean force and depth sum.
struct MillingSample {
    double Time = 0.0;
    std::array<double, kRunTraceCount> Values{};
};
MillingSample NewestSample(const MillingSimulation& model);

// A file name that says the program and the regime, for example
// "glodanje_D100_z8_v30_s100_a2,0_B60_C1430"; without the workpiece material while none is
// chosen. No extension.
std::string RunFileStem(const MillingSimulation& model, char decimalSeparator);

// One line naming the regime, for the note on a reference run.
std::string RegimeText(const MillingSimulation& model, char decimalSeparator);

}  // namespace millsim
