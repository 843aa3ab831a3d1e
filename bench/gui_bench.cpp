// Time of the windowed parts of a run tick on the offscreen platform: the process view of each
// simulator with its frame load, one chart refresh (points handed over, chart laid out and
// drawn), and the whole timer tick of each main window through model, chart, view, status-bar
// readouts, run record and the window's repaint. Each benchmark shows its target as
// "target_us", and counts the memory blocks the program asked for per iteration as "allocs".
//
// Run it from anywhere: each benchmark works in its program's build folder, where the frame
// pictures lie beside the program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "bench/IdleDisplays.h"
#include "common/chart/Oscilloscope.h"
#include "common/frame/FormMessages.h"
#include "common/raster/Bitmap.h"
#include "common/raster/Canvas.h"
#include "common/raster/Surface.h"
#include "common/widgets/Colors.h"
#include "drillsim/view/ProcessView.h"
#include "drillsim/window/MainWindow.h"
#include "drillsim/window/Unit1.h"
#include "millsim/view/ProcessView.h"
#include "millsim/window/MainWindow.h"
#include "millsim/window/Unit1.h"

// Every block the program asks for through new is counted, so that a benchmark can tell how
// many a tick costs.
namespace {
std::atomic<long long> Allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

// Counts the blocks asked for between its making and the end of the benchmark's loop, per
// iteration.
class AllocationCount {
  public:
    AllocationCount() : Start_(Allocations.load()) {}
    void Report(benchmark::State& state) const {
        state.counters["allocs"] = benchmark::Counter(
            static_cast<double>(Allocations.load() - Start_), benchmark::Counter::kAvgIterations);
    }

