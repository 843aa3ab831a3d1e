#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drillsim/batch/DrillingBatch.h"
#include "drillsim/model/DrillingDisplay.h"
#include "drillsim/model/DrillingMeasurement.h"
#include "drillsim/model/DrillingReadouts.h"
#include "drillsim/model/DrillingSimulation.h"
#include "drillsim/view/ProcessView.h"
#include "web/core/Session.h"

namespace drillsim {

// What the session needs to know of drillsim.
struct DrillingWebProgram {
    using Simulation = DrillingSimulation;
    using Display = DrillingDisplay;
    static constexpr int ViewWidth = ViewWidthPx;
    static constexpr int ViewHeight = ViewHeightPx;
    // Where the web core holds the frame pictures (embedded), as the desktop holds them in
    // the program's folder.
    static constexpr const char* FrameFolder = "/drillsim";
    static constexpr auto RunHeader = kRunHeader;
    static std::span<const cutsim::batch::ModelAction<DrillingSimulation>> Actions() {
        return DrillingActions();
    }
    static DrillingReading Read(const DrillingSimulation& model) { return ReadDrilling(model); }
};

// How the run of a plan's row put into the session ends, as the main window's plan reads it:
// at the measuring point after a tick, with the drill broken, or stopped before the point.
class DrillingRowEnd {
  public:
    void Restart() {}
    void AfterSample(const DrillingSimulation& /*model*/) {}
    // After a tick: what the run gave, or nothing while it goes on. `lastError` is the model's
    // last error in the run (the reason of a breakage).
    std::optional<DrillingMeasurement> Ended(const DrillingSimulation& model, bool running,
                                             const std::string& lastError) const {
        return WatchedRunEnd(model, running, lastError);
    }
};

// drillsim without its window: every control of the form is one operation here, by the
// model's own name, and what the model shows is kept for whoever asks.
class DrillingSession final : public cutsim::web::Session<DrillingWebProgram> {
  public:
    using RowEnd = DrillingRowEnd;

    // The frame pictures are read from `frameFolder`, the embedded ones unless another is given.
    explicit DrillingSession(char decimalSeparator = ',',
                             std::string frameFolder = DrillingWebProgram::FrameFolder);

    void SetDrillSize(std::int32_t index, std::int32_t holeDepth) {
        Do(static_cast<void (DrillingSimulation::*)(std::int32_t, std::int32_t)>(
               &DrillingSimulation::SetDrillSize),
           index, holeDepth);
    }
    void SetCuttingSpeed(std::int32_t speed) { Do(&DrillingSimulation::SetCuttingSpeed, speed); }
    void SetFeed(std::int32_t hundredths) { Do(&DrillingSimulation::SetFeed, hundredths); }
    void SetHoleDepth(std::int32_t depth) { Do(&DrillingSimulation::SetHoleDepth, depth); }
    void SetPreHoleDiameter(std::int32_t diameter) {
        Do(&DrillingSimulation::SetPreHoleDiameter, diameter);
    }
    void SelectDrilling() { Do(&DrillingSimulation::SelectDrilling); }
    void SelectEnlarging() { Do(&DrillingSimulation::SelectEnlarging); }
    void SelectToolMaterial(std::int32_t listIndex) {
        Do(&DrillingSimulation::SelectToolMaterial, listIndex);
    }
    void SelectWorkMaterial(std::int32_t listIndex) {
        Do(&DrillingSimulation::SelectWorkMaterial, listIndex);
    }

    // The texts the model put into the diameter and feed boxes last.
    const std::string& DiameterText() const { return DiameterText_; }
    const std::string& FeedText() const { return FeedText_; }

    void ShowDrillDiameter(const std::string& text) override { DiameterText_ = text; }
    void ShowFeed(const std::string& text) override { FeedText_ = text; }

  private:
    std::string DiameterText_;
    std::string FeedText_;
};

}  // namespace drillsim
