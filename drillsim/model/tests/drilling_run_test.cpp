// Ticks, traces, breakage, pause, start and reset, and typed values outside the controls' ranges.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

#include "drillsim/model/tests/RecordingDisplay.h"

namespace drillsim::testing {
namespace {

// The 32-bit extremes are typed as values far outside every control's range.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// The model's state after each tick: element [t - 1] after tick t.
std::vector<DrillingSimulation> Record(Bench& bench, int ticks) {
    // Copies the whole model after each tick so a test can look back at any earlier tick.
    std::vector<DrillingSimulation> states;
    states.reserve(static_cast<std::size_t>(ticks));
    for (int t = 0; t < ticks; ++t) {
        bench.model.Tick();
        states.push_back(bench.model);
    }
    return states;
}

// A 20 mm drill, hole depth 20 mm (travel limit 58 px), K40 in C4730, at the given feed.
void PrepareDrilling(Bench& bench, int feed) {
    // Drill size 4 with depth 20 gives a travel limit of 2 · 20 + 18 = 58 px. Take clears the
    // start's log, so tests see only what their own ticks add.
    bench.model.SetDrillSize(4, 20);
    bench.model.SetFeed(feed);
    bench.StartWith(kK40, kC4730);
    bench.display.Take();
}

// The drill top starts at −300 px and moves by the feed in px on each tick: 25 · 0.2 reaches −295
// on tick 25, the last tick before contact, and tick 26 puts the tip 0.2 px below the surface at
// 74. LE allows for 0.2 being inexact in binary.
TEST(Tick, AtFeed02ThePointTouchesOnTick26) {
    Bench bench;
    PrepareDrilling(bench, 20);
    const auto states = Record(bench, 30);
    EXPECT_LE(states[24].DrillTopY, -295.0);  // tick 25: -295 up to rounding
    EXPECT_EQ(states[24].TipY, 74.0);
    EXPECT_GT(states[25].DrillTopY, -295.0);  // tick 26
    EXPECT_DOUBLE_EQ(states[25].TipY, 74.2);
}

// At 0.25 px per tick, tick 20 is exactly at −295 and tick 21 touches. The top reaches 58 px of
// travel on tick 232, moves to 58.25 px on tick 233 and then stops; 29.125 mm is that travel at 2
// px per mm.
TEST(Tick, AtFeed025TheDrillTouchesOnTick21AndMovesLastOnTick233) {
    Bench bench;
    PrepareDrilling(bench, 25);
    const auto states = Record(bench, 240);
    EXPECT_EQ(states[19].DrillTopY, -295.0);
    EXPECT_EQ(states[19].TipY, 74.0);
    EXPECT_EQ(states[20].DrillTopY, -294.75);
    EXPECT_EQ(states[20].TipY, 74.25);
    EXPECT_EQ(states[231].DrillTopY, -242.0);
    EXPECT_EQ(states[232].DrillTopY, -241.75);  // tick 233, its last move
    EXPECT_EQ(states[232].TravelDepth, 29.125);
    EXPECT_EQ(states[233].DrillTopY, -241.75);
    // The run started at frame 0, so tick 234 shows frame 0 and ends it; the tip went on.
    EXPECT_EQ(states[233].FrameIndex, 0);
    EXPECT_FALSE(bench.display.running);
    // The tip moved 0.25 px on each of the 214 ticks after tick 20, reaching 127.5, although the
    // top did not move on tick 234.
    EXPECT_EQ(states[233].TipY, 74.0 + (234 - 20) * 0.25);
}

// The run stops only when the frame index is back at 0. From start frame f, the stop tick is the
// first tick t ≥ 234 for which f + t is a multiple of 6; for example f = 1 stops on tick 239,
// since 240 = 40 · 6. The tip keeps moving until then, so its final depth grows with the stop
// tick.
TEST(Tick, TheEndOfTravelStopsTheRunOnlyOnAFrame0Tick) {
    struct Row {
        int startFrame;
        int stopTick;
    };
    const Row rows[] = {{0, 234}, {1, 239}, {2, 238}, {3, 237}, {4, 236}, {5, 235}};
    for (const Row& row : rows) {
        Bench bench;
        PrepareDrilling(bench, 25);
        bench.model.FrameIndex = row.startFrame;
        int stoppedOn = 0;
        for (int tick = 1; tick <= 300 && bench.display.running; ++tick) {
            bench.model.Tick();
            if (!bench.display.running) stoppedOn = tick;
        }
        EXPECT_EQ(stoppedOn, row.stopTick) << "start frame " << row.startFrame;
        EXPECT_EQ(bench.model.FrameIndex, 0);
        EXPECT_EQ(bench.model.DrillTopY, -241.75);
        EXPECT_EQ(bench.model.TipY, 74.0 + (row.stopTick - 20) * 0.25);
        // The stopping tick still shows its chart and picture.
        EXPECT_EQ(Log(bench.display.log.end() - 3, bench.display.log.end()),
                  (Log{"SetRunning false", "RefreshOscilloscope", "RedrawView"}));
    }
}

// Without the SetDrillSize call in PrepareDrilling, the travel ends between −252 and −251.75, just
// past 48 px instead of 58. The shoulder ends about 30 px, or 15 mm at 2 px per mm, below the
// surface.
TEST(Tick, AStartRightAfterInitializeEndsTheTravelAt48Px) {
    Bench bench;
    bench.StartWith(kK40, kC4730);
    EXPECT_LT(bench.Run(1000), 1000);
    EXPECT_GT(bench.model.DrillTopY, -252.0);
    EXPECT_LT(bench.model.DrillTopY, -251.75);
    EXPECT_NEAR(bench.model.ShoulderY - 74.0, 30.0, 2.0);  // only about 15 mm deep
}

TEST(Tick, TheFrameTurnsThroughSixPictures) {
    Bench bench;
    PrepareDrilling(bench, 25);
    const auto states = Record(bench, 7);
    // Starting from frame 0, tick t shows frame t mod 6.
    const int expected[] = {1, 2, 3, 4, 5, 0, 1};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(states[i].FrameIndex, expected[i]);
}

// The cut radius is 1.75 times the tip depth in px, rounded half to even and capped at 22 px; the
// engaged diameter is that radius read as mm and capped at the 20 mm drill. For example, tick 60
// is 10 px deep and 17.5 rounds to 18; at tick 72, 22.75 would round to 23 but stays at 22. The
// shoulder leaves 74 only once the depth passes 22 / 1.75 ≈ 12.57 px.
TEST(Tick, ThePointConeWidensTheCutInWholePixelsRoundingHalvesToEven) {
    struct Row {
        int tick;
        int cutRadius;   // px
        double engaged;  // mm
        double shoulderY;
    };
    // Feed 0.25: the tip is 0.25 · (tick - 20) px deep; the cone radius is 1.75 px per px.
    const Row rows[] = {
        {21, 0, 0.0, 74.0},    // 0.4375 px
        {22, 1, 1.0, 74.0},    // 0.875
        {28, 4, 4.0, 74.0},    // 3.5 goes to 4
        {44, 10, 10.0, 74.0},  // 10.5 goes to 10
        {60, 18, 18.0, 74.0},  // 17.5 goes to 18
        {64, 19, 19.0, 74.0},  {65, 20, 20.0, 74.0},
        {70, 22, 20.0, 74.0},   // 12.5 px deep: the cone is not yet wholly in
        {71, 22, 20.0, 74.25},  // 12.75 > 22 / 1.75: the shoulder goes down
        {72, 22, 20.0, 74.5},
    };
    Bench bench;
    PrepareDrilling(bench, 25);
    const auto states = Record(bench, 80);
    for (const Row& row : rows) {
        const DrillingSimulation& state = states[static_cast<std::size_t>(row.tick - 1)];
        EXPECT_EQ(state.CutRadiusPx, row.cutRadius) << "tick " << row.tick;
        EXPECT_EQ(state.EngagedDiameter, row.engaged) << "tick " << row.tick;
        EXPECT_EQ(state.ShoulderY, row.shoulderY) << "tick " << row.tick;
        // With no pre-hole, the pre-hole cut line follows the tip.
        EXPECT_EQ(state.PreHoleCutYPx, state.TipYPx) << "tick " << row.tick;  // no pre-hole
    }
    // Tick 21's cone of 0.4375 px rounds to 0, so no force is computed; tick 22's engagement of 1
    // mm gives the first positive force.
    EXPECT_EQ(states[20].ForceTrace.back(), 0.0);  // engaged diameter 0: nothing computed
    EXPECT_GT(states[21].ForceTrace.back(), 0.0);
}

TEST(Tick, EnlargingCutsOnlyBeyondThePreHole) {
    Bench bench;
    bench.model.SetDrillSize(4, 20);
    bench.model.SetFeed(25);
    bench.model.SelectEnlarging();
    bench.model.SetPreHoleDiameter(10);
    // SetPreHoleDiameter(10) sets the 11 px half-width on its own, before any Start.
    EXPECT_EQ(bench.model.PreHoleHalfWidthPx, 11);
    bench.StartWith(kK40, kC4730);
    const auto states = Record(bench, 120);
    bool computed = false;
    // The depth of cut is (engaged − 10) / 2, which stays negative until the cone passes the
    // pre-hole, and force and stress stay 0 while the engaged diameter is at most 10 mm. The
    // pre-hole cut line stays at the surface, 74, until the tip is deeper than 11 / 1.75 ≈ 6.29
    // px, and then runs 6 px above the tip.
    for (std::size_t i = 0; i < states.size(); ++i) {
        const DrillingSimulation& state = states[i];
        SCOPED_TRACE(::testing::Message() << "tick " << i + 1);
        EXPECT_EQ(state.EnlargingCut, 1);
        EXPECT_EQ(state.DepthOfCut, (state.EngagedDiameter - 10.0) / 2.0);
        if (state.EngagedDiameter <= 10.0) {
            EXPECT_EQ(state.ForceTrace.back(), 0.0);
            EXPECT_EQ(state.DrillStress, 0.0);
        } else {
            computed = true;
            EXPECT_GT(state.ForceTrace.back(), 0.0);
        }
        const double tipDepth = state.TipY - 74.0;
        EXPECT_EQ(state.PreHoleCutYPx, tipDepth > 11.0 / 1.75 ? state.TipYPx - 6 : 74);
    }
    EXPECT_TRUE(computed);
    EXPECT_EQ(states.back().DepthOfCut, 5.0);  // the full cut
}

TEST(Tick, EnlargingBeforeThePreHoleWasEverSetComputesNothingWhileNothingIsEngaged) {
    Bench bench;
    bench.model.SetDrillSize(4, 20);
    bench.model.SetFeed(25);
    bench.model.SelectEnlarging();  // pre-hole half-width still 0
    bench.StartWith(kK40, kC4730);
    // The floating-point flags are cleared first, so the check after the ticks catches any
    // division by zero or invalid operation raised while the half-width is 0.
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto states = Record(bench, 40);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID));
    for (std::size_t i = 0; i < states.size(); ++i) {
        const DrillingSimulation& state = states[i];
        SCOPED_TRACE(::testing::Message() << "tick " << i + 1);
        // With the half-width still 0, the depth of cut is (engaged + 1) / 2, so it is already
        // positive on the first engaged tick, tick 22 at 1 mm.
        EXPECT_EQ(state.DepthOfCut, (state.EngagedDiameter + 1.0) / 2.0);
        if (state.EngagedDiameter == 0.0) {
            EXPECT_EQ(state.ForceTrace.back(), 0.0);
            EXPECT_EQ(state.DrillStress, 0.0);
        } else {
            // From then on, an enlarging of a pre-hole of -1 mm.
            EXPECT_GT(state.ForceTrace.back(), 0.0);
            EXPECT_TRUE(std::isfinite(state.DrillStress));
        }
    }
    EXPECT_EQ(states[21].EngagedDiameter, 1.0);
}

