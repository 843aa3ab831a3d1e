// Displays that do nothing, for timing the models and the process views without a window, and
// what the benchmarks need to know of each simulator.
#pragma once

#include <cstdint>
#include <string>

#include "drillsim/model/DrillingSimulation.h"
#include "millsim/model/MillingSimulation.h"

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

// Each simulator's model, its idle display, and a pair of list positions of suited tool and
// workpiece materials.
struct Drilling {
    using Simulation = drillsim::DrillingSimulation;
    using Display = IdleDrillingDisplay;
    static constexpr int ToolMaterial = 2;  // K40
    static constexpr int WorkMaterial = 4;  // C4730
};

struct Milling {
    using Simulation = millsim::MillingSimulation;
    using Display = IdleMillingDisplay;
    static constexpr int ToolMaterial = 1;  // K40
    static constexpr int WorkMaterial = 0;  // SL 200
};

// Initialises the model on the display, chooses the program's materials and starts the run.
template <class Program>
void StartModelRun(typename Program::Simulation& simulation, typename Program::Display& display) {
    simulation.Initialize(display);
    simulation.SelectToolMaterial(Program::ToolMaterial);
    simulation.SelectWorkMaterial(Program::WorkMaterial);
    simulation.Start();
}

}  // namespace cutsim::bench
