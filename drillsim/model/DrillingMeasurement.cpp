/*
 * Runs a drilling model to its measuring point, or watches a run for it, and packs the outcome
 * into a DrillingMeasurement. MeasureDrilling replays a DrillingRegime on a fresh model behind a
 * windowless display, starts it and ticks until the point, a breakage, the run stopping or the
 * tick limit. WatchedRunEnd makes the same decision after each tick of a run a window drives, and
 * both paths use ReadMeasurement.
 */
#include "drillsim/model/DrillingMeasurement.h"

#include "common/core/RoundHalfEven.h"

namespace drillsim {
namespace {

// A display with no window: it keeps the run flag and the messages.
class MeasuringDisplay final : public DrillingDisplay {
  public:
    void ShowDrillDiameter(const std::string&) override {}
    void ShowFeed(const std::string&) override {}
    void RedrawView() override {}
    void RefreshOscilloscope() override {}
    // Every alert overwrites last; a later error replaces an earlier one, while warnings pile up
    // in order, so last may equal the newest warning.
    void Alert(std::string_view text, cutsim::AlertKind kind) override {
        last = text;
        if (kind == cutsim::AlertKind::Error) {
            error = text;
        } else {
            warnings.emplace_back(text);
        }
    }
    void SetRunning(bool flag) override { running = flag; }

    bool running = false;
    std::optional<std::string> error;
    std::vector<std::string> warnings;
    std::string last;
};

}  // namespace

DrillingRegime DrillingRegimeOf(const DrillingSimulation& model) {
    DrillingRegime regime;
    regime.DrillSize = model.DrillSizeIndex;
    // Speed and feed are rounded half to even back to whole control values: a feed of 0.2 mm/rev
    // gives 20 hundredths.
    regime.CuttingSpeed = cutsim::RoundHalfEven(model.CuttingSpeed);
    regime.FeedHundredths = cutsim::RoundHalfEven(model.Feed * 100.0L);
    regime.HoleDepth = model.HoleDepth;
    regime.Mode = model.Mode;
    regime.PreHoleDiameter = model.PreHoleDiameter();
    // The model counts materials from 1, with 0 for none; subtracting 1 gives list positions, so
    // none becomes −1.
    regime.ToolMaterial = model.ToolMaterial - 1;
    regime.WorkMaterial = model.WorkMaterial - 1;
    return regime;
}

bool AtMeasuringPoint(const DrillingSimulation& model) {
    if (model.EngagedDiameter < model.DrillDiameter) return false;
    // Enlarging also needs a positive full depth of cut that the depth of cut has reached.
    if (model.Mode != Enlarging) return true;
    const double fullDepth = model.FullDepthOfCut();
    return fullDepth > 0.0 && model.DepthOfCut >= fullDepth;
}

DrillingMeasurement ReadMeasurement(const DrillingSimulation& model) {
    DrillingMeasurement result;
    result.End = DrillingRunEnd::Measured;
    // Message, Warnings and Ticks stay at their defaults for the caller to fill.
    result.AxialForce = model.ForceTrace.back();
    result.Torque = model.TorqueTrace.back();
    result.EngagedDiameter = model.EngagedDiameter;
    result.DepthOfCut = model.DepthOfCut;
    result.Feed = model.Feed;
    result.CuttingSpeed = model.CuttingSpeed;
    result.TravelDepth = model.TravelDepth;
    result.DrillStress = model.DrillStress;
    return result;
}

std::optional<DrillingMeasurement> WatchedRunEnd(const DrillingSimulation& model, bool running,
                                                 const std::string& lastError) {
    // Breakage is checked before the point, so a break on the point's own tick reports
    // DrillBroken.
    if (!running && model.DrillBroken()) {
        DrillingMeasurement measurement = ReadMeasurement(model);
        measurement.End = DrillingRunEnd::DrillBroken;
        measurement.Message = lastError;
        return measurement;
    }
    if (AtMeasuringPoint(model)) return ReadMeasurement(model);
    if (running) return std::nullopt;
    // Stopped without a break or the point: every reading stays zero.
    DrillingMeasurement measurement;
    measurement.End = DrillingRunEnd::EndOfTravel;
    return measurement;
}

std::string DrillingRunEndText(const DrillingMeasurement& measurement) {
    switch (measurement.End) {
        case DrillingRunEnd::Measured:
            return {};
        case DrillingRunEnd::StartRefused:
            return "Proces nije pokrenut: " + measurement.Message;
        case DrillingRunEnd::DrillBroken:
            return "Burgija se lomi pre mernog mesta: " + measurement.Message;
        case DrillingRunEnd::EndOfTravel:
            return "Kraj hoda pre mernog mesta";
        case DrillingRunEnd::NothingToCut:
            return "Predbušeni otvor ne ostavlja dubinu rezanja";
        case DrillingRunEnd::TickLimit:
            return "Merno mesto nije dostignuto";
    }
    return {};
}

DrillingMeasurement MeasureDrilling(const DrillingRegime& regime, std::int64_t tickLimit) {
    MeasuringDisplay display;
    DrillingSimulation model('.');
    model.Initialize(display);
    if (regime.Mode == Enlarging) {
        model.SelectEnlarging();
    } else {
        model.SelectDrilling();
    }
    model.SetDrillSize(regime.DrillSize, regime.HoleDepth);
    model.SetCuttingSpeed(regime.CuttingSpeed);
    model.SetFeed(regime.FeedHundredths);
    model.SetHoleDepth(regime.HoleDepth);
    if (regime.Mode == Enlarging) model.SetPreHoleDiameter(regime.PreHoleDiameter);
    model.SelectToolMaterial(regime.ToolMaterial);
    model.SelectWorkMaterial(regime.WorkMaterial);
    model.Start();

    std::int64_t ticks = 0;
    // The lambda sees ticks and display by reference, so each result carries the count and
    // warnings as they stand when it is called.
    const auto read = [&](DrillingRunEnd end, std::string message = {}) {
        DrillingMeasurement result = ReadMeasurement(model);
        result.End = end;
        result.Message = std::move(message);
        result.Warnings = display.warnings;
        result.Ticks = ticks;
        return result;
    };
    if (!display.running) {
        // The refusal is the message, not one of the warnings on the way.
        if (!display.warnings.empty() && display.warnings.back() == display.last) {
            display.warnings.pop_back();
        }
        return read(DrillingRunEnd::StartRefused, display.last);
    }
    if (model.Mode == Enlarging && model.FullDepthOfCut() <= 0.0) {
        return read(DrillingRunEnd::NothingToCut);
    }
    while (display.running && ticks < tickLimit) {
        model.Tick();
        ++ticks;
        // Tick stops the run and raises the error on the breaking tick, so the readings are that
        // tick's.
        if (display.error) return read(DrillingRunEnd::DrillBroken, *display.error);
        if (AtMeasuringPoint(model)) return read(DrillingRunEnd::Measured);
    }
    // A run still on means the limit ran out; off without an error means Tick stopped at the end
    // of travel.
    return read(display.running ? DrillingRunEnd::TickLimit : DrillingRunEnd::EndOfTravel);
}

}  // namespace drillsim
