// Time of one model tick of each simulator, of a whole face milling run through the batch
// runner, with displays that do nothing, of a whole experiment plan of each, and of the
// translation of the readouts that hold words, which a face does on every tick.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/IdleDisplays.h"
#include "common/batch/BatchMain.h"
#include "common/core/TemplateText.h"
#include "common/lab/SharedTexts.h"
#include "drillsim/model/DrillingExperiment.h"
#include "drillsim/model/DrillingSimulation.h"
#include "drillsim/model/ModelTexts.h"
#include "millsim/batch/MillingBatch.h"
#include "millsim/model/MillingExperiment.h"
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

// "Izvedi plan": a 2^4 plan with four centre runs, 20 runs each read off at its measuring
// point headless, and the fit. Target: well under a second.
// drillsim: enlarging C4730 with K40, D 20..30 mm, s 0.1..0.3 mm/rev, v 20..40 m/min,
// t 2..5 mm.
void DrillingPlan20Runs(benchmark::State& state) {
    drillsim::DrillingExperimentSetup setup;
    setup.Base.Mode = drillsim::Enlarging;
    setup.Base.ToolMaterial = 2;
    setup.Base.WorkMaterial = 4;
    setup.Factors = {{drillsim::DrillingFactor::Diameter, 20, 30},
                     {drillsim::DrillingFactor::Feed, 10, 30},
                     {drillsim::DrillingFactor::CuttingSpeed, 20, 40},
                     {drillsim::DrillingFactor::DepthOfCut, 4, 10}};
    const cutsim::lab::ExperimentPlan plan = *drillsim::MakeDrillingPlan(setup);
    for (auto _ : state) {
        const cutsim::lab::ExperimentReport report = drillsim::RunDrillingPlan(setup, plan);
        benchmark::DoNotOptimize(report.Fits.front().Constant);
    }
}
BENCHMARK(DrillingPlan20Runs)->Unit(benchmark::kMillisecond);

// millsim: SL 200 with K40 on the 100 mm cutter, a 1..5.9 mm, s_z 0.05..0.2 mm,
// v 60..150 m/min, B 30..90 mm.
void MillingPlan20Runs(benchmark::State& state) {
    millsim::MillingExperimentSetup setup;
    setup.Base.ToolMaterial = 1;
    setup.Base.WorkMaterial = 0;
    setup.Factors = {{millsim::MillingFactor::Allowance, 10, 59},
                     {millsim::MillingFactor::FeedPerTooth, 50, 200},
                     {millsim::MillingFactor::CuttingSpeed, 60, 150},
                     {millsim::MillingFactor::WorkpieceWidth, 30, 90}};
    const cutsim::lab::ExperimentPlan plan = *millsim::MakeMillingPlan(setup);
    for (auto _ : state) {
        const cutsim::lab::ExperimentReport report = millsim::RunMillingPlan(setup, plan);
        benchmark::DoNotOptimize(report.Fits.front().Constant);
    }
}
BENCHMARK(MillingPlan20Runs)->Unit(benchmark::kMillisecond);

// drillsim's two readouts that hold words, found among every template the program registers
// and translated through a catalogue that has them.
void ReadoutTranslation(benchmark::State& state) {
    const cutsim::TextCatalogue catalogue{
        {"drillsim::Model",
         {{"n = %1 o/min", "n = %1 rpm"}, {"σ = %1 % loma", "σ = %1 % of breaking"}}}};
    cutsim::TemplateText texts(cutsim::CatalogueLookup(catalogue));
    for (const cutsim::TemplateTable& table : cutsim::SharedTexts()) texts.Add(table);
    texts.Add(drillsim::ModelTexts());
    for (auto _ : state) {
        benchmark::DoNotOptimize(texts.Translate("n = 477 o/min"));
        benchmark::DoNotOptimize(texts.Translate("σ = 35 % loma"));
    }
}
BENCHMARK(ReadoutTranslation);

}  // namespace
