// Start values, the cutter and the regime, the materials and the start check, and the force
// of one tooth.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "millsim/model/tests/RecordingDisplay.h"

namespace millsim::testing {
namespace {

// Initialize draws exactly once and fills in the start values, which hold for the 100 mm cutter of
// size 1 (8 teeth, 5 angle slots) with a 16 px allowance layer; no material is loaded yet, so the
// material factor, force coefficient and force trace stay zero.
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
    // TimeStep and TravelStepPx are compared exactly with rounded start values; the computed 100 ·
    // 7.5 / 381600 = 0.0019654… appears only after a diameter or speed call recomputes it.
    EXPECT_EQ(fresh.TimeStep, 0.001965);
    EXPECT_EQ(fresh.TravelStepPx, 0.1572);
    // The arc is 1.5708 ∓ asin(width / diameter); for the start width of 50 mm on 100 mm,
    // asin(0.5) = 0.5235988, giving 1.0472012 and 2.0943988.
    EXPECT_NEAR(fresh.EntryAngle, 1.0472012, 5e-8);
    EXPECT_NEAR(fresh.ExitAngle, 2.0943988, 5e-8);
    // The wrap angle is 6.283185 / ToothCount, so 8 teeth give 0.785398125, and the slots run from
    // 0 in that step up to 3.1415925, half a turn.
    EXPECT_DOUBLE_EQ(fresh.WrapAngle, 0.785398125);
    const double startAngles[] = {0.0, 0.785398125, 1.57079625, 2.356194375, 3.1415925};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(fresh.ToothAngles[i], startAngles[i]) << i;
    // The time axis ends at 0 and starts 279 steps back: -279 · 0.001965 = -0.548235.
    EXPECT_DOUBLE_EQ(fresh.TimeAxis.front(), -0.548235);
    EXPECT_EQ(fresh.TimeAxis.back(), 0.0);
    EXPECT_EQ(fresh.MaterialFactor, 0.0);
    EXPECT_EQ(fresh.ForceCoefficient, 0.0);
    EXPECT_EQ(fresh.ForceTrace.back(), 0.0);
}

// SetAllowance caps on the rounded pixel depth, not on the shown limit: at 2.7 px/mm, 6.1 mm gives
// 16.47 → 16 and is kept although above the limit 59, while 6.2 gives 16.74 → 17 and falls back to
// 5.9.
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
        // Clearing after the diameter change leaves only what SetAllowance itself reports.
        display.log.clear();
        model.SetAllowance(row.tenths);
        // SetAllowance always reports the limit, then the allowance with a decimal comma (an
        // integer without one), then redraws.
        EXPECT_EQ(display.TakeLog(), (Log{row.limit, row.text, "RedrawView"}));
        EXPECT_DOUBLE_EQ(model.Allowance, row.allowance);
        EXPECT_EQ(model.DepthPx, row.depthPx);
        EXPECT_EQ(model.RampStartX, row.rampStartX);
        EXPECT_EQ(model.ProfileTopEndX, row.profileTopEndX);
    }
}

// The ramp start and top end are looked up per pixel depth; their difference is not constant (0 at
// depth 4, 2 at depth 12), so both rows are spelled out.
TEST_F(MillingTest, RampStartAndTopEndFollowTheDepthTable) {
    const int rampStartX[] = {10, 9, 9, 8, 8, 7, 6, 6, 5, 4, 4, 3, 2, 2, 1, 1, 0};
    const int profileTopEndX[] = {11, 10, 10, 9, 8, 8, 7, 7, 6, 5, 5, 4, 4, 3, 2, 2, 1};
    for (int depthPx = 0; depthPx <= 16; ++depthPx) {
        // The allowance in tenths that draws depthPx on the 100 mm cutter (2.7 px/mm).
        const int tenths = static_cast<int>(std::lround(depthPx / 0.27));
        // The rounding of tenths keeps the depth exact, for example depth 5 → lround(18.5) = 19 →
        // 1.9 · 2.7 = 5.13 → 5.
        model.SetAllowance(tenths);
        ASSERT_EQ(model.DepthPx, depthPx) << tenths;
        EXPECT_EQ(model.RampStartX, rampStartX[depthPx]) << depthPx;
        EXPECT_EQ(model.ProfileTopEndX, profileTopEndX[depthPx]) << depthPx;
    }
}

