// Time of one model tick of each simulator, and of a whole face milling run through the
// batch runner, with displays that do nothing.
#include <benchmark/benchmark.h>

#include <sstream>

#include "IdleDisplays.h"
#include "MillingBatch.h"
#include "batch/BatchMain.h"
#include "model/DrillingSimulation.h"
#include "model/MillingSimulation.h"

namespace {

using cutsim::bench::IdleDrillingDisplay;
using cutsim::bench::IdleMillingDisplay;

// A drilling of a 20 mm hole into C4730 with a K40 drill, restarted whenever it ends, so
// that the ticks measured are a mix of approach, entry and full-diameter cutting.
void DrillingTick(benchmark::State& state) {
    IdleDrillingDisplay display;
    drillsim::DrillingSimulation simulation;
    simulation.Initialize(display);
    simulation.SelectToolMaterial(2);
    simulation.SelectWorkMaterial(4);
    simulation.Start();
    for (auto _ : state) {
        if (!display.Running) {
            simulation.Reset();
            simulation.Start();
        }
        simulation.Tick();
        benchmark::DoNotOptimize(simulation.ForceTrace.back());
    }
}
BENCHMARK(DrillingTick);

// A face milling with the start values and K40 on SL 200, restarted whenever it ends.
void MillingTick(benchmark::State& state) {
    IdleMillingDisplay display;
    millsim::MillingSimulation simulation;
    simulation.Initialize(display);
    simulation.SelectToolMaterial(1);
    simulation.SelectWorkMaterial(0);
    simulation.Start();
    for (auto _ : state) {
        if (!display.Running) {
            simulation.Reset();
            simulation.Start();
        }
        simulation.Tick();
        benchmark::DoNotOptimize(simulation.ForceTrace.back());
    }
}
BENCHMARK(MillingTick);

// millsim-batch from the start values to the end of travel, CSV text included.
void MillingBatchWholeRun(benchmark::State& state) {
    const cutsim::batch::BatchProgram program = millsim::MillingBatchProgram();
    const char* const argv[] = {"millsim-batch", "-"};
    for (auto _ : state) {
        std::istringstream in("SelectToolMaterial 1\nSelectWorkMaterial 0\nStart\nRun\n");
        std::ostringstream out, err;
        benchmark::DoNotOptimize(cutsim::batch::BatchMain(2, argv, program, in, out, err));
    }
}
BENCHMARK(MillingBatchWholeRun)->Unit(benchmark::kMillisecond);

}  // namespace
