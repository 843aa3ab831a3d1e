// The readouts, the newest sample and the run's file name: read-only queries of the model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drillsim/model/DrillingReadouts.h"
#include "drillsim/model/tests/RecordingDisplay.h"

namespace drillsim {
namespace {

using testing::Bench;
using testing::kC1540;
using testing::kC7680;

// Keeps only each readout's Text, so a whole list can be compared with one vector of strings while
// the Warning flags are checked on their own.
std::vector<std::string> Texts(const std::vector<cutsim::lab::Readout>& readouts) {
    std::vector<std::string> texts;
    for (const auto& readout : readouts) texts.push_back(readout.Text);
    return texts;
}

// The 20 mm drill, 0.2 mm/rev, 30 m/min into C1540, run until the travel h reaches 20 mm.
TEST(DrillingReadouts, ShowTheForceAndTorqueOfTheRunAtTwentyMillimetres) {
    // Ticks until the travel h reaches 20 mm, or the run stops earlier; the assert below then
    // proves that 20 mm was reached.
    Bench bench;
    bench.StartWith(kC7680, kC1540);
    while (bench.display.running && bench.model.TravelDepth < 20.0 - 1e-9) bench.model.Tick();
    ASSERT_NEAR(bench.model.TravelDepth, 20.0, 1e-9);

    const DrillingReading reading = ReadDrilling(bench.model);
    // 4746.5 N and 41.00 N·m are the drilling force law's h = 0 figures, 4722.9 N and 40.80 N·m,
    // times the depth factor 1 + 0.005 · (20 / 20)² = 1.005.
    EXPECT_NEAR(reading.Force, 4746.5, 0.05);
    EXPECT_NEAR(reading.Torque, 41.00, 0.005);
    EXPECT_NEAR(reading.SpindleSpeed, 477.46, 0.01);  // 1000 · 30 / (π · 20)
    // The percent is checked against the model's own StressLimit, and staying under 80 keeps the
    // stress warning off, as checked below.
    EXPECT_NEAR(reading.StressPercent, 2.563e8 / bench.model.StressLimit * 100.0, 0.1);
    EXPECT_LT(reading.StressPercent, 80.0);
    // The fourth text, the stress, is taken from the same call because its digits depend on
    // StressLimit; the others use ',' as the decimal mark, and n is rounded to whole revolutions.
    EXPECT_EQ(Texts(ReadoutTexts(reading, ',')),
              (std::vector<std::string>{"F = 4746,5 N", "M = 41,00 N·m", "n = 477 o/min",
                                        ReadoutTexts(reading, ',')[3].Text, "h = 20,0 mm"}));
    // Only the separator argument switches the decimal mark.
    EXPECT_EQ(ReadoutTexts(reading, '.')[1].Text, "M = 41.00 N·m");
    EXPECT_FALSE(ReadoutTexts(reading, ',')[3].Warning);

    // The newest sample pairs the last time-axis entry with the force in Values[0] and the torque
    // in Values[1], the same numbers the reading holds.
    const DrillingSample sample = NewestSample(bench.model);
    EXPECT_EQ(sample.Time, bench.model.TimeAxis.back());
    EXPECT_EQ(sample.Values[0], reading.Force);
    EXPECT_EQ(sample.Values[1], reading.Torque);
}

TEST(DrillingReadouts, TheStressOfTheBreakingFiveMillimetreDrillIsAboveItsLimitAndWarned) {
    Bench bench;
    bench.model.SetDrillSize(1, 20);  // 5 mm, feed 0.2: breaks at full engagement
    bench.StartWith(kC7680, kC1540);
    double highestBeforeBreak = 0.0;
    // The reading is taken before each tick, so when the loop ends highestBeforeBreak holds the
    // stress from just before the breaking tick.
    while (bench.display.running) {
        highestBeforeBreak = ReadDrilling(bench.model).StressPercent;
        bench.model.Tick();
    }
    ASSERT_EQ(bench.display.log.back(), "Error: Nastaje lom burgije!");
    const DrillingReading reading = ReadDrilling(bench.model);
    EXPECT_GT(reading.StressPercent, 100.0);
    EXPECT_LE(highestBeforeBreak, 100.0);
    const auto readouts = ReadoutTexts(reading, ',');
    EXPECT_TRUE(readouts[3].Warning);
    // rfind from position 0 only matches at the start, so this checks that the text begins with
    // the stress label.
    EXPECT_EQ(readouts[3].Text.rfind("σ = ", 0), 0u);
}

TEST(DrillingReadouts, TheStressWarningStartsAboveEightyPercent) {
    // The rows bracket the threshold: 80.0 is not warned and 80.1 is, so the warning starts
    // strictly above 80 %.
    const struct {
        double percent;
        bool warning;
    } rows[] = {{0.0, false}, {80.0, false}, {80.1, true}, {140.0, true}};
    for (const auto& row : rows) {
        // A default reading with only the stress set is enough, because only the fourth readout's
        // flag is read.
        DrillingReading reading;
        reading.StressPercent = row.percent;
        EXPECT_EQ(ReadoutTexts(reading, ',')[3].Warning, row.warning) << row.percent;
    }
}

TEST(DrillingReadouts, EnlargingAddsTheDepthOfCut) {
    Bench bench;
    bench.model.SelectEnlarging();
    bench.model.SetPreHoleDiameter(10);
    bench.StartWith(kC7680, kC1540);
    // 400 ticks take the drill past full engagement, so the depth of cut is the whole (20 − 10) /
    // 2, shown as a sixth readout.
    bench.Run(400);
    const DrillingReading reading = ReadDrilling(bench.model);
    ASSERT_TRUE(reading.Enlarging);
    const auto readouts = ReadoutTexts(reading, ',');
    ASSERT_EQ(readouts.size(), 6u);
    EXPECT_EQ(readouts[5].Text, "t = 5,00 mm");  // (20 − 10) / 2
}

TEST(DrillingReadouts, BeforeAnyRunNothingIsNanAndTheStressIsZero) {
    Bench bench;
    // Before any Start the force, torque, stress and travel read zero, but n already shows 477
    // from the default 20 mm at 30 m/min.
    const DrillingReading reading = ReadDrilling(bench.model);
    EXPECT_EQ(Texts(ReadoutTexts(reading, ',')),
              (std::vector<std::string>{"F = 0,0 N", "M = 0,00 N·m", "n = 477 o/min",
                                        "σ = 0 % loma", "h = 0,0 mm"}));
}

TEST(DrillingRunFile, NamesTheProgramAndTheRegime) {
    Bench bench;
    // The stem joins the mode word, D with the drill diameter, s with the feed in mm/rev using the
    // given separator, and v with the cutting speed; the material is added only after a Start has
    // selected one.
    EXPECT_EQ(RunFileStem(bench.model, ','), "busenje_D20_s0,20_v30");
    bench.StartWith(kC7680, kC1540);
    EXPECT_EQ(RunFileStem(bench.model, ','), "busenje_D20_s0,20_v30_C1540");
    EXPECT_EQ(RunFileStem(bench.model, '.'), "busenje_D20_s0.20_v30_C1540");
    // RegimeText has the same parts, with spaces and the accented mode word.
    EXPECT_EQ(RegimeText(bench.model, ','), "bušenje D20 s0,20 v30 C1540");
    bench.model.SelectEnlarging();
    bench.model.SetPreHoleDiameter(10);
    bench.model.SetFeed(35);
    bench.model.SelectWorkMaterial(testing::kNL800);
    // Enlarging adds d and the pre-hole diameter after the drill diameter, and the material name
    // keeps its hyphens.
    EXPECT_EQ(RunFileStem(bench.model, ','), "prosirivanje_D20_d10_s0,35_v30_NL-800-2");
}

}  // namespace
}  // namespace drillsim
