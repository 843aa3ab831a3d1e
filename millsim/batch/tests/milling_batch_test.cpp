#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/batch/tests/BatchTestHarness.h"
#include "millsim/batch/MillingBatch.h"

namespace millsim {
namespace {

constexpr const char* kHeader =
    "tick,substep,Time,Force,Depth,MeanForce,FrameIndex,TravelPx,ProfileTopEndX,"
    "ProfileRampEndX,ProfileRampEndDepthPx,ToothAngle1";

using cutsim::batch::testing::Fields;
using Result = cutsim::batch::testing::Outcome;

Result RunScript(const std::string& script) {
    return cutsim::batch::testing::RunScript(MillingBatchProgram(), script);
}

TEST(MillingBatch, WritesTwoRowsPerTickWithTheNewestSamples) {
    const Result result = RunScript(
        "SelectToolMaterial 1\n"
        "SelectWorkMaterial 0   # K40 on SL 200: suited\n"
        "Start\n"
        "Run 2\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> expected = {
        kHeader,
        "1,1,0.001965,0,0,0,1,0,-10,-10,16,0.06545",
        "1,2,0.00393,0,0,0,1,0,-10,-10,16,0.1309",
        "2,1,0.005895000000000001,0,0,0,2,0,-10,-10,16,0.19634999999999997",
        "2,2,0.00786,0,0,0,2,0,-10,-10,16,0.2618",
    };
    EXPECT_EQ(result.rows, expected);
}

TEST(MillingBatch, RunsToTheEndOfTravelWithTheFirstCutOnTick67) {
    const Result result = RunScript(
        "SelectToolMaterial 0\n"
        "SelectWorkMaterial 8\n"
        "Start\n"
        "Run\n"
        "Run 10   # ended: no tick comes\n");
    EXPECT_EQ(result.status, 0);
    ASSERT_EQ(result.rows.size(), 1u + 2 * 2346);
    int firstCutTick = 0;
    for (std::size_t i = 1; i < result.rows.size() && firstCutTick == 0; ++i) {
        const std::vector<std::string> fields = Fields(result.rows[i]);
        ASSERT_EQ(fields.size(), 12u) << result.rows[i];
        if (std::stoi(fields[7]) > 10) firstCutTick = std::stoi(fields[0]);
    }
    EXPECT_EQ(firstCutTick, 67);
    const std::vector<std::string> last = Fields(result.rows.back());
    EXPECT_EQ(last[0], "2346");
    EXPECT_EQ(last[1], "2");
    EXPECT_EQ(last[6], "0");             // FrameIndex
    EXPECT_EQ(last[7], "369");           // TravelPx
    EXPECT_GT(std::stod(last[5]), 0.0);  // a mean force per revolution
}

TEST(MillingBatch, AlertsGoToStandardErrorAndResetWritesNoRow) {
    const Result result = RunScript(
        "Start\n"
        "Run 5\n"
        "SelectToolMaterial 4\n"
        "Start\n"
        "SelectWorkMaterial 3\n"
        "Start\n"
        "Run 1\n"
        "Reset\n"
        "Run 1\n"
        "Start\n"
        "Run 1\n"
        "Pause\n"
        "Run 1\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err,
              "Warning: Izaberite materijal alata i obratka!\n"
              "Warning: Materijal obratka nije zadat!\n"
              "Warning: Izabrani materijal alata ne odgovara!\n"
              "Warning: Izabrani materijal alata ne odgovara!\n");
    ASSERT_EQ(result.rows.size(), 5u);
    // Tick counts all ticks of the program; after Reset the frame starts again.
    EXPECT_EQ(Fields(result.rows[3])[0], "2");
    EXPECT_EQ(Fields(result.rows[3])[6], "1");
}

TEST(MillingBatch, RefusesABadScriptBeforeAnythingRuns) {
    struct Row {
        const char* script;
        const char* err;
    };
    const Row rows[] = {
        {"Start\nSetFeed 400\n", "error: line 2: unknown action 'SetFeed'\n"},
        {"SetAllowance\n", "error: line 1: SetAllowance takes 1 argument, got 0\n"},
        {"Reset 1\n", "error: line 1: Reset takes 0 arguments, got 1\n"},
        {"SetCutterDiameter 10.5\n",
         "error: line 1: '10.5' is not an integer (signed 32-bit decimal)\n"},
    };
    for (const Row& row : rows) {
        const Result result = RunScript(row.script);
        EXPECT_EQ(result.status, 2) << row.script;
        EXPECT_TRUE(result.rows.empty()) << row.script;
        EXPECT_EQ(result.err, row.err);
    }
}

TEST(MillingBatch, HelpNamesEveryActionAndTheHeader) {
    const char* const argv[] = {"millsim-batch", "--help"};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cutsim::batch::BatchMain(2, argv, MillingBatchProgram(), in, out, err), 0);
    const std::string help = out.str();
    for (const char* word :
         {"SetCutterDiameter D", "SetCutterSize K", "SetCuttingSpeed V", "SetFeedRate F",
          "SetAllowance TENTHS", "SetWorkpieceWidth B", "SelectToolMaterial I",
          "SelectWorkMaterial I", "Start, Pause, Reset", "Run N", "Warning: TEXT", "error: line L",
          "ProfileRampEndDepthPx,ToothAngle1", "Exit status"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace millsim
