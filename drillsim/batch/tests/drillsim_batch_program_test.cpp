// The built drillsim-batch program run on script files, as a teacher would run it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/batch/tests/BatchTestHarness.h"

namespace {

using cutsim::batch::testing::Outcome;
using cutsim::batch::testing::Quoted;
using cutsim::batch::testing::ReadFile;
using cutsim::batch::testing::TemporaryFile;

Outcome RunProgram(const std::string& arguments) {
    return cutsim::batch::testing::RunProgram(DRILLSIM_BATCH_PROGRAM, arguments);
}

// Example and test scripts are located in the source tree, so the tests do not depend on the
// working folder.
const std::string kSource = DRILLSIM_BATCH_SOURCE_DIR;

TEST(DrillsimBatchProgram, RunsAScriptFileAndWritesRowsAndAlerts) {
    // A 15 mm drill at 100 m/min: a spindle-speed warning, three ticks, a pause during which
    // Run delivers nothing, and two more ticks.
    for (const std::string& arguments : {Quoted(kSource + "/tests/short_run.txt"),
                                         "- <" + Quoted(kSource + "/tests/short_run.txt")}) {
        // Labels each failure with its argument form, since the loop runs the same checks for the
        // file path and for '-' reading standard input.
        SCOPED_TRACE(arguments);
        const Outcome outcome = RunProgram(arguments);
        EXPECT_EQ(outcome.status, 0);
        // The warning is compared byte for byte, and it must be the only line on the error stream.
        EXPECT_EQ(outcome.err, "Warning: Broj obrta vretena prelazi 2000 \xD0\xBE/min!\n");
        // Six rows: the CSV header and one per tick. The pause adds no row, so ticks 1..5 fill
        // rows 1..5.
        ASSERT_EQ(outcome.rows.size(), 6u);
        EXPECT_EQ(outcome.rows[0],
                  "tick,Time,Force,Torque,FrameIndex,DrillTopY,TipY,ShoulderY,CutRadiusPx,"
                  "PreHoleCutYPx,EngagedDiameter,TravelDepth,DepthOfCut,DrillStress");
        EXPECT_EQ(outcome.rows[1].substr(0, 2), "1,");
        // After the time column come force 0, torque 0, frame 1, drill top −299.75 and travel
        // 0.125. By tick 5 the drill top is −298.75 and the travel 0.625, so each tick changes
        // DrillTopY by 0.25 and TravelDepth by 0.125.
        EXPECT_NE(outcome.rows[1].find(",0,0,1,-299.75,74,74,0,74,0,0.125,0,0"), std::string::npos);
        EXPECT_EQ(outcome.rows[5].substr(0, 2), "5,");
        EXPECT_NE(outcome.rows[5].find(",0,0,5,-298.75,74,74,0,74,0,0.625,0,0"), std::string::npos);
    }
}

TEST(DrillsimBatchProgram, TheExampleDrillsToTheEndOfTravel) {
    const Outcome outcome = RunProgram(Quoted(kSource + "/examples/drilling.txt"));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // One header row plus one row per tick; the last tick is numbered 234.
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

    // No arguments is an error, while --help succeeds and prints its usage on standard output.
    EXPECT_EQ(RunProgram("").status, 2);
    const Outcome help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.rows.front().rfind("usage: drillsim-batch SCRIPT", 0), 0u);
}

// Whatever the argument names, an input that is not a script ends the program with one line
// and exit status 2: a folder (which used to abort it), a file far beyond any script.
TEST(DrillsimBatchProgram, RefusesAFolderAndAnOverlongFileWithOneLine) {
    const std::string folder = kSource + "/examples";
    // 5 << 20 is 5242880 bytes, beyond both the 64 KiB line limit and the 4 MiB file limit checked
    // below.
    const TemporaryFile wide("drillsim_batch_program_test_wide",
                             std::string(5 << 20, '#') + "\n");  // one comment of 5 MiB
    std::string lines;
    while (lines.size() <= (5 << 20)) lines += "# a short comment\n";
    const TemporaryFile big("drillsim_batch_program_test_big", lines);
    struct Case {
        std::string arguments;
        std::string err;
    };
    // A folder named directly gets its own message, but a folder redirected into standard input
    // only fails to read. The wide file is also over 4 MiB, yet it is refused for its first line,
    // so the line limit is reported before the file size.
    const Case cases[] = {
        {Quoted(folder), "error: cannot read '" + folder + "': it is a folder, not a file\n"},
        {"--plan " + Quoted(folder),
         "error: cannot read '" + folder + "': it is a folder, not a file\n"},
        {"- <" + Quoted(folder), "error: cannot read standard input\n"},
        {"--plan - <" + Quoted(folder), "error: cannot read standard input\n"},
        {Quoted(wide.path().string()),
         "error: line 1: the line is longer than 64 KiB (65536 bytes)\n"},
        {"--plan - <" + Quoted(wide.path().string()),
         "error: line 1: the line is longer than 64 KiB (65536 bytes)\n"},
        {"--plan " + Quoted(big.path().string()),
         "error: '" + big.path().string() + "' is longer than 4 MiB (4194304 bytes)\n"},
        {"- <" + Quoted(big.path().string()),
         "error: standard input is longer than 4 MiB (4194304 bytes)\n"},
    };
    // Every case must end with status 2, no output rows and exactly its one error line.
    for (const Case& c : cases) {
        const Outcome outcome = RunProgram(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.arguments;
        EXPECT_TRUE(outcome.rows.empty()) << c.arguments;
        EXPECT_EQ(outcome.err, c.err) << c.arguments;
    }
}

// A script or plan saved by a Windows editor, with a byte-order mark and CRLF line ends, runs
// as the file it was made from.
TEST(DrillsimBatchProgram, AFileWithAByteOrderMarkAndCrlfRunsAsTheOriginal) {
    // Rebuilds each example with the UTF-8 byte-order mark in front and CRLF after every line,
    // then runs the copy and the original with the same options.
    for (const std::string example : {"drilling.txt", "plan.txt"}) {
        const std::string path = kSource + "/examples/" + example;
        std::string windows = "\xEF\xBB\xBF";
        for (const std::string& line : cutsim::batch::testing::Lines(ReadFile(path))) {
            windows += line + "\r\n";
        }
        const TemporaryFile copy("drillsim_batch_program_test_bom", windows);
        // The plan example needs --plan; the script example runs without it.
        const std::string plan = example == "plan.txt" ? "--plan " : "";
        const Outcome original = RunProgram(plan + Quoted(path));
        const Outcome saved = RunProgram(plan + Quoted(copy.path().string()));
        EXPECT_EQ(saved.status, 0) << example;
        EXPECT_EQ(saved.err, "") << example;
        EXPECT_EQ(saved.rows, original.rows) << example;
        // Requiring more than eight rows keeps two empty outputs from passing as equal.
        EXPECT_GT(saved.rows.size(), 8u) << example;
    }
}

}  // namespace

