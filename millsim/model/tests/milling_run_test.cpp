// Ticks: the entry profile, the tooth slots, the mean over a revolution, pause, reset and the
// end of travel, and typed values outside the controls' ranges.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "millsim/model/tests/RecordingDisplay.h"

namespace millsim::testing {
namespace {

// Allowance 20 (2 mm) sets a ramp that starts at x = 7 and is 5 px deep. The rows show the profile
// as e, the travel minus 10, moves past it. The top end follows e up to 7 and then stays there.
// The ramp end follows e up to 10. The depth at the ramp end falls 5, 3, 2, 0 over x = 7..10.
TEST_F(MillingTest, EntryProfileFollowsTheRampFromRampStartSeven) {
    model.SetAllowance(20);
    ASSERT_EQ(model.RampStartX, 7);
    ASSERT_EQ(model.DepthPx, 5);
    // A step of exactly one pixel a tick, with the edge placed at 15, makes the first tick land on
    // 16 (e = 6), and each further tick raises e by one.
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

// Each tick runs two sub-steps, each refreshing the oscilloscope, and redraws once. So the slot
// angle, the time axis and the travel all move by two sub-steps' worth. The axis, which ended at 0
// after initialising, now runs from −277 to +2 time steps. The exact travel of 0.1572 px still
// rounds to 0.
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

// A fresh layout comes when slot 1 passes the cutter's pitch. For the default 8 teeth that is 12 ·
// 0.06545 > 2π/8. For sizes 3 and 4 it comes every 6 and 4 sub-steps.
TEST_F(MillingTest, SlotsAreLaidOutAnewOncePerPitch) {
    struct Row {
        int size;
        int subStepsPerLayout;
    };
    const Row rows[] = {{1, 12}, {2, 12}, {3, 6}, {4, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        model.SetCutterSize(row.size);
        // Start each size from a fresh layout, so the counting of sub-steps begins at slot 1 = 0.
        model.ResetToothAngles();
        std::vector<int> layouts;
        int subStep = 0;
        display.onRefresh = [&] {
            ++subStep;
            // A fresh layout puts slot 1 back at exactly 0, which marks it.
            if (model.ToothAngles[0] == 0.0) layouts.push_back(subStep);
        };
        for (int tick = 0; tick < 24; ++tick) model.Tick();
        const int p = row.subStepsPerLayout;
        std::vector<int> expected;
        // 24 ticks are 48 sub-steps, so layouts are expected at p, 2p, … up to 48.
        for (int s = p; s <= 48; s += p) expected.push_back(s);
        EXPECT_EQ(layouts, expected);
        // 48 sub-steps end on a layout: slot i + 1 holds i pitches.
        for (int i = 0; i < model.AngleSlotCount; ++i) {
            EXPECT_DOUBLE_EQ(model.ToothAngles[i], i * 6.283185 / model.ToothCount) << i;
        }
        display.onRefresh = nullptr;
    }
}

// Changing the size does not lay the slots out again. Until slot 1 passes the new pitch, the old
// spacing stays, and the slots added for the 12-tooth cutter start from the zeros they held.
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
    // After the first layout the slots sit one new pitch apart, 2π/12.
    EXPECT_DOUBLE_EQ(model.ToothAngles[6] - model.ToothAngles[5], 0.52359875);
}

// With the edge at 9 px, the first 18 sub-steps cut nothing. The 96 ticks give two windows of 96
// sub-steps, one revolution each.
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
            // Sub-steps that cut nothing add nothing to the sum, but they still count in the
            // divisor of 96.
            if (samples[s].force > 0.0) sum += samples[s].force;
            if (s < last) {
                // The count rises by one each sub-step. On the window's last sub-step it goes back
                // to 0, and the mean is written then. Until then the mean trace repeats the
                // previous window's value, which is 0 for the first window.
                EXPECT_EQ(samples[s].count, s - (last - 95) + 1) << s;
            }
        }
        EXPECT_EQ(samples[last].count, 0);
        EXPECT_NEAR(samples[last].mean, static_cast<double>(sum / 96), 1e-9) << window;
        EXPECT_EQ(samples[last - 1].mean, window == 0 ? 0.0 : samples[95].mean);
    }
    EXPECT_GT(samples[191].mean, samples[95].mean);  // the first window began without cutting
}

