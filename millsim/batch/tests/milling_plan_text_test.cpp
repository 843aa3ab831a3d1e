// The plan file the plan window writes, read back by millsim-batch's own reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/batch/tests/BatchTestHarness.h"
#include "millsim/batch/MillingBatch.h"

namespace millsim {
namespace {

using Levels = cutsim::lab::FactorLevels<MillingFactor>;

MillingExperimentSetup Setup(MillingRegime base, std::vector<Levels> factors, int centreRuns,
                             double sigmaPercent, std::uint64_t seed) {
    MillingExperimentSetup setup;
    setup.Base = base;
    setup.Factors = std::move(factors);
    setup.CentreRuns = centreRuns;
    setup.SigmaPercent = sigmaPercent;
    setup.Seed = seed;
    return setup;
}

MillingRegime CutterOfSize(std::int32_t size) {
    MillingRegime base;
    base.CutterSize = size;
    base.ToolMaterial = 4;
    base.WorkMaterial = 9;
    base.FeedRate = 250;
    base.AllowanceTenths = 30;
    return base;
}

MillingRegime StartRegime() {
    MillingRegime base;
    base.ToolMaterial = 1;
    base.WorkMaterial = 0;
    return base;
}

struct RoundTrip {
    const char* name;
    MillingExperimentSetup setup;
};

class MillingPlanText : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(MillingPlanText, ReadsBackToTheSamePlan) {
    const MillingExperimentSetup& written = GetParam().setup;
    const std::string text = MillingPlanFileText(written);
    const cutsim::Result<MillingExperimentSetup> read = ReadMillingPlanFile(text);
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
    Plans, MillingPlanText,
    ::testing::Values(
        RoundTrip{"StartRegime", Setup(StartRegime(),
                                       {{MillingFactor::Allowance, 10, 50},
                                        {MillingFactor::FeedPerTooth, 50, 200}},
                                       4, 0.0, 1)},
        RoundTrip{"Cutter8Teeth",
                  Setup(CutterOfSize(1), {{MillingFactor::FeedPerTooth, 20, 70}}, 2, 1.5, 11)},
        RoundTrip{"Cutter12Teeth",
                  Setup(CutterOfSize(2), {{MillingFactor::FeedPerTooth, 20, 70}}, 2, 1.5, 12)},
        RoundTrip{"Cutter16Teeth",
                  Setup(CutterOfSize(3), {{MillingFactor::FeedPerTooth, 20, 70}}, 2, 1.5, 13)},
        RoundTrip{"Cutter24TeethEveryFactor", Setup(CutterOfSize(4),
                                                    {{MillingFactor::Allowance, 5, 25},
                                                     {MillingFactor::FeedPerTooth, 20, 70},
                                                     {MillingFactor::WorkpieceWidth, 20, 80},
                                                     {MillingFactor::CuttingSpeed, 80, 120}},
                                                    20, 10.0, 0)},
        RoundTrip{"RangeEndsNoScatterLargestSeed", Setup(StartRegime(),
                                                         {{MillingFactor::CuttingSpeed, 60, 250},
                                                          {MillingFactor::WorkpieceWidth, 10, 250},
                                                          {MillingFactor::CutterDiameter, 50, 240}},
                                                         0, 0.0, 2147483647)}),
    [](const ::testing::TestParamInfo<RoundTrip>& param) { return std::string(param.param.name); });

// The runner given the written file plans the same rows as it does from a plan file a teacher
// wrote by hand for the same plan.
TEST(MillingPlanText, TheRunnerPrintsTheSameRowsAsForTheExample) {
    const std::string example =
        "# teacher's plan\nSelectToolMaterial 1\nSelectWorkMaterial 0  # SL 200\n"
        "SetCutterDiameter 100\nSetCutterSize 1\nSetCuttingSpeed 100\nSetWorkpieceWidth 50\n"
        "VaryAllowance 10 50\nVaryFeedPerTooth 50 200\nCentreRuns 4\nSigma 0\nSeed 1\n";
    const cutsim::Result<MillingExperimentSetup> read = ReadMillingPlanFile(example);
    ASSERT_TRUE(read) << read.Why();
    const std::string written = MillingPlanFileText(*read);
    EXPECT_EQ(written.rfind("# A plan of millsim", 0), 0U) << written;
    const cutsim::batch::testing::TemporaryFile exampleFile("milling_plan_example", example);
    const cutsim::batch::testing::TemporaryFile writtenFile("milling_plan_written", written);
    const auto run = [](const cutsim::batch::testing::TemporaryFile& file) {
        return cutsim::batch::testing::RunMain(MillingBatchProgram(),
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
TEST(MillingPlanText, ReadingFailsWithTheRunnersLineAndReason) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"# teacher's plan\nSetFeedRate 200\nVaryAllowance 10 40\nRun 3\n",
         "line 4: Run has no place in a plan: the plan runs each row itself"},
        {"VaryCuttingSpeed 60 400\n", "line 1: VaryCuttingSpeed: 400 is outside 60..250"},
        {"SetFeedRate 200\n", "the plan varies no factor (no Vary... line)"},
    };
    for (const auto& c : cases) {
        const cutsim::Result<MillingExperimentSetup> read = ReadMillingPlanFile(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.Why(), c.why);
    }
}

}  // namespace
}  // namespace millsim
