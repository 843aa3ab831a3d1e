// soak: runs the main window of each simulator for many timer ticks on the offscreen platform,
// with Reset/Start cycles and random parameter changes in the middle of runs, made the way a
// student makes them (a number written into a spin box, an item picked in a combo box, a radio
// button clicked). Messages are recorded instead of shown in boxes.
//
// It fails (exit status 1) when resident memory grows by MaxGrowthKb or more between the end of
// the warm-up and the end, when any handler reported an error, or when a trace value or a shown
// text is not a finite number.
//
//     soak [drillsim|millsim]... [--ticks=N] [--seed=N]
//
// Both programs by default; 100 000 ticks each.
#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/frame/FormMessages.h"
#include "common/widgets/SpinEdit.h"
#include "drillsim/window/Unit1.h"
#include "millsim/window/Unit1.h"

namespace {

using cutsim::desktop::MessageKind;
using cutsim::desktop::SpinEdit;

constexpr long DefaultTicks = 100'000;
constexpr long WarmUpTicks = 5'000;
constexpr long MaxGrowthKb = 5 * 1024;  // 5 MB
// Events (repaints above all) are processed after every so many ticks.
constexpr long TicksPerEventPass = 4;
// On average one parameter change per so many ticks.
constexpr int TicksPerChange = 150;
// The windows' own timer never fires during the soak: the soak calls the timer handler itself,
// as a timer at 0 ms would, and the timer only tells whether the run is on.
constexpr int IdleTimerIntervalMs = 24 * 60 * 60 * 1000;

// Resident memory of this process, kB, from /proc/self/status; -1 when it cannot be read.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct MessageRecorder {
    long Warnings = 0;
    long Errors = 0;
    long ErrorReports = 0;
    QString FirstErrorReport;

    cutsim::desktop::MessagePresenter Presenter() {
        return [this](const QString& text, MessageKind kind) {
            switch (kind) {
                case MessageKind::Warning:
                    ++Warnings;
                    break;
                case MessageKind::Error:
                    ++Errors;
                    break;
                case MessageKind::ErrorReport:
                    if (ErrorReports++ == 0) FirstErrorReport = text;
                    break;
            }
        };
    }
};

