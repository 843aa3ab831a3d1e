#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drillsim/model/DrillingSimulation.h"

namespace drillsim::testing {

// A display that writes every call into a log, in order, and keeps what the oscilloscope was
// shown at each refresh.
class RecordingDisplay : public DrillingDisplay {
  public:
    explicit RecordingDisplay(const DrillingSimulation& model) : model_(model) {}

    void ShowDrillDiameter(const std::string& text) override {
        log.push_back("ShowDrillDiameter " + text);
    }
    void ShowFeed(const std::string& text) override { log.push_back("ShowFeed " + text); }
    void RedrawView() override { log.push_back("RedrawView"); }
    void RefreshOscilloscope() override {
        log.push_back("RefreshOscilloscope");
        shownTime = model_.TimeAxis;
        shownForce = model_.ForceTrace;
        shownTorque = model_.TorqueTrace;
    }
    void Alert(std::string_view text, cutsim::AlertKind kind) override {
        log.push_back(cutsim::AlertLine(kind, text));
    }
    void SetRunning(bool flag) override {
        running = flag;
        log.push_back(flag ? "SetRunning true" : "SetRunning false");
    }

    // The calls since the last Take, and an empty log.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    std::vector<std::string> log;
    bool running = false;
    DrillingSimulation::Trace shownTime{};
    DrillingSimulation::Trace shownForce{};
    DrillingSimulation::Trace shownTorque{};

  private:
    const DrillingSimulation& model_;
};

// A model with its recording display, initialised, log emptied.
struct Bench {
    explicit Bench(char separator = ',') : model(separator), display(model) {
        model.Initialize(display);
        display.Take();
    }

    // Ticks as the run timer would while the run is on, at most `limit` ticks; returns how
    // many were delivered.
    int Run(int limit) {
        int delivered = 0;
        while (display.running && delivered < limit) {
            model.Tick();
            ++delivered;
        }
        return delivered;
    }

    // Chooses an admissible pair of materials and starts.
    void StartWith(int toolListIndex, int workListIndex) {
        model.SelectToolMaterial(toolListIndex);
        model.SelectWorkMaterial(workListIndex);
        model.Start();
    }

    DrillingSimulation model;
    RecordingDisplay display;
};

using Log = std::vector<std::string>;

// The spindle-speed message; the letter before "/min!" is the Cyrillic small o, U+043E.
inline constexpr char kSpindleSpeedWarning[] =
    "Warning: Broj obrta vretena prelazi 2000 \xD0\xBE/min!";

// List positions of the materials used in the tests.
inline constexpr int kC7680 = 0, kC9681 = 1, kK40 = 2, kK50 = 3, kC9683 = 4;
inline constexpr int kC1540 = 0, kC1530 = 1, kNL800 = 2, kSL300 = 3, kC4730 = 4, kHGSA30 = 5,
                     kCTEL = 6, kPTEL = 7, kC4571 = 8, kAlMg8 = 9;

}  // namespace drillsim::testing
