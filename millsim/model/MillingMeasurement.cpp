/*
 * Measures a face-milling run without a window. MeasureMilling builds a fresh model, applies the
 * regime through the same setters the main window calls, and ticks it while a display with no
 * window passes each sub-step's oscilloscope refresh to a MillingMeasuringPoint. The point keeps
 * per-revolution state: full allowance so far, whether any tooth was engaged, the peak force and
 * the sub-step count. It returns one reading at the end of the first qualifying revolution, and
 * that reading stops the tick loop. MillingRegimeOf turns a model back into control values, and
 * MillingRunEndText words each way a run can end.
 */
#include "millsim/model/MillingMeasurement.h"

#include "common/core/RoundHalfEven.h"

namespace millsim {
namespace {

// Relative shortfall of the depth sum below which every engaged tooth counts as cutting at
// the full allowance: the sum is formed tooth by tooth in the model's own rounding.
constexpr double kFullDepthTolerance = 1e-9;

// A display with no window: it keeps the run flag and the messages and lets the measuring
// point look at every sub-step of a tick.
class MeasuringDisplay final : public MillingDisplay {
  public:
    explicit MeasuringDisplay(const MillingSimulation& model) : model_(model) {}

    void ShowToothCount(const std::string&) override {}
    void ShowAllowance(const std::string&) override {}
    void SetAllowanceLimit(std::int32_t) override {}
    void RedrawView() override {}
    void RefreshOscilloscope() override {
        // Refreshes outside a Tick are ignored. Once a reading is held it returns early, so the
        // empty result of a later sub-step cannot overwrite it.
        if (!inTick || reading) return;
        reading = point.AfterSubStep(model_);
    }
    // The last message becomes the reason for a refused start; warnings are collected for the
    // measurement.
    void Alert(std::string_view text, cutsim::AlertKind kind) override {
        last = text;
        if (kind == cutsim::AlertKind::Warning) warnings.emplace_back(text);
    }
    void SetRunning(bool flag) override { running = flag; }

    bool running = false;
    bool inTick = false;
    std::string last;
    std::vector<std::string> warnings;
    MillingMeasuringPoint point;
    std::optional<RevolutionReading> reading;

