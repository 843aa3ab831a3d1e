#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/lab/Readout.h"
#include "common/lab/RunSamples.h"
#include "drillsim/model/DrillingSimulation.h"

namespace drillsim {

// Read-only queries of the drilling model for the live readouts, the run record and its file.
// Asking changes nothing in the model.

// What the status bar shows, as numbers.
struct DrillingReading {
    double Force = 0.0;          // N, axial force F of the newest sample
    double Torque = 0.0;         // N·m, torque M of the newest sample
    double SpindleSpeed = 0.0;   // rev/min, n
    double StressPercent = 0.0;  // %, stress in the drill against its breakage limit
    double TravelDepth = 0.0;    // mm, h
    bool Enlarging = false;
    double DepthOfCut = 0.0;  // mm, t; only in enlarging
};

// The stress share above which its readout takes the warning colour.
inline constexpr double kStressWarningPercent = 80.0;

DrillingReading ReadDrilling(const DrillingSimulation& model);

// The readouts in status-bar order: F, M, n, stress, h, and t when enlarging.
std::vector<cutsim::lab::Readout> ReadoutTexts(const DrillingReading& reading,
                                               char decimalSeparator);

// The traces of a run record, in the order NewestSample gives them, and the CSV header.
inline constexpr std::size_t kRunTraceCount = 2;  // axial force, torque
inline constexpr std::array<std::string_view, kRunTraceCount + 1> kRunHeader{"t (s)", "F (N)",
                                                                             "M (N·m)"};

// The sample that the latest tick added: its time and the axial force and torque.
struct DrillingSample {
    double Time = 0.0;
    std::array<double, kRunTraceCount> Values{};
};
DrillingSample NewestSample(const DrillingSimulation& model);

// A file name that says the program and the regime, for example
// "busenje_D20_s0,20_v30_C1540" ("prosirivanje_D20_d10_..." when enlarging); without the
// workpiece material while none is chosen. No extension.
std::string RunFileStem(const DrillingSimulation& model, char decimalSeparator);

// One line naming the regime, for the note on a reference run: "D20 s0,20 v30 C1540".
std::string RegimeText(const DrillingSimulation& model, char decimalSeparator);

}  // namespace drillsim