// The display gets the traces before they shift: its slot 275 holds the previous newest sample and
// its last slot holds the new one. After the shift, the model's slot 0 holds what the display
// showed in slot 1, and slots 275 and 276 both hold the new sample.
TEST(Traces, ATickShowsTheNewestSampleLastThenShiftsIt) {
    Bench bench;
    PrepareDrilling(bench, 25);
    bench.Run(30);
    const double previousNewest = bench.model.ForceTrace.back();
    bench.display.Take();
    bench.model.Tick();

    EXPECT_EQ(bench.display.log, (Log{"RefreshOscilloscope", "RedrawView"}));
    EXPECT_EQ(bench.display.shownForce[275], previousNewest);
    EXPECT_GT(bench.display.shownForce.back(), previousNewest);
    EXPECT_EQ(bench.display.shownTime.back(), bench.model.TimeAxis.back());
    // After the shift the newest place still holds the shown sample.
    EXPECT_EQ(bench.model.ForceTrace[275], bench.display.shownForce.back());
    EXPECT_EQ(bench.model.ForceTrace.back(), bench.display.shownForce.back());
    EXPECT_EQ(bench.model.TorqueTrace[275], bench.display.shownTorque.back());
    EXPECT_EQ(bench.model.ForceTrace[0], bench.display.shownForce[1]);
}

