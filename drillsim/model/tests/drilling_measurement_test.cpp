// The measuring point of a drilling run: where it lies, what it reads, and every way a run
// can fail to reach it.
#include <gtest/gtest.h>

#include "drillsim/model/DrillingMeasurement.h"
#include "drillsim/model/tests/RecordingDisplay.h"

namespace drillsim::testing {
namespace {

constexpr std::int32_t kC7680 = 0;  // tool list positions
constexpr std::int32_t kK40 = 2;
constexpr std::int32_t kC1540 = 0;  // workpiece list positions
constexpr std::int32_t kC4730 = 4;

DrillingRegime Regime(DrillingMode mode, std::int32_t size, std::int32_t feed,
                      std::int32_t preHole = 0) {
    DrillingRegime regime;
    regime.Mode = mode;
    regime.DrillSize = size;
    regime.FeedHundredths = feed;
    regime.PreHoleDiameter = preHole;
    regime.ToolMaterial = kC7680;
    regime.WorkMaterial = kC1540;
    return regime;
}

// The depth factor of the force law at the travel h of the measuring point.
double DepthFactor(double k, double h, double d) {
    return 1.0 + k * (h / d) * (h / d);
}

// The regime a plan starts from is the one the window's boxes show: at start too, before any
// depth was typed, and after the depth and the drill changed.
TEST(RegimeOfTheModel, IsTheRegimeTheBoxesShow) {
    DrillingSimulation model;
    RecordingDisplay display(model);
    model.Initialize(display);
    EXPECT_EQ(DrillingRegimeOf(model).HoleDepth, 20);
    EXPECT_EQ(DrillingRegimeOf(model).DrillSize, 4);
    EXPECT_EQ(DrillingRegimeOf(model).FeedHundredths, 20);
    EXPECT_EQ(DrillingRegimeOf(model).CuttingSpeed, 30);
    model.SetHoleDepth(35);
    EXPECT_EQ(DrillingRegimeOf(model).HoleDepth, 35);
    model.SetDrillSize(1, 12);
    EXPECT_EQ(DrillingRegimeOf(model).HoleDepth, 12);
    model.SetHoleDepth(2'000'000'000);  // no travel limit of that depth: the depth stays
    EXPECT_EQ(DrillingRegimeOf(model).HoleDepth, 12);
}

// The readings against the force model's figures at h = 0 (20 mm, 0.2 mm/rev, 30 m/min,
// C1540: 4722.9 N and 40.80 N·m in drilling; 1744.8 N and 22.72 N·m in enlarging a 10 mm
// pre-hole at h = 20 mm, where the depth factor is 1.003), carried to the measuring point's
// own travel by the depth factor; and 2.03 N·m of the 5 mm drill at 0.15 mm/rev, h = 3 mm.
TEST(MeasuringPoint, ReadsTheForceModelsFiguresAtTheFullDiameter) {
    struct Case {
        const char* name;
        DrillingRegime regime;
        double k;           // of the depth factor
        double forceAtH0;   // N
        double torqueAtH0;  // N·m
    };
    const Case cases[] = {
        {"drilling 20 mm", Regime(Drilling, 4, 20), 0.005, 4722.9, 40.80},
        {"enlarging 20 mm, pre-hole 10 mm", Regime(Enlarging, 4, 20, 10), 0.003, 1744.8 / 1.003,
         22.72 / 1.003},
    };
    for (const Case& c : cases) {
        const DrillingMeasurement m = MeasureDrilling(c.regime);
        ASSERT_TRUE(m.Measured()) << c.name;
        EXPECT_EQ(m.EngagedDiameter, 20.0) << c.name;
        const double depthFactor = DepthFactor(c.k, m.TravelDepth, 20.0);
        EXPECT_NEAR(m.AxialForce / depthFactor, c.forceAtH0, 0.05 * 1.003) << c.name;
        EXPECT_NEAR(m.Torque / depthFactor, c.torqueAtH0, 0.005 * 1.003) << c.name;
        EXPECT_TRUE(m.Warnings.empty()) << c.name;
    }
    const DrillingMeasurement enlarging = MeasureDrilling(Regime(Enlarging, 4, 20, 10));
    EXPECT_EQ(enlarging.DepthOfCut, 5.0);  // (20 − 10) / 2

    const DrillingMeasurement fine = MeasureDrilling(Regime(Drilling, 1, 15));
    ASSERT_TRUE(fine.Measured());
    EXPECT_NEAR(fine.Torque / DepthFactor(0.005, fine.TravelDepth, 5.0),
                2.03 / DepthFactor(0.005, 3.0, 5.0), 0.005);
}

// The point is the first tick with the full diameter engaged: the same run ticked by hand
// has a smaller engaged diameter one tick earlier, and the readings are that tick's samples.
TEST(MeasuringPoint, IsTheFirstTickAtTheFullDiameter) {
    for (const DrillingRegime& regime :
         {Regime(Drilling, 4, 20), Regime(Drilling, 7, 35), Regime(Enlarging, 3, 5, 6)}) {
        const DrillingMeasurement m = MeasureDrilling(regime);
        ASSERT_TRUE(m.Measured());

        Bench bench('.');
        if (regime.Mode == Enlarging) bench.model.SelectEnlarging();
        bench.model.SetDrillSize(regime.DrillSize, regime.HoleDepth);
        bench.model.SetFeed(regime.FeedHundredths);
        bench.model.SetPreHoleDiameter(regime.PreHoleDiameter);
        bench.StartWith(regime.ToolMaterial, regime.WorkMaterial);
        ASSERT_EQ(bench.Run(static_cast<int>(m.Ticks) - 1), m.Ticks - 1);
        EXPECT_LT(bench.model.EngagedDiameter, bench.model.DrillDiameter);
        EXPECT_FALSE(AtMeasuringPoint(bench.model));
        bench.Run(1);
        EXPECT_TRUE(AtMeasuringPoint(bench.model));
        EXPECT_EQ(bench.model.ForceTrace.back(), m.AxialForce);
        EXPECT_EQ(bench.model.TorqueTrace.back(), m.Torque);
        EXPECT_EQ(bench.model.TravelDepth, m.TravelDepth);
    }
}

TEST(MeasuringPoint, SaysWhyARunCannotBeReadOff) {
    DrillingRegime mismatch = Regime(Drilling, 4, 20);
    mismatch.ToolMaterial = kK40;
    DrillingRegime none = Regime(Drilling, 4, 20);
    none.ToolMaterial = -1;  // nothing selected: the start values stay 0
    none.WorkMaterial = -1;
    DrillingRegime shallow = Regime(Drilling, 4, 20);
    shallow.HoleDepth = -10;  // typed: the travel ends before the point cone is in
    DrillingRegime fast = Regime(Drilling, 1, 5);
    fast.CuttingSpeed = 35;
    fast.WorkMaterial = kC4730;

    struct Case {
        const char* name;
        DrillingRegime regime;
        DrillingRunEnd end;
        const char* message;
        std::size_t warnings;
    };
    const Case cases[] = {
        {"the 5 mm drill breaks at 0.2 mm/rev", Regime(Drilling, 1, 20),
         DrillingRunEnd::DrillBroken, "Nastaje lom burgije!", 0},
        {"a pair the start refuses", mismatch, DrillingRunEnd::StartRefused,
         "Izabrani materijali ne odgovaraju zadatim varijantama!", 0},
        {"no materials", none, DrillingRunEnd::StartRefused, "Izaberite materijal alata i obratka!",
         0},
        {"a pre-hole as large as the 10 mm drill", Regime(Enlarging, 2, 20, 10),
         DrillingRunEnd::StartRefused, "Modeliranje nije izvodljivo!", 0},
        {"a pre-hole the 20 mm drill only warns about", Regime(Enlarging, 4, 20, 20),
         DrillingRunEnd::NothingToCut, "", 1},
        {"end of travel", shallow, DrillingRunEnd::EndOfTravel, "", 0},
        {"a spindle speed warning does not stop the run", fast, DrillingRunEnd::Measured, "", 1},
    };
    for (const Case& c : cases) {
        const DrillingMeasurement m = MeasureDrilling(c.regime);
        EXPECT_EQ(m.End, c.end) << c.name;
        EXPECT_EQ(m.Message, c.message) << c.name;
        EXPECT_EQ(m.Warnings.size(), c.warnings) << c.name;
        EXPECT_EQ(DrillingRunEndText(m).empty(), m.Measured()) << c.name;
    }
    EXPECT_NE(DrillingRunEndText(MeasureDrilling(Regime(Drilling, 1, 20))).find("lom burgije"),
              std::string::npos);
}

TEST(MeasuringPoint, ARunThatNeverGetsThereStopsAtTheTickLimit) {
    const DrillingMeasurement m = MeasureDrilling(Regime(Drilling, 4, 0), 1000);  // feed 0
    EXPECT_EQ(m.End, DrillingRunEnd::TickLimit);
    EXPECT_EQ(m.Ticks, 1000);
}

}  // namespace
}  // namespace drillsim::testing
