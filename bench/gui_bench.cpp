// Time of the windowed parts of a run tick on the offscreen platform: the process view of each
// simulator with its frame load, one chart refresh, and the whole timer tick of each main
// window through model, chart, view and the window's repaint.
//
// Run it from anywhere: each benchmark works in its program's build folder, where the frame
// pictures lie beside the program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QImage>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "IdleDisplays.h"
#include "desktop/Bitmap.h"
#include "desktop/Canvas.h"
#include "desktop/Colors.h"
#include "desktop/Dialogs.h"
#include "desktop/Oscilloscope.h"
#include "drillsim/view/ProcessView.h"
#include "drillsim/window/Unit1.h"
#include "millsim/view/ProcessView.h"
#include "millsim/window/Unit1.h"

namespace {

using cutsim::bench::IdleDrillingDisplay;
using cutsim::bench::IdleMillingDisplay;
using cutsim::desktop::MessageKind;

// Ticks run before timing, so that the traces are full and the tool is in the cut.
constexpr int WarmUpTicks = 120;
// An interval the windows' own timer never reaches during a benchmark: the benchmark calls the
// timer handler itself, and the timer only tells whether the run is on.
constexpr int IdleTimerIntervalMs = 24 * 60 * 60 * 1000;

// Records the messages a window shows instead of opening boxes.
struct MessageRecorder {
    std::vector<MessageKind> Kinds;
    cutsim::desktop::MessagePresenter Presenter() {
        return [this](const QString&, MessageKind kind) { Kinds.push_back(kind); };
    }
    bool ErrorReported() const {
        for (const MessageKind kind : Kinds) {
            if (kind == MessageKind::ErrorReport) return true;
        }
        return false;
    }
};

// --- Process views, frame load included ---

void DrillingProcessView(benchmark::State& state) {
    std::filesystem::current_path(DRILLSIM_DIR);
    IdleDrillingDisplay display;
    drillsim::DrillingSimulation simulation;
    simulation.Initialize(display);
    simulation.SelectToolMaterial(2);
    simulation.SelectWorkMaterial(4);
    simulation.Start();
    for (int i = 0; i < WarmUpTicks; ++i) simulation.Tick();
    QImage picture(drillsim::ProcessViewWidthPx, drillsim::ProcessViewHeightPx,
                   QImage::Format_RGB32);
    cutsim::desktop::Canvas canvas(picture);
    cutsim::desktop::Bitmap frame;
    for (auto _ : state) {
        // The next frame of the animation, as on the next tick, untimed.
        state.PauseTiming();
        simulation.FrameIndex = (simulation.FrameIndex + 1) % 6;
        state.ResumeTiming();
        drillsim::DrawProcessView(canvas, simulation, frame);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(DrillingProcessView)->Unit(benchmark::kMicrosecond);

void MillingProcessView(benchmark::State& state) {
    std::filesystem::current_path(MILLSIM_DIR);
    IdleMillingDisplay display;
    millsim::MillingSimulation simulation;
    simulation.Initialize(display);
    simulation.SelectToolMaterial(1);
    simulation.SelectWorkMaterial(0);
    simulation.Start();
    for (int i = 0; i < WarmUpTicks; ++i) simulation.Tick();
    QImage picture(millsim::ViewWidthPx, millsim::ViewHeightPx, QImage::Format_RGB32);
    cutsim::desktop::Canvas canvas(picture);
    cutsim::desktop::Bitmap frame;
    for (auto _ : state) {
        state.PauseTiming();
        simulation.FrameIndex = (simulation.FrameIndex + 1) % 6;
        state.ResumeTiming();
        millsim::DrawProcessView(canvas, simulation, frame);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(MillingProcessView)->Unit(benchmark::kMicrosecond);

// --- The main windows, shown, materials chosen and a run going ---

// Puts a window mid-run: shown, materials chosen, the run started and warmed up.
template <class Form>
void StartRun(Form& form, int toolMaterial, int workMaterial) {
    form.Timer1->setInterval(IdleTimerIntervalMs);
    form.show();
    QApplication::processEvents();
    form.ComboBox1->setCurrentIndex(toolMaterial);
    form.ComboBox2->setCurrentIndex(workMaterial);
    form.Button3Click();
    for (int i = 0; i < WarmUpTicks; ++i) {
        form.Timer1Timer();
        if (!form.Timer1->isActive()) {
            form.Button5Click();
            form.Button3Click();
        }
    }
    QApplication::processEvents();
}

// One timer tick as the run's timer gives it, then the repaint the event loop does; a run that
// has ended is started again with "Polazno stanje" and "Proces".
template <class Form>
void WholeTick(Form& form) {
    if (!form.Timer1->isActive()) {
        form.Button5Click();
        form.Button3Click();
    }
    form.Timer1Timer();
    QApplication::processEvents();
}

void ReportErrors(benchmark::State& state, const MessageRecorder& recorder) {
    if (recorder.ErrorReported()) state.SkipWithError("the window reported an error");
}

void DrillingChartRefresh(benchmark::State& state) {
    std::filesystem::current_path(DRILLSIM_DIR);
    MessageRecorder recorder;
    drillsim::TForm1 form(recorder.Presenter());
    StartRun(form, 2, 4);
    for (auto _ : state) {
        form.RefreshOscilloscope();
        form.Chart1->repaint();
    }
    ReportErrors(state, recorder);
}
BENCHMARK(DrillingChartRefresh)->Unit(benchmark::kMicrosecond);

void MillingChartRefresh(benchmark::State& state) {
    std::filesystem::current_path(MILLSIM_DIR);
    MessageRecorder recorder;
    millsim::TForm1 form(recorder.Presenter());
    StartRun(form, 1, 0);
    for (auto _ : state) {
        form.RefreshOscilloscope();
        form.Chart1->repaint();
    }
    ReportErrors(state, recorder);
}
BENCHMARK(MillingChartRefresh)->Unit(benchmark::kMicrosecond);

void DrillingWindowTick(benchmark::State& state) {
    std::filesystem::current_path(DRILLSIM_DIR);
    MessageRecorder recorder;
    drillsim::TForm1 form(recorder.Presenter());
    StartRun(form, 2, 4);
    for (auto _ : state) WholeTick(form);
    ReportErrors(state, recorder);
}
BENCHMARK(DrillingWindowTick)->Unit(benchmark::kMicrosecond);

void MillingWindowTick(benchmark::State& state) {
    std::filesystem::current_path(MILLSIM_DIR);
    MessageRecorder recorder;
    millsim::TForm1 form(recorder.Presenter());
    StartRun(form, 1, 0);
    for (auto _ : state) WholeTick(form);
    ReportErrors(state, recorder);
}
BENCHMARK(MillingWindowTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
