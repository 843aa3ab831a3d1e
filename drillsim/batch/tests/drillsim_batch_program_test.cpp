// The built drillsim-batch program run on script files, as a teacher would run it.
#include <gtest/gtest.h>

#include <string>

#include "common/batch/tests/BatchTestHarness.h"

namespace {

using cutsim::batch::testing::Outcome;
using cutsim::batch::testing::Quoted;
using cutsim::batch::testing::TemporaryFile;

Outcome RunProgram(const std::string& arguments) {
    return cutsim::batch::testing::RunProgram(DRILLSIM_BATCH_PROGRAM, arguments);
}

const std::string kSource = DRILLSIM_BATCH_SOURCE_DIR;

TEST(DrillsimBatchProgram, RunsAScriptFileAndWritesRowsAndAlerts) {
    // A 15 mm drill at 100 m/min: a spindle-speed warning, three ticks, a pause during which
    // Run delivers nothing, and two more ticks.
    for (const std::string& arguments : {Quoted(kSource + "/tests/short_run.txt"),
                                         "- <" + Quoted(kSource + "/tests/short_run.txt")}) {
        SCOPED_TRACE(arguments);
        const Outcome outcome = RunProgram(arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "Warning: Broj obrta vretena prelazi 2000 \xD0\xBE/min!\n");
        ASSERT_EQ(outcome.rows.size(), 6u);
        EXPECT_EQ(outcome.rows[0],
                  "tick,Time,Force,Torque,FrameIndex,DrillTopY,TipY,ShoulderY,CutRadiusPx,"
                  "PreHoleCutYPx,EngagedDiameter,TravelDepth,DepthOfCut,DrillStress");
        EXPECT_EQ(outcome.rows[1].substr(0, 2), "1,");
        EXPECT_NE(outcome.rows[1].find(",0,0,1,-299.75,74,74,0,74,0,0.125,0,0"), std::string::npos);
        EXPECT_EQ(outcome.rows[5].substr(0, 2), "5,");
        EXPECT_NE(outcome.rows[5].find(",0,0,5,-298.75,74,74,0,74,0,0.625,0,0"), std::string::npos);
    }
}

TEST(DrillsimBatchProgram, TheExampleDrillsToTheEndOfTravel) {
    const Outcome outcome = RunProgram(Quoted(kSource + "/examples/drilling.txt"));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    ASSERT_EQ(outcome.rows.size(), 1u + 234u);
    EXPECT_EQ(outcome.rows.back().substr(0, 4), "234,");
}

TEST(DrillsimBatchProgram, ARunCutShortByTheCapOfRunIsReported) {
    // At a feed of 0 the drill never reaches the end of travel: Run stops at its cap.
    const TemporaryFile script(
        "drillsim_batch_program_test_capped",
        "SetFeed 0\nSelectToolMaterial 2\nSelectWorkMaterial 4\nStart\nRun\n");
    const Outcome outcome = RunProgram(Quoted(script.path().string()) + " >/dev/null");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err,
              "Warning: line 5: Run stopped after 1000000 ticks with the run still on\n");
}

TEST(DrillsimBatchProgram, RefusesAFaultyScriptAndABadCommandLine) {
    const TemporaryFile faulty("drillsim_batch_program_test", "Start\nSetFeed fast\n");
    const Outcome script = RunProgram(Quoted(faulty.path().string()));
    EXPECT_EQ(script.status, 2);
    EXPECT_TRUE(script.rows.empty());
    EXPECT_EQ(script.err, "error: line 2: 'fast' is not an integer (signed 32-bit decimal)\n");

    const Outcome missing = RunProgram(Quoted(kSource + "/tests/no_such_script.txt"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("error: cannot open"), std::string::npos);

    EXPECT_EQ(RunProgram("").status, 2);
    const Outcome help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.rows.front().rfind("usage: drillsim-batch SCRIPT", 0), 0u);
}

}  // namespace
