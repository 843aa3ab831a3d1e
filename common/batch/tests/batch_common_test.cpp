#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "common/batch/BatchMain.h"
#include "common/batch/CsvText.h"
#include "common/batch/PlanFile.h"
#include "common/core/ProgramInfo.h"

namespace cutsim::batch {
namespace {

constexpr std::array<ActionSignature, 3> kSignatures{{
    {"SetFeed", 1},
    {"SetDrillSize", 2},
    {"Start", 0},
}};

TEST(ParseScript, ReadsActionsCommentsAndBlankLines) {
    const ParsedScript script = ParseScript(
        "# a drilling\n"
        "\n"
        "SetDrillSize 3 20   # 15 mm drill\n"
        "\tSetFeed  -25\r\n"
        "Start\n"
        "Run 10\n"
        "Run\n"
        "SetFeed +7",
        kSignatures);
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.actions.size(), 6u);
    EXPECT_EQ(script.actions[0].name, "SetDrillSize");
    EXPECT_EQ(script.actions[0].args, (std::vector<std::int32_t>{3, 20}));
    EXPECT_EQ(script.actions[0].line, 3);
    EXPECT_EQ(script.actions[1].args, (std::vector<std::int32_t>{-25}));
    EXPECT_TRUE(script.actions[2].args.empty());
    EXPECT_EQ(script.actions[3].args, (std::vector<std::int32_t>{10}));
    EXPECT_TRUE(script.actions[4].args.empty());
    EXPECT_EQ(script.actions[5].args, (std::vector<std::int32_t>{7}));
}

TEST(ParseScript, ReportsTheFirstFaultWithItsLine) {
    struct Row {
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"Start\nJump 3\n", "line 2: unknown action 'Jump'"},
        {"start\n", "line 1: unknown action 'start'"},
        {"SetFeed\n", "line 1: SetFeed takes 1 argument, got 0"},
        {"SetDrillSize 3\n", "line 1: SetDrillSize takes 2 arguments, got 1"},
        {"Start 1\n", "line 1: Start takes 0 arguments, got 1"},
        {"Run 1 2\n", "line 1: Run takes 0 or 1 argument, got 2"},
        {"\n\nSetFeed 2.5\n", "line 3: '2.5' is not an integer (signed 32-bit decimal)"},
        {"SetFeed x\nJump\n", "line 1: 'x' is not an integer (signed 32-bit decimal)"},
        {"SetFeed 2147483648\n", "line 1: '2147483648' is not an integer (signed 32-bit decimal)"},
        {"SetFeed ++1\n", "line 1: '++1' is not an integer (signed 32-bit decimal)"},
        {"SetFeed -\n", "line 1: '-' is not an integer (signed 32-bit decimal)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ParseScript(row.script, kSignatures).error, row.error) << row.script;
    }
}

TEST(ParseScript, AcceptsTheEndsOfTheIntegerRange) {
    const ParsedScript script = ParseScript("SetDrillSize -2147483648 2147483647", kSignatures);
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(script.actions[0].args,
              (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()}));
}

// A model that stops itself after a given number of ticks, as the end of travel does.
class CountingModel : public BatchModel {
  public:
    explicit CountingModel(int stopAfter) : stopAfter_(stopAfter) {}
    void Perform(const Action& action) override {
        log += action.name + ";";
        if (action.name == "Start") running_ = true;
    }
    bool IsRunning() const override { return running_; }
    void Tick() override {
        ++ticks;
        if (ticks == stopAfter_) running_ = false;
    }
    std::string log;
    int ticks = 0;

  private:
    int stopAfter_;
    bool running_ = false;
};

