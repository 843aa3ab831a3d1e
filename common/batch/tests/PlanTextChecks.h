#pragma once

// What the plan-file tests of both batch runners check alike: a plan written and read back is
// the same plan, and the runner plans the same rows from the file written as from a file
// written by hand.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/batch/BatchMain.h"
#include "common/batch/tests/BatchTestHarness.h"
#include "common/core/Result.h"

namespace cutsim::batch::testing {

// A plan of a program's setup over `base`.
template <class Setup>
Setup PlanSetup(decltype(Setup::Base) base, decltype(Setup::Factors) factors, int centreRuns,
                double sigmaPercent, std::uint64_t seed) {
    Setup setup;
    setup.Base = base;
    setup.Factors = std::move(factors);
    setup.CentreRuns = centreRuns;
    setup.SigmaPercent = sigmaPercent;
    setup.Seed = seed;
    return setup;
}

// A plan to be written and read back, named for the test's name.
template <class Setup>
struct RoundTrip {
    const char* name;
    Setup setup;
};

template <class Setup>
std::string RoundTripName(const ::testing::TestParamInfo<RoundTrip<Setup>>& param) {
    return param.param.name;
}

// `read` is `written` read back from `text`: the regime, the factors with their levels in
// order, the centre runs and the scatter.
template <class Setup>
void ExpectSamePlan(const Result<Setup>& read, const Setup& written, const std::string& text) {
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

// `program --plan` prints the same rows and messages for both files, a whole plan.
inline void ExpectSameRunnerOutput(const BatchProgram& program, const std::string& byHand,
                                   const std::string& written) {
    const TemporaryFile byHandFile("plan_by_hand", byHand);
    const TemporaryFile writtenFile("plan_written", written);
    const auto run = [&program](const TemporaryFile& file) {
        return RunMain(program, {"--plan", file.path().string()});
    };
    const Outcome fromHand = run(byHandFile);
    const Outcome fromWritten = run(writtenFile);
    EXPECT_EQ(fromWritten.status, 0) << fromWritten.err;
    EXPECT_GT(fromWritten.rows.size(), 8U);
    EXPECT_EQ(fromWritten.rows, fromHand.rows);
    EXPECT_EQ(fromWritten.err, fromHand.err);
}

// `byHand` read with `read` and written anew with `write` begins with `header` and runs as
// `byHand` does.
template <class Read, class Write>
void ExpectWrittenRunsAsByHand(const BatchProgram& program, Read read, Write write,
                               const std::string& byHand, const std::string& header) {
    const auto setup = read(byHand);
    ASSERT_TRUE(setup) << setup.Why();
    const std::string written = write(*setup);
    EXPECT_EQ(written.rfind(header, 0), 0U) << written;
    ExpectSameRunnerOutput(program, byHand, written);
}

// A plan file that the runner refuses, and the runner's words for it.
struct Refusal {
    const char* text;
    const char* why;
};

template <class Read>
void ExpectRefused(Read read, std::initializer_list<Refusal> refusals) {
    for (const Refusal& refusal : refusals) {
        const auto setup = read(refusal.text);
        ASSERT_FALSE(setup) << refusal.text;
        EXPECT_EQ(setup.Why(), refusal.why);
    }
}

}  // namespace cutsim::batch::testing