  private:
    const MillingSimulation& model_;
};

}  // namespace

MillingRegime MillingRegimeOf(const MillingSimulation& model) {
    MillingRegime regime;
    // The model holds the diameter as a fractional value; rounding half to even gives back the
    // whole millimetres of the spin box.
    regime.CutterDiameter = cutsim::RoundHalfEven(model.Diameter);
    regime.CutterSize = model.CutterSizeIndex;
    regime.CuttingSpeed = model.CuttingSpeed;
    regime.FeedRate = model.FeedRate;
    // Millimetres to tenths: 5.9 mm gives 59.0, and rounding absorbs float error such as 58.9999
    // so it still gives 59.
    regime.AllowanceTenths = cutsim::RoundHalfEven(model.Allowance * 10.0L);
    regime.WorkpieceWidth = model.WorkpieceWidth;
    // The model counts materials from 1, list positions from 0, so the model's 0 (none) becomes
    // −1.
    regime.ToolMaterial = model.ToolMaterial - 1;
    regime.WorkMaterial = model.WorkMaterial - 1;
    return regime;
}

void MillingMeasuringPoint::Restart() {
    *this = MillingMeasuringPoint();
}

std::optional<RevolutionReading> MillingMeasuringPoint::AfterSubStep(
    const MillingSimulation& model) {
    constexpr int kNewest = MillingSimulation::TraceLength - 1;
    // The teeth were evaluated in this sub-step only once the workpiece reached the cutter.
    bool full = model.TravelPx > kCuttingStartPx;
    if (full) {
        int engaged = 0;
        // Only teeth strictly inside the entry–exit arc count. With 3 of them at a = 2.0 mm the
        // full sum is 6.0 mm, and the newest depth sum must reach 6.0·(1 − 1e−9).
        for (std::int32_t i = 0; i < model.AngleSlotCount; ++i) {
            const double phi = model.ToothAngles[static_cast<std::size_t>(i)];
            if (model.EntryAngle < phi && phi < model.ExitAngle) ++engaged;
        }
        if (engaged > 0) anyEngaged_ = true;
        const double fullSum = engaged * model.Allowance;
        full = model.DepthTrace[kNewest] >= fullSum * (1.0 - kFullDepthTolerance);
    }
    // A single sub-step short of full depth spoils the whole revolution.
    fullSoFar_ = fullSoFar_ && full;
    if (model.ForceTrace[kNewest] > peak_) peak_ = model.ForceTrace[kNewest];
    ++subSteps_;

    // The model starts a new revolution window by counting anew from 0.
    if (model.RevolutionSampleCount != 0) return std::nullopt;
    std::optional<RevolutionReading> reading;
    // A reading needs a revolution that was full throughout, had at least one engaged tooth, and
    // followed no earlier reading. Its mean force is the model's newest mean-force sample, taken
    // at the revolution boundary.
    if (fullSoFar_ && anyEngaged_ && !reached_) {
        reading = RevolutionReading{model.MeanForceTrace[kNewest], peak_, subSteps_};
        reached_ = true;
    }
    // The state resets at every boundary, whether or not a reading was taken, so each revolution
    // is judged on its own.
    fullSoFar_ = true;
    anyEngaged_ = false;
    peak_ = 0.0;
    subSteps_ = 0;
    return reading;
}

std::string MillingRunEndText(const MillingMeasurement& measurement) {
    switch (measurement.End) {
        case MillingRunEnd::Measured:
            return {};
        case MillingRunEnd::StartRefused:
            return "Proces nije pokrenut: " + measurement.Message;
        case MillingRunEnd::EndOfTravel:
            return "Kraj hoda pre punog zahvata";
        case MillingRunEnd::TickLimit:
            return "Merno mesto nije dostignuto";
    }
    return {};
}

MillingMeasurement MeasureMilling(const MillingRegime& regime, std::int64_t tickLimit) {
    MillingSimulation model('.');
    MeasuringDisplay display(model);
    model.Initialize(display);
    model.SetCutterDiameter(regime.CutterDiameter);
    model.SetCutterSize(regime.CutterSize);
    model.SetCuttingSpeed(regime.CuttingSpeed);
    model.SetFeedRate(regime.FeedRate);
    model.SetAllowance(regime.AllowanceTenths);
    model.SetWorkpieceWidth(regime.WorkpieceWidth);
    model.SelectToolMaterial(regime.ToolMaterial);
    model.SelectWorkMaterial(regime.WorkMaterial);
    model.Start();

    MillingMeasurement result;
    // These are read after Start, so they hold what the model accepted, such as an allowance
    // capped to the view.
    result.Allowance = model.Allowance;
    result.FeedPerTooth = model.FeedPerTooth;
    result.CuttingSpeed = model.CuttingSpeed;
    result.WorkpieceWidth = model.WorkpieceWidth;
    result.Diameter = model.Diameter;
    // A Start that never set the run flag was refused; its reason is the last alert.
    if (!display.running) {
        result.End = MillingRunEnd::StartRefused;
        result.Message = display.last;
        return result;
    }
    result.Warnings = display.warnings;
    while (display.running && result.Ticks < tickLimit) {
        // The flag brackets the Tick, so only the refreshes of its sub-steps reach the measuring
        // point.
        display.inTick = true;
        model.Tick();
        display.inTick = false;
        ++result.Ticks;
        // The first reading ends the run at once; no further ticks are spent.
        if (display.reading) {
            result.End = MillingRunEnd::Measured;
            result.Reading = *display.reading;
            return result;
        }
    }
    // Still running at the limit means TickLimit; a run that stopped itself reached the end of
    // travel first.
    result.End = display.running ? MillingRunEnd::TickLimit : MillingRunEnd::EndOfTravel;
    return result;
}

}  // namespace millsim
