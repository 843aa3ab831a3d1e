// What the sessions of both programs share: a model driven one operation at a time, as the
// window's controls drive it, with a display that keeps what the model says instead of showing
// it: the process view drawn by the program's own view code on a raster canvas, the run's
// samples, the alerts as a queue and the running flag. No operation lets an exception out: an
// error that would reach the desktop's error report is queued as an alert of its own kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/batch/BatchActions.h"
#include "common/batch/BatchMain.h"
#include "common/core/Alert.h"
#include "common/core/PlatformError.h"
#include "common/lab/Readout.h"
#include "common/lab/RunCsv.h"
#include "common/lab/RunSamples.h"
#include "common/raster/Bitmap.h"
#include "common/raster/Canvas.h"
#include "common/raster/Surface.h"

namespace cutsim::web {

// An alert as the window would show it: a model's warning or error, or the error report of
// something that failed under the model (a frame picture that cannot be read).
enum class ShownAs { Warning, Error, Report };
struct AlertRecord {
    std::string Text;
    ShownAs Kind = ShownAs::Warning;
};

// "warning", "error" or "report".
std::string_view KindName(ShownAs kind);

// The process view's pixels: the surface the view code draws on, in Qt's RGB32 layout, and on
// demand the same pixels as RGBA bytes in a buffer of its own. The frame pictures are read from
// `FrameFolder`, as the desktop reads them from the program's folder.
class ProcessPicture {
  public:
    ProcessPicture(int width, int height, std::string frameFolder);

    // Makes the frame folder the current folder and runs `draw(canvas, frame)`; what it throws
    // passes to the caller.
    template <class Draw>
    void Redraw(Draw draw) {
        EnterFrameFolder();
        raster::Canvas canvas(Surface_);
        draw(canvas, Frame_);
    }

    const raster::Surface& Surface() const { return Surface_; }
    std::span<const std::uint8_t> Rgb32() const;
    // The pixels as R, G, B, A bytes, converted now.
    std::span<const std::uint8_t> Rgba();

    const std::string& FrameFolder() const { return FrameFolder_; }
    void SetFrameFolder(std::string folder) {
        FrameFolder_ = std::move(folder);
        FolderUnpacked_ = false;
    }

  private:
    void EnterFrameFolder() const;

    raster::Surface Surface_;
    raster::Bitmap Frame_;
    std::vector<std::uint8_t> Rgba_;
    std::string FrameFolder_;
    // Whether the frame folder's pack was looked at already: once per folder, not per tick.
    mutable bool FolderUnpacked_ = false;
};

// The alerts not yet taken, oldest first, and the guard around every operation: an exception
// becomes an alert of kind Report (a missing file only once per file, as the desktop reports
// it; a failing tick once per streak of failing ticks), and nothing passes further.
class AlertQueue {
  public:
    void Push(std::string_view text, AlertKind kind);
    std::vector<AlertRecord> Take();
    bool Empty() const { return Alerts_.empty(); }

    template <class Operation>
    bool Guard(Operation operation, bool tick = false) noexcept {
        try {
            operation();
            if (tick) FailingTicks_ = false;
            return true;
        } catch (const std::exception& error) {
            Report(error, tick);
        } catch (...) {
            Report(std::runtime_error("Unknown error"), tick);
        }
        return false;
    }

  private:
    void Report(const std::exception& error, bool tick) noexcept;

    std::vector<AlertRecord> Alerts_;
    std::set<std::string> MissingFilesReported_;
    bool FailingTicks_ = false;
};

// The part of a session that does not depend on the program. `Program` gives the simulation
// and display types, the view size, the frame folder, the run header and the table of the
// model's actions.
template <class Program>
class Session : public Program::Display, public batch::BatchModel {
  public:
    using Simulation = typename Program::Simulation;

    // The frame pictures are read from `frameFolder`.
    Session(char decimalSeparator, std::string frameFolder)
        : Model_(decimalSeparator),
          DecimalSeparator_(decimalSeparator),
          Picture_(Program::ViewWidth, Program::ViewHeight, std::move(frameFolder)),
          Run_(Program::RunHeader.size() - 1, kRunCapacity) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Samples a run keeps, as the main window keeps them.
    static constexpr std::size_t kRunCapacity = 200000;

