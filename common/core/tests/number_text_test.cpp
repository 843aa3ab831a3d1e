/*
 * Checks the four number-to-text functions against tables of expected strings, with '.' or ',' as
 * the separator, and tags each row with SCOPED_TRACE so that a failure names its row. The rows
 * cover signed zeros, exact ties and values that only look like ties, whole numbers past 2^53,
 * denormals, the largest double and the non-finite values. Further tests check that huge fixed
 * texts are written digit for digit, that out-of-range counts are clamped, and that the shortest
 * text of sampled values from every binade reads back exactly through strtod.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "common/core/NumberText.h"

namespace cutsim {
namespace {

// Edge values for the tables. kSmallestNormal is numeric_limits::min, the smallest positive normal
// double, not the most negative one.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallestNormal = std::numeric_limits<double>::min();
constexpr double kSmallestDenormal = std::numeric_limits<double>::denorm_min();

// strtod parses with the C locale's decimal point, which is '.' unless the locale is changed, so
// only '.' texts are read back. The end pointer is not checked, so anything after the number is
// ignored.
double ReadBack(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Each value in each form, with '.' as the separator. A null text is a form too long for the
// table; WrittenOutInFull checks those.
TEST(NumberText, EachFormOfTheSameValue) {
    // One value and its expected text in each form. fixedTwo and fixedTwoAway differ only on exact
    // ties such as 0.125, which gives "0.12" to even and "0.13" away from zero.
    struct Row {
        double value;
        const char* shortest;
        const char* fixedTwo;
        const char* fixedTwoAway;
        const char* sixDigits;
        const char* general;
    };
    const Row rows[] = {
        {0.0, "0", "0.00", "0.00", "0", "0"},
        {-0.0, "-0", "0.00", "0.00", "0", "0"},
        {0.1, "0.1", "0.10", "0.10", "0.1", "0.1"},
        {1.0 / 3.0, "0.3333333333333333", "0.33", "0.33", "0.333333", "0.333333333333333"},
        {2.0 / 3.0, "0.6666666666666666", "0.67", "0.67", "0.666667", "0.666666666666667"},
        {-1.5, "-1.5", "-1.50", "-1.50", "-1.5", "-1.5"},
        {0.1 + 0.2, "0.30000000000000004", "0.30", "0.30", "0.3", "0.3"},
        // The plain form unless the exponent form is shorter; the plain one on a tie.
        {0.001, "0.001", "0.00", "0.00", "0.001", "0.001"},
        {1e-4, "1e-04", "0.00", "0.00", "0.0001", "0.0001"},
        {1e-5, "1e-05", "0.00", "0.00", "1e-05", "1e-05"},
        {-0.004, "-0.004", "0.00", "0.00", "-0.004", "-0.004"},
        // Stored a little above the half, so not a tie.
        {0.005, "0.005", "0.01", "0.01", "0.005", "0.005"},
        // Stored as 2.67499999..., so not a tie either.
        {2.675, "2.675", "2.67", "2.67", "2.675", "2.675"},
        // Exact ties.
        {0.125, "0.125", "0.12", "0.13", "0.125", "0.125"},
        {-0.125, "-0.125", "-0.12", "-0.13", "-0.125", "-0.125"},
        {0.375, "0.375", "0.38", "0.38", "0.375", "0.375"},
        {123456.0, "123456", "123456.00", "123456.00", "123456", "123456"},
        {10000.0, "10000", "10000.00", "10000.00", "10000", "10000"},
        {100000.0, "1e+05", "100000.00", "100000.00", "100000", "100000"},
        {1234567.0, "1234567", "1234567.00", "1234567.00", "1.23457e+06", "1234567"},
        {1e15, "1e+15", "1000000000000000.00", "1000000000000000.00", "1e+15", "1e+15"},
        // 2^53 + 1 is stored as 2^53.
        {9007199254740993.0, "9007199254740992", "9007199254740992.00", "9007199254740992.00",
         "9.0072e+15", "9.00719925474099e+15"},
        // A whole number beyond the shortest digits is written out digit for digit.
        {0x1p63, "9223372036854775808", "9223372036854775808.00", "9223372036854775808.00",
         "9.22337e+18", "9.22337203685478e+18"},
        {1e22, "1e+22", "10000000000000000000000.00", "10000000000000000000000.00", "1e+22",
         "1e+22"},
        // Stored as 99999999999999991611392.
        {1e23, "1e+23", "99999999999999991611392.00", "99999999999999991611392.00", "1e+23",
         "1e+23"},
        {1e300, "1e+300", nullptr, nullptr, "1e+300", "1e+300"},
        {kLargest, "1.7976931348623157e+308", nullptr, nullptr, "1.79769e+308",
         "1.79769313486232e+308"},
        {-kLargest, "-1.7976931348623157e+308", nullptr, nullptr, "-1.79769e+308",
         "-1.79769313486232e+308"},
        {kSmallestNormal, "2.2250738585072014e-308", "0.00", "0.00", "2.22507e-308",
         "2.2250738585072e-308"},
        {1e-310, "1e-310", "0.00", "0.00", "1e-310", "9.99999999999997e-311"},
        {kSmallestDenormal, "5e-324", "0.00", "0.00", "4.94066e-324", "4.94065645841247e-324"},
        {-kSmallestDenormal, "-5e-324", "0.00", "0.00", "-4.94066e-324", "-4.94065645841247e-324"},
        // Nothing shows NaN or an infinity; only the general text shows "0" for them.
        {kNaN, "", "", "", "", "0"},
        {-kNaN, "", "", "", "", "0"},
        {kInfinity, "", "", "", "", "0"},
        {-kInfinity, "", "", "", "", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shortest);
        EXPECT_EQ(ShortestNumberText(row.value, '.'), row.shortest);
        // Rows whose fixed text runs to hundreds of digits (1e300 and the largest value) skip the
        // fixed forms; HugeValuesAreWrittenOutInFull checks them instead.
        if (row.fixedTwo != nullptr) {
            EXPECT_EQ(FixedNumberText(row.value, 2, '.'), row.fixedTwo);
            EXPECT_EQ(FixedNumberText(row.value, 2, '.', TieRounding::AwayFromZero),
                      row.fixedTwoAway);
        }
        // In these rows six significant digits read like printf's %g (1234567 becomes
        // "1.23457e+06", trailing zeros dropped), except negative zero, which is written "0".
        EXPECT_EQ(SignificantNumberText(row.value, 6, '.'), row.sixDigits);
        // The general form keeps up to 15 significant digits, so 1.0 / 3.0 gives
        // "0.333333333333333". It shows the stored denormal behind 1e-310 as
        // "9.99999999999997e-311", where the shortest form gives "1e-310".
        EXPECT_EQ(GeneralNumberText(row.value, '.'), row.general);
    }
}

TEST(NumberText, TheSeparatorTakesThePlaceOfThePointOnlyAndDigitsAreNeverGrouped) {
    // Each row already holds the formatted text, so every call runs while the array is built,
    // before any check.
    struct Row {
        std::string text;
        const char* expected;
    };
    const Row rows[] = {
        {ShortestNumberText(-294.75, ','), "-294,75"},
        {ShortestNumberText(1234567.5, ','), "1234567,5"},
        {ShortestNumberText(1.5e-7, ','), "1,5e-07"},
        {ShortestNumberText(2.5e20, ','), "2,5e+20"},
        {ShortestNumberText(20.0, ','), "20"},
        {FixedNumberText(41.0, 2, ','), "41,00"},
        {FixedNumberText(4746.54, 1, ','), "4746,5"},
        {FixedNumberText(1234567.0, 0, ','), "1234567"},
        {FixedNumberText(1234567.125, 2, ',', TieRounding::AwayFromZero), "1234567,13"},
        {SignificantNumberText(1.0 / 3.0, 3, ','), "0,333"},
        {SignificantNumberText(-1234.5, 10, ','), "-1234,5"},
        {SignificantNumberText(1.5e-7, 3, ','), "1,5e-07"},
        {GeneralNumberText(123456789.012345, ','), "123456789,012345"},
        {FixedNumberText(2.5, 1, '.'), "2.5"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.text, row.expected);
}

// Exact halves with either rule, and values that only look like halves, which go to their
// nearer text whatever the rule.
TEST(NumberText, FixedTextSettlesExactTiesByTheChosenRule) {
    struct Row {
        double value;
        int decimals;
        const char* toEven;
        const char* awayFromZero;
    };
    const Row rows[] = {
        {0.5, 0, "0", "1"},
        {1.5, 0, "2", "2"},
        {2.5, 0, "2", "3"},
        {-2.5, 0, "-2", "-3"},
        {-0.5, 0, "0", "-1"},
        {4746.5, 0, "4746", "4747"},
        {99.5, 0, "100", "100"},
        {999.5, 0, "1000", "1000"},
        {-999.5, 0, "-1000", "-1000"},
        {9.25, 1, "9.2", "9.3"},
        {9.75, 1, "9.8", "9.8"},
        {-9.95, 1, "-9.9", "-9.9"},  // stored as -9.9499999...
        {9.995, 2, "9.99", "9.99"},  // stored as 9.99499999...
        {99.875, 2, "99.88", "99.88"},
        {0.0625, 3, "0.062", "0.063"},
        {0x1p-10, 9, "0.000976562", "0.000976563"},
        {2251799813685248.5, 0, "2251799813685248", "2251799813685249"},
        {2.675, 2, "2.67", "2.67"},
        {2.675, 3, "2.675", "2.675"},
        {0.125, 3, "0.125", "0.125"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.toEven);
        // The call without a rule must match TieRounding::ToEven, which makes ToEven the default.
        EXPECT_EQ(FixedNumberText(row.value, row.decimals, '.'), row.toEven);
        EXPECT_EQ(FixedNumberText(row.value, row.decimals, '.', TieRounding::ToEven), row.toEven);
        EXPECT_EQ(FixedNumberText(row.value, row.decimals, '.', TieRounding::AwayFromZero),
                  row.awayFromZero);
    }
}

TEST(NumberText, HugeValuesAreWrittenOutInFull) {
    for (const double value : {1e300, -1e300, kLargest, -kLargest}) {
        for (const auto ties : {TieRounding::ToEven, TieRounding::AwayFromZero}) {
            const std::string text = FixedNumberText(value, 2, '.', ties);
            SCOPED_TRACE(text);
            // Only digits, '-' and '.' may appear, so even at 1e300 there is no exponent form and
            // no grouping.
            EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos);
            EXPECT_EQ(text.substr(text.size() - 3), ".00");
            // The long text must read back to the same double, so every integer digit must be
            // exact and not padded with zeros after the 17th.
            EXPECT_EQ(ReadBack(text), value);
        }
    }
    // With no decimals, 1e300 has 301 integer digits and the largest double has 309; the first 20
    // of those 309 are pinned.
    EXPECT_EQ(FixedNumberText(1e300, 0, '.').size(), 301u);
    EXPECT_EQ(FixedNumberText(kLargest, 0, '.').size(), 309u);
    EXPECT_EQ(FixedNumberText(kLargest, 0, '.').substr(0, 20), "17976931348623157081");
}

// Decimals and digits outside what a double can use are taken at the nearest end, without
// an exception.
TEST(NumberText, CountsOutsideTheirRangeAreTakenAtTheNearestEnd) {
    // A negative decimal count is taken as 0, so 2.5 away from zero gives "3".
    EXPECT_EQ(FixedNumberText(1.25, -3, '.'), FixedNumberText(1.25, 0, '.'));
    EXPECT_EQ(FixedNumberText(2.5, -1, '.', TieRounding::AwayFromZero), "3");
    EXPECT_EQ(FixedNumberText(0.1, 5000, '.'), FixedNumberText(0.1, kMaxFixedDecimals, '.'));
    // The smallest denormal needs every one of the decimals to be written exactly.
    const std::string smallest = FixedNumberText(kSmallestDenormal, kMaxFixedDecimals, '.');
    // "0." plus kMaxFixedDecimals digits, the last of them 5. The smallest denormal's exact
    // decimal expansion uses the whole maximum.
    EXPECT_EQ(smallest.size(), 2u + kMaxFixedDecimals);
    EXPECT_EQ(smallest.back(), '5');
    EXPECT_EQ(ReadBack(smallest), kSmallestDenormal);

    // Zero or a negative count is taken as one significant digit, so 123.456 becomes "1e+02".
    EXPECT_EQ(SignificantNumberText(123.456, 0, '.'), "1e+02");
    EXPECT_EQ(SignificantNumberText(123.456, -5, '.'), "1e+02");
    EXPECT_EQ(SignificantNumberText(0.1, 1000, '.'),
              SignificantNumberText(0.1, kMaxSignificantDigits, '.'));
    // At the largest count, 0.1 shows the exact decimal value of its binary form, 55 decimals.
    EXPECT_EQ(SignificantNumberText(0.1, kMaxSignificantDigits, '.'),
              "0.1000000000000000055511151231257827021181583404541015625");
}

// Across every binade, with mantissas from a fixed seed: the shortest text reads back to the
// very same double, in whichever form it came.
TEST(NumberText, ShortestTextReadsBackToTheSameValue) {
    // The fixed seed gives the same mantissas on every run, so a failure can be repeated.
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    // Exponents -1074 through 1023 reach every binade of double, the denormal ones included.
    for (int power = -1074; power <= 1023; ++power) {
        for (int i = 0; i < 4; ++i) {
            // Below 2^-1022 the value is the bare power of two, a denormal with a single set bit.
            const double value = std::ldexp(power < -1022 ? 1.0 : mantissa(random), power);
            for (const double signedValue : {value, -value}) {
                const std::string text = ShortestNumberText(signedValue, '.');
                // ASSERT stops at the first failing value instead of reporting thousands of them.
                ASSERT_EQ(ReadBack(text), signedValue) << text;
                // 24 characters is the longest shortest text: "-1.7976931348623157e+308" has a
                // sign, 17 digits, a point and a 5-character exponent.
                ASSERT_LE(text.size(), 24u) << text;
            }
        }
    }
}

}  // namespace
}  // namespace cutsim
