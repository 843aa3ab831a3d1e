#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "millsim/model/MillingSimulation.h"

namespace millsim {
namespace {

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
    void Alert(const std::string& text, cutsim::AlertKind kind) override {
        log.push_back(std::string(kind == cutsim::AlertKind::Warning ? "Warning " : "Error ") +
                      text);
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

constexpr int kToolP10 = 0, kToolK40 = 1, kToolK20 = 2, kToolC7680 = 4;
constexpr int kWorkSL200 = 0, kWorkC1633 = 3, kWorkAlCuMg1 = 6, kWorkC35 = 8;
constexpr int kNewest = MillingSimulation::TraceLength - 1;

TEST_F(MillingTest, InitializeGivesTheStartValuesAndDrawsOnce) {
    MillingSimulation fresh;
    RecordingDisplay freshDisplay;
    fresh.Initialize(freshDisplay);
    EXPECT_EQ(freshDisplay.log, Log{"RedrawView"});

    EXPECT_EQ(fresh.CutterSizeIndex, 1);
    EXPECT_EQ(fresh.ToothCount, 8);
    EXPECT_EQ(fresh.AngleSlotCount, 5);
    EXPECT_EQ(fresh.DepthPx, 16);
    EXPECT_EQ(fresh.RampStartX, 0);
    EXPECT_EQ(fresh.ProfileTopEndX, 0);
    EXPECT_DOUBLE_EQ(fresh.PixelsPerMm, 2.7);
    EXPECT_DOUBLE_EQ(fresh.SpindleSpeed, 318.3);
    EXPECT_NEAR(fresh.FeedPerTooth, 0.157085, 5e-7);
    EXPECT_DOUBLE_EQ(fresh.RevolutionPeriod, 0.1885);
    EXPECT_EQ(fresh.TimeStep, 0.001965);
    EXPECT_EQ(fresh.TravelStepPx, 0.1572);
    EXPECT_NEAR(fresh.EntryAngle, 1.0472012, 5e-8);
    EXPECT_NEAR(fresh.ExitAngle, 2.0943988, 5e-8);
    EXPECT_DOUBLE_EQ(fresh.WrapAngle, 0.785398125);
    const double startAngles[] = {0.0, 0.785398125, 1.57079625, 2.356194375, 3.1415925};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(fresh.ToothAngles[i], startAngles[i]) << i;
    EXPECT_DOUBLE_EQ(fresh.TimeAxis.front(), -0.548235);
    EXPECT_EQ(fresh.TimeAxis.back(), 0.0);
    EXPECT_EQ(fresh.MaterialFactor, 0.0);
    EXPECT_EQ(fresh.ForceCoefficient, 0.0);
    EXPECT_EQ(fresh.ForceTrace.back(), 0.0);
}

TEST_F(MillingTest, AllowanceIsCappedOnTheRoundedPixelDepth) {
    struct Row {
        int diameter;
        int tenths;
        const char* limit;
        double allowance;
        int depthPx;
        int rampStartX;
        int profileTopEndX;
        const char* text;
    };
    const Row rows[] = {
        {100, 59, "SetAllowanceLimit 59", 5.9, 16, 0, 1, "ShowAllowance 5,9"},
        {100, 61, "SetAllowanceLimit 59", 6.1, 16, 0, 1, "ShowAllowance 6,1"},  // 16.47
        {100, 62, "SetAllowanceLimit 59", 5.9, 16, 0, 1, "ShowAllowance 5,9"},  // 16.74
        {100, 20, "SetAllowanceLimit 59", 2.0, 5, 7, 8, "ShowAllowance 2"},
        // The extended product 2.5 · 1.8 lies just above 4.5; a double would give 4.
        {150, 25, "SetAllowanceLimit 89", 2.5, 5, 7, 8, "ShowAllowance 2,5"},
        // The extended product 8.5 · 270/170 lies just below 13.5; a double would give 14.
        {170, 85, "SetAllowanceLimit 101", 8.5, 13, 2, 3, "ShowAllowance 8,5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.diameter) + " mm, " + std::to_string(row.tenths));
        model.SetCutterDiameter(row.diameter);
        display.log.clear();
        model.SetAllowance(row.tenths);
        EXPECT_EQ(display.TakeLog(), (Log{row.limit, row.text, "RedrawView"}));
        EXPECT_DOUBLE_EQ(model.Allowance, row.allowance);
        EXPECT_EQ(model.DepthPx, row.depthPx);
        EXPECT_EQ(model.RampStartX, row.rampStartX);
        EXPECT_EQ(model.ProfileTopEndX, row.profileTopEndX);
    }
}

TEST_F(MillingTest, RampStartAndTopEndFollowTheDepthTable) {
    const int rampStartX[] = {10, 9, 9, 8, 8, 7, 6, 6, 5, 4, 4, 3, 2, 2, 1, 1, 0};
    const int profileTopEndX[] = {11, 10, 10, 9, 8, 8, 7, 7, 6, 5, 5, 4, 4, 3, 2, 2, 1};
    for (int depthPx = 0; depthPx <= 16; ++depthPx) {
        // The allowance in tenths that draws depthPx on the 100 mm cutter (2.7 px/mm).
        const int tenths = static_cast<int>(std::lround(depthPx / 0.27));
        model.SetAllowance(tenths);
        ASSERT_EQ(model.DepthPx, depthPx) << tenths;
        EXPECT_EQ(model.RampStartX, rampStartX[depthPx]) << depthPx;
        EXPECT_EQ(model.ProfileTopEndX, profileTopEndX[depthPx]) << depthPx;
    }
}

TEST_F(MillingTest, CutterDiameterRecomputesScaleTimeAndDepth) {
    model.SetCutterDiameter(50);
    EXPECT_EQ(display.TakeLog(), (Log{"SetAllowanceLimit 30", "ShowAllowance 3", "RedrawView"}));
    EXPECT_DOUBLE_EQ(model.PixelsPerMm, 5.4);
    EXPECT_EQ(model.DepthPx, 16);
    EXPECT_DOUBLE_EQ(model.Allowance, 3.0);
    EXPECT_DOUBLE_EQ(model.SpindleSpeed, 636.6);
    EXPECT_DOUBLE_EQ(model.RevolutionPeriod, 0.09425);
    EXPECT_DOUBLE_EQ(model.TimeStep, 50 * 7.5 / 381600.0);
    EXPECT_DOUBLE_EQ(model.TimeAxis.front(), -279 * model.TimeStep);
    EXPECT_EQ(model.TravelStepPx, 0.1572);  // follows only the feed rate

    // Back to 100 mm: the capped allowance stays and nothing is shown.
    model.SetCutterDiameter(100);
    EXPECT_EQ(display.TakeLog(), (Log{"SetAllowanceLimit 59", "RedrawView"}));
    EXPECT_EQ(model.DepthPx, 8);
    EXPECT_DOUBLE_EQ(model.Allowance, 3.0);
    EXPECT_DOUBLE_EQ(model.TimeStep, 100 * 7.5 / 381600.0);  // 0.0019654…, not the start value

    model.SetAllowance(59);
    display.log.clear();
    model.SetCutterDiameter(240);
    EXPECT_EQ(display.TakeLog(), (Log{"SetAllowanceLimit 142", "RedrawView"}));
    EXPECT_DOUBLE_EQ(model.PixelsPerMm, 1.125);
    EXPECT_EQ(model.DepthPx, 7);
    EXPECT_EQ(model.RampStartX, 6);
    EXPECT_EQ(model.ProfileTopEndX, 7);
    EXPECT_DOUBLE_EQ(model.Allowance, 5.9);
    // The arc of cutting teeth follows the diameter at once.
    EXPECT_NEAR(model.EntryAngle, 1.5708 - std::asin(50.0 / 240.0), 1e-12);
    EXPECT_NEAR(model.ExitAngle, 1.5708 + std::asin(50.0 / 240.0), 1e-12);
}

TEST_F(MillingTest, CutterSizeTakesItsRowAndItsTimeStep) {
    struct Row {
        int size;
        int toothCount;
        double angleStep;
        int slotCount;
        double timeStepFactor;
        double wrapAngle;
        const char* text;
    };
    const Row rows[] = {
        {2, 12, 0.04365, 7, 5.0, 0.52359875, "ShowToothCount 12"},
        {3, 16, 0.06545, 9, 7.5, 0.3926990625, "ShowToothCount 16"},
        {5, 16, 0.06545, 9, 7.5, 0.3926990625, "ShowToothCount 16"},  // no row: values stay
        {4, 24, 0.06545, 13, 7.5, 0.261799375, "ShowToothCount 24"},
        {0, 24, 0.06545, 13, 7.5, 0.261799375, "ShowToothCount 24"},
        {1, 8, 0.06545, 5, 7.5, 0.785398125, "ShowToothCount 8"},
    };
    const auto anglesBefore = model.ToothAngles;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        model.SetCutterSize(row.size);
        EXPECT_EQ(display.TakeLog(), (Log{row.text, "RedrawView"}));
        EXPECT_EQ(model.CutterSizeIndex, row.size);
        EXPECT_EQ(model.ToothCount, row.toothCount);
        EXPECT_EQ(model.AngleStep, row.angleStep);
        EXPECT_EQ(model.AngleSlotCount, row.slotCount);
        EXPECT_DOUBLE_EQ(model.WrapAngle, row.wrapAngle);
        EXPECT_DOUBLE_EQ(model.FeedPerTooth, 400 / (row.toothCount * 318.3));
        EXPECT_DOUBLE_EQ(model.TimeStep, 100 * row.timeStepFactor / 381600.0);
        EXPECT_DOUBLE_EQ(model.TimeAxis.front(), -279 * model.TimeStep);
        EXPECT_EQ(model.ToothAngles, anglesBefore);  // laid out anew only by the tick
    }
    model.SetCutterSize(2);
    EXPECT_NEAR(model.FeedPerTooth, 0.104723, 5e-7);
}

TEST_F(MillingTest, RegimeOperationsRecomputeOnlyTheirShareAndShowNothing) {
    model.SetCuttingSpeed(200);
    EXPECT_DOUBLE_EQ(model.SpindleSpeed, 636.6);
    EXPECT_DOUBLE_EQ(model.FeedPerTooth, 400 / (8 * 636.6));
    EXPECT_DOUBLE_EQ(model.RevolutionPeriod, 0.09425);
    EXPECT_DOUBLE_EQ(model.TimeStep, 100 * 7.5 / (200 * 3816.0));
    EXPECT_DOUBLE_EQ(model.TimeAxis.front(), -279 * model.TimeStep);
    EXPECT_EQ(model.TravelStepPx, 0.1572);

    model.SetCuttingSpeed(100);
    model.SetFeedRate(400);
    EXPECT_DOUBLE_EQ(model.TravelStepPx, 400 * (100 * 7.5 / 381600.0) / 30);
    EXPECT_NEAR(model.FeedPerTooth, 0.157085, 5e-7);
    EXPECT_TRUE(display.log.empty());
}

TEST_F(MillingTest, FeedRateRightAfterInitializeSlowsTheTravelSixfold) {
    model.SetFeedRate(400);
    EXPECT_DOUBLE_EQ(model.TravelStepPx, 0.0262);
    EXPECT_TRUE(display.log.empty());
}

TEST_F(MillingTest, EngagementArcFollowsTheWorkpieceWidth) {
    struct Row {
        int width;
        double entry;
        double exit;
    };
    const Row rows[] = {
        {100, 0.0, 3.141592},  // as wide as the cutter: the full arc, not the arc sine
        {150, 0.0, 3.141592},       {99, 0.1415431, 3.0000569},
        {50, 1.0472012, 2.0943988}, {0, 1.5708, 1.5708},
    };
    for (const Row& row : rows) {
        model.SetWorkpieceWidth(row.width);
        EXPECT_NEAR(model.EntryAngle, row.entry, 5e-8) << row.width;
        EXPECT_NEAR(model.ExitAngle, row.exit, 5e-8) << row.width;
    }
    EXPECT_TRUE(display.log.empty());
}

TEST_F(MillingTest, StartRefusesWithoutMaterials) {
    struct Row {
        int toolPosition;
        int workPosition;
        const char* message;
    };
    const Row rows[] = {
        {-1, -1, "Warning Izaberite materijal alata i obratka!"},
        {-1, kWorkC35, "Warning Materijal alata nije zadat!"},
        {kToolP10, -1, "Warning Materijal obratka nije zadat!"},
    };
    for (const Row& row : rows) {
        MillingSimulation fresh;
        RecordingDisplay freshDisplay;
        fresh.Initialize(freshDisplay);
        freshDisplay.log.clear();
        fresh.SelectToolMaterial(row.toolPosition);
        fresh.SelectWorkMaterial(row.workPosition);
        fresh.Start();
        EXPECT_EQ(freshDisplay.log, Log{row.message});
        EXPECT_EQ(fresh.MaterialFactor, 0.0);
        EXPECT_EQ(fresh.ForceCoefficient, 0.0);
    }
}

TEST_F(MillingTest, StartLoadsTheWorkMaterialAndWarnsOfAnUnsuitedPairAfterStoringTheFactor) {
    struct Row {
        int toolPosition;
        int workPosition;
        double coefficient;
        double feedExponent;
        double depthExponent;
        double factor;
    };
    const Row rows[] = {
        {kToolP10, kWorkC35, 1850.0, 0.77, 0.94, 1.0},
        {kToolP10, kWorkSL200, 700.0, 0.73, 0.95, 1.08},
        {kToolK20, kWorkC1633, 1950.0, 0.80, 0.94, 1.08},
        {kToolC7680, kWorkAlCuMg1, 380.0, 0.72, 0.81, 1.0},
        {kToolC7680, kWorkC35, 1850.0, 0.77, 0.94, 1.08},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.toolPosition) + "/" + std::to_string(row.workPosition));
        double factorAtWarning = 0.0;
        double coefficientAtWarning = 0.0;
        display.onAlert = [&] {
            factorAtWarning = model.MaterialFactor;
            coefficientAtWarning = model.ForceCoefficient;
        };
        model.SelectToolMaterial(row.toolPosition);
        model.SelectWorkMaterial(row.workPosition);
        model.Start();
        const bool unsuited = row.factor != 1.0;
        const Log expected =
            unsuited ? Log{"Warning Izabrani materijal alata ne odgovara!", "SetRunning true"}
                     : Log{"SetRunning true"};
        EXPECT_EQ(display.TakeLog(), expected);
        EXPECT_EQ(model.ForceCoefficient, row.coefficient);
        EXPECT_EQ(model.FeedExponent, row.feedExponent);
        EXPECT_EQ(model.DepthExponent, row.depthExponent);
        EXPECT_EQ(model.MaterialFactor, row.factor);
        if (unsuited) {
            EXPECT_EQ(factorAtWarning, 1.08);
            EXPECT_EQ(coefficientAtWarning, row.coefficient);
        }
    }
}

TEST_F(MillingTest, UnsuitedPairsFollowTheRuleInWords) {
    for (int tool = 0; tool < 5; ++tool) {
        for (int work = 0; work < 10; ++work) {
            const int material = work + 1;
            const bool forPSteels =
                material == 1 || material == 2 || material == 6 || material == 7;
            bool unsuited = false;
            if (tool == 0 || tool == 3) unsuited = forPSteels;   // P10, P20
            if (tool == 1 || tool == 2) unsuited = !forPSteels;  // K40, K20
            if (tool == 4) unsuited = material != 7;             // C7680: AlCuMg1 only
            model.SelectToolMaterial(tool);
            model.SelectWorkMaterial(work);
            model.Start();
            EXPECT_EQ(model.MaterialFactor, unsuited ? 1.08 : 1.0) << tool << "/" << work;
        }
    }
}

TEST_F(MillingTest, MaterialChoiceTakesEffectOnlyAtTheNextStart) {
    StartWith(kToolK40, kWorkSL200);
    model.SelectWorkMaterial(kWorkC35);
    EXPECT_EQ(model.WorkMaterial, 9);
    EXPECT_EQ(model.ForceCoefficient, 700.0);
    // Positions outside the lists leave the choice as it was.
    model.SelectWorkMaterial(-1);
    model.SelectWorkMaterial(10);
    model.SelectToolMaterial(-1);
    model.SelectToolMaterial(5);
    EXPECT_EQ(model.WorkMaterial, 9);
    EXPECT_EQ(model.ToolMaterial, 2);
    EXPECT_TRUE(display.log.empty());
    model.Start();
    EXPECT_EQ(model.ForceCoefficient, 1850.0);
    EXPECT_EQ(model.MaterialFactor, 1.08);
}

// One tooth slot evaluated on the 100 mm cutter with allowance 5.9 and "SL 200".
class ToothForceTest : public MillingTest {
  protected:
    void Evaluate(double phi, int travelPx) {
        model.AngleSlotCount = 1;
        model.ToothAngles[0] = phi;
        model.TravelPx = travelPx;
        model.SumEngagedTeeth();
    }
};

TEST_F(ToothForceTest, DepthAndForceOfOneTooth) {
    struct Row {
        const char* name;
        int toolPosition;
        double phi;
        int travelPx;
        double reach;  // NaN: not checked
        double depth;
        double force;
    };
    const double unchecked = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {"1.3 at travel 20", kToolK40, 1.3, 20, 1.95273, 1.56218, 269.5},
        {"1.3 at travel 60: depth capped", kToolK40, 1.3, 60, unchecked, 5.9, 952.4},
        {"1.3 at travel 11: edge short of the tooth", kToolK40, 1.3, 11, unchecked, 0.0, 0.0},
        {"quarter turn, full depth", kToolK40, 1.5708, 60, unchecked, 5.9, 978.6},
        {"quarter turn, unsuited pair", kToolP10, 1.5708, 60, unchecked, 5.9, 1056.8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartWith(row.toolPosition, kWorkSL200);
        Evaluate(row.phi, row.travelPx);
        if (!std::isnan(row.reach)) {
            EXPECT_NEAR(model.ToothReach, row.reach, 5e-6);
        }
        EXPECT_NEAR(model.ToothDepth, row.depth, 5e-6);
        EXPECT_NEAR(model.ToothForce, row.force, 0.05);
        EXPECT_EQ(model.EngagedDepthSum, model.ToothDepth);
        EXPECT_EQ(model.EngagedForceSum, model.ToothForce);
        model.EngagedDepthSum = model.EngagedForceSum = 0.0;
    }
    Evaluate(1.3, 11);
    EXPECT_LT(model.ToothReach, 0.0);
    EXPECT_EQ(model.ToothForce, 0.0);
}

TEST_F(ToothForceTest, ASmallerAllowanceLowersTheDepthByTheRampStart) {
    StartWith(kToolK40, kWorkSL200);
    Evaluate(1.5708, 20);
    const double fullDepth = model.ToothDepth;
    model.SetAllowance(20);
    ASSERT_EQ(model.RampStartX, 7);
    model.EngagedDepthSum = model.EngagedForceSum = 0.0;
    Evaluate(1.5708, 20);
    EXPECT_NEAR(fullDepth - model.ToothDepth, 2.074, 5e-4);
}

TEST_F(ToothForceTest, BeforeTheFirstStartDepthsAddUpButForcesAreZero) {
    Evaluate(1.5708, 60);
    EXPECT_DOUBLE_EQ(model.EngagedDepthSum, 5.9);
    EXPECT_EQ(model.EngagedForceSum, 0.0);
}

TEST_F(MillingTest, OnlySlotsStrictlyInsideTheArcCut) {
    struct Row {
        int width;
        double phi;  // negative: the arc's entry (−1) or exit (−2) angle itself
        bool engaged;
    };
    const Row rows[] = {
        {50, -1, false},         {50, -2, false},      {50, 1.3, true},      {100, 0.0, false},
        {100, 3.1415925, false}, {100, 3.14159, true}, {100, 0.06545, true},
    };
    StartWith(kToolK40, kWorkSL200);
    for (const Row& row : rows) {
        model.SetWorkpieceWidth(row.width);
        const double phi = row.phi == -1   ? model.EntryAngle
                           : row.phi == -2 ? model.ExitAngle
                                           : row.phi;
        model.AngleSlotCount = 1;
        model.ToothAngles[0] = phi;
        model.TravelPx = 369;
        model.EngagedDepthSum = model.EngagedForceSum = 0.0;
        model.SumEngagedTeeth();
        EXPECT_EQ(model.EngagedDepthSum > 0.0, row.engaged) << row.width << " " << phi;
        EXPECT_EQ(model.EngagedForceSum > 0.0, row.engaged) << row.width << " " << phi;
    }
}

TEST_F(MillingTest, EntryProfileFollowsTheRampFromRampStartSeven) {
    model.SetAllowance(20);
    ASSERT_EQ(model.RampStartX, 7);
    ASSERT_EQ(model.DepthPx, 5);
    model.TravelStepPx = 1.0;
    PlaceWorkpiece(15.0);
    struct Row {
        int e;
        int topEndX;
        int rampEndX;
        int rampEndDepthPx;
    };
    const Row rows[] = {
        {6, 6, 6, 5},   {7, 7, 7, 5},   {8, 7, 8, 3},   {9, 7, 9, 2},
        {10, 7, 10, 0}, {11, 7, 10, 0}, {12, 7, 10, 0},
    };
    for (const Row& row : rows) {
        model.Tick();
        ASSERT_EQ(model.TravelPx - 10, row.e);
        EXPECT_EQ(model.ProfileTopEndX, row.topEndX) << row.e;
        EXPECT_EQ(model.ProfileRampEndX, row.rampEndX) << row.e;
        EXPECT_EQ(model.ProfileRampEndDepthPx, row.rampEndDepthPx) << row.e;
    }
}

TEST_F(MillingTest, TickTurnsTheCutterTwiceAndRedrawsOnce) {
    model.Tick();
    EXPECT_EQ(display.TakeLog(), (Log{"RefreshOscilloscope", "RefreshOscilloscope", "RedrawView"}));
    EXPECT_EQ(model.FrameIndex, 1);
    EXPECT_DOUBLE_EQ(model.ToothAngles[0], 2 * 0.06545);
    EXPECT_DOUBLE_EQ(model.TimeAxis.back(), 2 * 0.001965);
    EXPECT_DOUBLE_EQ(model.TimeAxis.front(), -277 * 0.001965);
    EXPECT_EQ(model.TravelPxExact, 0.1572);
    EXPECT_EQ(model.TravelPx, 0);
}

TEST_F(MillingTest, SlotsAreLaidOutAnewOncePerPitch) {
    struct Row {
        int size;
        int subStepsPerLayout;
    };
    const Row rows[] = {{1, 12}, {2, 12}, {3, 6}, {4, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        model.SetCutterSize(row.size);
        model.ResetToothAngles();
        std::vector<int> layouts;
        int subStep = 0;
        display.onRefresh = [&] {
            ++subStep;
            if (model.ToothAngles[0] == 0.0) layouts.push_back(subStep);
        };
        for (int tick = 0; tick < 24; ++tick) model.Tick();
        const int p = row.subStepsPerLayout;
        std::vector<int> expected;
        for (int s = p; s <= 48; s += p) expected.push_back(s);
        EXPECT_EQ(layouts, expected);
        // 48 sub-steps end on a layout: slot i + 1 holds i pitches.
        for (int i = 0; i < model.AngleSlotCount; ++i) {
            EXPECT_DOUBLE_EQ(model.ToothAngles[i], i * 6.283185 / model.ToothCount) << i;
        }
        display.onRefresh = nullptr;
    }
}

TEST_F(MillingTest, ANewCutterSizeKeepsTheOldSpacingUntilTheFirstSlotPassesTheNewPitch) {
    model.Tick();  // slot 1 at 0.1309
    model.SetCutterSize(2);
    const auto before = model.ToothAngles;
    ASSERT_EQ(before[5], 0.0);
    int subStep = 0;
    int layoutAt = 0;
    display.onRefresh = [&] {
        ++subStep;
        if (layoutAt == 0 && model.ToothAngles[0] == 0.0) layoutAt = subStep;
        if (layoutAt == 0) {
            // Slots 6 and 7, new to the 12-tooth cutter, advance from what they held.
            EXPECT_DOUBLE_EQ(model.ToothAngles[5], subStep * 0.04365);
            EXPECT_DOUBLE_EQ(model.ToothAngles[1] - model.ToothAngles[0], 0.785398125);
        }
    };
    for (int tick = 0; tick < 5; ++tick) model.Tick();
    EXPECT_EQ(layoutAt, 9);  // 0.1309 + 9 · 0.04365 = 0.52375 passes 0.52359875
    EXPECT_DOUBLE_EQ(model.ToothAngles[6] - model.ToothAngles[5], 0.52359875);
}

TEST_F(MillingTest, MeanCoversOneRevolutionAndCountsEverySubStep) {
    StartWith(kToolK40, kWorkSL200);
    PlaceWorkpiece(9.0);  // the edge reaches the cutter on the 10th tick
    struct Sample {
        double force;
        double mean;
        int count;
    };
    std::vector<Sample> samples;
    display.onRefresh = [&] {
        samples.push_back({model.ForceTrace[kNewest], model.MeanForceTrace[kNewest],
                           model.RevolutionSampleCount});
    };
    for (int tick = 0; tick < 96; ++tick) model.Tick();
    ASSERT_EQ(samples.size(), 192u);

    // Up to tick 9 (sub-step 18) the edge is short of the cutter; the first window then
    // holds cutting sub-steps as well.
    for (int s = 0; s < 18; ++s) EXPECT_EQ(samples[s].force, 0.0) << s;
    EXPECT_GT(samples[95].force, 0.0);
    for (int window = 0; window < 2; ++window) {
        const int last = 96 * (window + 1) - 1;
        long double sum = 0.0L;
        for (int s = last - 95; s <= last; ++s) {
            if (samples[s].force > 0.0) sum += samples[s].force;
            if (s < last) {
                EXPECT_EQ(samples[s].count, s - (last - 95) + 1) << s;
            }
        }
        EXPECT_EQ(samples[last].count, 0);
        EXPECT_NEAR(samples[last].mean, static_cast<double>(sum / 96), 1e-9) << window;
        EXPECT_EQ(samples[last - 1].mean, window == 0 ? 0.0 : samples[95].mean);
    }
    EXPECT_GT(samples[191].mean, samples[95].mean);  // the first window began without cutting
}

TEST_F(MillingTest, PauseStopsAndResetReturnsToTheStart) {
    StartWith(kToolK40, kWorkSL200);
    PlaceWorkpiece(50.0);
    for (int tick = 0; tick < 40; ++tick) model.Tick();
    model.Pause();
    EXPECT_EQ(display.log.back(), "SetRunning false");
    const auto angles = model.ToothAngles;
    const int topEnd = model.ProfileTopEndX;
    ASSERT_GT(model.ForceTrace[kNewest], 0.0);
    display.log.clear();

    model.Reset();
    EXPECT_EQ(display.TakeLog(), (Log{"SetRunning false", "RefreshOscilloscope", "RedrawView"}));
    EXPECT_EQ(model.TravelPx, 0);
    EXPECT_EQ(model.TravelPxExact, 0.0);
    EXPECT_EQ(model.FrameIndex, 0);
    EXPECT_EQ(model.RevolutionSampleCount, 0);
    EXPECT_EQ(model.RevolutionElapsed, 0.0);
    EXPECT_EQ(model.RevolutionForceSum, 0.0);
    for (int i = 0; i < MillingSimulation::TraceLength; ++i) {
        EXPECT_EQ(model.ForceTrace[i], 0.0);
        EXPECT_EQ(model.DepthTrace[i], 0.0);
        EXPECT_EQ(model.MeanForceTrace[i], 0.0);
        EXPECT_DOUBLE_EQ(model.TimeAxis[i], (i + 1 - 280) * model.TimeStep);
    }
    EXPECT_EQ(model.ToothAngles, angles);
    EXPECT_EQ(model.ProfileTopEndX, topEnd);
    EXPECT_EQ(model.ForceCoefficient, 700.0);
}

TEST_F(MillingTest, TravelEndsOnlyOnAFrameZeroTickAndAStartInEndedRunsSixMore) {
    StartWith(kToolK40, kWorkSL200);
    PlaceWorkpiece(369.0);
    model.FrameIndex = 2;
    int ticks = 0;
    while (display.running && ticks < 100) {
        model.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 4);  // frames 3, 4, 5, 0
    EXPECT_EQ(model.FrameIndex, 0);
    EXPECT_EQ(model.TravelPxExact, 369.0);
    EXPECT_GT(model.ForceTrace[kNewest], 0.0);  // the teeth cut at the final travel

    model.Start();
    ticks = 0;
    while (display.running && ticks < 100) {
        model.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 6);
}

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

// Values typed far outside the controls' ranges: no division by zero, no invalid operation,
// no field, trace or text that is not a finite number.
TEST_F(MillingTest, WildTypedValuesNeverDivideByZeroNorProduceNaN) {
    struct Row {
        const char* name;
        void (MillingSimulation::*operation)(std::int32_t);
        std::int32_t value;
    };
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Row rows[] = {
        {"diameter 0", &MillingSimulation::SetCutterDiameter, 0},
        {"diameter -100", &MillingSimulation::SetCutterDiameter, -100},
        {"diameter min", &MillingSimulation::SetCutterDiameter, kMin},
        {"diameter max", &MillingSimulation::SetCutterDiameter, kMax},
        {"diameter 1", &MillingSimulation::SetCutterDiameter, 1},
        {"speed 0", &MillingSimulation::SetCuttingSpeed, 0},
        {"speed -100", &MillingSimulation::SetCuttingSpeed, -100},
        {"speed min", &MillingSimulation::SetCuttingSpeed, kMin},
        {"speed max", &MillingSimulation::SetCuttingSpeed, kMax},
        {"feed 0", &MillingSimulation::SetFeedRate, 0},
        {"feed -400", &MillingSimulation::SetFeedRate, -400},
        {"feed min", &MillingSimulation::SetFeedRate, kMin},
        {"feed max", &MillingSimulation::SetFeedRate, kMax},
        {"allowance 0", &MillingSimulation::SetAllowance, 0},
        {"allowance -20", &MillingSimulation::SetAllowance, -20},
        {"allowance min", &MillingSimulation::SetAllowance, kMin},
        {"allowance max", &MillingSimulation::SetAllowance, kMax},
        {"width 0", &MillingSimulation::SetWorkpieceWidth, 0},
        {"width -300", &MillingSimulation::SetWorkpieceWidth, -300},
        {"width min", &MillingSimulation::SetWorkpieceWidth, kMin},
        {"width max", &MillingSimulation::SetWorkpieceWidth, kMax},
        {"size 7", &MillingSimulation::SetCutterSize, 7},
    };
    // After the wild value, the other controls are turned through in-range values too.
    const Row followUps[] = {
        {"", &MillingSimulation::SetCutterSize, 4},
        {"", &MillingSimulation::SetFeedRate, 600},
        {"", &MillingSimulation::SetWorkpieceWidth, 250},
        {"", &MillingSimulation::SetAllowance, 80},
    };
    auto allFinite = [](const MillingSimulation& m) {
        const double fields[] = {
            m.Diameter,          m.TimeStepFactor,     m.AngleStep,
            m.WrapAngle,         m.Allowance,          m.PixelsPerMm,
            m.SpindleSpeed,      m.FeedPerTooth,       m.RevolutionPeriod,
            m.TimeStep,          m.TravelStepPx,       m.EntryAngle,
            m.ExitAngle,         m.TravelPxExact,      m.ToothComplementAngle,
            m.ToothReach,        m.ToothDepth,         m.ToothSine,
            m.ToothForce,        m.EngagedDepthSum,    m.EngagedForceSum,
            m.RevolutionElapsed, m.RevolutionForceSum,
        };
        for (double value : fields) {
            if (!std::isfinite(value)) return false;
        }
        for (const auto* trace : {&m.TimeAxis, &m.ForceTrace, &m.DepthTrace, &m.MeanForceTrace}) {
            for (double value : *trace) {
                if (!std::isfinite(value)) return false;
            }
        }
        for (double value : m.ToothAngles) {
            if (!std::isfinite(value)) return false;
        }
        return true;
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingDisplay wildDisplay;
        MillingSimulation wild;
        wild.Initialize(wildDisplay);
        wild.SelectToolMaterial(kToolK40);
        wild.SelectWorkMaterial(kWorkSL200);
        wild.Start();
        wild.TravelPxExact = 100.0;
        wild.TravelPx = 100;

        std::feclearexcept(FE_ALL_EXCEPT);
        (wild.*row.operation)(row.value);
        for (int tick = 0; tick < 60; ++tick) wild.Tick();
        for (const Row& followUp : followUps) {
            (wild.*followUp.operation)(followUp.value);
            for (int tick = 0; tick < 30; ++tick) wild.Tick();
        }
        wild.Reset();
        const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);

        EXPECT_EQ(raised & FE_DIVBYZERO, 0) << "division by zero";
        EXPECT_EQ(raised & FE_INVALID, 0) << "invalid operation";
        EXPECT_EQ(raised & FE_OVERFLOW, 0) << "overflow";
        EXPECT_TRUE(allFinite(wild));
        for (const std::string& entry : wildDisplay.log) {
            EXPECT_EQ(entry.find("nan"), std::string::npos) << entry;
            EXPECT_EQ(entry.find("inf"), std::string::npos) << entry;
        }
    }
}

TEST_F(MillingTest, AZeroDiameterOrSpeedKeepsWhatCannotBeRecomputed) {
    model.SetCutterDiameter(0);
    EXPECT_EQ(model.Diameter, 0.0);
    EXPECT_DOUBLE_EQ(model.PixelsPerMm, 2.7);
    EXPECT_DOUBLE_EQ(model.SpindleSpeed, 318.3);
    EXPECT_EQ(display.TakeLog(), (Log{"SetAllowanceLimit 59", "RedrawView"}));
    model.SetCutterDiameter(100);

    const double timeStep = model.TimeStep;
    model.SetCuttingSpeed(0);
    EXPECT_EQ(model.CuttingSpeed, 0);
    EXPECT_EQ(model.TimeStep, timeStep);
    EXPECT_DOUBLE_EQ(model.RevolutionPeriod, 0.1885);
    EXPECT_DOUBLE_EQ(model.FeedPerTooth, 400 / (8 * 318.3));
    EXPECT_DOUBLE_EQ(model.SpindleSpeed, 0.0);  // 0 · 318.3 / 100 can be formed

    model.SetCuttingSpeed(100);
    EXPECT_DOUBLE_EQ(model.FeedPerTooth, 400 / (8 * 318.3));
    EXPECT_DOUBLE_EQ(model.TimeStep, 100 * 7.5 / 381600.0);
}

}  // namespace
}  // namespace millsim
