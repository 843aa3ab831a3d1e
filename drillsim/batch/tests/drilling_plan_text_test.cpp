// The plan file the plan window writes, read back by drillsim-batch's own reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/batch/tests/BatchTestHarness.h"
#include "drillsim/batch/DrillingBatch.h"

namespace drillsim {
namespace {

using Levels = cutsim::lab::FactorLevels<DrillingFactor>;

DrillingExperimentSetup Setup(DrillingRegime base, std::vector<Levels> factors, int centreRuns,
                              double sigmaPercent, std::uint64_t seed) {
    DrillingExperimentSetup setup;
    setup.Base = base;
    setup.Factors = std::move(factors);
    setup.CentreRuns = centreRuns;
    setup.SigmaPercent = sigmaPercent;
    setup.Seed = seed;
    return setup;
}

DrillingRegime Enlarging25(std::int32_t preHole) {
    DrillingRegime base;
    base.Mode = Enlarging;
    base.DrillSize = 5;  // 25 mm
    base.PreHoleDiameter = preHole;
    base.HoleDepth = 40;
    base.ToolMaterial = 2;
    base.WorkMaterial = 4;
    return base;
}

DrillingRegime LastMaterials() {
    DrillingRegime base;
    base.DrillSize = 7;
    base.CuttingSpeed = 80;
    base.FeedHundredths = 100;
    base.HoleDepth = 130;
    base.ToolMaterial = 4;
    base.WorkMaterial = 9;
    return base;
}

struct RoundTrip {
    const char* name;
    DrillingExperimentSetup setup;
};

class DrillingPlanText : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(DrillingPlanText, ReadsBackToTheSamePlan) {
    const DrillingExperimentSetup& written = GetParam().setup;
    const std::string text = DrillingPlanFileText(written);
    const cutsim::Result<DrillingExperimentSetup> read = ReadDrillingPlanFile(text);
    ASSERT_TRUE(read) << read.Why() << "\n" << text;
    EXPECT_EQ(read->Base, written.Base) << text;
    ASSERT_EQ(read->Factors.size(), written.Factors.size()) << text;
    for (std::size_t i = 0; i < written.Factors.size(); ++i) {
        EXPECT_EQ(read->Factors[i].Factor, written.Factors[i].Factor) << text;
        EXPECT_EQ(read->Factors[i].Low, written.Factors[i].Low) << text;
        EXPECT_EQ(read->Factors[i].High, written.Factors[i].High) << text;
    }
    EXPECT_EQ(read->CentreRuns, written.CentreRuns);
    EXPECT_EQ(read->SigmaPercent, written.SigmaPercent);
    EXPECT_EQ(read->Seed, written.Seed);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, DrillingPlanText,
    ::testing::Values(
        RoundTrip{"StartRegime",
                  Setup({}, {{DrillingFactor::Diameter, 10, 30}, {DrillingFactor::Feed, 10, 40}}, 4,
                        2.0, 2026)},
        RoundTrip{
            "EnlargingWithPreHole",
            Setup(Enlarging25(10),
                  {{DrillingFactor::DepthOfCut, 2, 6}, {DrillingFactor::Feed, 10, 30}}, 3, 0.5, 7)},
        RoundTrip{"RangeEndsNoScatterLargestSeed", Setup(LastMaterials(),
                                                         {{DrillingFactor::Diameter, 5, 35},
                                                          {DrillingFactor::Feed, 5, 100},
                                                          {DrillingFactor::CuttingSpeed, 5, 80}},
                                                         0, 0.0, 2147483647)},
        RoundTrip{"EveryEnlargingFactorMostScatter", Setup(Enlarging25(5),
                                                           {{DrillingFactor::Diameter, 20, 35},
                                                            {DrillingFactor::Feed, 5, 100},
                                                            {DrillingFactor::CuttingSpeed, 5, 80},
                                                            {DrillingFactor::DepthOfCut, 1, 4}},
                                                           20, 10.0, 0)}),
    [](const ::testing::TestParamInfo<RoundTrip>& param) { return std::string(param.param.name); });

// The runner given the written file plans the same rows as it does from a plan file a teacher
// wrote by hand for the same plan.
TEST(DrillingPlanText, TheRunnerPrintsTheSameRowsAsForTheExample) {
    const std::string example =
        "SelectDrilling\nSelectToolMaterial 0\nSelectWorkMaterial 0\nSetCuttingSpeed 30\n"
        "SetDrillSize 4 20\nVaryDiameter 10 30\nVaryFeed 10 40\nCentreRuns 4\nSigma 20\n"
        "Seed 2026\n";
    const cutsim::Result<DrillingExperimentSetup> read = ReadDrillingPlanFile(example);
    ASSERT_TRUE(read) << read.Why();
    const std::string written = DrillingPlanFileText(*read);
    EXPECT_EQ(written.rfind("# A plan of drillsim", 0), 0U) << written;
    const cutsim::batch::testing::TemporaryFile exampleFile("drilling_plan_example", example);
    const cutsim::batch::testing::TemporaryFile writtenFile("drilling_plan_written", written);
    const auto run = [](const cutsim::batch::testing::TemporaryFile& file) {
        return cutsim::batch::testing::RunMain(DrillingBatchProgram(),
                                               {"--plan", file.path().string()});
    };
    const cutsim::batch::testing::Outcome fromExample = run(exampleFile);
    const cutsim::batch::testing::Outcome fromWritten = run(writtenFile);
    EXPECT_EQ(fromWritten.status, 0) << fromWritten.err;
    EXPECT_GT(fromWritten.rows.size(), 8U);
    EXPECT_EQ(fromWritten.rows, fromExample.rows);
    EXPECT_EQ(fromWritten.err, fromExample.err);
}

// A file the runner refuses is refused with the runner's words.
TEST(DrillingPlanText, ReadingFailsWithTheRunnersLineAndReason) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"# teacher's plan\nSetFeed 20\nVaryFeed 10 40\nStart\n",
         "line 4: Start has no place in a plan: the plan runs each row itself"},
        {"VaryFeed 10 400\n", "line 1: VaryFeed: 400 is outside 5..100"},
        {"SetFeed 20\n", "the plan varies no factor (no Vary... line)"},
    };
    for (const auto& c : cases) {
        const cutsim::Result<DrillingExperimentSetup> read = ReadDrillingPlanFile(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.Why(), c.why);
    }
}

}  // namespace
}  // namespace drillsim
