// The face-milling simulator's side of the plan window: the plan over a, s_z, v, B and D of
// millsim's experiment logic, run headless or row by row in the main window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/plan/FormExperiment.h"
#include "millsim/model/MillingExperiment.h"

namespace millsim {

class TForm1;

class MillingFormExperiment final : public cutsim::desktop::FormExperiment<MillingLab, TForm1> {
  public:
    // `form` must outlive this object.
    explicit MillingFormExperiment(TForm1& form);

  private:
    std::string WritePlanFile(const MillingExperimentSetup& setup) const override;
    cutsim::Result<MillingExperimentSetup> ReadPlanFile(std::string_view text) const override;
    void PutRegime(const MillingRegime& regime) override;
    // The force axis takes the peak force F_max; the depth axis stays as the user set it.
    void PutScales(const std::vector<double>& responses) override;
    std::optional<MillingMeasurement> RunEnded() override;
    double ReadingTime() const override { return ReadingTime_; }
    // The measuring point is watched sub-step by sub-step, as the chart takes the samples.
    void AfterSample() override;
    void RunWasReset() override;

    MillingMeasuringPoint Point_;
    std::optional<RevolutionReading> Reading_;
    double ReadingTime_ = 0.0;  // s, of the sub-step that completed the measured revolution
};

}  // namespace millsim
