/*
 * Turns a milling model's state into text and numbers without changing it. ReadMilling copies the
 * newest trace samples and run values into a MillingReading, and ReadoutTexts formats that reading
 * in status-bar order. NewestSample gives one record row in the order of kRunHeader. RegimeParts
 * builds the regime tokens that RunFileStem and RegimeText both join.
 */
#include "millsim/model/MillingReadouts.h"

#include <cstddef>

#include "common/core/NumberText.h"

namespace millsim {

namespace {

using cutsim::lab::FixedText;
using cutsim::lab::MakeReadout;

// The regime's parts: cutter diameter and teeth, speed, table feed, allowance, width, material.
std::vector<std::string> RegimeParts(const MillingSimulation& model, char decimalSeparator) {
    std::vector<std::string> parts{
        "D" + cutsim::GeneralNumberText(model.Diameter, decimalSeparator),
        "z" + std::to_string(model.ToothCount),
        "v" + std::to_string(model.CuttingSpeed),
        "s" + std::to_string(model.FeedRate),
        "a" + FixedText(model.Allowance, 1, decimalSeparator),
        "B" + std::to_string(model.WorkpieceWidth),
    };
    // The material is appended only for a 1-based index inside the table, so 0 (none chosen)
    // leaves it out of the stem and the text.
    if (model.WorkMaterial >= 1 && model.WorkMaterial <= static_cast<int>(kWorkMaterials.size())) {
        parts.emplace_back(kWorkMaterials[static_cast<std::size_t>(model.WorkMaterial - 1)].Name);
    }
    return parts;
}

}  // namespace

MillingReading ReadMilling(const MillingSimulation& model) {
    MillingReading reading;
    // The last element of each trace is the sample of the latest sub-step.
    reading.Force = model.ForceTrace.back();
    reading.MeanForce = model.MeanForceTrace.back();
    reading.DepthSum = model.DepthTrace.back();
    reading.TeethInCut = model.TeethInCut();
    reading.SpindleSpeed = model.SpindleSpeed;
    reading.FeedPerTooth = model.FeedPerTooth;
    reading.TravelPx = model.TravelPx;
    return reading;
}

std::vector<cutsim::lab::Readout> ReadoutTexts(const MillingReading& reading,
                                               char decimalSeparator) {
    const char s = decimalSeparator;
    // The numbers set the decimal places: forces in whole newtons, the depth sum to 0.01 mm, s_z
    // to 0.001 mm.
    return {
        MakeReadout("F", reading.Force, 0, "N", s),
        MakeReadout("F_sr", reading.MeanForce, 0, "N", s),
        MakeReadout("Σt", reading.DepthSum, 2, "mm", s),
        MakeReadout("z u rezu", reading.TeethInCut, 0, "", s),
        MakeReadout("n", reading.SpindleSpeed, 0, "o/min", s),
        MakeReadout("s_z", reading.FeedPerTooth, 3, "mm", s),
        {"hod " + std::to_string(reading.TravelPx) + "/" +
             std::to_string(MillingSimulation::TravelEndPx) + " px",
         false},
    };
}

MillingSample NewestSample(const MillingSimulation& model) {
    // After the time, the values follow kRunHeader's columns: force, mean force, depth sum.
    return {model.TimeAxis.back(),
            {model.ForceTrace.back(), model.MeanForceTrace.back(), model.DepthTrace.back()}};
}

std::string RunFileStem(const MillingSimulation& model, char decimalSeparator) {
    std::string stem = "glodanje";
    // Each part is taken by copy, so spaces are replaced without touching the shared list.
    for (std::string part : RegimeParts(model, decimalSeparator)) {
        // A material name may hold a space ("SL 200"); a file name keeps none.
        for (char& c : part) {
            if (c == ' ') c = '-';
        }
        stem += "_" + part;
    }
    return stem;
}

std::string RegimeText(const MillingSimulation& model, char decimalSeparator) {
    std::string text = "glodanje";
    // The same tokens as the file stem, joined with spaces instead of underscores, for example
    // "glodanje D100 z8 …".
    for (const std::string& part : RegimeParts(model, decimalSeparator)) text += " " + part;
    return text;
}

}  // namespace millsim