// 40 ticks from 50 px leave the teeth in the cut, so the reset has real state to clear.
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
    // Reset stops the run and clears travel, frame, revolution sums and traces. It rebuilds the
    // time axis so it ends at 0. It keeps the tooth angles, the drawn profile and the material's
    // force coefficient.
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

// 369 px is the full travel. With the frame at 2, the run goes through frames 3, 4 and 5 and stops
// on the tick that brings the frame back to 0. The travel stays clamped at 369 throughout.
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

    // A start after the end runs one whole frame cycle of six ticks before stopping again.
    model.Start();
    ticks = 0;
    while (display.running && ticks < 100) {
        model.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 6);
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
    // Every double field, the four traces and the tooth angles must be finite.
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
        // The run starts part way along the travel rather than at its start.
        wild.TravelPxExact = 100.0;
        wild.TravelPx = 100;

        // The flags are cleared just before the wild value. Only operations from here through the
        // reset are judged.
        std::feclearexcept(FE_ALL_EXCEPT);
        (wild.*row.operation)(row.value);
        for (int tick = 0; tick < 60; ++tick) wild.Tick();
        for (const Row& followUp : followUps) {
            (wild.*followUp.operation)(followUp.value);
            for (int tick = 0; tick < 30; ++tick) wild.Tick();
        }
        wild.Reset();
        // Flags raised inside the ticks, the in-range follow-ups or the reset all show up here.
        const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);

        EXPECT_EQ(raised & FE_DIVBYZERO, 0) << "division by zero";
        EXPECT_EQ(raised & FE_INVALID, 0) << "invalid operation";
        EXPECT_EQ(raised & FE_OVERFLOW, 0) << "overflow";
        EXPECT_TRUE(allFinite(wild));
        // A value that was not finite would appear in the recorded display calls as "nan" or
        // "inf".
        for (const std::string& entry : wildDisplay.log) {
            EXPECT_EQ(entry.find("nan"), std::string::npos) << entry;
            EXPECT_EQ(entry.find("inf"), std::string::npos) << entry;
        }
    }
}

// A zero diameter leaves the pixel scale and the spindle speed at their 100 mm values, because
// both would need a division by the diameter. The display still gets the allowance limit and a
// redraw.
TEST_F(MillingTest, AZeroDiameterOrSpeedKeepsWhatCannotBeRecomputed) {
    model.SetCutterDiameter(0);
    EXPECT_EQ(model.Diameter, 0.0);
    EXPECT_DOUBLE_EQ(model.PixelsPerMm, 2.7);
    EXPECT_DOUBLE_EQ(model.SpindleSpeed, 318.3);
    EXPECT_EQ(display.TakeLog(), (Log{"SetAllowanceLimit 59", "RedrawView"}));
    model.SetCutterDiameter(100);

    const double timeStep = model.TimeStep;
    // A zero speed leaves the time step, the revolution period and the feed per tooth as they
    // were, because each would divide by the speed. The spindle speed itself is a product and
    // becomes 0.
    model.SetCuttingSpeed(0);
    EXPECT_EQ(model.CuttingSpeed, 0);
    EXPECT_EQ(model.TimeStep, timeStep);
    EXPECT_DOUBLE_EQ(model.RevolutionPeriod, 0.1885);
    EXPECT_DOUBLE_EQ(model.FeedPerTooth, 400 / (8 * 318.3));
    EXPECT_DOUBLE_EQ(model.SpindleSpeed, 0.0);  // 0 · 318.3 / 100 can be formed

    // Once the speed is back, the time step is recomputed from it: 100 · 7.5 / 381600.
    model.SetCuttingSpeed(100);
    EXPECT_DOUBLE_EQ(model.FeedPerTooth, 400 / (8 * 318.3));
    EXPECT_DOUBLE_EQ(model.TimeStep, 100 * 7.5 / 381600.0);
}

}  // namespace
}  // namespace millsim::testing