bool AllFinite(const auto& trace) {
    for (const double value : trace) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

bool ShowsNumber(const QLineEdit* edit) {
    const QString text = edit->text().toLower();
    return !text.contains("nan") && !text.contains("inf");
}

// What the soak needs to know of each window.
struct DrillingWindow {
    static constexpr const char* Name = "drillsim";
    static constexpr const char* Folder = DRILLSIM_DIR;
    using Form = drillsim::TForm1;

    static std::vector<SpinEdit*> SpinEdits(Form& form) {
        return {form.SpinEdit1, form.SpinEdit2, form.SpinEdit3, form.SpinEdit4,
                form.SpinEdit5, form.SpinEdit6, form.SpinEdit7};
    }
    static std::vector<QAbstractButton*> RadioButtons(Form& form) {
        return {form.RadioButton1, form.RadioButton2};
    }
    // After the drill has broken, a student takes the feed down to its least and picks the
    // hard metal K40 for the drill, so that not every later run ends in breakage.
    static void AfterModelError(Form& form) {
        form.SpinEdit3->SetText(QString::number(form.SpinEdit3->MinValue()));
        form.ComboBox1->setCurrentIndex(HardMetalTool);
    }
    static constexpr int HardMetalTool = 2;  // "K40"
    static bool Finite(const Form& form) {
        const auto& simulation = form.Simulation();
        return AllFinite(simulation.TimeAxis) && AllFinite(simulation.ForceTrace) &&
               AllFinite(simulation.TorqueTrace) && ShowsNumber(form.Edit1) &&
               ShowsNumber(form.Edit2);
    }
};

struct MillingWindow {
    static constexpr const char* Name = "millsim";
    static constexpr const char* Folder = MILLSIM_DIR;
    using Form = millsim::TForm1;

    static std::vector<SpinEdit*> SpinEdits(Form& form) {
        return {form.SpinEdit1, form.SpinEdit2, form.SpinEdit3, form.SpinEdit4,
                form.SpinEdit5, form.SpinEdit6, form.SpinEdit7, form.SpinEdit8};
    }
    static std::vector<QAbstractButton*> RadioButtons(Form&) { return {}; }
    static void AfterModelError(Form&) {}
    static bool Finite(const Form& form) {
        const auto& simulation = form.Simulation();
        return AllFinite(simulation.TimeAxis) && AllFinite(simulation.ForceTrace) &&
               AllFinite(simulation.DepthTrace) && AllFinite(simulation.MeanForceTrace) &&
               ShowsNumber(form.Edit1) && ShowsNumber(form.Edit2);
    }
};

// Picks an item of a combo box at random, as a student does in its list.
void PickItem(QComboBox* box, std::mt19937& random) {
    std::uniform_int_distribution<int> item(0, box->count() - 1);
    box->setCurrentIndex(item(random));
}

// Writes a random value of its range into a spin box, as a student types it; the window's
// handler runs on the change as it does for typing.
void WriteValue(SpinEdit* box, std::mt19937& random) {
    std::uniform_int_distribution<int> value(box->MinValue(), box->MaxValue());
    box->SetText(QString::number(value(random)));
}

// What one soak measured.
struct SoakResult {
    long Ticks = 0;
    double Seconds = 0.0;
    long Runs = 1;
    long Changes = 0;
    long WarmResidentKb = -1;  // at the end of the warm-up, or at the end for a short soak
    long EndResidentKb = -1;
    long NotFiniteAtTick = -1;  // the first tick after which a value was not finite
    MessageRecorder Messages;
};

// Drives a window for `ticks` timer ticks the way a student would: Reset and Start whenever a
// run has ended, random parameter changes, "Pauza" and "Polazno stanje" in the middle of runs.
template <class Window>
SoakResult Drive(long ticks, unsigned seed) {
    std::filesystem::current_path(Window::Folder);
    SoakResult result;
    result.Ticks = ticks;
    MessageRecorder& recorder = result.Messages;
    typename Window::Form form(recorder.Presenter());
    form.Timer1->setInterval(IdleTimerIntervalMs);
    form.show();
    QApplication::processEvents();

    std::mt19937 random(seed);
    const std::vector<SpinEdit*> spinEdits = Window::SpinEdits(form);
    const std::vector<QAbstractButton*> radioButtons = Window::RadioButtons(form);
    std::uniform_int_distribution<int> changeNow(0, TicksPerChange - 1);
    std::uniform_int_distribution<std::size_t> whichSpinEdit(0, spinEdits.size() - 1);
    std::uniform_int_distribution<int> whatChange(0, 9);

    PickItem(form.ComboBox1, random);
    PickItem(form.ComboBox2, random);
    form.Button3Click();

    const auto started = std::chrono::steady_clock::now();
    long errorsSeen = 0;
    for (long tick = 1; tick <= ticks; ++tick) {
        if (!form.Timer1->isActive()) {
            // The run has ended (or was never started): "Polazno stanje", then "Proces".
            if (recorder.Errors > errorsSeen) {
                errorsSeen = recorder.Errors;
                Window::AfterModelError(form);
            }
            form.Button5Click();
            if (whatChange(random) < 3) PickItem(form.ComboBox1, random);
            if (whatChange(random) < 3) PickItem(form.ComboBox2, random);
            form.Button3Click();
            ++result.Runs;
        }
        if (changeNow(random) == 0) {
            ++result.Changes;
            const int change = whatChange(random);
            if (change == 0) {
                PickItem(form.ComboBox1, random);
            } else if (change == 1) {
                PickItem(form.ComboBox2, random);
            } else if (change == 2 && !radioButtons.empty()) {
                radioButtons[static_cast<std::size_t>(tick) % radioButtons.size()]->click();
            } else if (change == 4) {
                // "Polazno stanje" in the middle of a run, then "Proces" again.
                form.Button5Click();
                form.Button3Click();
                ++result.Runs;
            } else if (change == 3) {
                // "Pauza" and, a moment later, "Proces" again.
                form.Button4Click();
                form.Button3Click();
            } else {
                WriteValue(spinEdits[whichSpinEdit(random)], random);
            }
        }
        form.Timer1Timer();
        if (tick % TicksPerEventPass == 0) QApplication::processEvents();
        if (result.NotFiniteAtTick < 0 && !Window::Finite(form)) result.NotFiniteAtTick = tick;
        if (tick == WarmUpTicks) result.WarmResidentKb = ResidentKb();
    }
    QApplication::processEvents();
    result.EndResidentKb = ResidentKb();
    result.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (result.WarmResidentKb < 0) result.WarmResidentKb = result.EndResidentKb;
    return result;
}

// Prints what a soak measured and whether it passed.
bool Report(const char* name, const SoakResult& result) {
    const long growthKb = result.EndResidentKb - result.WarmResidentKb;
    const MessageRecorder& recorder = result.Messages;
    std::printf("%s: %ld ticks in %.1f s (%.3f ms a tick), %ld runs, %ld parameter changes\n", name,
                result.Ticks, result.Seconds,
                1000.0 * result.Seconds / static_cast<double>(result.Ticks), result.Runs,
                result.Changes);
    std::printf("%s: resident memory %ld kB after %ld ticks, %ld kB at the end, growth %ld kB\n",
                name, result.WarmResidentKb,
                result.Ticks < WarmUpTicks ? result.Ticks : WarmUpTicks, result.EndResidentKb,
                growthKb);
    std::printf("%s: messages: %ld warnings, %ld errors of the model, %ld error reports\n", name,
                recorder.Warnings, recorder.Errors, recorder.ErrorReports);

    bool passed = true;
    if (result.EndResidentKb < 0) {
        std::printf("%s: FAILED: resident memory could not be read\n", name);
        passed = false;
    } else if (growthKb >= MaxGrowthKb) {
        std::printf("%s: FAILED: memory grew by %ld kB\n", name, growthKb);
        passed = false;
    }
    if (recorder.ErrorReports > 0) {
        std::printf("%s: FAILED: error reported: %s\n", name,
                    recorder.FirstErrorReport.toStdString().c_str());
        passed = false;
    }
    if (result.NotFiniteAtTick >= 0) {
        std::printf("%s: FAILED: a trace value or shown text not finite at tick %ld\n", name,
                    result.NotFiniteAtTick);
        passed = false;
    }
    std::fflush(stdout);
    return passed;
}

template <class Window>
bool Soak(long ticks, unsigned seed) {
    return Report(Window::Name, Drive<Window>(ticks, seed));
}

}  // namespace

int main(int argc, char** argv) {
    long ticks = DefaultTicks;
    unsigned seed = 1;
    bool drilling = false;
    bool milling = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "drillsim") {
            drilling = true;
        } else if (argument == "millsim") {
            milling = true;
        } else if (argument.rfind("--ticks=", 0) == 0) {
            ticks = std::strtol(argument.c_str() + 8, nullptr, 10);
        } else if (argument.rfind("--seed=", 0) == 0) {
            seed = static_cast<unsigned>(std::strtoul(argument.c_str() + 7, nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: soak [drillsim|millsim]... [--ticks=N] [--seed=N]\n");
            return 2;
        }
    }
    if (ticks <= 0) {
        std::fprintf(stderr, "soak: the number of ticks must be positive\n");
        return 2;
    }
    if (!drilling && !milling) drilling = milling = true;

    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    bool passed = true;
    if (drilling) passed = Soak<DrillingWindow>(ticks, seed) && passed;
    if (milling) passed = Soak<MillingWindow>(ticks, seed) && passed;
    return passed ? 0 : 1;
}
