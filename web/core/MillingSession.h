#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "millsim/batch/MillingBatch.h"
#include "millsim/model/MillingDisplay.h"
#include "millsim/model/MillingExperiment.h"
#include "millsim/model/MillingMeasurement.h"
#include "millsim/model/MillingReadouts.h"
#include "millsim/model/MillingSimulation.h"
#include "millsim/view/ProcessView.h"
#include "web/core/Session.h"

namespace millsim {

// What the session needs to know of millsim.
struct MillingWebProgram {
    using Simulation = MillingSimulation;
    using Display = MillingDisplay;
    static constexpr int ViewWidth = ViewWidthPx;
    static constexpr int ViewHeight = ViewHeightPx;
    // Where the web core holds the frame pictures (embedded), as the desktop holds them in
    // the program's folder.
    static constexpr const char* FrameFolder = "/millsim";
    static constexpr auto RunHeader = kRunHeader;
    static std::span<const cutsim::batch::ModelAction<MillingSimulation>> Actions() {
        return MillingActions();
    }
    static MillingReading Read(const MillingSimulation& model) { return ReadMilling(model); }
};

// How the run of a plan's row put into the session ends, as the main window's plan reads it:
// at the first revolution cut at full allowance, watched sample by sample, or stopped before.
class MillingRowEnd {
  public:
    void Restart() {
        Point_.Restart();
        Reading_.reset();
    }
    void AfterSample(const MillingSimulation& model) {
        if (!Reading_) Reading_ = Point_.AfterSubStep(model);
    }
    // After a tick: what the run gave, or nothing while it goes on.
    std::optional<MillingMeasurement> Ended(const MillingSimulation& model, bool running,
                                            const std::string& /*lastError*/) const {
        if (Reading_) return ReadMillingMeasurement(model, *Reading_);
        if (running) return std::nullopt;
        MillingMeasurement measurement;
        measurement.End = MillingRunEnd::EndOfTravel;
        return measurement;
    }

  private:
    MillingMeasuringPoint Point_;
    std::optional<RevolutionReading> Reading_;
};

// millsim without its window: every control of the form is one operation here, by the
// model's own name, and what the model shows is kept for whoever asks.
class MillingSession final : public cutsim::web::Session<MillingWebProgram> {
  public:
    using RowEnd = MillingRowEnd;

    // The frame pictures are read from `frameFolder`, the embedded ones unless another is given.
    explicit MillingSession(char decimalSeparator = ',',
                            std::string frameFolder = MillingWebProgram::FrameFolder);

    void SetCutterDiameter(std::int32_t diameter) {
        Do(&MillingSimulation::SetCutterDiameter, diameter);
    }
    void SetCutterSize(std::int32_t size) { Do(&MillingSimulation::SetCutterSize, size); }
    void SetCuttingSpeed(std::int32_t speed) { Do(&MillingSimulation::SetCuttingSpeed, speed); }
    void SetFeedRate(std::int32_t feedRate) { Do(&MillingSimulation::SetFeedRate, feedRate); }
    void SetAllowance(std::int32_t tenths) { Do(&MillingSimulation::SetAllowance, tenths); }
    void SetWorkpieceWidth(std::int32_t width) { Do(&MillingSimulation::SetWorkpieceWidth, width); }
    void SelectToolMaterial(std::int32_t position) {
        Do(&MillingSimulation::SelectToolMaterial, position);
    }
    void SelectWorkMaterial(std::int32_t position) {
        Do(&MillingSimulation::SelectWorkMaterial, position);
    }

    // What the model put into the tooth-count and allowance boxes last, and the allowance
    // control's upper limit in tenths of mm.
    const std::string& ToothCountText() const { return ToothCountText_; }
    const std::string& AllowanceText() const { return AllowanceText_; }
    std::int32_t AllowanceLimit() const { return AllowanceLimit_; }

    void ShowToothCount(const std::string& text) override { ToothCountText_ = text; }
    void ShowAllowance(const std::string& text) override { AllowanceText_ = text; }
    void SetAllowanceLimit(std::int32_t tenths) override { AllowanceLimit_ = tenths; }

  private:
    std::string ToothCountText_;
    std::string AllowanceText_;
    std::int32_t AllowanceLimit_ = 0;
};

}  // namespace millsim
