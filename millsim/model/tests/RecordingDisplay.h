#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Alert.h"
#include "millsim/model/MillingSimulation.h"

namespace millsim::testing {

using Log = std::vector<std::string>;

// Records every display call in order; optional hooks look at the model at chosen calls.
class RecordingDisplay : public MillingDisplay {
  public:
    void ShowToothCount(const std::string& text) override {
        log.push_back("ShowToothCount " + text);
    }
    void ShowAllowance(const std::string& text) override { log.push_back("ShowAllowance " + text); }
    void SetAllowanceLimit(std::int32_t tenths) override {
        log.push_back("SetAllowanceLimit " + std::to_string(tenths));
    }
    void RedrawView() override { log.push_back("RedrawView"); }
    void RefreshOscilloscope() override {
        log.push_back("RefreshOscilloscope");
        if (onRefresh) onRefresh();
    }
    void Alert(std::string_view text, cutsim::AlertKind kind) override {
        log.push_back(cutsim::AlertLine(kind, text));
        if (onAlert) onAlert();
    }
    void SetRunning(bool flag) override {
        running = flag;
        log.push_back(flag ? "SetRunning true" : "SetRunning false");
    }

    Log TakeLog() {
        Log taken;
        taken.swap(log);
        return taken;
    }

    Log log;
    bool running = false;
    std::function<void()> onRefresh;
    std::function<void()> onAlert;
};

// A model initialised on its recording display, log emptied.
class MillingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model.Initialize(display);
        display.log.clear();
    }
    // Materials chosen by list position, started, and the start's calls forgotten.
    void StartWith(int toolPosition, int workPosition) {
        model.SelectToolMaterial(toolPosition);
        model.SelectWorkMaterial(workPosition);
        model.Start();
        display.log.clear();
    }
    // Puts the workpiece edge at a travel without ticking.
    void PlaceWorkpiece(double travelPx) {
        model.TravelPxExact = travelPx;
        model.TravelPx = static_cast<std::int32_t>(std::lround(travelPx));
    }

    RecordingDisplay display;
    MillingSimulation model;
};

inline constexpr int kToolP10 = 0, kToolK40 = 1, kToolK20 = 2, kToolC7680 = 4;
inline constexpr int kWorkSL200 = 0, kWorkC1633 = 3, kWorkAlCuMg1 = 6, kWorkC35 = 8;
inline constexpr int kNewest = MillingSimulation::TraceLength - 1;

}  // namespace millsim::testing