TEST(Traces, TheTimeAxisAdvancesOneRevolutionPerTick) {
    Bench bench;
    PrepareDrilling(bench, 20);
    bench.Run(10);
    // With a period of 20 / 159 per tick, 10 ticks reach about 1.258; the axis began at −276
    // periods and its front has moved 10 periods to −266.
    EXPECT_NEAR(bench.model.TimeAxis.back(), 10.0 * 20.0 / 159.0, 1e-12);
    EXPECT_NEAR(bench.model.TimeAxis.back(), 1.258, 0.0005);
    EXPECT_NEAR(bench.model.TimeAxis.front(), -266.0 * 20.0 / 159.0, 1e-12);

    // A new cutting speed changes the step of later ticks but not the spacing on the axis.
    const double oldStep = bench.model.RevolutionPeriod;
    const double newest = bench.model.TimeAxis.back();
    // Doubling the cutting speed to 60 m/min halves the period, so the next tick adds oldStep / 2
    // to the newest time, while the gap between the last two axis entries is still the old step.
    bench.model.SetCuttingSpeed(60);
    bench.model.Tick();
    EXPECT_DOUBLE_EQ(bench.model.TimeAxis.back(), newest + oldStep / 2.0);
    EXPECT_NEAR(bench.model.TimeAxis[276] - bench.model.TimeAxis[275], oldStep, 1e-12);

    // A new drill size puts the newest sample at time 0 again and keeps the samples.
    bench.Run(30);
    const DrillingSimulation::Trace force = bench.model.ForceTrace;
    // SetDrillSize rebases the time axis so that the newest sample sits at 0, and it leaves the
    // force samples untouched.
    bench.model.SetDrillSize(5, 20);
    EXPECT_EQ(bench.model.TimeAxis.back(), 0.0);
    EXPECT_EQ(bench.model.ForceTrace, force);
}

