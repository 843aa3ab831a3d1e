// The built millsim-batch program run on a script file, as a teacher would run it.
#include <gtest/gtest.h>

#include <string>

#include "common/batch/tests/BatchTestHarness.h"

namespace {

using cutsim::batch::testing::Outcome;
using cutsim::batch::testing::Quoted;
using cutsim::batch::testing::ReadFile;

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
