// The plan file the plan window writes, read back by millsim-batch's own reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/batch/tests/PlanTextChecks.h"
#include "millsim/batch/MillingBatch.h"

namespace millsim {
namespace {

using Levels = cutsim::lab::FactorLevels<MillingFactor>;

// Builds a plan setup from a base regime, the varied factors with their low and high levels, the
// number of centre runs, the scatter sigma in percent and the seed.
MillingExperimentSetup Setup(MillingRegime base, std::vector<Levels> factors, int centreRuns,
                             double sigmaPercent, std::uint64_t seed) {
    return cutsim::batch::testing::PlanSetup<MillingExperimentSetup>(
        base, std::move(factors), centreRuns, sigmaPercent, seed);
}

// A regime with the given cutter size, a fixed tool and work material, a table feed of 250 mm/min
// and an allowance of 3.0 mm (30 tenths).
MillingRegime CutterOfSize(std::int32_t size) {
    MillingRegime base;
    base.CutterSize = size;
    base.ToolMaterial = 4;
    base.WorkMaterial = 9;
    base.FeedRate = 250;
    base.AllowanceTenths = 30;
    return base;
}

// Only the two materials are set; every other value is as MillingRegime leaves it by default.
MillingRegime StartRegime() {
    MillingRegime base;
    base.ToolMaterial = 1;
    base.WorkMaterial = 0;
    return base;
}

using RoundTrip = cutsim::batch::testing::RoundTrip<MillingExperimentSetup>;

class MillingPlanText : public ::testing::TestWithParam<RoundTrip> {};

// Writes the setup as plan text and reads it back with the runner's reader. The plan read back
// must be the one written.
TEST_P(MillingPlanText, ReadsBackToTheSamePlan) {
    const MillingExperimentSetup& written = GetParam().setup;
    const std::string text = MillingPlanFileText(written);
    cutsim::batch::testing::ExpectSamePlan(ReadMillingPlanFile(text), written, text);
}

// The cases cover cutter sizes 1 to 4 with s_z varied, and four factors at once with 20 centre
// runs and 10 % scatter. They also cover the range ends of v, B and D with no centre run, no
// scatter and the largest signed 32-bit seed.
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
    cutsim::batch::testing::RoundTripName<MillingExperimentSetup>);

// The runner given the written file plans the same rows as it does from a plan file a teacher
// wrote by hand for the same plan.
TEST(MillingPlanText, TheRunnerPrintsTheSameRowsAsForTheExample) {
    // A hand-written plan with a comment line and a trailing comment. It has the same varied
    // factors, centre runs, scatter and seed as the StartRegime case.
    const std::string example =
        "# teacher's plan\nSelectToolMaterial 1\nSelectWorkMaterial 0  # SL 200\n"
        "SetCutterDiameter 100\nSetCutterSize 1\nSetCuttingSpeed 100\nSetWorkpieceWidth 50\n"
        "VaryAllowance 10 50\nVaryFeedPerTooth 50 200\nCentreRuns 4\nSigma 0\nSeed 1\n";
    // The last argument is the comment header that the written file is expected to carry.
    cutsim::batch::testing::ExpectWrittenRunsAsByHand(MillingBatchProgram(), ReadMillingPlanFile,
                                                      MillingPlanFileText, example,
                                                      "# A plan of millsim");
}

// A file the runner refuses is refused with the runner's words.
TEST(MillingPlanText, ReadingFailsWithTheRunnersLineAndReason) {
    cutsim::batch::testing::ExpectRefused(
        ReadMillingPlanFile,
        {
            {"# teacher's plan\nSetFeedRate 200\nVaryAllowance 10 40\nRun 3\n",
             "line 4: Run has no place in a plan: the plan runs each row itself"},
            {"VaryCuttingSpeed 60 400\n", "line 1: VaryCuttingSpeed: 400 is outside 60..250"},
            {"SetFeedRate 200\n", "the plan varies no factor (no Vary... line)"},
        });
}

}  // namespace
}  // namespace millsim
