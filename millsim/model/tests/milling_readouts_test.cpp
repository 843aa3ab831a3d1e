// The readouts, the newest sample and the run's file name: read-only queries of the model.
#include <gtest/gtest.h>

#include <string>

#include "millsim/model/MillingReadouts.h"
#include "millsim/model/tests/RecordingDisplay.h"

namespace millsim::testing {
namespace {

// A whole run of "P10" on "C35": after every sub-step the readouts and the newest sample say
// what the traces hold, and the teeth in the cut agree with the force.
TEST(MillingReadouts, FollowTheTracesThroughAWholeRun) {
    RecordingDisplay display;
    MillingSimulation model;
    model.Initialize(display);
    model.SelectToolMaterial(kToolP10);
    model.SelectWorkMaterial(kWorkC35);
    model.Start();

    int refreshes = 0;
    int mostTeeth = 0;
    bool agree = true;
    display.onRefresh = [&] {
        ++refreshes;
        const MillingReading reading = ReadMilling(model);
        const MillingSample sample = NewestSample(model);
        agree = agree && reading.Force == model.ForceTrace[kNewest] &&
                reading.MeanForce == model.MeanForceTrace[kNewest] &&
                reading.DepthSum == model.DepthTrace[kNewest] &&
                sample.Time == model.TimeAxis[kNewest] && sample.Values[0] == reading.Force &&
                sample.Values[1] == reading.MeanForce && sample.Values[2] == reading.DepthSum &&
                (reading.TeethInCut > 0) == (reading.Force > 0.0) &&
                reading.TeethInCut <= model.ToothCount;
        mostTeeth = std::max(mostTeeth, reading.TeethInCut);
    };
    for (int tick = 0; display.running && tick < 10000; ++tick) model.Tick();

    EXPECT_TRUE(agree);
    EXPECT_EQ(refreshes, 2 * 2346);  // two sub-steps a tick, see the scenario
    EXPECT_GE(mostTeeth, 2);
    const MillingReading end = ReadMilling(model);
    EXPECT_EQ(end.TravelPx, 369);
    EXPECT_EQ(ReadoutTexts(end, ',').back().Text, "hod 369/369 px");
}

// A regime typed while paused changes nothing that the last tick measured: the force, the
// depth sum and the teeth in the cut describe the same moment until the next tick.
TEST(MillingReadouts, DescribeTheLastTickWhileTheRegimeChanges) {
    const struct {
        const char* change;
        void (*apply)(MillingSimulation&);
    } cases[] = {
        {"width 30", [](MillingSimulation& m) { m.SetWorkpieceWidth(30); }},
        {"cutter size 1", [](MillingSimulation& m) { m.SetCutterSize(1); }},
        {"allowance 1 mm", [](MillingSimulation& m) { m.SetAllowance(10); }},
        {"speed 200", [](MillingSimulation& m) { m.SetCuttingSpeed(200); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        RecordingDisplay display;
        MillingSimulation model;
        model.Initialize(display);
        model.SetCutterDiameter(160);
        model.SetCutterSize(2);  // 12 teeth
        model.SetWorkpieceWidth(120);
        model.SelectToolMaterial(kToolP10);
        model.SelectWorkMaterial(kWorkC35);
        model.Start();
        for (int tick = 0; display.running && tick < 10000 && ReadMilling(model).TeethInCut < 3;
             ++tick) {
            model.Tick();
        }
        const MillingReading before = ReadMilling(model);
        ASSERT_EQ(before.TeethInCut, 3);
        model.Pause();
        c.apply(model);
        const MillingReading after = ReadMilling(model);
        EXPECT_EQ(after.TeethInCut, before.TeethInCut);
        EXPECT_EQ(after.Force, before.Force);
        EXPECT_EQ(after.DepthSum, before.DepthSum);
        model.Reset();
        EXPECT_EQ(ReadMilling(model).TeethInCut, 0);
    }
}

TEST(MillingReadouts, ShowTheRegimeWithTheUsersSeparator) {
    RecordingDisplay display;
    MillingSimulation model(',');
    model.Initialize(display);
    MillingReading reading = ReadMilling(model);
    EXPECT_EQ(reading.TeethInCut, 0);  // the workpiece has not reached the cutter
    reading.Force = 1234.4;
    reading.MeanForce = 987.6;
    reading.DepthSum = 3.456;
    reading.TeethInCut = 3;
    reading.SpindleSpeed = 95.49;
    reading.FeedPerTooth = 0.125;
    reading.TravelPx = 120;
    std::string all;
    for (const auto& readout : ReadoutTexts(reading, ',')) {
        all += readout.Text + " | ";
        EXPECT_FALSE(readout.Warning);
    }
    EXPECT_EQ(all,
              "F = 1234 N | F_sr = 988 N | Σt = 3,46 mm | z u rezu = 3 | n = 95 o/min | "
              "s_z = 0,125 mm | hod 120/369 px | ");
}

TEST(MillingRunFile, NamesTheProgramAndTheRegime) {
    RecordingDisplay display;
    MillingSimulation model;
    model.Initialize(display);
    const std::string before = RunFileStem(model, ',');
    EXPECT_EQ(before.rfind("glodanje_D", 0), 0u);
    EXPECT_EQ(before.find("C35"), std::string::npos);
    model.SelectWorkMaterial(kWorkSL200);
    const std::string stem = RunFileStem(model, ',');
    EXPECT_EQ(stem.substr(stem.size() - 7), "_SL-200");
    EXPECT_EQ(stem.find(' '), std::string::npos);
    EXPECT_NE(RegimeText(model, ',').find("SL 200"), std::string::npos);
}

}  // namespace
}  // namespace millsim::testing
