/*
 * Turns a drilling model into what is shown and saved: the status-bar numbers and their formatted
 * readouts, the newest force and torque sample, and the run's file stem and regime line.
 * RegimeParts feeds both the stem and the line, so they name the same parts in the same order.
 */
#include "drillsim/model/DrillingReadouts.h"

#include <cstddef>

#include "common/core/NumberText.h"

namespace drillsim {

namespace {

using cutsim::lab::FixedText;
using cutsim::lab::MakeReadout;

std::string WorkMaterialName(const DrillingSimulation& model) {
    // Materials count from 1; 0 (none) or an out-of-range value gives an empty name, which
    // RegimeParts drops.
    if (model.WorkMaterial < 1 || model.WorkMaterial > static_cast<int>(kWorkMaterials.size())) {
        return {};
    }
    return std::string(kWorkMaterials[static_cast<std::size_t>(model.WorkMaterial - 1)].Name);
}

// The regime's parts: diameter, pre-hole when enlarging, feed, speed, material.
std::vector<std::string> RegimeParts(const DrillingSimulation& model, char decimalSeparator) {
    std::vector<std::string> parts{
        "D" + cutsim::GeneralNumberText(model.DrillDiameter, decimalSeparator)};
    if (model.Mode == Enlarging) {
        // SetPreHoleDiameter stores the diameter plus 1, so subtracting 1 gives back the typed
        // value: 10 mm is stored as 11 and shows as "d10".
        parts.push_back("d" + std::to_string(model.PreHoleHalfWidthPx - 1));
    }
    // Always two decimals, so 0.2 mm/rev reads "s0,20" with a comma separator.
    parts.push_back("s" + FixedText(model.Feed, 2, decimalSeparator));
    parts.push_back("v" + cutsim::GeneralNumberText(model.CuttingSpeed, decimalSeparator));
    std::string material = WorkMaterialName(model);
    if (!material.empty()) parts.push_back(material);
    return parts;
}

}  // namespace

DrillingReading ReadDrilling(const DrillingSimulation& model) {
    DrillingReading reading;
    reading.Force = model.ForceTrace.back();
    reading.Torque = model.TorqueTrace.back();
    reading.SpindleSpeed = model.SpindleSpeed;
    reading.StressPercent =
        model.StressLimit > 0.0 ? model.DrillStress / model.StressLimit * 100.0 : 0.0;
    reading.TravelDepth = model.TravelDepth;
    reading.Enlarging = model.Mode == Enlarging;
    reading.DepthOfCut = model.DepthOfCut;
    return reading;
}

std::vector<cutsim::lab::Readout> ReadoutTexts(const DrillingReading& reading,
                                               char decimalSeparator) {
    const char s = decimalSeparator;
    std::vector<cutsim::lab::Readout> readouts{
        MakeReadout("F", reading.Force, 1, "N", s),
        MakeReadout("M", reading.Torque, 2, "N·m", s),
        MakeReadout("n", reading.SpindleSpeed, 0, "o/min", s),
        MakeReadout("σ", reading.StressPercent, 0, "% loma", s,
                    reading.StressPercent > kStressWarningPercent),
        MakeReadout("h", reading.TravelDepth, 1, "mm", s),
    };
    if (reading.Enlarging) readouts.push_back(MakeReadout("t", reading.DepthOfCut, 2, "mm", s));
    return readouts;
}

DrillingSample NewestSample(const DrillingSimulation& model) {
    // Time, then force, then torque, matching the order of kRunHeader.
    return {model.TimeAxis.back(), {model.ForceTrace.back(), model.TorqueTrace.back()}};
}

std::string RunFileStem(const DrillingSimulation& model, char decimalSeparator) {
    std::string stem = model.Mode == Enlarging ? "prosirivanje" : "busenje";
    for (const std::string& part : RegimeParts(model, decimalSeparator)) {
        // A material name may hold a space ("NL 800-2"); a file name keeps none.
        std::string clean = part;
        for (char& c : clean) {
            if (c == ' ') c = '-';
        }
        stem += "_" + clean;
    }
    return stem;
}

std::string RegimeText(const DrillingSimulation& model, char decimalSeparator) {
    // Unlike the ASCII file stem, this line keeps the accented mode name.
    std::string text = model.Mode == Enlarging ? "proširivanje" : "bušenje";
    for (const std::string& part : RegimeParts(model, decimalSeparator)) text += " " + part;
    return text;
}

}  // namespace drillsim
