// Time of one model tick of each simulator, and of a whole face milling run through the
// batch runner, with displays that do nothing.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/IdleDisplays.h"
#include "common/batch/BatchMain.h"
#include "drillsim/model/DrillingSimulation.h"
#include "millsim/batch/MillingBatch.h"
#include "millsim/model/MillingSimulation.h"

namespace {

// A run with the program's materials, restarted whenever it ends, so that the ticks measured
// are a mix of approach, entry and full cutting: for drillsim a 20 mm hole into C4730 with a
// K40 drill, for millsim the start values with K40 on SL 200.
template <class Program>
void ModelTick(benchmark::State& state) {
    typename Program::Display display;
    typename Program::Simulation simulation;
    cutsim::bench::StartModelRun<Program>(simulation, display);
    for (auto _ : state) {
        if (!display.Running) {
            simulation.Reset();
            simulation.Start();
        }
        simulation.Tick();
        benchmark::DoNotOptimize(simulation.ForceTrace.back());
    }
}
BENCHMARK_TEMPLATE(ModelTick, cutsim::bench::Drilling)->Name("DrillingTick");
BENCHMARK_TEMPLATE(ModelTick, cutsim::bench::Milling)->Name("MillingTick");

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