  private:
    long long Start_;
};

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

// Each simulator's window side: its build folder (frames beside the program), main window,
// process view and picture size.
struct DrillingWindow : cutsim::bench::Drilling {
    using Window = drillsim::MainWindow;
    using Form = drillsim::TForm1;
    static constexpr const char* Folder = DRILLSIM_DIR;
    static constexpr int ViewWidthPx = drillsim::ViewWidthPx;
    static constexpr int ViewHeightPx = drillsim::ViewHeightPx;
    static constexpr double ProcessViewTargetUs = 60.0;
    static constexpr double ChartRefreshTargetUs = 100.0;
    static constexpr double WindowTickTargetUs = 300.0;
    static void Draw(cutsim::raster::Canvas& canvas, const Simulation& simulation,
                     cutsim::raster::Bitmap& frame) {
        drillsim::DrawProcessView(canvas, simulation, frame);
    }
};

struct MillingWindow : cutsim::bench::Milling {
    using Window = millsim::MainWindow;
    using Form = millsim::TForm1;
    static constexpr const char* Folder = MILLSIM_DIR;
    static constexpr int ViewWidthPx = millsim::ViewWidthPx;
    static constexpr int ViewHeightPx = millsim::ViewHeightPx;
    static constexpr double ProcessViewTargetUs = 60.0;
    static constexpr double ChartRefreshTargetUs = 100.0;
    static constexpr double WindowTickTargetUs = 500.0;
    static void Draw(cutsim::raster::Canvas& canvas, const Simulation& simulation,
                     cutsim::raster::Bitmap& frame) {
        millsim::DrawProcessView(canvas, simulation, frame);
    }
};

// The targets, as medians on a two-core machine, µs; each benchmark shows its own as the
// counter "target_us" beside the time it measured.
void ShowTarget(benchmark::State& state, double microseconds) {
    state.counters["target_us"] = microseconds;
}

// --- Process views, frame load included ---

template <class Program>
void ProcessView(benchmark::State& state) {
    std::filesystem::current_path(Program::Folder);
    typename Program::Display display;
    typename Program::Simulation simulation;
    cutsim::bench::StartModelRun<Program>(simulation, display);
    for (int i = 0; i < WarmUpTicks; ++i) simulation.Tick();
    cutsim::raster::Surface picture(Program::ViewWidthPx, Program::ViewHeightPx);
    cutsim::raster::Canvas canvas(picture);
    cutsim::raster::Bitmap frame;
    Program::Draw(canvas, simulation, frame);
    const AllocationCount allocations;
    for (auto _ : state) {
        // The next frame of the animation, as on the next tick, untimed.
        state.PauseTiming();
        simulation.FrameIndex = (simulation.FrameIndex + 1) % 6;
        state.ResumeTiming();
        Program::Draw(canvas, simulation, frame);
        benchmark::DoNotOptimize(picture.Data());
    }
    allocations.Report(state);
    ShowTarget(state, Program::ProcessViewTargetUs);
}
BENCHMARK_TEMPLATE(ProcessView, DrillingWindow)
    ->Name("DrillingProcessView")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(ProcessView, MillingWindow)
    ->Name("MillingProcessView")
    ->Unit(benchmark::kMicrosecond);

// --- The main windows, shown, materials chosen and a run going ---

// Puts a window mid-run: `window` (the form itself, or the main window around it) shown,
// materials chosen, the run started and warmed up.
template <class Program>
void StartRun(QWidget& window, typename Program::Form& form) {
    form.Timer1->setInterval(IdleTimerIntervalMs);
    window.show();
    QApplication::processEvents();
    form.ComboBox1->setCurrentIndex(Program::ToolMaterial);
    form.ComboBox2->setCurrentIndex(Program::WorkMaterial);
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
// has ended is started again with "Polazno stanje" and "Proces". Kept out of line, so that a
// profiler can count a tick alone (valgrind --tool=callgrind --toggle-collect='*WholeTick*').
template <class Form>
[[gnu::noinline]] void WholeTick(Form& form) {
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

// One refresh of the chart as a tick makes it: the window hands the chart the traces' points,
// then the event loop lays the chart out and draws it, once. The counter "drawings" tells how
// many times the chart was drawn per refresh.
template <class Program>
void ChartRefresh(benchmark::State& state) {
    std::filesystem::current_path(Program::Folder);
    MessageRecorder recorder;
    typename Program::Form form(recorder.Presenter());
    StartRun<Program>(form, form);
    int drawings = 0;
    QObject::connect(form.Chart1, &cutsim::desktop::Oscilloscope::Drawn,
                     [&drawings] { ++drawings; });
    const AllocationCount allocations;
    for (auto _ : state) {
        form.RefreshOscilloscope();
        QApplication::processEvents();
    }
    allocations.Report(state);
    state.counters["drawings"] = benchmark::Counter(drawings, benchmark::Counter::kAvgIterations);
    ShowTarget(state, Program::ChartRefreshTargetUs);
    ReportErrors(state, recorder);
}
BENCHMARK_TEMPLATE(ChartRefresh, DrillingWindow)
    ->Name("DrillingChartRefresh")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(ChartRefresh, MillingWindow)
    ->Name("MillingChartRefresh")
    ->Unit(benchmark::kMicrosecond);

// One whole tick of the main window: the form's tick (model, view, chart), the readouts in the
// status bar, the sample added to the run record, and the repaint of all that changed.
template <class Program>
void WindowTick(benchmark::State& state) {
    std::filesystem::current_path(Program::Folder);
    MessageRecorder recorder;
    typename Program::Window window(recorder.Presenter());
    StartRun<Program>(window, window.Form());
    const AllocationCount allocations;
    for (auto _ : state) WholeTick(window.Form());
    allocations.Report(state);
    ShowTarget(state, Program::WindowTickTargetUs);
    ReportErrors(state, recorder);
}
BENCHMARK_TEMPLATE(WindowTick, DrillingWindow)
    ->Name("DrillingWindowTick")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(WindowTick, MillingWindow)
    ->Name("MillingWindowTick")
    ->Unit(benchmark::kMicrosecond);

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