TEST(RunActions, RunTicksOnlyWhileRunningAndAtMostN) {
    struct Row {
        const char* script;
        int stopAfter;
        int expectedTicks;
    };
    const Row rows[] = {
        {"Run 5", 100, 0},                  // never started: the flag is checked first
        {"Start\nRun 5", 100, 5},           // limited by N
        {"Start\nRun 0", 100, 0},           // N = 0 delivers nothing
        {"Start\nRun -3", 100, 0},          // nor does a negative N
        {"Start\nRun", 37, 37},             // runs to the model's own end
        {"Start\nRun 10\nRun 10", 15, 15},  // the second Run stops when the model does
    };
    for (const Row& row : rows) {
        const ParsedScript script = ParseScript(row.script, kSignatures);
        ASSERT_TRUE(script.ok()) << script.error;
        CountingModel model(row.stopAfter);
        std::ostringstream err;
        RunActions(script.actions, model, err);
        EXPECT_EQ(model.ticks, row.expectedTicks) << row.script;
        EXPECT_EQ(err.str(), "") << row.script;
    }
}

TEST(RunActions, RunSaysSoWhenItStopsAtItsCapWithTheRunStillOn) {
    struct Row {
        const char* script;
        int stopAfter;
        const char* err;
    };
    const Row rows[] = {
        {"Start\n\nRun", kRunForever + 1,
         "Warning: line 3: Run stopped after 1000000 ticks with the run still on\n"},
        {"Start\nRun", kRunForever, ""},              // the run ended on the last tick it was given
        {"Start\nRun 1000000", kRunForever + 1, ""},  // N given: stopping at N is what was asked
    };
    for (const Row& row : rows) {
        const ParsedScript script = ParseScript(row.script, kSignatures);
        ASSERT_TRUE(script.ok()) << script.error;
        CountingModel model(row.stopAfter);
        std::ostringstream err;
        RunActions(script.actions, model, err);
        EXPECT_EQ(model.ticks, kRunForever) << row.script;
        EXPECT_EQ(err.str(), row.err) << row.script;
    }
}

TEST(CsvReal, ShortestFormThatReadsBack) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {0.2, "0.2"},
        {-294.75, "-294.75"},
        {1e-05, "1e-05"},
        {20.0, "20"},
        {0.1 + 0.2, "0.30000000000000004"},
        {20.0 / 159.0, "0.12578616352201258"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CsvReal(row.value), row.text);
        EXPECT_EQ(std::stod(CsvReal(row.value)), row.value);
    }
    EXPECT_EQ(CsvLine({1, 0.25, "x"}), "1,0.25,x\n");
}

TEST(BatchMain, RunsAScriptFromStandardInputAndRefusesBadOnesBeforeRunning) {
    BatchProgram program{"test-batch",
                         "help text\n",
                         {kSignatures.begin(), kSignatures.end()},
                         [](std::ostream& out, std::ostream&) {
                             out << "created\n";
                             return std::make_unique<CountingModel>(3);
                         },
                         {}};
    const char* const dash[] = {"test-batch", "-"};
    {
        std::istringstream in("Start\nRun\n");
        std::ostringstream out, err;
        EXPECT_EQ(BatchMain(2, dash, program, in, out, err), 0);
        EXPECT_EQ(out.str(), "created\n");
        EXPECT_EQ(err.str(), "");
    }
    {
        std::istringstream in("Start\nRun x\n");
        std::ostringstream out, err;
        EXPECT_EQ(BatchMain(2, dash, program, in, out, err), 2);
        EXPECT_EQ(out.str(), "");  // the model was never created
        EXPECT_EQ(err.str(), "error: line 2: 'x' is not an integer (signed 32-bit decimal)\n");
    }
    {
        const char* const help[] = {"test-batch", "--help"};
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(BatchMain(2, help, program, in, out, err), 0);
        EXPECT_EQ(out.str(), "help text\n");
    }
    {
        const char* const version[] = {"test-batch", "--version"};
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(BatchMain(2, version, program, in, out, err), 0);
        EXPECT_EQ(out.str(), VersionText("test-batch"));
        EXPECT_EQ(err.str(), "");
    }
    {
        const char* const missing[] = {"test-batch", "/nonexistent/script.txt"};
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(BatchMain(2, missing, program, in, out, err), 2);
        EXPECT_EQ(err.str(), "error: cannot open '/nonexistent/script.txt'\n");
        EXPECT_EQ(BatchMain(1, missing, program, in, out, err), 2);
    }
}

