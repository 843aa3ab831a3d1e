/*
 * Runs MillingBatchProgram on scripts and plans through the shared test harness, then checks its
 * CSV rows, its standard error and its exit status. A script gives two rows per tick and sends
 * warnings to standard error. A script that does not parse gives status 2 and no row at all. Plans
 * go in through --plan with the plan text as input: their faults name a line, and a fixed regime
 * that cannot cut leaves every run out of the report's table.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/batch/tests/BatchTestHarness.h"
#include "millsim/batch/MillingBatch.h"

namespace millsim {
namespace {

// The CSV heading is the first row of every script's output. Its twelve columns are indexed by
// position below: 0 tick, 1 substep, 5 MeanForce, 6 FrameIndex, 7 TravelPx.
constexpr const char* kHeader =
    "tick,substep,Time,Force,Depth,MeanForce,FrameIndex,TravelPx,ProfileTopEndX,"
    "ProfileRampEndX,ProfileRampEndDepthPx,ToothAngle1";

using cutsim::batch::testing::Fields;
using Result = cutsim::batch::testing::Outcome;

// Runs the program on the script text and returns its status, its output rows and its standard
// error.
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
    // Each tick writes two rows, one per oscilloscope refresh. Time grows by 0.001965 per substep
    // and ToothAngle1 by 0.06545, so tick 2 substep 1 is the third step, 3 × 0.001965. Values are
    // printed unrounded, as 0.005895000000000001 shows.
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
    // A bare Run goes on until the run ends: 2346 ticks of two rows after the heading. The
    // following Run 10 adds nothing because the run has ended.
    ASSERT_EQ(result.rows.size(), 1u + 2 * 2346);
    int firstCutTick = 0;
    for (std::size_t i = 1; i < result.rows.size() && firstCutTick == 0; ++i) {
        const std::vector<std::string> fields = Fields(result.rows[i]);
        ASSERT_EQ(fields.size(), 12u) << result.rows[i];
        // The first cut is taken as the first tick whose TravelPx passes 10 px.
        if (std::stoi(fields[7]) > 10) firstCutTick = std::stoi(fields[0]);
    }
    EXPECT_EQ(firstCutTick, 67);
    // The final row is substep 2 of tick 2346. The frame index is back at 0 and the workpiece has
    // stopped at 369 px.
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
    // One warning comes from each of four Starts: with no materials, with only the tool material,
    // and twice with an unsuited pair. The unsuited pair still runs, since each Run 1 after those
    // Starts writes rows.
    EXPECT_EQ(result.err,
              "Warning: Izaberite materijal alata i obratka!\n"
              "Warning: Materijal obratka nije zadat!\n"
              "Warning: Izabrani materijal alata ne odgovara!\n"
              "Warning: Izabrani materijal alata ne odgovara!\n");
    // The heading plus two rows from each of the two Run 1 that follow a Start. Run 5 before any
    // Start, Run 1 after Reset and Run 1 after Pause write nothing. Tick 2 in row 3 shows that the
    // stopped Run 5 added no tick.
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
    // The first script would warn on its Start if that line ran. The standard error holds only the
    // error line, so the whole script is checked before its first action.
    const Row rows[] = {
        {"Start\nSetFeed 400\n", "error: line 2: unknown action 'SetFeed'\n"},
        {"SetAllowance\n", "error: line 1: SetAllowance takes 1 argument, got 0\n"},
        {"Reset 1\n", "error: line 1: Reset takes 0 arguments, got 1\n"},
        {"SetCutterDiameter 10.5\n",
         "error: line 1: '10.5' is not an integer (signed 32-bit decimal)\n"},
        {"SetCuttingSpeed +-5\n",
         "error: line 1: '+-5' is not an integer (signed 32-bit decimal)\n"},
    };
    for (const Row& row : rows) {
        const Result result = RunScript(row.script);
        // A script fault gives exit status 2 and no rows, not even the heading.
        EXPECT_EQ(result.status, 2) << row.script;
        EXPECT_TRUE(result.rows.empty()) << row.script;
        EXPECT_EQ(result.err, row.err);
    }
}

// Runs the program with --plan -, giving the plan text as its input.
Result RunPlan(const std::string& plan) {
    return cutsim::batch::testing::RunMain(MillingBatchProgram(), {"--plan", "-"}, plan);
}

// K40 on SL 200, lines 1 and 2 of every plan below.
constexpr char kMaterials[] = "SelectToolMaterial 1\nSelectWorkMaterial 0\n";

// A plan that cannot be made names the line at fault: the Vary line, or the setting of the
// regime that leaves its factor nothing to vary; a feed per tooth out of range by the table
// feed it would need.
TEST(MillingBatch, APlanFaultNamesTheLineAndTheSettingAtFault) {
    struct Case {
        const char* plan;
        const char* err;
    };
    const Case cases[] = {
        {"VaryAllowance 10 50\nVaryFeedPerTooth 50 200\nVaryCuttingSpeed 60 100\n"
         "VaryWorkpieceWidth 20 50\nVaryCutterDiameter 100 150\n",
         "error: line 7: VaryCutterDiameter: a plan varies at most 4 factors\n"},
        {"SetCuttingSpeed 0\nVaryFeedPerTooth 50 200\n",
         "error: line 3: SetCuttingSpeed: at 0 m/min the cutter does not turn, so no feed per "
         "tooth can be set (VaryFeedPerTooth on line 4)\n"},
        {"SetCutterDiameter -100\nSetCuttingSpeed 100\nVaryFeedPerTooth 50 200\n",
         "error: line 3: SetCutterDiameter: a cutter of -100 mm does not turn, so no feed per "
         "tooth can be set (VaryFeedPerTooth on line 5)\n"},
        {"SetCutterDiameter 0\nVaryAllowance 10 50\n",
         "error: line 3: SetCutterDiameter: a cutter of 0 mm leaves no allowance to vary "
         "(VaryAllowance on line 4)\n"},
        // 100 mm, 8 teeth, 100 m/min: 318.3 rev/min, 2.5464 mm/min per thousandth of s_z.
        {"VaryFeedPerTooth 10 200\n",
         "error: line 3: VaryFeedPerTooth: 10 needs a table feed of 25 mm/min, outside "
         "50..600\n"},
        {"VaryFeedPerTooth 50 300\n",
         "error: line 3: VaryFeedPerTooth: 300 needs a table feed of 764 mm/min, outside "
         "50..600\n"},
        {"SetCutterSize 4\nSetCuttingSpeed 250\nSetCutterDiameter 50\nVaryFeedPerTooth 1 2\n",
         "error: line 6: VaryFeedPerTooth: 1 needs a table feed of 38 mm/min, outside "
         "50..600\n"},
        {"VaryAllowance 10 80\n", "error: line 3: VaryAllowance: 80 is outside 5..59\n"},
        {"VaryCutterDiameter 40 240\n",
         "error: line 3: VaryCutterDiameter: 40 is outside 50..240\n"},
    };
    // Each fault stops the program with status 2 before any run, so no report row is written.
    for (const Case& c : cases) {
        const Result result = RunPlan(std::string(kMaterials) + c.plan);
        EXPECT_EQ(result.status, 2) << c.plan;
        EXPECT_TRUE(result.rows.empty()) << c.plan;
        EXPECT_EQ(result.err, c.err) << c.plan;
    }
}

// The table of a plan's report: the rows from the heading "Opit,..." to the blank line.
std::vector<std::string> TableRows(const std::vector<std::string>& rows) {
    // Collects the rows after the heading, leaving the heading itself out. A report with no
    // heading gives an empty table.
    std::vector<std::string> table;
    bool inTable = false;
    for (const std::string& row : rows) {
        // rfind from position 0 only tests whether the row starts with the prefix.
        if (row.rfind("Opit,", 0) == 0) {
            inTable = true;
        } else if (inTable && row.empty()) {
            break;
        } else if (inTable) {
            table.push_back(row);
        }
    }
    return table;
}

// A regime that cannot cut leaves every run out with the reason, instead of readings of 0 or
// a table feed that stands for no setting the user made, and a warning names its line.
TEST(MillingBatch, APlanWhoseFixedRegimeCannotCutLeavesEveryRunOut) {
    struct Case {
        const char* plan;
        const char* err;
        const char* note;
    };
    // Each case varies one factor and asks for one centre run, so every run of the plan is left
    // out with the case's note.
    const Case cases[] = {
        {"SetCuttingSpeed 0\nVaryAllowance 10 50\n",
         "Warning: line 3: SetCuttingSpeed: at 0 m/min the cutter does not turn, so every run "
         "is left out\n",
         "isključen: brzina rezanja v = 0 m/min: glodalo ne reže"},
        {"SetCutterDiameter 0\nVaryWorkpieceWidth 20 50\n",
         "Warning: line 3: SetCutterDiameter: a cutter of 0 mm does not turn, so every run is "
         "left out\n",
         "isključen: prečnik glodala D = 0 mm: glodalo ne reže"},
        {"SetCuttingSpeed 0\nVaryCuttingSpeed 60 100\n",
         "Warning: line 3: SetCuttingSpeed: at 0 m/min the cutter does not turn, so the feed per "
         "tooth the plan keeps is not defined: every run is left out\n",
         "isključen: pomak po zubu nije određen pri v = 0 m/min"},
        {"SetAllowance 0\nVaryCuttingSpeed 60 100\n",
         "Warning: line 3: SetAllowance: with an allowance of 0.0 mm the cutter does not cut, "
         "so every run is left out\n",
         "isključen: dodatak za obradu a = 0.0 mm: glodalo ne reže"},
    };
    for (const Case& c : cases) {
        const Result result = RunPlan(std::string(kMaterials) + c.plan + "CentreRuns 1\n");
        // The plan is still made and reported with status 0; only a warning names the line of the
        // setting.
        EXPECT_EQ(result.status, 0) << c.plan;
        EXPECT_EQ(result.err, c.err);
        const std::vector<std::string> table = TableRows(result.rows);
        // Two levels of the single varied factor plus the one centre run.
        ASSERT_EQ(table.size(), 3u) << c.plan;
        for (const std::string& row : table) {
            // Run, kind, coded and actual level, then no reading at all, and the note.
            const std::vector<std::string> fields = Fields(row);
            ASSERT_EQ(fields.size(), 13u) << row;
            // Fields 4 to 11 are the model, measured, regression and residual columns of F_sr and
            // F_max. All of them stay empty for a run that was left out.
            for (std::size_t i = 4; i < 12; ++i) EXPECT_EQ(fields[i], "") << row;
            EXPECT_EQ(fields[12], c.note) << row;
        }
    }
}

// --help writes to standard output and exits with 0. The text must name each action with its
// argument, the warning and error forms, the end of the CSV heading and the exit statuses.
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
