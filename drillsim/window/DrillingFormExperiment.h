// The drilling simulator's side of the plan window: the plan over D, s, v (and t in enlarging)
// of drillsim's experiment logic, run headless or row by row in the main window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/plan/FormExperiment.h"
#include "drillsim/model/DrillingExperiment.h"

namespace drillsim {

class TForm1;

class DrillingFormExperiment final : public cutsim::desktop::FormExperiment<DrillingLab, TForm1> {
  public:
    // `form` must outlive this object.
    explicit DrillingFormExperiment(TForm1& form);

  private:
    std::string WritePlanFile(const DrillingExperimentSetup& setup) const override;
    cutsim::Result<DrillingExperimentSetup> ReadPlanFile(std::string_view text) const override;
    void PutRegime(const DrillingRegime& regime) override;
    // The force axis takes the axial force F, the torque axis the torque M.
    void PutScales(const std::vector<double>& responses) override;
    std::optional<DrillingMeasurement> RunEnded() override;
    // The run is read on the tick that reaches the point: its newest sample.
    double ReadingTime() const override;
};

}  // namespace drillsim