TEST(BatchMain, APlanGoesToTheRunnersPlanFunction) {
    BatchProgram program{
        "test-batch",
        "help text\n",
        {kSignatures.begin(), kSignatures.end()},
        [](std::ostream&, std::ostream&) { return std::make_unique<CountingModel>(3); },
        [](std::string_view text, std::ostream& out, std::ostream&) {
            out << "plan of " << text.size() << " bytes\n";
            return 0;
        }};
    const char* const plan[] = {"test-batch", "--plan", "-"};
    std::istringstream in("VaryFeed 10 40\n");
    std::ostringstream out, err;
    EXPECT_EQ(BatchMain(3, plan, program, in, out, err), 0);
    EXPECT_EQ(out.str(), "plan of 15 bytes\n");

    program.runPlan = nullptr;  // a runner without plans takes no --plan
    std::ostringstream out2, err2;
    EXPECT_EQ(BatchMain(3, plan, program, in, out2, err2), 2);
    EXPECT_NE(err2.str().find("usage:"), std::string::npos);
}

constexpr std::array<ActionSignature, 2> kRegime{{{"SetFeed", 1}, {"SetDrillSize", 2}}};
constexpr std::array<ActionSignature, 2> kVary{{{"VaryFeed", 2}, {"VaryDiameter", 2}}};

TEST(ParsePlan, SortsRegimeAndVaryActionsAndReadsTheSettings) {
    const ParsedPlan plan = ParsePlan(
        "SetFeed 20\nVaryDiameter 10 30  # D\nSetDrillSize 4 20\nVaryFeed 10 40\n"
        "CentreRuns 3\nSigma 25\nSeed 2026\n",
        kRegime, kVary);
    ASSERT_TRUE(plan.ok()) << plan.error;
    ASSERT_EQ(plan.regimeActions.size(), 2u);
    EXPECT_EQ(plan.regimeActions[1].name, "SetDrillSize");
    ASSERT_EQ(plan.varyActions.size(), 2u);
    EXPECT_EQ(plan.varyActions[0].name, "VaryDiameter");
    EXPECT_EQ(plan.varyActions[1].args, (std::vector<std::int32_t>{10, 40}));
    EXPECT_EQ(plan.centreRuns, 3);
    EXPECT_EQ(plan.sigmaPercent, 2.5);
    EXPECT_EQ(plan.seed, 2026u);

    const ParsedPlan defaults = ParsePlan("VaryFeed 10 40\n", kRegime, kVary);
    ASSERT_TRUE(defaults.ok());
    EXPECT_EQ(defaults.centreRuns, 4);
    EXPECT_EQ(defaults.sigmaPercent, 0.0);
    EXPECT_EQ(defaults.seed, 1u);
}

TEST(ParsePlan, RefusesWhatAPlanCannotHold) {
    const std::pair<const char*, const char*> cases[] = {
        {"VaryFeed 10 40\nStart\n", "line 2: Start has no place in a plan"},
        {"VaryFeed 10 40\nRun\n", "line 2: Run has no place in a plan"},
        {"VaryFeed 10 40\nVaryFeed 20 30\n", "line 2: VaryFeed is given twice"},
        {"VaryFeed 10\n", "line 1: VaryFeed takes 2 arguments, got 1"},
        {"VaryFeed 10 40\nCentreRuns 21\n", "line 2: CentreRuns takes 0..20"},
        {"VaryFeed 10 40\nSigma -1\n", "line 2: Sigma takes 0..100"},
        {"VaryFeed 10 40\nSigma 101\n", "line 2: Sigma takes 0..100"},
        {"VaryFeed 10 40\nSeed -5\n", "line 2: Seed takes 0 or more"},
        {"SetFeed 20\n", "the plan varies no factor"},
        {"VarySpeed 1 2\n", "line 1: unknown action 'VarySpeed'"},
    };
    for (const auto& [text, error] : cases) {
        const ParsedPlan plan = ParsePlan(text, kRegime, kVary);
        EXPECT_EQ(plan.error.rfind(error, 0), 0u) << text << " gave " << plan.error;
    }
}

}  // namespace
}  // namespace cutsim::batch
