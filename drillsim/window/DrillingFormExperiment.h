// The drilling simulator's side of the plan window: the plan over D, s, v (and t in enlarging)
// of drillsim's experiment logic, run headless or row by row in the main window.
#pragma once

#include <optional>

#include "common/plan/FormExperiment.h"
#include "drillsim/model/DrillingExperiment.h"

namespace drillsim {

class TForm1;

class DrillingFormExperiment final : public cutsim::desktop::FormExperiment<DrillingLab, TForm1> {
  public:
    // `form` must outlive this object.
    explicit DrillingFormExperiment(TForm1& form);

  private:
    void PutRegime(const DrillingRegime& regime) override;
    std::optional<DrillingMeasurement> RunEnded() override;
};

}  // namespace drillsim