// PixelsPerMm is 270 / diameter, so halving the cutter to 50 mm doubles it to 5.4 and the start
// allowance is capped to 3.0 mm (16.2 → 16 px).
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
    // No ShowAllowance here: the capped 3.0 mm is kept rather than restored, and 3.0 · 2.7 = 8.1
    // gives 8 px.
    EXPECT_EQ(display.TakeLog(), (Log{"SetAllowanceLimit 59", "RedrawView"}));
    EXPECT_EQ(model.DepthPx, 8);
    EXPECT_DOUBLE_EQ(model.Allowance, 3.0);
    EXPECT_DOUBLE_EQ(model.TimeStep, 100 * 7.5 / 381600.0);  // 0.0019654…, not the start value

    model.SetAllowance(59);
    display.log.clear();
    model.SetCutterDiameter(240);
    EXPECT_EQ(display.TakeLog(), (Log{"SetAllowanceLimit 142", "RedrawView"}));
    EXPECT_DOUBLE_EQ(model.PixelsPerMm, 1.125);
    // At 240 mm, 5.9 · 1.125 = 6.6375 rounds to 7 px, and the depth table gives ramp start 6 and
    // top end 7.
    EXPECT_EQ(model.DepthPx, 7);
    EXPECT_EQ(model.RampStartX, 6);
    EXPECT_EQ(model.ProfileTopEndX, 7);
    EXPECT_DOUBLE_EQ(model.Allowance, 5.9);
    // The arc of cutting teeth follows the diameter at once.
    EXPECT_NEAR(model.EntryAngle, 1.5708 - std::asin(50.0 / 240.0), 1e-12);
    EXPECT_NEAR(model.ExitAngle, 1.5708 + std::asin(50.0 / 240.0), 1e-12);
}

// Size 2 alone uses the finer angle step 0.04365 and the time step factor 5.0; sizes with no row
// (0 and 5) are still stored as the index and still show and redraw, but keep the previous tooth
// count and derived values.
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
    // 400 / (12 · 318.3) ≈ 0.104723 mm per tooth.
    EXPECT_NEAR(model.FeedPerTooth, 0.104723, 5e-7);
}

// The spindle speed goes with cutting speed, so 200 m/min doubles it to 636.6 and halves the
// period and the time step; the travel step changes only when the feed rate is set, and none of
// these calls reach the display.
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
    // The travel step is feed · TimeStep / 30, using the time step last computed.
    EXPECT_DOUBLE_EQ(model.TravelStepPx, 400 * (100 * 7.5 / 381600.0) / 30);
    EXPECT_NEAR(model.FeedPerTooth, 0.157085, 5e-7);
    EXPECT_TRUE(display.log.empty());
}

// Right after Initialize the rounded start time step is used: 400 · 0.001965 / 30 = 0.0262, a
// sixth of the start value 0.1572.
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
    // A width at or above the diameter gives the full arc 0 to 3.141592; 99 mm gives 1.5708 ∓
    // asin(0.99); width 0 collapses the arc to the single angle 1.5708.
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

