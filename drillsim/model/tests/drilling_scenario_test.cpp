// A whole drilling, told step by step as the window drives it.
#include <gtest/gtest.h>

#include <cmath>

#include "drillsim/model/tests/RecordingDisplay.h"

namespace drillsim::testing {
namespace {

TEST(Scenario, AStudentDrillsA20MillimetreHoleIntoC4730) {
    // The window creates the model with the user's decimal separator and initialises it; the
    // process view is drawn once, the chart stays empty.
    DrillingSimulation model(',');
    RecordingDisplay display(model);
    model.Initialize(display);
    EXPECT_EQ(display.Take(), (Log{"RedrawView"}));

    // The student sets the regime: the 20 mm drill for a 20 mm deep hole, 30 m/min, a feed of
    // 0.25 mm/rev, drilling into full material.
    model.SetDrillSize(4, 20);
    model.SetCuttingSpeed(30);
    model.SetFeed(25);
    model.SetHoleDepth(20);
    model.SelectDrilling();
    EXPECT_EQ(display.Take(), (Log{"ShowDrillDiameter 20", "RedrawView", "ShowFeed 0,25"}));
    EXPECT_EQ(model.TravelLimitPx, 58);  // 2 px per mm, 5 px approach, 13 px point cone

    // Pressing "Proces" without materials only warns.
    model.Start();
    EXPECT_EQ(display.Take(), (Log{"Warning: Izaberite materijal alata i obratka!"}));

    // K40 into C4730 is an admissible pair: the run starts.
    model.SelectToolMaterial(kK40);
    model.SelectWorkMaterial(kC4730);
    model.Start();
    EXPECT_EQ(display.Take(), (Log{"SetRunning true"}));

    // The 50 ms timer ticks while the run is on. The drill approaches for 20 ticks, its point
    // enters on tick 21, it moves for the last time on tick 233, and tick 234 shows frame 0
    // and ends the run.
    int ticks = 0;
    while (display.running && ticks < 1000) {
        model.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 234);
    int refreshes = 0;
    for (const std::string& call : display.log) {
        EXPECT_TRUE(call == "RefreshOscilloscope" || call == "RedrawView" ||
                    call == "SetRunning false")
            << call;
        if (call == "RefreshOscilloscope") ++refreshes;
    }
    EXPECT_EQ(refreshes, 234);

    // The end state: the drill stands 58 px below its start, its tip and shoulder went on by
    // one feed on each of the last ticks, and the full diameter cuts.
    EXPECT_EQ(model.FrameIndex, 0);
    EXPECT_EQ(model.DrillTopY, -241.75);
    EXPECT_EQ(model.TravelDepth, 29.125);  // mm, with the 2.5 mm of approach
    EXPECT_EQ(model.TipY, 127.5);
    EXPECT_EQ(model.TipYPx, 128);  // the half goes to the even neighbour
    EXPECT_EQ(model.ShoulderY, 115.0);
    EXPECT_EQ(model.ShoulderYPx, 115);
    EXPECT_EQ(model.CutRadiusPx, 22);
    EXPECT_EQ(model.EngagedDiameter, 20.0);
    EXPECT_EQ(model.PreHoleCutYPx, 128);
    EXPECT_EQ(model.EnlargingCut, 0);

    // The newest force and torque are those of the full diameter at the final depth; the drill
    // holds.
    const double depthFactor = 1.0 + 0.005 * std::pow(29.125 / 20.0, 2.0);
    const double speedFactor = std::pow(30.0, -0.05);
    const double force = 680.0 * 20.0 * std::pow(0.25, 0.7) * speedFactor * depthFactor * 1.18;
    const double torque = 0.345 * 400.0 * std::pow(0.25, 0.8) * speedFactor * depthFactor * 1.18;
    EXPECT_NEAR(model.ForceTrace.back(), force, force * 1e-12);
    EXPECT_NEAR(model.TorqueTrace.back(), torque, torque * 1e-12);
    EXPECT_LT(model.DrillStress, model.StressLimit);
    EXPECT_NEAR(model.TimeAxis.back(), 234.0 * 20.0 / 159.0, 1e-9);

    // "Polazno stanje" brings the drill back and empties the chart.
    display.Take();
    model.Reset();
    EXPECT_EQ(display.Take(), (Log{"SetRunning false", "RefreshOscilloscope", "RedrawView"}));
    EXPECT_EQ(model.DrillTopY, -300.0);
    EXPECT_EQ(model.ForceTrace.back(), 0.0);
    EXPECT_EQ(model.TimeAxis.back(), 0.0);
}

}  // namespace
}  // namespace drillsim::testing
