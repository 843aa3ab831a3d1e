// Start values, regime parameters, materials and the start check, and the force model.
#include <gtest/gtest.h>

#include <cmath>

#include "drillsim/model/tests/RecordingDisplay.h"

namespace drillsim::testing {
namespace {

// A freshly made model is initialised and each field is checked against its start value, with one
// redraw as the only display call. The derived values follow the formulas tested below: spindle
// speed 318.3 · 30 / 20 = 477.45, and revolution period 20 / (5.3 · 30) = 20 / 159.
TEST(Initialize, SetsTheStartValuesAndDrawsOnce) {
    DrillingSimulation model;
    RecordingDisplay display(model);
    model.Initialize(display);

    EXPECT_EQ(display.log, (Log{"RedrawView"}));  // no warning, no chart refresh
    EXPECT_EQ(model.DrillSizeIndex, 4);
    EXPECT_EQ(model.DrillDiameter, 20.0);
    EXPECT_EQ(model.DrillHalfWidthPx, 22);
    EXPECT_EQ(model.TipHalfWidthPx, 2);
    EXPECT_EQ(model.TipLengthPx, 0);     // not the 13 of drill size 4
    EXPECT_EQ(model.TravelLimitPx, 48);  // not 2 · 20 + 5 + 13
    EXPECT_EQ(model.CuttingSpeed, 30.0);
    EXPECT_DOUBLE_EQ(model.SpindleSpeed, 477.45);
    EXPECT_DOUBLE_EQ(model.RevolutionPeriod, 20.0 / 159.0);
    EXPECT_EQ(model.Feed, 0.2);
    EXPECT_EQ(model.Mode, Drilling);
    EXPECT_EQ(model.PreHoleHalfWidthPx, 0);
    EXPECT_EQ(model.PreHoleTooLarge, 0);
    EXPECT_EQ(model.SectionModulus, 1.6e-7);
    EXPECT_EQ(model.StressLimit, 888888889.0);
    EXPECT_EQ(model.ToolMaterial, 0);
    EXPECT_EQ(model.WorkMaterial, 0);
    EXPECT_EQ(model.Coefficients.DrillingForceCoefficient, 0.0);
    EXPECT_EQ(model.Coefficients.EnlargingTorqueFeedExponent, 0.0);
    EXPECT_EQ(model.FrameIndex, 0);
    EXPECT_EQ(model.DrillTopY, -300.0);
    EXPECT_EQ(model.TipY, 74.0);
    EXPECT_EQ(model.TipYPx, 74);
    EXPECT_EQ(model.ShoulderY, 74.0);
    EXPECT_EQ(model.ShoulderYPx, 74);
    EXPECT_EQ(model.CutRadiusPx, 0);
    EXPECT_EQ(model.PreHoleCutYPx, 0);  // 74 only from the first Reset or tick on
    EXPECT_EQ(model.EnlargingCut, 0);
    EXPECT_EQ(model.EngagedDiameter, 0.0);
    EXPECT_EQ(model.TravelDepth, 0.0);
    EXPECT_EQ(model.DepthOfCut, 0.0);
    EXPECT_EQ(model.DrillStress, 0.0);

    // The time axis is spaced by one revolution period and ends at zero. Index i holds (i + 1 −
    // 277) periods, so index 0 is −276 periods and the last index is 0.
    EXPECT_DOUBLE_EQ(model.TimeAxis.front(), -276.0 * 20.0 / 159.0);
    EXPECT_EQ(model.TimeAxis.back(), 0.0);
    EXPECT_DOUBLE_EQ(model.TimeAxis[100], (101 - 277) * model.RevolutionPeriod);
    for (int i = 0; i < DrillingSimulation::TraceLength; ++i) {
        EXPECT_EQ(model.ForceTrace[static_cast<std::size_t>(i)], 0.0);
        EXPECT_EQ(model.TorqueTrace[static_cast<std::size_t>(i)], 0.0);
    }
}

// A model changed in every way it can be (a 5 mm drill, enlarging, a pre-hole, materials loaded,
// 40 ticks run) must come back to the start values when Initialize is called again.
TEST(Initialize, ReturnsEveryFieldToItsStartValue) {
    Bench bench;
    bench.model.SetDrillSize(1, 60);
    bench.model.SelectEnlarging();
    bench.model.SetPreHoleDiameter(2);
    bench.StartWith(kC7680, kC1540);
    bench.Run(40);

    bench.model.Initialize(bench.display);
    EXPECT_EQ(bench.model.TipLengthPx, 0);
    EXPECT_EQ(bench.model.TravelLimitPx, 48);
    EXPECT_EQ(bench.model.Mode, Drilling);
    EXPECT_EQ(bench.model.PreHoleHalfWidthPx, 0);
    EXPECT_EQ(bench.model.EnlargingCut, 0);
    EXPECT_EQ(bench.model.WorkMaterial, 0);
    EXPECT_EQ(bench.model.Coefficients.ForceFactor, 0.0);
    EXPECT_EQ(bench.model.FrameIndex, 0);
    EXPECT_EQ(bench.model.ForceTrace.back(), 0.0);
}

// Each of the seven drill sizes must load its row and recompute the values that depend on it. The
// section moduli equal 0.02 · d³ with d in metres, for example 0.02 · 0.02³ = 1.6e-7 for the 20 mm
// drill.
TEST(SetDrillSize, TakesTheRowAndRecomputesInOrder) {
    struct Row {
        int index;
        double diameter;
        int halfWidth, tipHalfWidth, tipLength;
        double sectionModulus;  // m³
        const char* text;
    };
    const Row rows[] = {
        {1, 5.0, 6, 1, 3, 2.5e-9, "5"},       {2, 10.0, 12, 1, 7, 2e-8, "10"},
        {3, 15.0, 16, 2, 9, 6.75e-8, "15"},   {4, 20.0, 22, 2, 13, 1.6e-7, "20"},
        {5, 25.0, 26, 3, 15, 3.125e-7, "25"}, {6, 30.0, 30, 3, 17, 5.4e-7, "30"},
        {7, 35.0, 36, 4, 21, 8.575e-7, "35"},
    };
    for (const Row& row : rows) {
        Bench bench;
        // These samples are planted before the call so the test can show that SetDrillSize
        // rebuilds the time axis but leaves the force and torque traces untouched.
        bench.model.ForceTrace[5] = 123.0;
        bench.model.TorqueTrace.back() = 4.5;
        bench.model.SetDrillSize(row.index, 20);
        SCOPED_TRACE(row.index);

        EXPECT_EQ(bench.display.log,
                  (Log{std::string("ShowDrillDiameter ") + row.text, "RedrawView"}));
        EXPECT_EQ(bench.model.DrillSizeIndex, row.index);
        EXPECT_EQ(bench.model.DrillDiameter, row.diameter);
        EXPECT_EQ(bench.model.DrillHalfWidthPx, row.halfWidth);
        EXPECT_EQ(bench.model.TipHalfWidthPx, row.tipHalfWidth);
        EXPECT_EQ(bench.model.TipLengthPx, row.tipLength);
        // The tip length is the half width divided by 1.75 and rounded, for example 22 / 1.75 =
        // 12.57 → 13 and 6 / 1.75 = 3.43 → 3.
        EXPECT_EQ(bench.model.TipLengthPx, std::lround(row.halfWidth / 1.75));
        EXPECT_NEAR(bench.model.SectionModulus, row.sectionModulus, row.sectionModulus * 1e-15);
        // The travel limit is 2 px per mm of hole depth plus 5 px of approach plus the point cone,
        // for example 40 + 5 + 13 = 58 for size 4.
        EXPECT_EQ(bench.model.TravelLimitPx, 2 * 20 + 5 + row.tipLength);
        EXPECT_DOUBLE_EQ(bench.model.SpindleSpeed, 318.3 * 30.0 / row.diameter);
        EXPECT_DOUBLE_EQ(bench.model.RevolutionPeriod, row.diameter / (5.3 * 30.0));
        EXPECT_DOUBLE_EQ(bench.model.TimeAxis.front(), -276.0 * bench.model.RevolutionPeriod);
        EXPECT_EQ(bench.model.TimeAxis.back(), 0.0);
        EXPECT_EQ(bench.model.ForceTrace[5], 123.0);  // the samples stay
        EXPECT_EQ(bench.model.TorqueTrace.back(), 4.5);
    }
}

// Size 9 lies past the seven table rows. The index is stored, but diameter, widths and tip length
// stay those of size 2, so the limit becomes 60 + 5 + 7 = 72.
TEST(SetDrillSize, AnIndexOutsideTheTableKeepsThePreviousRow) {
    Bench bench;
    bench.model.SetDrillSize(2, 20);
    bench.display.Take();
    bench.model.SetDrillSize(9, 30);
    EXPECT_EQ(bench.display.log, (Log{"ShowDrillDiameter 10", "RedrawView"}));
    EXPECT_EQ(bench.model.DrillSizeIndex, 9);
    EXPECT_EQ(bench.model.DrillDiameter, 10.0);
    EXPECT_EQ(bench.model.DrillHalfWidthPx, 12);
    EXPECT_EQ(bench.model.TravelLimitPx, 2 * 30 + 5 + 7);
}

// The second argument supplies the hole depth. When it throws, only the steps before it have taken
// effect. Everything that depends on the depth or comes later is left as it was, and the exception
// reaches the caller.
TEST(SetDrillSize, AsksForTheHoleDepthOnlyAfterTheRowAndStopsWhenThatFails) {
    Bench bench;
    bench.model.SelectEnlarging();
    bench.model.SetPreHoleDiameter(10);  // p = 11 > 10 mm once the 10 mm drill is in
    bench.display.Take();
    // A full copy of the model is taken so the fields the call must not reach can be compared
    // afterwards.
    const DrillingSimulation before = bench.model;
    struct NoDepth {};
    bool asked = false;
    // The lambda checks the model's state at the moment the depth is requested. `asked` proves it
    // ran, rather than the throw coming from elsewhere.
    EXPECT_THROW(bench.model.SetDrillSize(2,
                                          [&]() -> std::int32_t {
                                              // Row, flag and section modulus are in already.
                                              asked = true;
                                              EXPECT_EQ(bench.model.DrillDiameter, 10.0);
                                              EXPECT_EQ(bench.model.PreHoleTooLarge, 1);
                                              EXPECT_EQ(bench.model.SectionModulus, 2e-8);
                                              throw NoDepth{};
                                          }),
                 NoDepth);
    EXPECT_TRUE(asked);
    EXPECT_EQ(bench.model.DrillSizeIndex, 2);
    EXPECT_EQ(bench.model.TipLengthPx, 7);
    // Travel limit, spindle speed, time step, time axis, text, redraw and warning do not follow.
    EXPECT_EQ(bench.model.TravelLimitPx, before.TravelLimitPx);
    EXPECT_EQ(bench.model.SpindleSpeed, before.SpindleSpeed);
    EXPECT_EQ(bench.model.RevolutionPeriod, before.RevolutionPeriod);
    EXPECT_EQ(bench.model.TimeAxis, before.TimeAxis);
    EXPECT_TRUE(bench.display.log.empty());
}

// The warning appears when the spindle speed passes 2000 rev/min, and the speed is stored anyway.
// For example, 318.3 · 35 / 5 = 2228.1 warns, 318.3 · 31 / 5 = 1973.5 does not, and 318.3 · 63 /
// 10 = 2005.3 warns.
TEST(SpindleSpeed, WarnsAbove2000RevolutionsWithoutRefusingTheValue) {
    struct Row {
        int drillSize;
        int speed;  // m/min
        double spindleSpeed;
        bool warns;
    };
    const Row rows[] = {
        {7, 80, 727.5, false},  {1, 35, 2228.1, true}, {1, 31, 1973.5, false},
        {2, 62, 1973.5, false}, {2, 63, 2005.3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.drillSize << " at " << row.speed);
        Bench bench;
        bench.model.SetDrillSize(row.drillSize, 20);
        bench.display.Take();
        // Setting the cutting speed can only warn. It emits no diameter text and no redraw.
        bench.model.SetCuttingSpeed(row.speed);
        // No redraw and no time axis from a change of cutting speed.
        EXPECT_EQ(bench.display.Take(), row.warns ? Log{kSpindleSpeedWarning} : Log{});
        EXPECT_EQ(bench.model.CuttingSpeed, row.speed);
        EXPECT_NEAR(bench.model.SpindleSpeed, row.spindleSpeed, 0.05);

        // The same regime reached by choosing the drill last warns after drawing.
        Bench other;
        other.model.SetCuttingSpeed(row.speed);
        other.display.Take();
        other.model.SetDrillSize(row.drillSize, 20);
        Log expected{
            std::string("ShowDrillDiameter ") + std::to_string(static_cast<int>(row.drillSize * 5)),
            "RedrawView"};
        if (row.warns) expected.push_back(kSpindleSpeedWarning);
        EXPECT_EQ(other.display.log, expected);
    }
}

// The revolution period follows the new speed, 20 / (5.3 · 40), but the time axis keeps the
// spacing it was built with.
TEST(SetCuttingSpeed, ChangesTheTimeStepButNotTheTimeAxis) {
    Bench bench;
    const DrillingSimulation::Trace before = bench.model.TimeAxis;
    bench.model.SetCuttingSpeed(40);
    EXPECT_DOUBLE_EQ(bench.model.RevolutionPeriod, 20.0 / (5.3 * 40.0));
    EXPECT_EQ(bench.model.TimeAxis, before);
}

// The feed is entered in hundredths of mm/rev. It is shown with the separator given to the model's
// constructor, and trailing zeros are dropped (100 → "1"). Setting the feed causes no redraw.
TEST(SetFeed, StoresHundredthsAndShowsTheFeedWithTheUsersSeparator) {
    struct Row {
        int hundredths;
        char separator;
        double feed;
        const char* text;
    };
    const Row rows[] = {
        {20, ',', 0.2, "0,2"}, {25, ',', 0.25, "0,25"}, {5, ',', 0.05, "0,05"},
        {100, ',', 1.0, "1"},  {35, '.', 0.35, "0.35"},
    };
    for (const Row& row : rows) {
        Bench bench(row.separator);
        bench.model.SetFeed(row.hundredths);
        EXPECT_EQ(bench.model.Feed, row.feed);
        EXPECT_EQ(bench.display.log, (Log{std::string("ShowFeed ") + row.text}));
    }
}

// SetHoleDepth adds only the tip length already stored. After Initialize that is 0, so depth 30
// gives 60 + 5 = 65. Later drill choices recompute the limit from their own cone, as in 40 + 5 + 3
// = 48 for size 1.
TEST(SetHoleDepth, SetsTheTravelLimitOnlyWithThePointConeOfTheChosenDrill) {
    Bench bench;
    bench.model.SetHoleDepth(30);
    EXPECT_EQ(bench.model.TravelLimitPx, 2 * 30 + 5);  // no drill chosen yet: no cone
    EXPECT_TRUE(bench.display.log.empty());
    bench.model.SetDrillSize(4, 30);
    bench.model.SetHoleDepth(20);
    EXPECT_EQ(bench.model.TravelLimitPx, 58);
    bench.model.SetDrillSize(1, 20);
    EXPECT_EQ(bench.model.TravelLimitPx, 48);
}

// Every row of this table fits two rules. The flag becomes 1 when the pre-hole half width p = d0 +
// 1 exceeds the drill diameter in mm. A warning, which leaves the flag alone and skips the redraw,
// comes when the drill is over 15 mm and d0 ≥ d − 6. So for the 20 mm drill, d0 = 14 warns and 13
// does not.
TEST(SetPreHoleDiameter, WarnsOnLargePreHolesOfLargeDrillsAndOtherwiseSetsTheFlag) {
    struct Row {
        int drillSize;
        int preHole;  // mm
        int flagBefore;
        bool warns;
        int flagAfter;
    };
    const Row rows[] = {
        {4, 14, 1, true, 1},  // d0 >= d - 6 on a drill over 15 mm: flag untouched
        {4, 14, 0, true, 0},  {4, 13, 1, false, 0},  // sets the flag and redraws
        {5, 19, 0, true, 0},  {5, 18, 1, false, 0}, {6, 24, 0, true, 0}, {7, 29, 0, true, 0},
        {7, 28, 1, false, 0}, {3, 30, 0, false, 1},  // a 15 mm drill never warns
        {3, 15, 0, false, 1}, {3, 14, 1, false, 0}, {1, 5, 0, false, 1}, {1, 4, 1, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "size " << row.drillSize << ", d0 " << row.preHole);
        Bench bench;
        bench.model.SetDrillSize(row.drillSize, 20);
        bench.model.PreHoleTooLarge = row.flagBefore;
        bench.display.Take();
        bench.model.SetPreHoleDiameter(row.preHole);
        // The pre-hole half width is stored as d0 + 1 before any check, so it holds even when the
        // call only warns.
        EXPECT_EQ(bench.model.PreHoleHalfWidthPx, row.preHole + 1);  // stays also on a warning
        EXPECT_EQ(bench.model.PreHoleTooLarge, row.flagAfter);
        EXPECT_EQ(bench.display.log,
                  row.warns ? Log{"Warning: Otvor obraditi prosirivacem!"} : Log{"RedrawView"});
    }
}

// In enlarging mode, choosing a drill re-evaluates the pre-hole flag: p = 26 exceeds 20 mm, so the
// flag becomes 1. Start then refuses. Switching to drilling clears the flag. Neither a drill
// choice in drilling mode nor a later switch back to enlarging sets it again.
TEST(Mode, ThePreHoleFlagFollowsTheDrillInEnlargingAndIsClearedByDrilling) {
    Bench bench;
    bench.model.SelectEnlarging();
    EXPECT_EQ(bench.model.Mode, Enlarging);
    bench.model.SetDrillSize(6, 20);
    bench.model.SetPreHoleDiameter(25);  // warns, flag stays 0
    EXPECT_EQ(bench.model.PreHoleTooLarge, 0);
    bench.model.SetDrillSize(4, 20);  // 26 > 20
    EXPECT_EQ(bench.model.PreHoleTooLarge, 1);
    bench.display.Take();
    bench.StartWith(kK40, kC4730);
    EXPECT_EQ(bench.display.Take(), (Log{"Error: Modeliranje nije izvodljivo!"}));

    bench.model.SelectDrilling();
    EXPECT_EQ(bench.model.Mode, Drilling);
    EXPECT_EQ(bench.model.PreHoleTooLarge, 0);
    bench.model.SetDrillSize(1, 20);  // drilling: the flag is not touched
    EXPECT_EQ(bench.model.PreHoleTooLarge, 0);
    bench.model.SelectEnlarging();  // nor here: it is not recomputed
    EXPECT_EQ(bench.model.PreHoleTooLarge, 0);
    EXPECT_EQ(bench.model.PreHoleHalfWidthPx, 26);
    // Neither mode switch wrote to the display. Only SetDrillSize(1, 20) did, with its text and
    // redraw.
    EXPECT_EQ(bench.display.log.size(), 2u);  // the drill's text and redraw only
}

// A list position becomes a material number one higher. A position of −1 keeps the previous
// choice. Selecting materials neither loads coefficients nor writes to the display.
TEST(Materials, ListPositionsBecomeNumbersAndOtherPositionsKeepTheChoice) {
    Bench bench;
    bench.model.SelectToolMaterial(-1);
    bench.model.SelectWorkMaterial(-1);
    EXPECT_EQ(bench.model.ToolMaterial, 0);
    EXPECT_EQ(bench.model.WorkMaterial, 0);
    bench.model.SelectToolMaterial(4);
    bench.model.SelectWorkMaterial(9);
    EXPECT_EQ(bench.model.ToolMaterial, 5);
    EXPECT_EQ(bench.model.WorkMaterial, 10);
    bench.model.SelectToolMaterial(5);
    bench.model.SelectWorkMaterial(10);
    bench.model.SelectToolMaterial(-1);
    bench.model.SelectWorkMaterial(-1);
    EXPECT_EQ(bench.model.ToolMaterial, 5);
    EXPECT_EQ(bench.model.WorkMaterial, 10);
    EXPECT_EQ(bench.model.Coefficients.ForceFactor, 0.0);  // loaded only by Start
    EXPECT_TRUE(bench.display.log.empty());
}

// The pre-hole flag is checked before the materials. When it is set, the error appears even with
// no materials chosen. Next come the missing-material warnings, then the pair check. A refused
// start writes only its message, loads no coefficients and does not start the run.
TEST(Start, RefusesInTheGivenOrderAndChangesNothingOnARefusal) {
    struct Row {
        int tool;  // list position, -1: none chosen
        int work;
        int preHoleTooLarge;
        const char* message;  // nullptr: the run starts
    };
    const Row rows[] = {
        {-1, -1, 0, "Warning: Izaberite materijal alata i obratka!"},
        {kK40, -1, 0, "Warning: Materijal obratka nije zadat!"},
        {-1, kC4730, 0, "Warning: Materijal alata nije zadat!"},
        {-1, -1, 1, "Error: Modeliranje nije izvodljivo!"},
        {kK40, kC4730, 1, "Error: Modeliranje nije izvodljivo!"},
        {kC7680, kNL800, 0, "Error: Izabrani materijali ne odgovaraju zadatim varijantama!"},
        {kK50, kC1540, 0, "Error: Izabrani materijali ne odgovaraju zadatim varijantama!"},
        {kK40, kC4730, 0, nullptr},
        {kC9683, kAlMg8, 0, nullptr},
        {kC7680, kC1540, 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.tool << ", " << row.work);
        Bench bench;
        bench.model.PreHoleTooLarge = row.preHoleTooLarge;
        bench.StartWith(row.tool, row.work);
        if (row.message != nullptr) {
            EXPECT_EQ(bench.display.log, (Log{row.message}));
            EXPECT_EQ(bench.model.Coefficients.ForceFactor, 0.0);
            EXPECT_FALSE(bench.display.running);
        } else {
            EXPECT_EQ(bench.display.log, (Log{"SetRunning true"}));
            EXPECT_NE(bench.model.Coefficients.ForceFactor, 0.0);
        }
    }
}

// Workpieces 4, 5, 6, 8 and 10 accept any tool. Workpieces 1, 2, 3, 7 and 9 accept only tools 1,
// 2, 3, 4 and 5 respectively, giving 30 admissible pairs out of 50.
TEST(Start, AcceptsExactlyTheAdmissiblePairs) {
    for (int tool = 1; tool <= 5; ++tool) {
        for (int work = 1; work <= 10; ++work) {
            const bool admissible =
                (tool == 1 && work == 1) || work == 5 || work == 10 || (tool == 2 && work == 2) ||
                work == 6 || (tool == 3 && work == 3) || work == 4 || (tool == 4 && work == 7) ||
                work == 8 || (tool == 5 && work == 9);
            Bench bench;
            // StartWith takes list positions, so the material numbers here are shifted down by
            // one.
            bench.StartWith(tool - 1, work - 1);
            EXPECT_EQ(bench.display.running, admissible) << "tool " << tool << ", work " << work;
        }
    }
}

// Start copies the workpiece's whole coefficient row, including the enlarging coefficients, even
// though the mode is drilling. Changing the selected materials afterwards leaves that row in place
// until Start is called again.
TEST(Start, LoadsTheWholeRowOfTheWorkpieceWhateverTheModeAndKeepsItUntilTheNextStart) {
    Bench bench;
    bench.StartWith(kC7680, kC1540);
    const CuttingCoefficients& c = bench.model.Coefficients;
    EXPECT_EQ(c.DrillingForceCoefficient, 680.0);
    EXPECT_EQ(c.SpeedExponent, -0.05);
    EXPECT_EQ(c.ForceFactor, 1.27);
    EXPECT_EQ(c.EnlargingForceCoefficient, 670.0);
    EXPECT_EQ(c.EnlargingTorqueFeedExponent, 0.8);

    bench.model.SelectToolMaterial(kC9683);
    bench.model.SelectWorkMaterial(kC4571);
    EXPECT_EQ(c.DrillingForceCoefficient, 680.0);  // C1540 still
    bench.model.Start();
    EXPECT_EQ(c.DrillingForceCoefficient, 1430.0);
    EXPECT_EQ(c.DrillingTorqueFeedExponent, 0.7);
    EXPECT_EQ(c.EnlargingTorqueCoefficient, 1.06);
}

// A refused Start during a run neither stops the run nor replaces the coefficients loaded by the
// earlier start.
TEST(Start, ARefusalDuringARunDoesNotStopIt) {
    Bench bench;
    bench.StartWith(kK40, kC4730);
    bench.model.SelectWorkMaterial(kC1540);  // needs C7680
    bench.display.Take();
    bench.model.Start();
    EXPECT_EQ(bench.display.log,
              (Log{"Error: Izabrani materijali ne odgovaraju zadatim varijantama!"}));
    EXPECT_TRUE(bench.display.running);
    EXPECT_EQ(bench.model.Coefficients.ForceFactor, 1.18);  // C4730's
}

// Sets the engagement directly and evaluates the force model.
struct ForceCase {
    const char* name;
    DrillingMode mode;
    int workListIndex;
    int drillSize;
    double engaged;     // D, mm
    double depthOfCut;  // t, mm
    int feed;           // 0.01 mm/rev
    int speed;          // m/min
    double travel;      // h, mm
    double force;       // N
    double forceTolerance;
    double torque;  // N·m
    double torqueTolerance;
};

// Start is bypassed here. The workpiece row is copied straight into the coefficients, and
// diameter, depth of cut and travel are set after the setters, so the evaluated state is exactly
// the row's. The log is cleared last so the test can show ComputeForceAndTorque writes nothing.
void Evaluate(Bench& bench, const ForceCase& row) {
    bench.model.SetDrillSize(row.drillSize, 20);
    bench.model.SetFeed(row.feed);
    bench.model.SetCuttingSpeed(row.speed);
    if (row.mode == Enlarging) bench.model.SelectEnlarging();
    bench.model.Coefficients =
        kWorkMaterials[static_cast<std::size_t>(row.workListIndex)].Coefficients;
    bench.model.EngagedDiameter = row.engaged;
    bench.model.DepthOfCut = row.depthOfCut;
    bench.model.TravelDepth = row.travel;
    bench.display.Take();
    bench.model.ComputeForceAndTorque();
}

// The first two rows differ only in travel. At h = 20 the depth factor is 1 + 0.005 · (20 / 20)² =
// 1.005, and 4722.9 · 1.005 ≈ 4746.5. The 5 mm rows show the same factor at h = 24, 1 + 0.005 ·
// 4.8² = 1.1152, and at h = 3, 1.0018, so 2.03 · 1.1152 / 1.0018 ≈ 2.26.
TEST(ComputeForceAndTorque, GivesTheForceTorqueAndStressOfThePowerLaws) {
    const ForceCase rows[] = {
        {"drilling C1540", Drilling, kC1540, 4, 20, 0, 20, 30, 20, 4746.5, 0.05, 41.00, 0.005},
        {"no depth factor at h = 0", Drilling, kC1540, 4, 20, 0, 20, 30, 0, 4722.9, 0.05, 40.80,
         0.005},
        // For these the torque alone is given (force tolerance 0: not checked).
        {"5 mm drill", Drilling, kC1540, 1, 5, 0, 20, 30, 0, 0, 0, 2.55, 0.005},
        {"5 mm drill, fine feed, shallow", Drilling, kC1540, 1, 5, 0, 15, 30, 3, 0, 0, 2.03, 0.005},
        {"5 mm drill, fine feed, deep", Drilling, kC1540, 1, 5, 0, 15, 30, 24, 0, 0, 2.26, 0.005},
        {"enlarging C1540", Enlarging, kC1540, 4, 20, 5, 20, 30, 20, 1744.8, 0.05, 22.72, 0.005},
    };
    for (const ForceCase& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        Evaluate(bench, row);
        if (row.forceTolerance > 0) {
            EXPECT_NEAR(bench.model.ForceTrace.back(), row.force, row.forceTolerance);
        }
        EXPECT_NEAR(bench.model.TorqueTrace.back(), row.torque, row.torqueTolerance);
        // The stress is the torque divided by the section modulus, for example 41.00 / 1.6e-7 ≈
        // 2.563e8 Pa.
        EXPECT_EQ(bench.model.DrillStress,
                  bench.model.TorqueTrace.back() / bench.model.SectionModulus);
        // Index 275 is the sample just before the newest (the last index is 276). Its staying zero
        // shows that no shift or fill took place.
        EXPECT_EQ(bench.model.ForceTrace[275], 0.0);  // only the newest sample is written
        EXPECT_TRUE(bench.display.log.empty());
    }
}

// A drill breaks when its stress exceeds the limit of 888888889 Pa. For the 5 mm drill, 2.55 /
// 2.5e-9 = 1.02e9 breaks. At fine feed, 2.03 / 2.5e-9 = 8.12e8 holds, while the deeper 2.26 /
// 2.5e-9 = 9.04e8 breaks.
TEST(ComputeForceAndTorque, TheStressDecidesBreakageAgainstTheLimit) {
    struct Row {
        int drillSize;
        int feed;
        double travel;
        bool breaks;
    };
    const Row rows[] = {
        {4, 20, 20, false},  // 2.563e8 Pa
        {1, 20, 0, true},    // 1.02e9 Pa
        {1, 15, 3, false},
        {1, 15, 24, true},  // the depth factor 1.115 lifts it over the limit
    };
    for (const Row& row : rows) {
        Bench bench;
        // Passing drillSize · 5.0 as the engaged diameter makes the full drill diameter cut,
        // matching the table rows.
        Evaluate(bench, {"", Drilling, kC1540, row.drillSize, row.drillSize * 5.0, 0, row.feed, 30,
                         row.travel, 0, 0, 0, 0});
        EXPECT_EQ(bench.model.DrillStress > bench.model.StressLimit, row.breaks)
            << row.drillSize << " " << row.feed << " " << row.travel;
    }
    Bench bench;
    Evaluate(bench, {"", Drilling, kC1540, 4, 20, 0, 20, 30, 20, 0, 0, 0, 0});
    EXPECT_NEAR(bench.model.DrillStress, 2.563e8, 0.001e8);
}

// For these five workpieces, cutting speeds of 10 and 70 m/min give identical force and torque in
// both modes. C1540, with a speed exponent of −0.05, gives less force at the higher speed because
// 70^−0.05 < 10^−0.05.
TEST(ComputeForceAndTorque, RowsWithoutSpeedExponentDoNotDependOnTheCuttingSpeed) {
    for (const int work : {kNL800, kSL300, kCTEL, kPTEL, kAlMg8}) {
        for (const DrillingMode mode : {Drilling, Enlarging}) {
            Bench slow, fast;
            Evaluate(slow, {"", mode, work, 4, 20, 4, 20, 10, 12, 0, 0, 0, 0});
            Evaluate(fast, {"", mode, work, 4, 20, 4, 20, 70, 12, 0, 0, 0, 0});
            EXPECT_EQ(slow.model.ForceTrace.back(), fast.model.ForceTrace.back()) << work;
            EXPECT_EQ(slow.model.TorqueTrace.back(), fast.model.TorqueTrace.back()) << work;
            EXPECT_GT(slow.model.ForceTrace.back(), 0.0);
        }
    }
    Bench slow, fast;
    Evaluate(slow, {"", Drilling, kC1540, 4, 20, 0, 20, 10, 12, 0, 0, 0, 0});
    Evaluate(fast, {"", Drilling, kC1540, 4, 20, 0, 20, 70, 12, 0, 0, 0, 0});
    EXPECT_GT(slow.model.ForceTrace.back(), fast.model.ForceTrace.back());
}

// For AlMg8 in enlarging, raising the depth of cut from 1 to 6 mm leaves the torque exactly equal
// while the force grows.
TEST(ComputeForceAndTorque, TheEnlargingTorqueOfAlMg8DoesNotDependOnTheDepthOfCut) {
    Bench thin, thick;
    Evaluate(thin, {"", Enlarging, kAlMg8, 4, 20, 1, 20, 30, 10, 0, 0, 0, 0});
    Evaluate(thick, {"", Enlarging, kAlMg8, 4, 20, 6, 20, 30, 10, 0, 0, 0, 0});
    EXPECT_EQ(thin.model.TorqueTrace.back(), thick.model.TorqueTrace.back());
    EXPECT_LT(thin.model.ForceTrace.back(), thick.model.ForceTrace.back());
}

}  // namespace
}  // namespace drillsim::testing
