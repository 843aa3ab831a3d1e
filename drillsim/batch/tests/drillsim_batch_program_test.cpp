// The built drillsim-batch program run on script files, as a teacher would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::vector<std::string> rows;
    std::string err;
};

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// Runs `drillsim-batch ARGUMENTS` through the shell; standard error is caught in a file.
Outcome RunProgram(const std::string& arguments) {
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() /
        ("drillsim_batch_program_test_" + std::to_string(::getpid()) + ".err");
    const std::string command =
        Quoted(DRILLSIM_BATCH_PROGRAM) + " " + arguments + " 2>" + Quoted(errFile.string());
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    std::string out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        out.append(buffer.data(), n);
    }
    const int wait = ::pclose(pipe);
    outcome.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) outcome.rows.push_back(line);
    std::ifstream err(errFile);
    std::ostringstream text;
    text << err.rdbuf();
    outcome.err = text.str();
    std::filesystem::remove(errFile);
    return outcome;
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

TEST(DrillsimBatchProgram, RefusesAFaultyScriptAndABadCommandLine) {
    const std::filesystem::path faulty =
        std::filesystem::temp_directory_path() /
        ("drillsim_batch_program_test_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(faulty) << "Start\nSetFeed fast\n";
    const Outcome script = RunProgram(Quoted(faulty.string()));
    std::filesystem::remove(faulty);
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
