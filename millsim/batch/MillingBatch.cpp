#include "MillingBatch.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "batch/CsvText.h"
#include "model/MillingSimulation.h"

namespace millsim {
namespace {

using cutsim::batch::Action;
using cutsim::batch::ActionSignature;
using cutsim::batch::CsvLine;

// The model's own actions: those that take the value of a spin control or a list position,
// and those behind the three run buttons.
struct ValueAction {
    std::string_view name;
    void (MillingSimulation::*operation)(std::int32_t);
};
struct ButtonAction {
    std::string_view name;
    void (MillingSimulation::*operation)();
};

constexpr std::array<ValueAction, 8> kValueActions{{
    {"SetCutterDiameter", &MillingSimulation::SetCutterDiameter},
    {"SetCutterSize", &MillingSimulation::SetCutterSize},
    {"SetCuttingSpeed", &MillingSimulation::SetCuttingSpeed},
    {"SetFeedRate", &MillingSimulation::SetFeedRate},
    {"SetAllowance", &MillingSimulation::SetAllowance},
    {"SetWorkpieceWidth", &MillingSimulation::SetWorkpieceWidth},
    {"SelectToolMaterial", &MillingSimulation::SelectToolMaterial},
    {"SelectWorkMaterial", &MillingSimulation::SelectWorkMaterial},
}};

constexpr std::array<ButtonAction, 3> kButtonActions{{
    {"Start", &MillingSimulation::Start},
    {"Pause", &MillingSimulation::Pause},
    {"Reset", &MillingSimulation::Reset},
}};

constexpr std::array<ActionSignature, 11> kSignatures{{
    {"SetCutterDiameter", 1},
    {"SetCutterSize", 1},
    {"SetCuttingSpeed", 1},
    {"SetFeedRate", 1},
    {"SetAllowance", 1},
    {"SetWorkpieceWidth", 1},
    {"SelectToolMaterial", 1},
    {"SelectWorkMaterial", 1},
    {"Start", 0},
    {"Pause", 0},
    {"Reset", 0},
}};

constexpr std::string_view kHeader =
    "tick,substep,Time,Force,Depth,MeanForce,FrameIndex,TravelPx,ProfileTopEndX,"
    "ProfileRampEndX,ProfileRampEndDepthPx,ToothAngle1\n";

constexpr std::string_view kHelp =
    R"(Usage: millsim-batch SCRIPT     run the face-milling model from a script file
       millsim-batch -          read the script from standard input
       millsim-batch --help     show this text

The model starts from the start values of millsim (Initialize), then performs the
script's actions in order.

SCRIPT: UTF-8 text, one action per line; '#' starts a comment; blank lines are ignored.
An action is a model operation's name and its integer arguments, separated by blanks:
  SetCutterDiameter D     cutter diameter, mm (the window allows 50..240)
  SetCutterSize K         cutter size 1..4: 8, 12, 16 or 24 teeth
  SetCuttingSpeed V       cutting speed, m/min (60..250)
  SetFeedRate F           table feed, mm/min (50..600)
  SetAllowance TENTHS     machining allowance in tenths of mm (5 up to the limit)
  SetWorkpieceWidth B     workpiece width, mm (10..250)
  SelectToolMaterial I    list position 0..4: P10, K40, K20, P20, C7680
  SelectWorkMaterial I    list position 0..9: SL 200, NL 600-3, C1430, C1633, C1330,
                          PTEL 65-2, AlCuMg1, 30HMA, C35, 12HNT
  Start, Pause, Reset     the buttons "Proces", "Pauza" and "Polazno stanje"
  Run N                   tick while the run is on, at most N ticks (the run flag is
                          checked before every tick, as the 50 ms timer would)
  Run                     the same with N = 1000000
An unknown action, a missing or extra argument, or an argument that is not an integer
is reported as "error: line L: ..." on standard error with exit status 2, before
anything runs. Alerts of the model go to standard error as "Warning: TEXT".

Output on standard output, CSV, one row for every oscilloscope refresh inside a tick
(two per tick, none for Reset):
  tick,substep,Time,Force,Depth,MeanForce,FrameIndex,TravelPx,ProfileTopEndX,
  ProfileRampEndX,ProfileRampEndDepthPx,ToothAngle1
tick counts the ticks since the program started, from 1; substep is 1 or 2. Time is
the newest time of the time axis (s); Force, Depth and MeanForce are the newest
samples of the force trace (N), the depth trace (mm) and the mean force trace (N);
ToothAngle1 is the angle of the first tooth slot (rad); the rest are the model's fields
of those names (px). Integers print as integers, reals in their shortest form that
reads back to the same double, with '.' as the decimal separator.

Exit status: 0 after a complete run, 2 for a usage or script error.
)";

// The model behind the runner, and the display it talks to: texts and redraws are
// dropped, alerts go to the error stream, and each refresh inside a tick becomes a row.
class MillingBatchModel final : public cutsim::batch::BatchModel, private MillingDisplay {
  public:
    MillingBatchModel(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
        out_ << kHeader;
        model_.Initialize(*this);
    }

    void Perform(const Action& action) override {
        for (const ValueAction& entry : kValueActions) {
            if (entry.name == action.name) (model_.*entry.operation)(action.args.front());
        }
        for (const ButtonAction& entry : kButtonActions) {
            if (entry.name == action.name) (model_.*entry.operation)();
        }
    }

    bool IsRunning() const override { return running_; }

    void Tick() override {
        ++tick_;
        subStep_ = 0;
        inTick_ = true;
        model_.Tick();
        inTick_ = false;
    }

  private:
    void ShowToothCount(const std::string&) override {}
    void ShowAllowance(const std::string&) override {}
    void SetAllowanceLimit(std::int32_t) override {}
    void RedrawView() override {}

    void RefreshOscilloscope() override {
        if (!inTick_) return;
        ++subStep_;
        constexpr int newest = MillingSimulation::TraceLength - 1;
        out_ << CsvLine({tick_, subStep_, model_.TimeAxis[newest], model_.ForceTrace[newest],
                         model_.DepthTrace[newest], model_.MeanForceTrace[newest],
                         model_.FrameIndex, model_.TravelPx, model_.ProfileTopEndX,
                         model_.ProfileRampEndX, model_.ProfileRampEndDepthPx,
                         model_.ToothAngles[0]});
    }

    void Alert(const std::string& text, cutsim::AlertKind kind) override {
        err_ << (kind == cutsim::AlertKind::Warning ? "Warning: " : "Error: ") << text << '\n';
    }

    void SetRunning(bool running) override { running_ = running; }

    std::ostream& out_;
    std::ostream& err_;
    MillingSimulation model_;
    bool running_ = false;
    bool inTick_ = false;
    std::int64_t tick_ = 0;
    int subStep_ = 0;
};

}  // namespace

cutsim::batch::BatchProgram MillingBatchProgram() {
    return {"millsim-batch", kHelp, kSignatures, [](std::ostream& out, std::ostream& err) {
                return std::make_unique<MillingBatchModel>(out, err);
            }};
}

}  // namespace millsim