TEST(Breakage, StopsTheRunThenAlertsOnceAndShowsNothingOfTheBreakingTick) {
    Bench bench;
    bench.model.SetDrillSize(1, 20);  // 5 mm, C1540, feed 0.2
    bench.StartWith(kC7680, kC1540);
    bench.display.Take();
    // Each Take returns the log and clears it, so lastTick holds only the breaking tick's entries:
    // no chart refresh and no redraw after SetRunning false.
    int ticks = 0;
    Log lastTick;
    while (bench.display.running && ticks < 400) {
        bench.model.Tick();
        ++ticks;
        lastTick = bench.display.Take();
    }
    EXPECT_EQ(lastTick, (Log{"SetRunning false", "Error: Nastaje lom burgije!"}));
    EXPECT_EQ(bench.model.EngagedDiameter, 5.0);
    EXPECT_GT(bench.model.DrillStress, bench.model.StressLimit);
    EXPECT_NEAR(bench.model.TorqueTrace.back(), 2.55, 0.02);
    // No time advance, no chart, no shift on the breaking tick.
    EXPECT_NEAR(bench.model.TimeAxis.back(), (ticks - 1) * bench.model.RevolutionPeriod, 1e-9);
    // The breaking tick wrote its torque of about 2.55 N·m into the newest slot without a shift,
    // so slot 275 still holds what the display last showed.
    EXPECT_NE(bench.model.TorqueTrace.back(), bench.model.TorqueTrace[275]);
    EXPECT_EQ(bench.model.TorqueTrace[275], bench.display.shownTorque.back());

    // The stored stress breaks the drill again on the next tick after a Start.
    bench.model.Start();
    bench.model.Tick();
    EXPECT_EQ(bench.display.Take(),
              (Log{"SetRunning true", "SetRunning false", "Error: Nastaje lom burgije!"}));
}

