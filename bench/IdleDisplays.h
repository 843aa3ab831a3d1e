// Displays that do nothing, for timing the models and the process views without a window.
#pragma once

#include <cstdint>
#include <string>

#include "model/DrillingDisplay.h"
#include "model/MillingDisplay.h"

namespace cutsim::bench {

class IdleDrillingDisplay : public drillsim::DrillingDisplay {
  public:
    void ShowDrillDiameter(const std::string&) override {}
    void ShowFeed(const std::string&) override {}
    void RedrawView() override {}
    void RefreshOscilloscope() override {}
    void Alert(const std::string&, cutsim::AlertKind) override {}
    void SetRunning(bool running) override { Running = running; }
    bool Running = false;
};

class IdleMillingDisplay : public millsim::MillingDisplay {
  public:
    void ShowToothCount(const std::string&) override {}
    void ShowAllowance(const std::string&) override {}
    void SetAllowanceLimit(std::int32_t) override {}
    void RedrawView() override {}
    void RefreshOscilloscope() override {}
    void Alert(const std::string&, cutsim::AlertKind) override {}
    void SetRunning(bool running) override { Running = running; }
    bool Running = false;
};

}  // namespace cutsim::bench
