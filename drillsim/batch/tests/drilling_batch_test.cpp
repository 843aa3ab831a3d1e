// drillsim-batch driven on scripts held in strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/batch/CsvText.h"
#include "common/batch/tests/BatchTestHarness.h"
#include "drillsim/batch/DrillingBatch.h"
#include "drillsim/model/DrillingSimulation.h"
#include "drillsim/model/IdleDrillingDisplay.h"

namespace drillsim {
namespace {

// Unlike the runner's copy, this header has no newline, because the outcome's rows are compared
// line by line.
constexpr char kHeader[] =
    "tick,Time,Force,Torque,FrameIndex,DrillTopY,TipY,ShoulderY,CutRadiusPx,PreHoleCutYPx,"
    "EngagedDiameter,TravelDepth,DepthOfCut,DrillStress";

using cutsim::batch::testing::Fields;
using cutsim::batch::testing::Outcome;

Outcome RunScript(const std::string& script) {
    return cutsim::batch::testing::RunScript(DrillingBatchProgram(), script);
}

TEST(DrillingBatch, WritesTheHeaderAndNoRowsWithoutTicks) {
    // Reset refreshes the oscilloscope outside a tick, so only the header is written.
    const Outcome outcome = RunScript("SetFeed 25\nReset\n");  // Reset refreshes, but no tick
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.rows, (std::vector<std::string>{kHeader}));
    EXPECT_EQ(outcome.err, "");
}

// Each tick adds 20.0/159.0 to Time, 0.25 to DrillTopY and 0.125 to TravelDepth. "Run 4" after
// Reset adds no row because nothing was started; after the second Start, Time and the drill
// position begin again while tick and FrameIndex go on at 4 and 5.
TEST(DrillingBatch, WritesOneRowPerTickCountingAllTicks) {
    const Outcome outcome = RunScript(
        "SelectToolMaterial 2\n"
        "SelectWorkMaterial 4\n"
        "SetFeed 25\n"
        "Start\n"
        "Run 3\n"
        "Reset\n"
        "Run 4      # stopped by Reset: no tick\n"
        "Start\n"
        "Run 2\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // CsvReal formats the expected reals exactly as the runner does, so the strings compare equal.
    const std::string time = cutsim::batch::CsvReal(20.0 / 159.0);
    const std::vector<std::string> expected{
        kHeader,
        "1," + time + ",0,0,1,-299.75,74,74,0,74,0,0.125,0,0",
        "2," + cutsim::batch::CsvReal(20.0 / 159.0 + 20.0 / 159.0) +
            ",0,0,2,-299.5,74,74,0,74,0,0.25,0,0",
        "3," + cutsim::batch::CsvReal(20.0 / 159.0 + 20.0 / 159.0 + 20.0 / 159.0) +
            ",0,0,3,-299.25,74,74,0,74,0,0.375,0,0",
        // After Reset the drill starts again; the frame and the tick count go on.
        "4," + time + ",0,0,4,-299.75,74,74,0,74,0,0.125,0,0",
        "5," + cutsim::batch::CsvReal(20.0 / 159.0 + 20.0 / 159.0) +
            ",0,0,5,-299.5,74,74,0,74,0,0.25,0,0",
    };
    EXPECT_EQ(outcome.rows, expected);
}

// Runs 234 ticks to the end of the drilling, plus the header; the second Run adds nothing. The
// same actions are then driven on a model of its own, with a display that ignores output, and each
// row is compared with that model's state after the matching tick.
TEST(DrillingBatch, AWholeDrillingAgreesRowByRowWithTheModel) {
    const Outcome outcome = RunScript(
        "SetDrillSize 4 20\nSetFeed 25\nSelectToolMaterial 2\nSelectWorkMaterial 4\n"
        "Start\nRun\nRun   # the run has ended: nothing more\n");
    ASSERT_EQ(outcome.rows.size(), 1u + 234u);
    EXPECT_EQ(outcome.err, "");

    // The same run driven directly; each row shows the state as it stood at the refresh.
    IdleDrillingDisplay quiet;
    DrillingSimulation model;
    model.Initialize(quiet);
    model.SetDrillSize(4, 20);
    model.SetFeed(25);
    model.SelectToolMaterial(2);
    model.SelectWorkMaterial(4);
    model.Start();
    using cutsim::batch::CsvReal;
    for (int tick = 1; tick <= 234; ++tick) {
        model.Tick();
        const std::vector<std::string> fields =
            Fields(outcome.rows[static_cast<std::size_t>(tick)]);
        ASSERT_EQ(fields.size(), 14u);
        SCOPED_TRACE(outcome.rows[static_cast<std::size_t>(tick)]);
        EXPECT_EQ(fields[0], std::to_string(tick));
        EXPECT_EQ(fields[1], CsvReal(model.TimeAxis.back()));
        // The traces have shifted since the refresh; the newest sample is still in place.
        EXPECT_EQ(fields[2], CsvReal(model.ForceTrace.back()));
        EXPECT_EQ(fields[3], CsvReal(model.TorqueTrace.back()));
        EXPECT_EQ(fields[4], std::to_string(model.FrameIndex));
        EXPECT_EQ(fields[5], CsvReal(model.DrillTopY));
        EXPECT_EQ(fields[6], CsvReal(model.TipY));
        EXPECT_EQ(fields[7], CsvReal(model.ShoulderY));
        EXPECT_EQ(fields[8], std::to_string(model.CutRadiusPx));
        EXPECT_EQ(fields[9], std::to_string(model.PreHoleCutYPx));
        EXPECT_EQ(fields[10], CsvReal(model.EngagedDiameter));
        EXPECT_EQ(fields[11], CsvReal(model.TravelDepth));
        EXPECT_EQ(fields[12], CsvReal(model.DepthOfCut));
        EXPECT_EQ(fields[13], CsvReal(model.DrillStress));
    }
    // Fixed values for the final row, so a change that shifts the batch output and the directly
    // driven model alike still shows up.
    const std::vector<std::string> last = Fields(outcome.rows.back());
    EXPECT_EQ(last[5], "-241.75");
    EXPECT_EQ(last[6], "127.5");
    EXPECT_EQ(last[8], "22");
    EXPECT_EQ(last[9], "128");
    EXPECT_EQ(last[11], "29.125");
}

// Each alert is one line on standard error, and the run still ends with status 0. In the last
// case, 37 ticks write rows before the break.
TEST(DrillingBatch, AlertsGoToStandardErrorAsOneLineEach) {
    struct Row {
        const char* script;
        const char* err;
        std::size_t rows;  // without the header
    };
    const Row rows[] = {
        {"Start\nRun 5\n", "Warning: Izaberite materijal alata i obratka!\n", 0},
        {"SelectToolMaterial 2\nStart\n", "Warning: Materijal obratka nije zadat!\n", 0},
        {"SelectWorkMaterial 0\nSelectToolMaterial 3\nStart\n",
         "Error: Izabrani materijali ne odgovaraju zadatim varijantama!\n", 0},
        {"SetDrillSize 1 20\nSetCuttingSpeed 35\n",
         "Warning: Broj obrta vretena prelazi 2000 \xD0\xBE/min!\n", 0},
        {"SetPreHoleDiameter 14\n", "Warning: Otvor obraditi prosirivacem!\n", 0},
        // A 5 mm drill breaks in C1540 at 0.2 mm/rev; the breaking tick writes no row and the
        // run is off, so the second Run delivers nothing.
        {"SetDrillSize 1 20\nSelectToolMaterial 0\nSelectWorkMaterial 0\nStart\nRun\nRun\n",
         "Error: Nastaje lom burgije!\n", 37},
    };
    for (const Row& row : rows) {
        const Outcome outcome = RunScript(row.script);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, row.err) << row.script;
        EXPECT_EQ(outcome.rows.size(), row.rows + 1) << row.script;
    }
}

// Every fault stops the script before the model is made: status 2, no header, and one message
// naming the line. "+-5" fails because at most one sign is allowed.
TEST(DrillingBatch, AFaultyScriptIsRefusedBeforeAnythingRuns) {
    struct Row {
        const char* script;
        const char* err;
    };
    const Row rows[] = {
        {"Start\nDrill 3\n", "error: line 2: unknown action 'Drill'\n"},
        {"Start\nSetDrillSize 3\n", "error: line 2: SetDrillSize takes 2 arguments, got 1\n"},
        {"Reset now\n", "error: line 1: Reset takes 0 arguments, got 1\n"},
        {"SetFeed 0.25\n", "error: line 1: '0.25' is not an integer (signed 32-bit decimal)\n"},
        {"Start\nRun 5 6\n", "error: line 2: Run takes 0 or 1 argument, got 2\n"},
        {"SetCuttingSpeed +-5\n",
         "error: line 1: '+-5' is not an integer (signed 32-bit decimal)\n"},
    };
    for (const Row& row : rows) {
        const Outcome outcome = RunScript(row.script);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.rows.empty());  // not even the header: nothing ran
        EXPECT_EQ(outcome.err, row.err);
    }
}