// 40 ticks, then a pause, then 60 more ticks must land on the same state as 100 ticks run straight
// through, so the pause changes no position, frame, time or trace.
TEST(RunControl, PauseThenStartContinuesExactly) {
    Bench straight;
    PrepareDrilling(straight, 25);
    straight.Run(100);

    Bench paused;
    PrepareDrilling(paused, 25);
    paused.Run(40);
    paused.model.Pause();
    EXPECT_EQ(paused.display.Take().back(), "SetRunning false");
    // Run returns the number of ticks done, which is 0 while paused.
    EXPECT_EQ(paused.Run(10), 0);
    paused.model.Start();
    EXPECT_EQ(paused.display.Take(), (Log{"SetRunning true"}));
    paused.Run(60);

    EXPECT_EQ(paused.model.DrillTopY, straight.model.DrillTopY);
    EXPECT_EQ(paused.model.TipY, straight.model.TipY);
    EXPECT_EQ(paused.model.FrameIndex, straight.model.FrameIndex);
    EXPECT_EQ(paused.model.TimeAxis, straight.model.TimeAxis);
    EXPECT_EQ(paused.model.ForceTrace, straight.model.ForceTrace);
    EXPECT_EQ(paused.model.TorqueTrace, straight.model.TorqueTrace);
}

TEST(RunControl, ResetStopsAndReturnsTheRunToItsStart) {
    Bench bench;
    bench.model.SetDrillSize(4, 20);
    bench.model.SetFeed(25);
    bench.model.SelectEnlarging();
    bench.model.SetPreHoleDiameter(10);
    bench.StartWith(kK40, kC4730);
    bench.Run(61);
    bench.display.Take();

    // Reset after 61 ticks stops the run and pushes zeroed traces with times of (i − 276) periods,
    // followed by one refresh and one redraw; positions, stress, cut and engagement go back to
    // their start values.
    bench.model.Reset();
    EXPECT_EQ(bench.display.log, (Log{"SetRunning false", "RefreshOscilloscope", "RedrawView"}));
    const DrillingSimulation& m = bench.model;
    EXPECT_EQ(m.DrillTopY, -300.0);
    EXPECT_EQ(m.DrillStress, 0.0);
    EXPECT_EQ(m.TipY, 74.0);
    EXPECT_EQ(m.ShoulderY, 74.0);
    EXPECT_EQ(m.TipYPx, 74);
    EXPECT_EQ(m.ShoulderYPx, 74);
    EXPECT_EQ(m.PreHoleCutYPx, 74);
    EXPECT_EQ(m.TravelDepth, 0.0);
    EXPECT_EQ(m.CutRadiusPx, 0);
    EXPECT_EQ(m.EngagedDiameter, 0.0);
    EXPECT_EQ(m.DepthOfCut, 0.0);
    for (std::size_t i = 0; i < 277; ++i) {
        EXPECT_EQ(bench.display.shownForce[i], 0.0);
        EXPECT_EQ(bench.display.shownTorque[i], 0.0);
        EXPECT_DOUBLE_EQ(bench.display.shownTime[i],
                         (static_cast<double>(i) - 276.0) * m.RevolutionPeriod);
    }
    // Left as they were.
    EXPECT_EQ(m.FrameIndex, 1);
    EXPECT_EQ(m.EnlargingCut, 1);
    EXPECT_EQ(m.Mode, Enlarging);
    EXPECT_EQ(m.Feed, 0.25);
    EXPECT_EQ(m.PreHoleHalfWidthPx, 11);
    EXPECT_EQ(m.WorkMaterial, 5);
    EXPECT_EQ(m.Coefficients.ForceFactor, 1.18);

    // The pre-hole outline stays in later drilling runs.
    bench.model.SelectDrilling();
    bench.model.Start();
    bench.Run(5);
    EXPECT_EQ(bench.model.EnlargingCut, 1);
}

