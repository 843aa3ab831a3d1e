#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "millsim/model/MillingDisplay.h"

namespace millsim {

// A display that shows nothing and only keeps the running flag: for the benchmarks and for the
// tests that look at the model's fields or draw the view themselves.
class IdleMillingDisplay : public MillingDisplay {
  public:
    void ShowToothCount(const std::string&) override {}
    void ShowAllowance(const std::string&) override {}
    void SetAllowanceLimit(std::int32_t) override {}
    void RedrawView() override {}
    void RefreshOscilloscope() override {}
    void Alert(std::string_view, cutsim::AlertKind) override {}
    void SetRunning(bool running) override { Running = running; }

    bool Running = false;
};

}  // namespace millsim
