/*
 * Tests for the shared batch-runner code. ParseScript turns script text into actions checked
 * against a signature table, and RunActions feeds those actions to a model. CsvReal and CsvLine
 * write the output fields. BatchMain handles the arguments, reads input within fixed bounds and
 * sends it to the script path or to the plan function. ParsePlan and LevelProblemText read and
 * check plan files. CountingModel stops itself after a set number of ticks and EndlessBuffer never
 * runs out of input, so tick caps and input bounds can be tested exactly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>

#include "common/batch/BatchMain.h"
#include "common/batch/CsvText.h"
#include "common/batch/PlanFile.h"
#include "common/core/ProgramInfo.h"

namespace cutsim::batch {
namespace {

// Each entry pairs an action name with the exact number of arguments it must take. Run is not
// listed, yet the parser accepts it with 0 or 1 argument, so the parser handles Run itself.
constexpr std::array<ActionSignature, 3> kSignatures{{
    {"SetFeed", 1},
    {"SetDrillSize", 2},
    {"Start", 0},
}};

TEST(ParseScript, ReadsActionsCommentsAndBlankLines) {
    const Result<ParsedScript> script = ParseScript(
        "# a drilling\n"
        "\n"
        "SetDrillSize 3 20   # 15 mm drill\n"
        "\tSetFeed  -25\r\n"
        "Start\n"
        "Run 10\n"
        "Run\n"
        "SetFeed +7",
        kSignatures);
    // Stops the test here so the indexing below never runs on a failed parse.
    ASSERT_TRUE(script.Ok()) << script.Why();
    ASSERT_EQ(script->actions.size(), 6u);
    EXPECT_EQ(script->actions[0].name, "SetDrillSize");
    EXPECT_EQ(script->actions[0].args, (std::vector<std::int32_t>{3, 20}));
    EXPECT_EQ(script->actions[0].line, 3);
    EXPECT_EQ(script->actions[1].args, (std::vector<std::int32_t>{-25}));
    EXPECT_TRUE(script->actions[2].args.empty());
    EXPECT_EQ(script->actions[3].args, (std::vector<std::int32_t>{10}));
    EXPECT_TRUE(script->actions[4].args.empty());
    EXPECT_EQ(script->actions[5].args, (std::vector<std::int32_t>{7}));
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
        {"SetFeed +-5\n", "line 1: '+-5' is not an integer (signed 32-bit decimal)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ParseScript(row.script, kSignatures).Why(), row.error) << row.script;
    }
}

TEST(ParseScript, TakesAtMostOneSignBeforeANumber) {
    struct Row {
        const char* word;
        bool accepted;
        std::int32_t value;
    };
    // A word may carry a single leading sign and nothing more: "+0" and "-0" both read as 0, but
    // any second sign, a bare sign or a trailing sign is refused.
    const Row rows[] = {
        {"+7", true, 7},   {"-7", true, -7},  {"+0", true, 0},   {"-0", true, 0},
        {"+-5", false, 0}, {"-+5", false, 0}, {"++5", false, 0}, {"--5", false, 0},
        {"+", false, 0},   {"5-", false, 0},  {"5+", false, 0},  {"+-", false, 0},
        {"-+0", false, 0}, {"+-0", false, 0},
    };
    for (const Row& row : rows) {
        const Result<ParsedScript> script =
            ParseScript(std::string("SetFeed ") + row.word, kSignatures);
        EXPECT_EQ(script.Ok(), row.accepted) << row.word << ": " << script.Why();
        // The Ok() guard keeps the indexing from running when a word expected to pass was refused;
        // the EXPECT above has already reported that case.
        if (row.accepted && script.Ok()) {
            EXPECT_EQ(script->actions[0].args, (std::vector<std::int32_t>{row.value})) << row.word;
        } else if (!row.accepted) {
            EXPECT_EQ(script.Why(), "line 1: '" + std::string(row.word) +
                                        "' is not an integer (signed 32-bit decimal)");
        }
    }
}

// Windows editors start a UTF-8 file with a byte-order mark, and so do the CSV files of the
// lab library: the mark is skipped, and the lines count as they did.
TEST(ParseScript, SkipsAByteOrderMarkAtTheStart) {
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& text :
         {bom + "SetFeed 5\r\nStart\r\n", bom + "SetFeed 5\nStart", bom + "SetFeed 5\nStart\n"}) {
        const Result<ParsedScript> script = ParseScript(text, kSignatures);
        ASSERT_TRUE(script.Ok()) << script.Why();
        ASSERT_EQ(script->actions.size(), 2u);
        EXPECT_EQ(script->actions[0].name, "SetFeed");
        EXPECT_EQ(script->actions[1].line, 2);
    }
    // The mark alone, or the mark and a comment, is an empty script and parses without error.
    EXPECT_TRUE(ParseScript(bom, kSignatures).Ok());
    EXPECT_TRUE(ParseScript(bom + "# only a comment\n", kSignatures).Ok());
    // Only the start of the text may hold one; elsewhere it is part of a word.
    EXPECT_EQ(ParseScript("Start\n" + bom + "Start\n", kSignatures).Why(),
              "line 2: unknown action '" + bom + "Start'");
    // Only one mark is skipped; a second one stays on the word, so the action is unknown.
    EXPECT_EQ(ParseScript(bom + bom + "Start\n", kSignatures).Why(),
              "line 1: unknown action '" + bom + "Start'");
}

// A runaway line is refused with its number; a runaway word comes back as its first 40
// characters and "…", never whole.
TEST(ParseScript, RefusesAnOverlongLineAndShortensTheWordsItEchoes) {
    const std::size_t limit = 64 * 1024;
    const std::string fullLine = "#" + std::string(limit - 1, 'x');  // a comment: ignored
    EXPECT_TRUE(ParseScript("Start\n" + fullLine + "\nStart\n", kSignatures).Ok());
    EXPECT_EQ(ParseScript("Start\n" + fullLine + "x\nStart\n", kSignatures).Why(),
              "line 2: the line is longer than 64 KiB (65536 bytes)");
    EXPECT_EQ(ParseScript("Start\n\n" + std::string(limit + 1, '\0'), kSignatures).Why(),
              "line 3: the line is longer than 64 KiB (65536 bytes)");

    struct Row {
        std::string script;
        std::string error;
    };
    const std::string forty(40, 'y');
    std::string z40;
    // Forty two-byte characters, 80 bytes in all. The rows below show the cut counts characters,
    // not bytes: z40 is echoed whole, and two more characters shorten it to z40 plus "…" without
    // splitting a character.
    for (int i = 0; i < 40; ++i) z40 += "\xC5\xBE";  // ž
    // 60000 digits stay inside the line limit, so the integer check is what fails, and the echoed
    // word is cut to 40 digits.
    const Row rows[] = {
        {"SetFeed " + std::string(60000, '7'),  // within a line, far beyond a number
         "line 1: '" + std::string(40, '7') + "…' is not an integer (signed 32-bit decimal)"},
        {forty + "z\n", "line 1: unknown action '" + forty + "…'"},
        {forty + "\n", "line 1: unknown action '" + forty + "'"},  // 40 exactly: whole
        {z40 + "\xC5\xBE\xC5\xBE", "line 1: unknown action '" + z40 + "…'"},
        {z40, "line 1: unknown action '" + z40 + "'"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ParseScript(row.script, kSignatures).Why(), row.error);
    }
}

// Both ends of the signed 32-bit range are accepted as they stand.
TEST(ParseScript, AcceptsTheEndsOfTheIntegerRange) {
    const Result<ParsedScript> script =
        ParseScript("SetDrillSize -2147483648 2147483647", kSignatures);
    ASSERT_TRUE(script.Ok()) << script.Why();
    EXPECT_EQ(script->actions[0].args,
              (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()}));
}

// A model that stops itself after a given number of ticks, as the end of travel does.
class CountingModel : public BatchModel {
  public:
    explicit CountingModel(int stopAfter) : stopAfter_(stopAfter) {}
    // Logs every action name followed by ";"; only Start turns the run on.
    void Perform(const Action& action) override {
        log += action.name + ";";
        if (action.name == "Start") running_ = true;
    }
    bool IsRunning() const override { return running_; }
    // Counts every tick and turns the run off when the count equals stopAfter_ exactly, so
    // stopAfter 37 gives 37 ticks.
    void Tick() override {
        ++ticks;
        if (ticks == stopAfter_) running_ = false;
    }
    // Names of the performed actions, in order.
    std::string log;
    // Ticks delivered over all Run actions together, not per Run.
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
    // In the last row the first Run delivers 10 ticks and the second stops after 5 more, when the
    // model ends itself at 15.
    const Row rows[] = {
        {"Run 5", 100, 0},                  // never started: the flag is checked first
        {"Start\nRun 5", 100, 5},           // limited by N
        {"Start\nRun 0", 100, 0},           // N = 0 delivers nothing
        {"Start\nRun -3", 100, 0},          // nor does a negative N
        {"Start\nRun", 37, 37},             // runs to the model's own end
        {"Start\nRun 10\nRun 10", 15, 15},  // the second Run stops when the model does
    };
    for (const Row& row : rows) {
        const Result<ParsedScript> script = ParseScript(row.script, kSignatures);
        ASSERT_TRUE(script.Ok()) << script.Why();
        CountingModel model(row.stopAfter);
        std::ostringstream err;
        RunActions(script->actions, model, err);
        EXPECT_EQ(model.ticks, row.expectedTicks) << row.script;
        // A Run that ends for any of these reasons writes no warning.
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
        const Result<ParsedScript> script = ParseScript(row.script, kSignatures);
        ASSERT_TRUE(script.Ok()) << script.Why();
        CountingModel model(row.stopAfter);
        std::ostringstream err;
        RunActions(script->actions, model, err);
        // Every row delivers exactly the cap; only the reason for stopping decides whether a
        // warning is written.
        EXPECT_EQ(model.ticks, kRunForever) << row.script;
        EXPECT_EQ(err.str(), row.err) << row.script;
    }
}

TEST(CsvReal, ShortestFormThatReadsBack) {
    struct Row {
        double value;
        const char* text;
    };
    // Each value is written as the shortest text that reads back exactly: 0.1 + 0.2 needs 17
    // digits, 20 has no decimal point, and 1e-05 takes the exponent form.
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
        // Checks the round trip: std::stod of the text gives back the same double.
        EXPECT_EQ(std::stod(CsvReal(row.value)), row.value);
    }
    // CsvLine joins integers, reals and text with commas and ends the line with a newline.
    EXPECT_EQ(CsvLine({1, 0.25, "x"}), "1,0.25,x\n");
}

TEST(CsvReal, NegativeZeroReadsBackAndNaNOrAnInfinityLeavesTheFieldEmpty) {
    // The sign of zero survives the text, so -0.0 reads back as -0.0.
    EXPECT_EQ(CsvReal(-0.0), "-0");
    EXPECT_EQ(CsvReal(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(CsvReal(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(CsvReal(-std::numeric_limits<double>::infinity()), "");
    // A non-finite value leaves its field empty but keeps its comma, so the column count stays the
    // same: "1,,0.5".
    EXPECT_EQ(CsvLine({1, std::numeric_limits<double>::quiet_NaN(), 0.5}), "1,,0.5\n");
}

TEST(BatchMain, RunsAScriptFromStandardInputAndRefusesBadOnesBeforeRunning) {
    // The model factory writes "created", so out shows whether a model was ever made. The empty
    // last member means this program has no plan function.
    BatchProgram program{"test-batch",
                         "help text\n",
                         {kSignatures.begin(), kSignatures.end()},
                         [](std::ostream& out, std::ostream&) {
                             out << "created\n";
                             return std::make_unique<CountingModel>(3);
                         },
                         {}};
    // "-" makes BatchMain read the script from `in`.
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
        // Status 2 with nothing on out shows the whole script is parsed before the model factory
        // is called.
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
        // The same argv with argc 1 gives no script argument, and the status is also 2.
        EXPECT_EQ(BatchMain(1, missing, program, in, out, err), 2);
    }
}

// A stream that never ends, as /dev/zero or /dev/urandom: it serves `pattern` over and over
// and counts what was taken, up to a bound that ends a reader which never stops by itself.
class EndlessBuffer : public std::streambuf {
  public:
    // 64 MiB is only a backstop that ends a reader with no limit of its own; the tests expect far
    // less to be taken.
    static constexpr std::size_t kBound = 64u << 20;

    // The chunk holds whole copies of `pattern` and is at least 4096 bytes, so the pattern repeats
    // unbroken across chunks.
    explicit EndlessBuffer(const std::string& pattern) {
        while (chunk_.size() < 4096) chunk_ += pattern;
    }
    std::size_t served() const { return served_; }

  protected:
    // Each call hands over the whole chunk again and adds its size to served_. served() therefore
    // counts bytes handed over in whole chunks, which may be more than were actually read.
    int_type underflow() override {
        if (served_ >= kBound) return traits_type::eof();
        served_ += chunk_.size();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        // Returns the first character of the new chunk without taking it, as underflow must.
        return traits_type::to_int_type(chunk_.front());
    }

  private:
    std::string chunk_;
    std::size_t served_ = 0;
};

// The plan function only reports how many bytes it received, so tests can see exactly how much
// input reached it.
BatchProgram CountingProgram() {
    return {"test-batch",
            "help text\n",
            {kSignatures.begin(), kSignatures.end()},
            [](std::ostream&, std::ostream&) { return std::make_unique<CountingModel>(3); },
            [](std::string_view text, std::ostream& out, std::ostream&) {
                out << "plan of " << text.size() << " bytes\n";
                return 0;
            }};
}

// Endless input ends at once with one line: the first line longer than 64 KiB, or more than
// 4 MiB in all; a reader taking the stream whole would never finish.
TEST(BatchMain, EndlessInputIsRefusedPromptly) {
    struct Row {
        std::string pattern;
        const char* err;
        std::size_t readUpTo;  // what the reader may have taken before it stopped
    };
    const Row rows[] = {
        {std::string(1, '\0'), "error: line 1: the line is longer than 64 KiB (65536 bytes)\n",
         1u << 20},
        {"Start\n", "error: standard input is longer than 4 MiB (4194304 bytes)\n", 5u << 20},
        {"#\xFF\x07 \x1B[2J\n", "error: standard input is longer than 4 MiB (4194304 bytes)\n",
         5u << 20},
    };
    const BatchProgram program = CountingProgram();
    const char* const script[] = {"test-batch", "-"};
    const char* const plan[] = {"test-batch", "--plan", "-"};
    // Script mode and --plan mode must read under the same bounds and give the same messages.
    for (const auto& [argc, argv] : {std::pair{2, script}, std::pair{3, plan}}) {
        for (const Row& row : rows) {
            EndlessBuffer buffer(row.pattern);
            std::istream in(&buffer);
            std::ostringstream out, err;
            SCOPED_TRACE(std::string(argv[1]) + " " + row.err);
            EXPECT_EQ(BatchMain(argc, argv, program, in, out, err), 2);
            EXPECT_TRUE(out.str().empty());
            // Compared with == and shown only up to 200 characters, so a failure does not print
            // megabytes of output.
            EXPECT_TRUE(err.str() == row.err) << err.str().substr(0, 200);
            EXPECT_LE(buffer.served(), row.readUpTo);
        }
    }
}

TEST(BatchMain, TakesInputUpToItsBoundsWhole) {
    // 4 MiB exactly, in lines of 64 KiB exactly (with their newlines, 65537 bytes each), then
    // the rest in short lines.
    std::string text;
    while (text.size() + 65537 <= (4u << 20)) text += "#" + std::string(65535, 'x') + "\n";
    while (text.size() + 6 <= (4u << 20)) text += "Start\n";
    // Less than 6 bytes remain, so the last line is a short comment with no newline, and the text
    // is exactly 4194304 bytes.
    text += std::string((4u << 20) - text.size(), '#');
    ASSERT_EQ(text.size(), 4u << 20);
    const BatchProgram program = CountingProgram();
    const char* const planArgs[] = {"test-batch", "--plan", "-"};
    std::istringstream in(text);
    std::ostringstream out, err;
    // Input at exactly both bounds is accepted and reaches the plan function whole.
    EXPECT_EQ(BatchMain(3, planArgs, program, in, out, err), 0);
    EXPECT_EQ(out.str(), "plan of 4194304 bytes\n");
    EXPECT_EQ(err.str(), "");

    const char* const script[] = {"test-batch", "-"};
    // One byte past 4 MiB is refused in script mode.
    std::istringstream again(text + "x");
    std::ostringstream out2, err2;
    EXPECT_EQ(BatchMain(2, script, program, again, out2, err2), 2);
    EXPECT_EQ(err2.str(), "error: standard input is longer than 4 MiB (4194304 bytes)\n");
}

// A folder opens as a file on Linux and fails only when read; it is refused as a missing file
// is, whichever argument names it.
TEST(BatchMain, AFolderGivenAsInputIsRefusedWithOneLine) {
    // The process id in the name keeps test runs that happen at the same time from sharing one
    // folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("batch_common_test_folder_" + std::to_string(::getpid()));
    std::filesystem::create_directory(folder);
    const BatchProgram program = CountingProgram();
    const std::string path = folder.string();
    const char* const script[] = {"test-batch", path.c_str()};
    const char* const plan[] = {"test-batch", "--plan", path.c_str()};
    for (const auto& [argc, argv] : {std::pair{2, script}, std::pair{3, plan}}) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(BatchMain(argc, argv, program, in, out, err), 2);
        EXPECT_EQ(out.str(), "");
        // Both modes give the same single line for a folder.
        EXPECT_EQ(err.str(), "error: cannot read '" + path + "': it is a folder, not a file\n");
    }
    // Every check above is an EXPECT, so this removal always runs.
    std::filesystem::remove(folder);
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
    // "VaryFeed 10 40\n" is 15 bytes, which is what the plan function reports.
    std::istringstream in("VaryFeed 10 40\n");
    std::ostringstream out, err;
    EXPECT_EQ(BatchMain(3, plan, program, in, out, err), 0);
    EXPECT_EQ(out.str(), "plan of 15 bytes\n");

    // With no plan function, --plan is taken as a wrong argument.
    program.runPlan = nullptr;  // a runner without plans takes no --plan
    std::ostringstream out2, err2;
    EXPECT_EQ(BatchMain(3, plan, program, in, out2, err2), 2);
    // The refusal comes with the usage text and status 2.
    EXPECT_NE(err2.str().find("usage:"), std::string::npos);
}

// Regime actions fix one setting each; vary actions give a factor's low and high levels.
constexpr std::array<ActionSignature, 2> kRegime{{{"SetFeed", 1}, {"SetDrillSize", 2}}};
constexpr std::array<ActionSignature, 2> kVary{{{"VaryFeed", 2}, {"VaryDiameter", 2}}};

TEST(ParsePlan, SortsRegimeAndVaryActionsAndReadsTheSettings) {
    // Actions are sorted into the two lists in file order, and the settings lines go to their own
    // fields. Sigma 25 reads as 2.5, so its argument is in tenths of a percent.
    const Result<ParsedPlan> plan = ParsePlan(
        "SetFeed 20\nVaryDiameter 10 30  # D\nSetDrillSize 4 20\nVaryFeed 10 40\n"
        "CentreRuns 3\nSigma 25\nSeed 2026\n",
        kRegime, kVary);
    ASSERT_TRUE(plan.Ok()) << plan.Why();
    ASSERT_EQ(plan->regimeActions.size(), 2u);
    EXPECT_EQ(plan->regimeActions[1].name, "SetDrillSize");
    ASSERT_EQ(plan->varyActions.size(), 2u);
    EXPECT_EQ(plan->varyActions[0].name, "VaryDiameter");
    EXPECT_EQ(plan->varyActions[1].args, (std::vector<std::int32_t>{10, 40}));
    EXPECT_EQ(plan->centreRuns, 3);
    EXPECT_EQ(plan->sigmaPercent, 2.5);
    EXPECT_EQ(plan->seed, 2026u);

    // With no setting lines given, the plan has 4 centre runs, zero scatter and seed 1.
    const Result<ParsedPlan> defaults = ParsePlan("VaryFeed 10 40\n", kRegime, kVary);
    ASSERT_TRUE(defaults.Ok());
    EXPECT_EQ(defaults->centreRuns, 4);
    EXPECT_EQ(defaults->sigmaPercent, 0.0);
    EXPECT_EQ(defaults->seed, 1u);
}

TEST(ParsePlan, RefusesWhatAPlanCannotHold) {
    // Each fault carries its line number except "varies no factor", which concerns the file as a
    // whole. A setting given twice is refused wherever the second copy stands.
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
        {"CentreRuns 3\nVaryFeed 10 40\nCentreRuns 4\n", "line 3: CentreRuns is given twice"},
        {"Sigma 10\nSigma 10\nVaryFeed 10 40\n", "line 2: Sigma is given twice"},
        {"VaryFeed 10 40\nSeed 1\nSetFeed 2\nSeed 7\n", "line 4: Seed is given twice"},
    };
    for (const auto& [text, error] : cases) {
        const Result<ParsedPlan> plan = ParsePlan(text, kRegime, kVary);
        // rfind(error, 0) matches only at the start, so the actual message may carry more text
        // after the expected one.
        EXPECT_EQ(plan.Why().rfind(error, 0), 0u) << text << " gave " << plan.Why();
    }
    // A regime action may come again: the model keeps the last value, as a script's would.
    EXPECT_TRUE(ParsePlan("SetFeed 1\nVaryDiameter 10 30\nSetFeed 2\n", kRegime, kVary).Ok());
}

TEST(ParsePlan, RefusesAFifthFactorOnItsLine) {
    constexpr std::array<ActionSignature, 5> kFive{
        {{"VaryA", 2}, {"VaryB", 2}, {"VaryC", 2}, {"VaryD", 2}, {"VaryE", 2}}};
    const char* const fourFactors = "VaryA 1 2\nVaryB 1 2\n# two more\nVaryC 1 2\nVaryD 1 2\n";
    EXPECT_TRUE(ParsePlan(fourFactors, kRegime, kFive).Ok());
    EXPECT_EQ(ParsePlan(std::string(fourFactors) + "Seed 3\nVaryE 1 2\n", kRegime, kFive).Why(),
              "line 7: VaryE: a plan varies at most 4 factors");
}

// The plan file's Vary lines are checked as the plan window's levels are, and the fault is
// said in the units the line was written in.
TEST(LevelProblemText, AgreesWithThePlanAndSpeaksInTheUnitsOfTheLine) {
    const lab::FactorDefinition drill{"D", "", "mm", 1, 5, 35, 5, {5, 10, 15, 20, 25, 30, 35}};
    const lab::FactorDefinition feed{"s", "", "mm/o", 100, 5, 100, 5, {}};
    // With 5 units to a level, levels 1..35 are written as 5..175 on the line, and that range is
    // what the messages quote.
    const lab::FactorDefinition depth{"t", "", "mm", 2, 1, 35, 1, {}};     // five tenths to a unit
    const lab::FactorDefinition none{"s_z", "", "mm", 1000, 1, 0, 1, {}};  // nothing to vary
    struct Row {
        const lab::FactorDefinition& definition;
        std::int32_t unitsPerLevel;
        std::int32_t low;
        std::int32_t high;
        const char* text;
    };
    const Row rows[] = {
        {drill, 1, 10, 30, ""},
        {drill, 1, 5, 35, ""},
        {drill, 1, 0, 30, "0 is not one of 5, 10, 15, 20, 25, 30, 35"},
        {drill, 1, 10, 12, "12 is not one of 5, 10, 15, 20, 25, 30, 35"},
        {drill, 1, 30, 10, "the low level 30 must be below the high level 10"},
        {feed, 1, 5, 100, ""},
        {feed, 1, 4, 100, "4 is outside 5..100"},
        {feed, 1, 10, 400, "400 is outside 5..100"},
        {feed, 1, 40, 40, "the low level 40 must be below the high level 40"},
        {depth, 5, 5, 175, ""},
        {depth, 5, 0, 40, "0 is outside 5..175"},
        {depth, 5, 10, 180, "180 is outside 5..175"},
        {none, 1, 50, 200, "the regime set before it leaves no level to vary"},
    };
    for (const Row& row : rows) {
        const std::string text =
            LevelProblemText(row.definition, row.unitsPerLevel, row.low, row.high);
        EXPECT_EQ(text, row.text) << row.definition.Symbol << " " << row.low << " " << row.high;
        // Dividing by unitsPerLevel turns the line's units into levels, for example 175 / 5 = 35,
        // so lab::LevelProblem can check the same factor.
        const lab::PlanFactor factor{row.definition, row.low / row.unitsPerLevel,
                                     row.high / row.unitsPerLevel};
        // The text is empty exactly when lab::LevelProblem finds nothing wrong, so the plan file
        // and the plan window accept the same levels.
        EXPECT_EQ(text.empty(), !lab::LevelProblem(factor).has_value()) << text;
    }
}

}  // namespace
}  // namespace cutsim::batch