// Every real field, every trace and every shown text is a finite number.
void ExpectSound(const Bench& bench) {
    const DrillingSimulation& m = bench.model;
    const double reals[] = {m.DrillDiameter, m.CuttingSpeed,    m.SpindleSpeed, m.RevolutionPeriod,
                            m.Feed,          m.SectionModulus,  m.DrillTopY,    m.TipY,
                            m.ShoulderY,     m.EngagedDiameter, m.TravelDepth,  m.DepthOfCut,
                            m.DrillStress};
    for (const double value : reals) EXPECT_TRUE(std::isfinite(value)) << value;
    for (const auto* trace : {&m.TimeAxis, &m.ForceTrace, &m.TorqueTrace}) {
        for (const double value : *trace) ASSERT_TRUE(std::isfinite(value));
    }
    // Shown texts are searched for "nan" and "inf" because standard formatting spells non-finite
    // values that way.
    for (const std::string& entry : bench.display.log) {
        EXPECT_EQ(entry.find("nan"), std::string::npos) << entry;
        EXPECT_EQ(entry.find("inf"), std::string::npos) << entry;
    }
}

// Each row starts a pair that Start accepts: a work material whose RequiredToolMaterial is 0 gets
// K40, and any other gets that value minus 1 as its tool list position. After 60 ticks in the
// material, the value is typed with the flags cleared, then three rounds of Start and 400 ticks
// restart any run that stopped, and afterwards no division by zero or invalid flag may be set and
// every value must be finite.
TEST(TypedValues, OutOfRangeValuesNeverDivideByZeroOrLeaveAFiniteState) {
    struct Row {
        const char* name;
        int workListIndex;
        void (*type)(DrillingSimulation&);
    };
    const Row rows[] = {
        {"cutting speed 0", kC1540, [](DrillingSimulation& m) { m.SetCuttingSpeed(0); }},
        {"cutting speed 0, no speed exponent", kAlMg8,
         [](DrillingSimulation& m) { m.SetCuttingSpeed(0); }},
        {"negative cutting speed", kC1540, [](DrillingSimulation& m) { m.SetCuttingSpeed(-10); }},
        {"negative cutting speed, no speed exponent", kSL300,
         [](DrillingSimulation& m) { m.SetCuttingSpeed(-10); }},
        {"largest cutting speed", kC1540,
         [](DrillingSimulation& m) { m.SetCuttingSpeed(kIntMax); }},
        {"most negative cutting speed", kC1540,
         [](DrillingSimulation& m) { m.SetCuttingSpeed(kIntMin); }},
        {"feed 0", kC1540, [](DrillingSimulation& m) { m.SetFeed(0); }},
        {"most negative feed", kC1540, [](DrillingSimulation& m) { m.SetFeed(kIntMin); }},
        {"drill sizes and materials off the lists", kC1540,
         [](DrillingSimulation& m) {
             m.SetDrillSize(kIntMin, 20);
             m.SetDrillSize(kIntMax, 20);
             m.SelectToolMaterial(kIntMax);
             m.SelectWorkMaterial(kIntMin);
         }},
        {"negative feed", kC1540, [](DrillingSimulation& m) { m.SetFeed(-25); }},
        {"huge feed", kAlMg8, [](DrillingSimulation& m) { m.SetFeed(kIntMax); }},
        {"huge hole depth", kC1540, [](DrillingSimulation& m) { m.SetHoleDepth(kIntMax); }},
        {"most negative hole depth", kC1540,
         [](DrillingSimulation& m) { m.SetHoleDepth(kIntMin); }},
        {"huge depth with a new drill", kC1540,
         [](DrillingSimulation& m) { m.SetDrillSize(4, kIntMax); }},
        {"huge pre-hole", kC1540, [](DrillingSimulation& m) { m.SetPreHoleDiameter(kIntMax); }},
        {"most negative pre-hole in enlarging", kC1540,
         [](DrillingSimulation& m) {
             m.SelectEnlarging();
             m.SetPreHoleDiameter(kIntMin);
         }},
        {"everything at once", kC1540,
         [](DrillingSimulation& m) {
             m.SetCuttingSpeed(0);
             m.SetFeed(-100);
             m.SetHoleDepth(kIntMax);
             m.SetDrillSize(-3, kIntMin);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        bench.model.SetDrillSize(4, 20);
        bench.model.SetFeed(25);
        const auto& work = kWorkMaterials[static_cast<std::size_t>(row.workListIndex)];
        bench.StartWith(work.RequiredToolMaterial == 0 ? kK40 : work.RequiredToolMaterial - 1,
                        row.workListIndex);
        bench.Run(60);  // in the material
        std::feclearexcept(FE_ALL_EXCEPT);
        row.type(bench.model);
        for (int restart = 0; restart < 3; ++restart) {
            bench.model.Start();
            bench.Run(400);
        }
        EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID));
        ExpectSound(bench);
    }
}