    // The run buttons "Proces", "Pauza" and "Polazno stanje", which also starts a new run record.
    void Start() { Do(&Simulation::Start); }
    void Pause() { Do(&Simulation::Pause); }
    void Reset() {
        Run_.Clear();
        Do(&Simulation::Reset);
        if (Observer_.RunReset) Observer_.RunReset();
    }
    // The window's run timer: one tick of the model.
    void Tick() override {
        Alerts_.Guard(
            [this] {
                InTick_ = true;
                Model_.Tick();
            },
            true);
        InTick_ = false;
        if (Observer_.Ticked) Observer_.Ticked();
    }
    // An action of the runner's table by its name ("SetFeed" with its arguments).
    void Perform(const batch::Action& action) override {
        if (action.name == "Reset") Run_.Clear();
        if (const auto* row = batch::FindAction(Program::Actions(), action.name)) {
            Alerts_.Guard([&] { row->perform(Model_, action); });
        }
    }
    bool IsRunning() const override { return Running_; }

    // The display's calls that both programs make alike.
    void RedrawView() override {
        if (!ViewDrawn_) return;
        Picture_.Redraw([this](raster::Canvas& canvas, raster::Bitmap& frame) {
            DrawProcessView(canvas, Model_, frame);
        });
    }
    void RefreshOscilloscope() override {
        if (!InTick_) return;
        const auto sample = NewestSample(Model_);
        Run_.Add(sample.Time, sample.Values);
        if (Observer_.SampleTaken) Observer_.SampleTaken();
    }
    void Alert(std::string_view text, AlertKind kind) override {
        Alerts_.Push(text, kind);
        if (Observer_.Alerted) Observer_.Alerted(text, kind);
    }

    // Who watches the run besides the page (a plan's row put into the controls): told after
    // every tick, every sample a tick takes, the start position ("Polazno stanje") and every
    // message of the model, as the desktop's main window signals them.
    struct RunObserver {
        std::function<void()> Ticked;
        std::function<void()> SampleTaken;
        std::function<void()> RunReset;
        std::function<void(std::string_view, AlertKind)> Alerted;
    };
    void SetRunObserver(RunObserver observer) { Observer_ = std::move(observer); }
    void SetRunning(bool running) override { Running_ = running; }

    // Whether the model's calls for a new picture are drawn (a page not shown need not).
    void SetViewDrawn(bool drawn) { ViewDrawn_ = drawn; }

    const Simulation& Model() const { return Model_; }
    char DecimalSeparator() const { return DecimalSeparator_; }
    ProcessPicture& Picture() { return Picture_; }
    AlertQueue& Alerts() { return Alerts_; }
    const lab::RunSamples& Run() const { return Run_; }
    // The whole run since the start position as CSV in the session's conventions, with the
    // byte-order mark, as "Datoteka" saves it.
    std::string RunCsv() const {
        return lab::RunCsvText(Run_, Program::RunHeader, {DecimalSeparator_, true});
    }
    // The same as bytes, kept by the session until the next call: a string handed to
    // JavaScript would lose its byte-order mark.
    std::span<const std::uint8_t> RunCsvBytes() {
        RunCsvText_ = RunCsv();
        return {reinterpret_cast<const std::uint8_t*>(RunCsvText_.data()), RunCsvText_.size()};
    }
    std::string FileStem() const { return RunFileStem(Model_, DecimalSeparator_); }
    // The regime as the model words it ("bušenje D10 s0,10 v30 C1540"): the note of a run kept
    // as the reference, translated as a model's message.
    std::string Regime() const { return RegimeText(Model_, DecimalSeparator_); }
    std::vector<lab::Readout> Readouts() const {
        return ReadoutTexts(Program::Read(Model_), DecimalSeparator_);
    }

  protected:
    // Gives the model its start values on this display, once the whole session is made.
    void Initialize() {
        Alerts_.Guard([this] { Model_.Initialize(*this); });
    }
    // Runs a model operation behind a control.
    template <class... Params, class... Args>
    void Do(void (Simulation::*operation)(Params...), Args... args) {
        Alerts_.Guard([&] { (Model_.*operation)(static_cast<Params>(args)...); });
    }

  private:
    Simulation Model_;
    char DecimalSeparator_;
    ProcessPicture Picture_;
    AlertQueue Alerts_;
    lab::RunSamples Run_;
    std::string RunCsvText_;
    bool Running_ = false;
    bool ViewDrawn_ = true;
    bool InTick_ = false;
    RunObserver Observer_;
};

// The batch runner's whole output for a script or a plan file, as `NAME -` or `NAME --plan -`
// gives it for that text on standard input.
struct BatchOutput {
    std::string Csv;     // standard output
    std::string Errors;  // standard error
    int Status = 0;      // exit status
};
BatchOutput RunBatch(const batch::BatchProgram& program, std::string_view text, bool plan);

}  // namespace cutsim::web
