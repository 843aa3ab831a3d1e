#pragma once

#include <string>
#include <string_view>

#include "drillsim/model/DrillingDisplay.h"

namespace drillsim {

// A display that shows nothing and only keeps the running flag: for the benchmarks and for the
// tests that look at the model's fields or draw the view themselves.
class IdleDrillingDisplay : public DrillingDisplay {
  public:
    void ShowDrillDiameter(const std::string&) override {}
    void ShowFeed(const std::string&) override {}
    void RedrawView() override {}
    void RefreshOscilloscope() override {}
    void Alert(std::string_view, cutsim::AlertKind) override {}
    void SetRunning(bool running) override { Running = running; }

    bool Running = false;
};

}  // namespace drillsim