// The "-" after --plan makes the runner read the plan from the string passed as standard input.
Outcome RunPlan(const std::string& plan) {
    return cutsim::batch::testing::RunMain(DrillingBatchProgram(), {"--plan", "-"}, plan);
}

// The regime of the example plan, on lines 1 to 5.
constexpr char kRegime[] =
    "SelectDrilling\n"
    "SelectToolMaterial 0\n"
    "SelectWorkMaterial 0\n"
    "SetCuttingSpeed 30\n"
    "SetDrillSize 4 20\n";

// A plan that cannot be made names the line at fault and what is wrong with it, in the words
// of the other messages of the runner, before anything runs.
TEST(DrillingBatch, APlanFaultNamesItsLineAndWhatIsWrong) {
    struct Case {
        std::string plan;
        const char* err;
    };
    // The cases cover: a diameter not on the list, levels outside their range, a low level that is
    // not strictly below the high one, depth of cut outside enlarging, and a setting given twice,
    // which is reported at the line of its second occurrence.
    const Case cases[] = {
        {std::string(kRegime) + "VaryDiameter 0 30\n",
         "error: line 6: VaryDiameter: 0 is not one of 5, 10, 15, 20, 25, 30, 35\n"},
        {std::string(kRegime) + "VaryDiameter 10 30\nVaryFeed 10 400\n",
         "error: line 7: VaryFeed: 400 is outside 5..100\n"},
        {"VaryCuttingSpeed 4 80\n", "error: line 1: VaryCuttingSpeed: 4 is outside 5..80\n"},
        {"VaryCuttingSpeed 40 40\n",
         "error: line 1: VaryCuttingSpeed: the low level 40 must be below the high level 40\n"},
        {"SelectEnlarging\nSetPreHoleDiameter 10\nVaryDepthOfCut 10 180\n",
         "error: line 3: VaryDepthOfCut: 180 is outside 5..175\n"},
        {"VaryDepthOfCut 10 40\n",
         "error: line 1: VaryDepthOfCut: the depth of cut is varied in enlarging only "
         "(SelectEnlarging)\n"},
        {"VaryFeed 10 40\nCentreRuns 2\nCentreRuns 3\n",
         "error: line 3: CentreRuns is given twice\n"},
        {"Sigma 5\nVaryFeed 10 40\nSigma 5\n", "error: line 3: Sigma is given twice\n"},
        {"Seed 1\nVaryFeed 10 40\nSeed 2\n", "error: line 3: Seed is given twice\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunPlan(c.plan);
        EXPECT_EQ(outcome.status, 2) << c.plan;
        EXPECT_TRUE(outcome.rows.empty()) << c.plan;
        EXPECT_EQ(outcome.err, c.err) << c.plan;
    }
}

// The table of a plan's report: the rows from the heading "Opit,..." to the blank line.
std::vector<std::string> TableRows(const std::vector<std::string>& rows) {
    // The heading row itself is not kept. Rows before the heading are skipped, the first blank row
    // after it ends the table, and without a blank row the table runs to the last row.
    std::vector<std::string> table;
    bool inTable = false;
    for (const std::string& row : rows) {
        // rfind with position 0 tests only whether the row begins with "Opit,".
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

// A drill that does not turn reads no force: every run is marked with the reason and left
// out, instead of readings of 0, and a warning names the line that set the speed. A plan that
// varies the speed takes it from its levels, and runs.
TEST(DrillingBatch, APlanAtNoCuttingSpeedLeavesEveryRunOutWithTheReason) {
    struct Case {
        const char* speed;
        const char* err;
        const char* note;
    };
    // Zero and a negative speed both take the no-cut path, since only a speed above zero counts as
    // cutting.
    const Case cases[] = {
        {"SetCuttingSpeed 0",
         "Warning: line 4: SetCuttingSpeed: at 0 m/min the drill does not cut, so every run is "
         "left out\n",
         "isključen: brzina rezanja v = 0 m/min: burgija ne reže"},
        {"SetCuttingSpeed -5",
         "Warning: line 4: SetCuttingSpeed: at -5 m/min the drill does not cut, so every run is "
         "left out\n",
         "isključen: brzina rezanja v = -5 m/min: burgija ne reže"},
    };
    for (const Case& c : cases) {
        const std::string plan = std::string(
                                     "SelectDrilling\nSelectToolMaterial 0\n"
                                     "SelectWorkMaterial 0\n") +
                                 c.speed + "\nVaryFeed 10 40\nCentreRuns 1\n";
        const Outcome outcome = RunPlan(plan);
        EXPECT_EQ(outcome.status, 0) << c.speed;
        EXPECT_EQ(outcome.err, c.err);
        const std::vector<std::string> table = TableRows(outcome.rows);
        // One varied factor with one centre run is expected to give three runs.
        ASSERT_EQ(table.size(), 3u) << c.speed;
        for (const std::string& row : table) {
            // Run, kind, coded and actual level, then no reading at all, and the note.
            const std::vector<std::string> fields = Fields(row);
            ASSERT_EQ(fields.size(), 13u) << row;
            // Fields 4 to 11 are the readings; they must be empty rather than 0.
            for (std::size_t i = 4; i < 12; ++i) EXPECT_EQ(fields[i], "") << row;
            EXPECT_EQ(fields[12], c.note) << row;
        }
        // With no measured runs, the report states that there is no regression.
        EXPECT_NE(std::find(outcome.rows.begin(), outcome.rows.end(),
                            "Nema regresije,premalo izmerenih opita za regresiju"),
                  outcome.rows.end());
    }

    // Here the speed comes from the levels 10 and 40, so the SetCuttingSpeed 0 line raises no
    // warning and every run has a positive force.
    const Outcome varied = RunPlan(
        "SelectDrilling\nSelectToolMaterial 0\nSelectWorkMaterial 0\nSetCuttingSpeed 0\n"
        "VaryCuttingSpeed 10 40\nCentreRuns 1\n");
    EXPECT_EQ(varied.status, 0);
    EXPECT_EQ(varied.err, "");
    for (const std::string& row : TableRows(varied.rows)) {
        EXPECT_EQ(row.find("isključen"), std::string::npos) << row;
        EXPECT_GT(std::stod(Fields(row)[4]), 0.0) << row;  // the force of the model
    }
}

// The help must name each action of the program, the CSV header, the alert and error forms, and
// the phrases "Run N" and "1000000".
TEST(DrillingBatch, TheHelpNamesEveryActionAndTheHeader) {
    const char* const argv[] = {"drillsim-batch", "--help"};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cutsim::batch::BatchMain(2, argv, DrillingBatchProgram(), in, out, err), 0);
    const std::string help = out.str();
    for (const auto& action : DrillingBatchProgram().actions) {
        EXPECT_NE(help.find(action.name), std::string::npos) << action.name;
    }
    for (const char* word : {"Run N", "tick,Time,Force,Torque,FrameIndex,DrillTopY",
                             "EngagedDiameter,TravelDepth,DepthOfCut,DrillStress", "Warning: TEXT",
                             "Error: TEXT", "error: line L", "exit status 2", "1000000"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace drillsim
