#include "batch/DrillingBatch.h"

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>

#include "batch/CsvText.h"
#include "model/DrillingSimulation.h"

namespace drillsim {
namespace {

using cutsim::batch::Action;
using cutsim::batch::ActionSignature;

constexpr std::array<ActionSignature, 12> kActions{{
    {"SetDrillSize", 2},
    {"SetCuttingSpeed", 1},
    {"SetFeed", 1},
    {"SetHoleDepth", 1},
    {"SetPreHoleDiameter", 1},
    {"SelectDrilling", 0},
    {"SelectEnlarging", 0},
    {"SelectToolMaterial", 1},
    {"SelectWorkMaterial", 1},
    {"Start", 0},
    {"Pause", 0},
    {"Reset", 0},
}};

constexpr char kHeader[] =
    "tick,Time,Force,Torque,FrameIndex,DrillTopY,TipY,ShoulderY,CutRadiusPx,PreHoleCutYPx,"
    "EngagedDiameter,TravelDepth,DepthOfCut,DrillStress\n";

constexpr char kHelp[] =
    "usage: drillsim-batch SCRIPT    run the drilling model on SCRIPT (- reads standard input)\n"
    "       drillsim-batch --help\n"
    "\n"
    "Runs the drilling simulation without a window and prints its numbers as CSV.\n"
    "\n"
    "SCRIPT is UTF-8 text, one action per line; # starts a comment, blank lines are ignored.\n"
    "An action is a model operation followed by its integer arguments:\n"
    "  SetDrillSize INDEX DEPTH  drill 1..7 (5, 10, ..., 35 mm) and the hole depth in mm\n"
    "  SetCuttingSpeed V         m/min\n"
    "  SetFeed S                 hundredths of mm/rev (25 is 0.25 mm/rev)\n"
    "  SetHoleDepth DEPTH        mm\n"
    "  SetPreHoleDiameter D0     mm, for enlarging\n"
    "  SelectDrilling            drilling into full material\n"
    "  SelectEnlarging           enlarging a pre-drilled hole\n"
    "  SelectToolMaterial I      list position: 0 C7680, 1 C9681, 2 K40, 3 K50, 4 C9683\n"
    "  SelectWorkMaterial I      list position: 0 C1540, 1 C1530, 2 NL 800-2, 3 SL 300,\n"
    "                            4 C4730, 5 30HGSA, 6 CTEL 35-10, 7 PTEL 70-02, 8 C4571, 9 AlMg8\n"
    "  Start, Pause, Reset       the buttons \"Proces\", \"Pauza\", \"Polazno stanje\"\n"
    "  Run N                     while the run is on, tick at most N times (checked before\n"
    "                            every tick, as the 50 ms timer would); Run alone: N = 1000000\n"
    "The model is initialised before the first action. A script with an unknown action, a\n"
    "missing or extra argument, or an argument that is not an integer is refused before\n"
    "anything runs: \"error: line L: ...\" on standard error, exit status 2.\n"
    "\n"
    "Standard output: the header line\n"
    "  tick,Time,Force,Torque,FrameIndex,DrillTopY,TipY,ShoulderY,CutRadiusPx,PreHoleCutYPx,\n"
    "  EngagedDiameter,TravelDepth,DepthOfCut,DrillStress\n"
    "then one row for every chart refresh of a tick (Reset's refresh gives none), with the\n"
    "values at that moment: tick counts all ticks since the program started, from 1; Time\n"
    "(s), Force (N) and Torque (N·m) are the newest samples of the time axis and the two\n"
    "traces; the other columns are the model's fields of those names (px, mm, Pa). Integers\n"
    "print as integers, reals in their shortest form that reads back exactly, with '.'.\n"
    "\n"
    "Standard error: each message of the model as one line \"Warning: TEXT\" or \"Error: TEXT\".\n"
    "Exit status: 0 after a complete run, 2 for a usage or script error.\n";

// The model behind the runner, and the display it talks to: rows on `out`, alerts on `err`,
// the running flag for the run loop. Texts and the picture have nowhere to go.
class DrillingBatchModel final : public cutsim::batch::BatchModel, public DrillingDisplay {
  public:
    DrillingBatchModel(std::ostream& out, std::ostream& err) : model_('.'), out_(out), err_(err) {
        model_.Initialize(*this);
        out_ << kHeader;
    }

    void Perform(const Action& action) override {
        const std::string& name = action.name;
        const auto arg = [&action](std::size_t i) { return action.args[i]; };
        if (name == "SetDrillSize") {
            model_.SetDrillSize(arg(0), arg(1));
        } else if (name == "SetCuttingSpeed") {
            model_.SetCuttingSpeed(arg(0));
        } else if (name == "SetFeed") {
            model_.SetFeed(arg(0));
        } else if (name == "SetHoleDepth") {
            model_.SetHoleDepth(arg(0));
        } else if (name == "SetPreHoleDiameter") {
            model_.SetPreHoleDiameter(arg(0));
        } else if (name == "SelectDrilling") {
            model_.SelectDrilling();
        } else if (name == "SelectEnlarging") {
            model_.SelectEnlarging();
        } else if (name == "SelectToolMaterial") {
            model_.SelectToolMaterial(arg(0));
        } else if (name == "SelectWorkMaterial") {
            model_.SelectWorkMaterial(arg(0));
        } else if (name == "Start") {
            model_.Start();
        } else if (name == "Pause") {
            model_.Pause();
        } else if (name == "Reset") {
            model_.Reset();
        }
    }

    bool IsRunning() const override { return running_; }

    void Tick() override {
        ++ticks_;
        inTick_ = true;
        model_.Tick();
        inTick_ = false;
    }

    void ShowDrillDiameter(const std::string&) override {}
    void ShowFeed(const std::string&) override {}
    void RedrawView() override {}

    void RefreshOscilloscope() override {
        if (!inTick_) return;
        const DrillingSimulation& m = model_;
        out_ << cutsim::batch::CsvLine({
            ticks_,
            m.TimeAxis.back(),
            m.ForceTrace.back(),
            m.TorqueTrace.back(),
            m.FrameIndex,
            m.DrillTopY,
            m.TipY,
            m.ShoulderY,
            m.CutRadiusPx,
            m.PreHoleCutYPx,
            m.EngagedDiameter,
            m.TravelDepth,
            m.DepthOfCut,
            m.DrillStress,
        });
    }

    void Alert(const std::string& text, cutsim::AlertKind kind) override {
        err_ << (kind == cutsim::AlertKind::Warning ? "Warning: " : "Error: ") << text << '\n';
    }

    void SetRunning(bool running) override { running_ = running; }

  private:
    DrillingSimulation model_;
    std::ostream& out_;
    std::ostream& err_;
    std::int64_t ticks_ = 0;  // all ticks since the program started
    bool inTick_ = false;
    bool running_ = false;
};

}  // namespace

cutsim::batch::BatchProgram DrillingBatchProgram() {
    return {
        "drillsim-batch",
        kHelp,
        kActions,
        [](std::ostream& out, std::ostream& err) -> std::unique_ptr<cutsim::batch::BatchModel> {
            return std::make_unique<DrillingBatchModel>(out, err);
        },
    };
}

}  // namespace drillsim
