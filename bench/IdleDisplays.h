// What the benchmarks need to know of each simulator, with the display that does nothing that
// times its model and process view without a window.
#pragma once

#include <cstdint>
#include <string>

#include "drillsim/model/DrillingSimulation.h"
#include "drillsim/model/IdleDrillingDisplay.h"
#include "millsim/model/IdleMillingDisplay.h"
#include "millsim/model/MillingSimulation.h"

namespace cutsim::bench {

// Each simulator's model, its idle display, and a pair of list positions of suited tool and
// workpiece materials.
struct Drilling {
    using Simulation = drillsim::DrillingSimulation;
    using Display = drillsim::IdleDrillingDisplay;
    static constexpr int ToolMaterial = 2;  // K40
    static constexpr int WorkMaterial = 4;  // C4730
};

struct Milling {
    using Simulation = millsim::MillingSimulation;
    using Display = millsim::IdleMillingDisplay;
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
