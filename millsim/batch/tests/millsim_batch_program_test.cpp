// The built millsim-batch program run on a script file, as a teacher would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/batch/tests/BatchTestHarness.h"

namespace {

using cutsim::batch::testing::Outcome;
using cutsim::batch::testing::Quoted;
using cutsim::batch::testing::ReadFile;
using cutsim::batch::testing::TemporaryFile;

const std::string kSource = MILLSIM_BATCH_SOURCE_DIR;

// A short run with an unsuited pair of materials: its standard output and error must match the
// expected files exactly.
TEST(MillsimBatchProgram, ShortRunMatchesTheExpectedOutputAndAlerts) {
    const Outcome outcome = cutsim::batch::testing::RunProgram(
        MILLSIM_BATCH_PROGRAM, Quoted(kSource + "/tests/short_run.txt"));
    EXPECT_EQ(outcome.status, 0);
    std::string out;
    for (const std::string& row : outcome.rows) out += row + "\n";
    EXPECT_EQ(out, ReadFile(kSource + "/tests/short_run.csv"));
    EXPECT_EQ(outcome.err, ReadFile(kSource + "/tests/short_run.err"));
}

}  // namespace

namespace {

// The example plan varies a and s_z without scatter: the fit gives the exponents of "SL 200"
// (0.95 and 0.73) for both the mean and the peak force.
TEST(MillsimBatchProgram, ThePlanExampleRecoversTheMaterialsExponents) {
    const Outcome outcome = cutsim::batch::testing::RunProgram(
        MILLSIM_BATCH_PROGRAM, "--plan " + Quoted(kSource + "/examples/plan.txt"));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    const auto has = [&outcome](const std::string& row) {
        return std::find(outcome.rows.begin(), outcome.rows.end(), row) != outcome.rows.end();
    };
    EXPECT_TRUE(has("Zakon,F_sr = 902.0 · a^0.950 · s_z^0.730"));
    EXPECT_TRUE(has("Zakon,F_max = 1321 · a^0.950 · s_z^0.730"));
    EXPECT_TRUE(has("Broj opita u regresiji,8"));
    EXPECT_TRUE(
        has("Opit,Vrsta,x1 (a),\"a, mm\",x2 (s_z),\"s_z, mm\",\"F_sr model, N\",\"F_sr, "
            "N\",\"F_sr regresija, N\",F_sr ostatak ln,\"F_max model, N\",\"F_max, N\","
            "\"F_max regresija, N\",F_max ostatak ln,Napomena"));
}

}  // namespace

namespace {

Outcome RunProgram(const std::string& arguments) {
    return cutsim::batch::testing::RunProgram(MILLSIM_BATCH_PROGRAM, arguments);
}

// A folder named as SCRIPT or PLANFILE ends the program with one line and exit status 2.
TEST(MillsimBatchProgram, RefusesAFolderWithOneLine) {
    const std::string folder = kSource + "/examples";
    for (const std::string& plan : {std::string(), std::string("--plan ")}) {
        const Outcome outcome = RunProgram(plan + Quoted(folder));
        EXPECT_EQ(outcome.status, 2) << plan;
        EXPECT_TRUE(outcome.rows.empty()) << plan;
        EXPECT_EQ(outcome.err, "error: cannot read '" + folder + "': it is a folder, not a file\n");
    }
}

// The example plan saved with a byte-order mark and CRLF line ends gives the same report.
TEST(MillsimBatchProgram, APlanWithAByteOrderMarkAndCrlfRunsAsTheOriginal) {
    const std::string path = kSource + "/examples/plan.txt";
    std::string windows = "\xEF\xBB\xBF";
    for (const std::string& line : cutsim::batch::testing::Lines(ReadFile(path))) {
        windows += line + "\r\n";
    }
    const TemporaryFile copy("millsim_batch_program_test_bom", windows);
    const Outcome original = RunProgram("--plan " + Quoted(path));
    const Outcome saved = RunProgram("--plan " + Quoted(copy.path().string()));
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(saved.err, "");
    EXPECT_EQ(saved.rows, original.rows);
    EXPECT_GT(saved.rows.size(), 8u);
}

}  // namespace
