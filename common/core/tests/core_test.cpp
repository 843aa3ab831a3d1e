/*
 * Checks the core numeric and command-line helpers against tables of rows. Each test walks its
 * rows through one function and streams the row's input into the failure message, so a failing
 * case names itself. The ProgramInfo tests build an argv with the program name first, then compare
 * the returned status, the standard output and, for windowed programs, the single error line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/Int32.h"
#include "common/core/NumberText.h"
#include "common/core/Power.h"
#include "common/core/ProgramInfo.h"
#include "common/core/RoundHalfEven.h"

namespace cutsim {
namespace {

// Ties go to the even neighbour on both sides of zero: 2.5 → 2, 3.5 → 4, -2.5 → -2, and -299.5 →
// -300 because -300 is even, while -298.5 → -298.
TEST(RoundHalfEven, RoundsToNearestWithHalvesToEven) {
    struct Row {
        long double x;
        std::int32_t expected;
    };
    const Row rows[] = {
        {2.5L, 2},       {3.5L, 4},       {0.5L, 0},    {1.5L, 2},    {-0.5L, 0},     {-1.5L, -2},
        {-2.5L, -2},     {-3.5L, -4},     {2.4999L, 2}, {2.5001L, 3}, {-2.5001L, -3}, {0.0L, 0},
        {-299.5L, -300}, {-298.5L, -298}, {74.0L, 74},  {1e-12L, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RoundHalfEven(row.x), row.expected) << "x = " << static_cast<double>(row.x);
    }
}

// Values beyond the int32 range clamp to the nearer end, infinity included, and NaN, which has no
// nearer end, yields 0.
TEST(RoundHalfEven, SaturatesOutsideTheIntegerRangeAndMapsNanToZero) {
    EXPECT_EQ(RoundHalfEven(1e30L), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundHalfEven(-1e30L), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<long double>::infinity()),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<long double>::quiet_NaN()), 0);
}

TEST(RoundHalfEven, DecidesOnTheExtendedValueNotOnADoubleRounding) {
    // A product that lies just above a half in extended precision must round up; the same
    // product stored as a double first lands on the half and goes to the even neighbour.
    const long double justAboveHalf = 4.5L + 1e-18L;
    EXPECT_EQ(RoundHalfEven(justAboveHalf), 5);
    // Doubles near 4.5 lie about 8.9e-16 apart, so the cast drops the added 1e-18 entirely and
    // leaves exactly 4.5.
    EXPECT_EQ(RoundHalfEven(static_cast<double>(justAboveHalf)), 4);
}

TEST(Power, FollowsEveryRule) {
    struct Row {
        const char* rule;
        long double base;
        long double exponent;
        long double expected;
    };
    const Row rows[] = {
        {"zero exponent gives one", 7.3L, 0.0L, 1.0L},
        {"zero exponent gives one even for zero base", 0.0L, 0.0L, 1.0L},
        {"zero exponent gives one even for negative base", -2.0L, 0.0L, 1.0L},
        {"zero base, positive exponent", 0.0L, 0.75L, 0.0L},
        {"zero base, positive whole exponent", 0.0L, 3.0L, 0.0L},
        {"whole exponent by squaring", 3.0L, 5.0L, 243.0L},
        {"whole exponent of a negative base", -2.0L, 3.0L, -8.0L},
        {"negative whole exponent inverts", 2.0L, -3.0L, 0.125L},
        {"exponent one", 0.2L, 1.0L, 0.2L},
        {"fractional exponent", 4.0L, 0.5L, 2.0L},
    };
    for (const Row& row : rows) {
        // Compared as doubles within an absolute 1e-15, which for 243 (where doubles lie about
        // 2.8e-14 apart) leaves room only for an exact result.
        EXPECT_NEAR(static_cast<double>(Power(row.base, row.exponent)),
                    static_cast<double>(row.expected), 1e-15)
            << row.rule;
    }
}

TEST(Power, FractionalExponentIsExpOfLog) {
    const long double base = 0.2L;
    const long double exponent = 0.78L;
    // Exact equality rather than a tolerance: the fractional path must compute exactly
    // exp(exponent·log(base)) in long double, so a formula that differs in the last bit fails
    // here.
    EXPECT_EQ(Power(base, exponent), std::exp(exponent * std::log(base)));
}

TEST(GeneralNumberText, ShortestFormWithTheGivenSeparator) {
    struct Row {
        double value;
        char separator;
        const char* expected;
    };
    // Up to 15 significant digits and no trailing zeros, with the separator in place of the point;
    // 1e-5 falls back to exponent form with a two-digit exponent, and negative zero prints as
    // plain 0.
    const Row rows[] = {
        {20.0, ',', "20"},
        {0.2, ',', "0,2"},
        {0.25, ',', "0,25"},
        {5.9, ',', "5,9"},
        {5.9, '.', "5.9"},
        {8.0, ',', "8"},
        {35.0, ',', "35"},
        {0.05, ',', "0,05"},
        {-12.5, ',', "-12,5"},
        {0.0, ',', "0"},
        {-0.0, ',', "0"},
        {0.1 + 0.2, ',', "0,3"},                      // the 17-digit tail is cut at 15 digits
        {123456789.012345, ',', "123456789,012345"},  // needs all 15 significant digits
        {1.0 / 3.0, ',', "0,333333333333333"},
        {1e-5, ',', "1e-05"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GeneralNumberText(row.value, row.separator), row.expected);
    }
}

TEST(GeneralNumberText, NonFiniteValuesNeverReachTheScreen) {
    // NaN and infinity both print as 0 rather than as nan or inf.
    EXPECT_EQ(GeneralNumberText(std::numeric_limits<double>::quiet_NaN(), ','), "0");
    EXPECT_EQ(GeneralNumberText(std::numeric_limits<double>::infinity(), ','), "0");
}

TEST(Int32, SaturatedKeepsTheNearerEndAndFitsTellsTheRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Row {
        std::int64_t value;
        std::int32_t saturated;
        bool fits;
    };
    // One past either end, kMax + 1 = 2147483648 or kMin - 1, saturates to that end and does not
    // fit; the int64 minimum, far below, still lands on the int32 minimum.
    const Row rows[] = {
        {0, 0, true},
        {-74, -74, true},
        {kMax, std::numeric_limits<std::int32_t>::max(), true},
        {kMax + 1, std::numeric_limits<std::int32_t>::max(), false},
        {kMin, std::numeric_limits<std::int32_t>::min(), true},
        {kMin - 1, std::numeric_limits<std::int32_t>::min(), false},
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int32_t>::min(), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Saturated(row.value), row.saturated) << row.value;
        EXPECT_EQ(FitsInt32(row.value), row.fits) << row.value;
    }
}

TEST(ProgramInfo, VersionTextNamesProgramReleaseAndLicence) {
    // The release must be three dot-separated numbers such as 1.2.3.
    EXPECT_TRUE(std::regex_match(std::string(Version()), std::regex(R"(\d+\.\d+\.\d+)")))
        << Version();
    const std::string text = VersionText("drillsim");
    // rfind with position 0 returns 0 only when the text starts with the name, a space, the
    // version and a line break.
    EXPECT_EQ(text.rfind("drillsim " + std::string(Version()) + "\n", 0), 0u) << text;
    EXPECT_NE(text.find("GPL-3.0-or-later"), std::string::npos);
}

TEST(ProgramInfo, AnswersOnlyALoneVersionOrHelpOption) {
    struct Row {
        std::vector<const char*> args;  // after the program name
        std::optional<int> status;
        std::string output;
    };
    // An answer comes only for exactly one argument that is --version or --help; a single-dash
    // -version, an extra argument or no argument returns nullopt and writes nothing.
    const Row rows[] = {
        {{"--version"}, 0, VersionText("millsim")},
        {{"--help"}, 0, "help text\n"},
        {{}, std::nullopt, ""},
        {{"-platform"}, std::nullopt, ""},
        {{"--version", "extra"}, std::nullopt, ""},
        {{"-version"}, std::nullopt, ""},
    };
    for (const Row& row : rows) {
        // argv starts with the program name, as a real command line does, so the count passed
        // includes it.
        std::vector<const char*> argv{"millsim"};
        argv.insert(argv.end(), row.args.begin(), row.args.end());
        std::ostringstream out;
        EXPECT_EQ(AnswerInfoOption(static_cast<int>(argv.size()), argv.data(), "millsim",
                                   "help text\n", out),
                  row.status)
            << argv.size();
        EXPECT_EQ(out.str(), row.output);
    }
}

// A windowed program's command line: its own options answered, Qt's passed on, every mistake
// one line and exit code 2, --help first of all.
TEST(ProgramInfo, AnswersTheStartOptionsOfAWindowedProgram) {
    struct Row {
        std::vector<const char*> args;  // after the program name
        std::optional<int> status;
        std::string output;
        std::string error;  // what the one line on the error stream holds
    };
    // 5000 letters check that an echoed argument is cut to 40 characters plus an ellipsis.
    const std::string longWord(5000, 'x');
    // --help wins over every other word, even after an unknown option or language. Qt's own
    // options such as -platform and -display take their value and pass through with nullopt, while
    // a Qt option lacking its value is an error.
    const Row rows[] = {
        {{}, std::nullopt, "", ""},
        {{"--help"}, 0, "help text\n", ""},
        {{"-h"}, 0, "help text\n", ""},
        {{"--version"}, 0, VersionText("millsim"), ""},
        {{"-v"}, 0, VersionText("millsim"), ""},
        {{"--lang=en"}, std::nullopt, "", ""},
        {{"--lang", "sr-Cyrl"}, std::nullopt, "", ""},
        {{"-platform", "offscreen", "-display", ":1", "-style=fusion", "--reverse"},
         std::nullopt,
         "",
         ""},
        {{"--frob"}, 2, "", "unknown option '--frob'"},
        {{"-x"}, 2, "", "unknown option '-x'"},
        {{"run.csv"}, 2, "", "unexpected argument 'run.csv'"},
        {{"--version", "foo"}, 2, "", "unexpected argument 'foo'"},
        {{"--lang", "fr"}, 2, "", "unknown language 'fr'"},
        {{"--lang"}, 2, "", "--lang needs a language"},
        {{"-platform"}, 2, "", "option '-platform' needs a value"},
        {{"--help", "--lang=fr"}, 0, "help text\n", ""},
        {{"--lang=fr", "--frob", "-h"}, 0, "help text\n", ""},
        {{longWord.c_str()},
         2,
         "",
         "unexpected argument 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…'"},
    };
    for (const Row& row : rows) {
        std::vector<const char*> argv{"millsim"};
        argv.insert(argv.end(), row.args.begin(), row.args.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(AnswerStartOptions(static_cast<int>(argv.size()), argv.data(), "millsim",
                                     "help text\n", out, err),
                  row.status)
            << argv.back();
        EXPECT_EQ(out.str(), row.output) << argv.back();
        // An error is checked by its parts: it starts with "millsim: ", holds the expected reason,
        // has exactly one line break and stays under 200 bytes.
        if (row.error.empty()) {
            EXPECT_EQ(err.str(), "") << argv.back();
        } else {
            const std::string line = err.str();
            EXPECT_EQ(line.rfind("millsim: ", 0), 0u) << line;
            EXPECT_NE(line.find(row.error), std::string::npos) << line;
            EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
            EXPECT_LT(line.size(), 200u);
        }
    }
}

}  // namespace
}  // namespace cutsim