// Position -1 stands for no selection; Start then only warns, with one message for both missing
// and another for each alone, and neither runs nor loads any coefficient.
TEST_F(MillingTest, StartRefusesWithoutMaterials) {
    struct Row {
        int toolPosition;
        int workPosition;
        const char* message;
    };
    const Row rows[] = {
        {-1, -1, "Warning: Izaberite materijal alata i obratka!"},
        {-1, kWorkC35, "Warning: Materijal alata nije zadat!"},
        {kToolP10, -1, "Warning: Materijal obratka nije zadat!"},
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

// The coefficient and both exponents come from the work material alone (C35 gives 1850 with P10
// and with C7680); an unsuited pair sets the factor 1.08 and warns before SetRunning.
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
        // The alert handler samples the model at the moment of the warning, proving the factor and
        // coefficient are stored before the alert is raised.
        display.onAlert = [&] {
            factorAtWarning = model.MaterialFactor;
            coefficientAtWarning = model.ForceCoefficient;
        };
        model.SelectToolMaterial(row.toolPosition);
        model.SelectWorkMaterial(row.workPosition);
        model.Start();
        const bool unsuited = row.factor != 1.0;
        const Log expected =
            unsuited ? Log{"Warning: Izabrani materijal alata ne odgovara!", "SetRunning true"}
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

// The rule over all 5 × 10 positions: P10 and P20 are unsuited to materials 1, 2, 6 and 7, K40 and
// K20 to all others, and C7680 suits only material 7.
TEST_F(MillingTest, UnsuitedPairsFollowTheRuleInWords) {
    for (int tool = 0; tool < 5; ++tool) {
        for (int work = 0; work < 10; ++work) {
            // Material numbers are list positions plus one, as the stored WorkMaterial 9 for C35
            // and ToolMaterial 2 for K40 show below.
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
    // Selection stores the number at once, but the coefficient of SL 200 (700) stays until Start
    // reloads it.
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
    // K40 with C35 is unsuited, since C35 (material 9) is not in the P group.
    EXPECT_EQ(model.ForceCoefficient, 1850.0);
    EXPECT_EQ(model.MaterialFactor, 1.08);
}

// One tooth slot evaluated on the 100 mm cutter with allowance 5.9 and "SL 200".
class ToothForceTest : public MillingTest {
  protected:
    // A single slot isolates one tooth; SumEngagedTeeth adds into EngagedDepthSum and
    // EngagedForceSum, so callers reset them between evaluations.
    void Evaluate(double phi, int travelPx) {
        model.AngleSlotCount = 1;
        model.ToothAngles[0] = phi;
        model.TravelPx = travelPx;
        model.SumEngagedTeeth();
    }
};

// Depth grows with travel until capped at the allowance 5.9; at travel 11 the workpiece edge has
// not reached the tooth, so reach is negative and depth and force are zero. The unsuited pair
// gives about 1.08 times the suited force.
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
        // The sums accumulate across calls; without this reset the next row would add onto this
        // one.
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
    // Allowance 2.0 mm moves the ramp start to 7, and the same tooth at travel 20 cuts 2.074 mm
    // less.
    EXPECT_NEAR(fullDepth - model.ToothDepth, 2.074, 5e-4);
}

// Before any Start the force coefficient and factor are zero, so the depth (the full 5.9 mm) is
// summed but every force is zero.
TEST_F(ToothForceTest, BeforeTheFirstStartDepthsAddUpButForcesAreZero) {
    Evaluate(1.5708, 60);
    EXPECT_DOUBLE_EQ(model.EngagedDepthSum, 5.9);
    EXPECT_EQ(model.EngagedForceSum, 0.0);
}

// Slots exactly on the entry or exit angle do not cut; with width 100 the arc ends at 3.141592, so
// 3.1415925 lies outside while 3.14159 and one angle step 0.06545 lie inside.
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
        // Full travel makes reach positive wherever the angle is inside the arc, so only the arc
        // test decides.
        model.TravelPx = 369;
        model.EngagedDepthSum = model.EngagedForceSum = 0.0;
        model.SumEngagedTeeth();
        EXPECT_EQ(model.EngagedDepthSum > 0.0, row.engaged) << row.width << " " << phi;
        EXPECT_EQ(model.EngagedForceSum > 0.0, row.engaged) << row.width << " " << phi;
    }
}

}  // namespace
}  // namespace millsim::testing
