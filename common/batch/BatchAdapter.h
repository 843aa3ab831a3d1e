// The model behind a batch runner and the display it talks to, as both runners have them: the
// script's actions performed through the runner's table, ticks counted from the program's
// start, the running flag kept for the run loop, alerts as lines on the error stream. What a
// refresh writes, and which of the display's calls have nowhere to go, is the runner's own.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "common/batch/BatchActions.h"
#include "common/batch/BatchMain.h"
#include "common/core/Alert.h"

namespace cutsim::batch {

template <class Simulation, class Display>
class BatchAdapter : public BatchModel, public Display {
  public:
    BatchAdapter(std::span<const ModelAction<Simulation>> actions, char decimalSeparator,
                 std::ostream& out, std::ostream& err)
        : actions_(actions), model_(decimalSeparator), out_(out), err_(err) {}

    void Perform(const Action& action) override {
        if (const ModelAction<Simulation>* row = FindAction(actions_, action.name)) {
            row->perform(model_, action);
        }
    }

    bool IsRunning() const override { return running_; }

    void Tick() override {
        ++ticks_;
        inTick_ = true;
        model_.Tick();
        inTick_ = false;
    }

    void Alert(std::string_view text, AlertKind kind) override {
        err_ << AlertLine(kind, text) << '\n';
    }

    void SetRunning(bool running) override { running_ = running; }

  protected:
    // Initialises the model on this display; called by the runner once it is whole.
    void InitializeModel() { model_.Initialize(*this); }

    const Simulation& Model() const { return model_; }
    std::ostream& Out() { return out_; }
    std::int64_t Ticks() const { return ticks_; }  // all ticks since the program started
    bool InTick() const { return inTick_; }  // a refresh now is one of a tick, a row of output

  private:
    std::span<const ModelAction<Simulation>> actions_;
    Simulation model_;
    std::ostream& out_;
    std::ostream& err_;
    std::int64_t ticks_ = 0;
    bool inTick_ = false;
    bool running_ = false;
};

}  // namespace cutsim::batch
