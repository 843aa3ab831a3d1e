// A whole run from the start values to the end of travel.
#include <gtest/gtest.h>

#include <cmath>

#include "millsim/model/tests/RecordingDisplay.h"

namespace millsim::testing {
namespace {

// A run from the start values with "P10" on "C35", told tick by tick.
TEST(MillingScenario, FromStartToTheEndOfTravel) {
    RecordingDisplay display;
    MillingSimulation model;
    model.Initialize(display);
    model.SelectToolMaterial(kToolP10);
    model.SelectWorkMaterial(kWorkC35);
    model.Start();
    ASSERT_TRUE(display.running);
    ASSERT_EQ(model.MaterialFactor, 1.0);

    int tick = 0;
    int firstCutTick = 0;
    int firstForceTick = 0;
    int endOfTravelTick = 0;
    double travelAtFirstCut = 0.0;
    double largestForce = 0.0;
    display.onRefresh = [&] {
        if (firstForceTick == 0 && model.ForceTrace[kNewest] > 0.0) firstForceTick = tick;
        largestForce = std::max(largestForce, model.ForceTrace[kNewest]);
    };
    while (display.running && tick < 10000) {
        ++tick;
        model.Tick();
        if (firstCutTick == 0 && model.TravelPx > 10) {
            firstCutTick = tick;
            travelAtFirstCut = model.TravelPxExact;
        }
        if (endOfTravelTick == 0 && model.TravelPx >= 369) endOfTravelTick = tick;
    }

    // The workpiece edge passes the cutting start on the 67th tick and the teeth cut at once.
    EXPECT_EQ(firstCutTick, 67);
    EXPECT_NEAR(travelAtFirstCut, 10.5324, 1e-9);
    EXPECT_EQ(firstForceTick, 67);
    // It reaches the end of travel on tick 2345; the run ends on the next, a frame-0 tick.
    EXPECT_EQ(endOfTravelTick, 2345);
    EXPECT_EQ(tick, 2346);
    EXPECT_EQ(model.FrameIndex, 0);
    EXPECT_EQ(model.TravelPx, 369);
    EXPECT_EQ(display.log.back(), "RedrawView");
    EXPECT_EQ(display.log[display.log.size() - 4], "SetRunning false");
    // Full depth is reached and a mean per revolution is recorded.
    EXPECT_GT(largestForce, 1000.0);
    EXPECT_GT(model.MeanForceTrace[kNewest], 0.0);
    EXPECT_LT(model.MeanForceTrace[kNewest], largestForce);
    EXPECT_NEAR(model.TimeAxis[kNewest], 2 * 2346 * 0.001965, 1e-9);
}

}  // namespace
}  // namespace millsim::testing
