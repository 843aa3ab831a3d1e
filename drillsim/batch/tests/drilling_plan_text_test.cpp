// The plan file the plan window writes, read back by drillsim-batch's own reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/batch/tests/PlanTextChecks.h"
#include "drillsim/batch/DrillingBatch.h"

namespace drillsim {
namespace {

using Levels = cutsim::lab::FactorLevels<DrillingFactor>;

// Forwards the base regime, factor levels, centre runs, scatter in percent and seed to the shared
// PlanSetup helper, so each case below is a single call.
DrillingExperimentSetup Setup(DrillingRegime base, std::vector<Levels> factors, int centreRuns,
                              double sigmaPercent, std::uint64_t seed) {
    return cutsim::batch::testing::PlanSetup<DrillingExperimentSetup>(
        base, std::move(factors), centreRuns, sigmaPercent, seed);
}

// An enlarging base with the given pre-hole. RegimeForRow takes its unvaried depth of cut as drill
// diameter minus pre-hole in half millimetres, so Enlarging25(10) gives 25 − 10 = 15 units, which
// is 7.5 mm.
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

// Feed 100 and speed 80 are the tops of their ranges in DrillingLab::Definition, so this base puts
// the unvaried feed and speed at their range ends.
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

using RoundTrip = cutsim::batch::testing::RoundTrip<DrillingExperimentSetup>;

// Each parameter is one named RoundTrip case; RoundTripName below turns its name into the test's
// name.
class DrillingPlanText : public ::testing::TestWithParam<RoundTrip> {};

// Writes the setup as plan text with the plan window's writer, reads it back with the batch reader
// and checks the result against the written setup.
TEST_P(DrillingPlanText, ReadsBackToTheSamePlan) {
    const DrillingExperimentSetup& written = GetParam().setup;
    const std::string text = DrillingPlanFileText(written);
    cutsim::batch::testing::ExpectSamePlan(ReadDrillingPlanFile(text), written, text);
}

// The cases cover the default base, and an enlarging base with the depth of cut varied. They also
// cover every range end (D 5..35, s 5..100, v 5..80) with no centre runs, no scatter and the
// largest signed 32-bit seed. The last case varies all four enlarging factors with 20 centre runs
// and seed 0.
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
    cutsim::batch::testing::RoundTripName<DrillingExperimentSetup>);

// The runner given the written file plans the same rows as it does from a plan file a teacher
// wrote by hand for the same plan.
TEST(DrillingPlanText, TheRunnerPrintsTheSameRowsAsForTheExample) {
    // A hand-written plan with the same two factors, levels, centre runs and seed as the
    // StartRegime case; the runner must print the same rows for it as for the written file.
    const std::string example =
        "SelectDrilling\nSelectToolMaterial 0\nSelectWorkMaterial 0\nSetCuttingSpeed 30\n"
        "SetDrillSize 4 20\nVaryDiameter 10 30\nVaryFeed 10 40\nCentreRuns 4\nSigma 20\n"
        "Seed 2026\n";
    cutsim::batch::testing::ExpectWrittenRunsAsByHand(DrillingBatchProgram(), ReadDrillingPlanFile,
                                                      DrillingPlanFileText, example,
                                                      "# A plan of drillsim");
}

// A file the runner refuses is refused with the runner's words.
TEST(DrillingPlanText, ReadingFailsWithTheRunnersLineAndReason) {
    cutsim::batch::testing::ExpectRefused(
        ReadDrillingPlanFile,
        {
            {"# teacher's plan\nSetFeed 20\nVaryFeed 10 40\nStart\n",
             "line 4: Start has no place in a plan: the plan runs each row itself"},
            {"VaryFeed 10 400\n", "line 1: VaryFeed: 400 is outside 5..100"},
            {"SetFeed 20\n", "the plan varies no factor (no Vary... line)"},
        });
}

}  // namespace
}  // namespace drillsim