namespace {

// Index of the first row that begins with start, or rows.size() when none does, so EXPECT_LT
// against the size means the row was found.
std::size_t RowStarting(const std::vector<std::string>& rows, const std::string& start) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].rfind(start, 0) == 0) return i;
    }
    return rows.size();
}

// The example plan: 2² + 4 runs in C1540, D and s, 2 % scatter from seed 2026. The readings
// of a seed are fixed, so the fitted laws are too; the 10 mm drill at 0.4 mm/rev breaks.
TEST(DrillsimBatchProgram, ThePlanExampleGivesItsTableAndItsFits) {
    const std::string plan = kSource + "/examples/plan.txt";
    const Outcome outcome = RunProgram("--plan " + Quoted(plan));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // The run table follows this header; its eight runs, four factor rows (2²) and four centre
    // rows, sit at header + 1 to header + 8.
    const std::size_t header = RowStarting(outcome.rows, "Opit,Vrsta,x1 (D),\"D, mm\",x2 (s)");
    ASSERT_LT(header + 8, outcome.rows.size());
    EXPECT_EQ(outcome.rows[header + 1].rfind("1,faktorski,-1,10,-1,0.1,", 0), 0u);
    // Run 3 has D low and s high; it keeps its level columns, leaves the reading columns empty and
    // ends with the exclusion note.
    EXPECT_EQ(outcome.rows[header + 3],
              "3,faktorski,-1,10,+1,0.4,,,,,,,,,isključen: Burgija se lomi pre mernog mesta: "
              "Nastaje lom burgije!");
    EXPECT_EQ(outcome.rows[header + 8].rfind("8,centar,0,15,0,0.2,", 0), 0u);
    EXPECT_LT(RowStarting(outcome.rows, "Zakon,F = 669.6 · D^1.023 · s^0.698"),
              outcome.rows.size());
    EXPECT_LT(RowStarting(outcome.rows, "Zakon,M = 0.3258 · D^2.028 · s^0.770"),
              outcome.rows.size());
    // Seven runs enter the regression: the eight planned minus the excluded run 3.
    EXPECT_LT(RowStarting(outcome.rows, "Broj opita u regresiji,7"), outcome.rows.size());

    // The plan read from standard input must give the same rows as the plan read from its path.
    const Outcome piped = RunProgram("--plan - <" + Quoted(plan));
    EXPECT_EQ(piped.rows, outcome.rows);
}

TEST(DrillsimBatchProgram, RefusesAFaultyPlanBeforeAnythingRuns) {
    struct Case {
        const char* name;
        const char* text;
        const char* err;
    };
    // Each faulty plan must fail with status 2 and no rows. The "half a millimetre" case refuses
    // 12 as not a multiple of 5, and the "t in drilling" case refuses a depth of cut outside
    // enlarging.
    const Case cases[] = {
        {"a run button", "VaryFeed 10 40\nStart\n",
         "error: line 2: Start has no place in a plan: the plan runs each row itself\n"},
        {"Run", "VaryFeed 10 40\nRun 5\n",
         "error: line 2: Run has no place in a plan: the plan runs each row itself\n"},
        {"no factor", "SetFeed 20\nSeed 3\n",
         "error: the plan varies no factor (no Vary... line)\n"},
        {"a level off the control", "VaryFeed 10 400\n",
         "error: line 1: VaryFeed: 400 is outside 5..100\n"},
        {"half a millimetre", "SelectEnlarging\nVaryDepthOfCut 12 40\n",
         "error: line 2: VaryDepthOfCut takes multiples of 5\n"},
        {"t in drilling", "VaryDepthOfCut 10 40\n",
         "error: line 1: VaryDepthOfCut: the depth of cut is varied in enlarging only "
         "(SelectEnlarging)\n"},
    };
    for (const Case& c : cases) {
        const TemporaryFile plan("drillsim_batch_program_test_plan", c.text);
        const Outcome outcome = RunProgram("--plan " + Quoted(plan.path().string()));
        EXPECT_EQ(outcome.status, 2) << c.name;
        EXPECT_TRUE(outcome.rows.empty()) << c.name;
        EXPECT_EQ(outcome.err, c.err) << c.name;
    }
    // The help text must list both the plan form of the command line and the VaryDepthOfCut
    // command.
    const Outcome help = RunProgram("--help");
    EXPECT_LT(RowStarting(help.rows, "usage: drillsim-batch --plan PLANFILE"), help.rows.size());
    EXPECT_LT(RowStarting(help.rows, "  VaryDepthOfCut LOW HIGH"), help.rows.size());
}

}  // namespace