// Speed 0 keeps RevolutionPeriod, so time still advances, while n drops to 0. With C4730 the force
// law would need 0 raised to a negative power, so force and stress keep their last values; back at
// 30 m/min the next force is larger because the drill is deeper.
TEST(TypedValues, ACuttingSpeedOf0KeepsTheTimeStepAndSkipsTheForceItCannotGive) {
    Bench bench;
    PrepareDrilling(bench, 25);
    bench.Run(40);
    const double step = bench.model.RevolutionPeriod;
    bench.model.SetCuttingSpeed(0);
    EXPECT_EQ(bench.model.RevolutionPeriod, step);
    EXPECT_EQ(bench.model.SpindleSpeed, 0.0);
    const double force = bench.model.ForceTrace.back();
    const double stress = bench.model.DrillStress;
    bench.Run(5);  // C4730: 0 ^ -0.05 has no value
    EXPECT_EQ(bench.model.ForceTrace.back(), force);
    EXPECT_EQ(bench.model.DrillStress, stress);
    bench.model.SetCuttingSpeed(30);
    bench.Run(1);
    EXPECT_GT(bench.model.ForceTrace.back(), force);
}

TEST(TypedValues, ANegativeFeedSkipsTheForceAndShowsItsText) {
    Bench bench;
    PrepareDrilling(bench, 25);
    bench.Run(40);
    const double force = bench.model.ForceTrace.back();
    bench.model.SetFeed(-25);
    // The feed is shown with its typed sign and a decimal comma, and the following ticks leave the
    // force at its last value.
    EXPECT_EQ(bench.display.Take().back(), "ShowFeed -0,25");
    bench.Run(3);
    EXPECT_EQ(bench.model.ForceTrace.back(), force);
}

// The limit is 2 · depth + 18 px. The value 2 · 2147483647 + 18 does not fit in 32 bits, so
// SetHoleDepth keeps 58, while 2 · 1073741800 + 18 = 2147483618 does fit. SetDrillSize with a
// depth of kIntMin keeps the limit but still sets the 25 mm diameter.
TEST(TypedValues, ATravelLimitBeyondThe32BitRangeKeepsThePreviousLimit) {
    Bench bench;
    bench.model.SetDrillSize(4, 20);
    bench.model.SetHoleDepth(kIntMax);
    EXPECT_EQ(bench.model.TravelLimitPx, 58);
    bench.model.SetHoleDepth(1073741800);  // 2147483618 px still fits
    EXPECT_EQ(bench.model.TravelLimitPx, 2147483618);
    bench.model.SetDrillSize(5, kIntMin);
    EXPECT_EQ(bench.model.TravelLimitPx, 2147483618);
    EXPECT_EQ(bench.model.DrillDiameter, 25.0);  // the rest of the operation is done
    bench.display.Take();
    // A pre-hole of kIntMax logs nothing and leaves the half-width at 0.
    bench.model.SetPreHoleDiameter(kIntMax);
    EXPECT_TRUE(bench.display.log.empty());
    EXPECT_EQ(bench.model.PreHoleHalfWidthPx, 0);
}

// With a feed of 2147483647 hundredths, the tip leaves the int range within 300 ticks. The px
// positions clamp at kIntMax and the pre-hole cut line at kIntMax − 58, while the real-valued
// fields stay finite.
TEST(TypedValues, PixelPositionsSaturateWhenTheTipRunsOutOfRange) {
    // A feed of 21474836.47 mm/rev on a long travel, enlarging a pre-hole wider than the drill
    // so that nothing is cut and the drill never breaks.
    Bench bench;
    bench.model.SetDrillSize(4, 20);
    bench.model.SetHoleDepth(1073741800);
    bench.model.SelectEnlarging();
    bench.model.SetPreHoleDiameter(100);
    bench.model.SetFeed(kIntMax);
    bench.StartWith(kK40, kC4730);
    bench.Run(300);
    EXPECT_EQ(bench.model.TipYPx, kIntMax);
    EXPECT_EQ(bench.model.ShoulderYPx, kIntMax);
    EXPECT_EQ(bench.model.PreHoleCutYPx, kIntMax - 58);
    ExpectSound(bench);
}

}  // namespace
}  // namespace drillsim::testing
