// The whole-run record, its CSV text and the readout texts.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/lab/Readout.h"
#include "common/lab/RunCsv.h"
#include "common/lab/RunSamples.h"

namespace {

using cutsim::lab::FixedText;
using cutsim::lab::MakeReadout;
using cutsim::lab::RunCsvText;
using cutsim::lab::RunSamples;

// Sample i is at time firstTime + 0.05·i with values 1000 + 0.5·i and 10 + 0.01·i: from the
// default start the third sample (i = 2) is at 0.15 with 1001.0 and 10.02.
void AddSamples(RunSamples& record, int count, double firstTime = 0.05) {
    for (int i = 0; i < count; ++i) {
        const std::array<double, 2> values{1000.0 + i * 0.5, 10.0 + i * 0.01};
        record.Add(firstTime + i * 0.05, values);
    }
}

TEST(RunSamples, KeepsEverySampleInOrderUpToItsCapacityThenCountsTheRest) {
    RunSamples record(2, 5);
    AddSamples(record, 3);
    ASSERT_EQ(record.Size(), 3u);
    EXPECT_DOUBLE_EQ(record.Time(2), 0.15);
    EXPECT_DOUBLE_EQ(record.Value(0, 2), 1001.0);
    EXPECT_DOUBLE_EQ(record.Value(1, 2), 10.02);
    // Four more from t = 1.0: times 1.0 and 1.05 fill the two free places, and 1.1 and 1.15 are
    // only counted.
    AddSamples(record, 4, 1.0);
    EXPECT_EQ(record.Size(), 5u);
    EXPECT_EQ(record.Dropped(), 2u);
    EXPECT_DOUBLE_EQ(record.Time(4), 1.05);  // the first samples are kept, the newest dropped
}

TEST(RunSamples, RefusesASampleWithTheWrongNumberOfValues) {
    RunSamples record(2, 5);
    const std::array<double, 3> three{1, 2, 3};
    // The record holds two values per sample, so a sample of three is refused and nothing is
    // stored.
    EXPECT_FALSE(record.Add(0.1, three));
    EXPECT_TRUE(record.Empty());
}

TEST(RunSamples, ClearForgetsSamplesAndDropsAndKeepsItsStorage) {
    RunSamples record(2, 4);
    // Six samples into room for four leave two dropped; Clear must zero that count as well.
    AddSamples(record, 6);
    record.Clear();
    EXPECT_TRUE(record.Empty());
    EXPECT_EQ(record.Dropped(), 0u);
    // After Clear the record again takes a full four samples.
    AddSamples(record, 4, 2.0);
    EXPECT_EQ(record.Size(), 4u);
    EXPECT_DOUBLE_EQ(record.Time(0), 2.0);
}

// Splits a CSV text without quoted fields into rows of fields.
std::vector<std::vector<std::string>> Rows(std::string_view text, char separator) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        // With no newline left, find gives npos and substr stops at the text's end, so the last
        // line is taken whole; a text ending in '\n' gives no empty last row, since the loop stops
        // once start reaches the size.
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        std::vector<std::string> fields;
        std::size_t from = 0;
        while (true) {
            const std::size_t at = line.find(separator, from);
            // The piece after the last separator is added before the break, so "0.5," gives two
            // fields, the second empty.
            fields.emplace_back(line.substr(from, at - from));
            if (at == std::string_view::npos) break;
            from = at + 1;
        }
        rows.push_back(fields);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return rows;
}

double ReadNumber(std::string field, char decimalSeparator) {
    for (char& c : field) {
        if (c == decimalSeparator) c = '.';
    }
    double value = std::numeric_limits<double>::quiet_NaN();
    // If nothing parses, from_chars leaves the value as NaN, which equals nothing, so an
    // unreadable field fails the comparisons below.
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

TEST(RunCsv, WritesHeaderAndEverySampleInTheUsersConventionsAndReadsBack) {
    struct Case {
        const char* name;
        char decimal;
        char field;
    };
    // The field separator always differs from the decimal one: ';' with a decimal comma, ',' with
    // a point.
    const Case cases[] = {{"decimal comma", ',', ';'}, {"decimal point", '.', ','}};
    const std::array<std::string_view, 3> header{"t (s)", "F (N)", "M (N·m)"};
    RunSamples record(2, 1000);
    // 700 samples fit within the capacity of 1000, so none are dropped: 700 rows plus the header
    // make 701.
    AddSamples(record, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = RunCsvText(record, header, {c.decimal, true});
        // The text opens with a three-byte prefix, cut off before splitting.
        ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
        const auto rows = Rows(std::string_view(text).substr(3), c.field);
        ASSERT_EQ(rows.size(), 701u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"t (s)", "F (N)", "M (N·m)"}));
        for (std::size_t i = 0; i < record.Size(); ++i) {
            ASSERT_EQ(rows[i + 1].size(), 3u);
            // Exact equality: the text must carry enough digits to read back the very same double.
            EXPECT_EQ(ReadNumber(rows[i + 1][0], c.decimal), record.Time(i));
            EXPECT_EQ(ReadNumber(rows[i + 1][1], c.decimal), record.Value(0, i));
            EXPECT_EQ(ReadNumber(rows[i + 1][2], c.decimal), record.Value(1, i));
        }
        // Row 2 is sample 1, whose first value 1000 + 0.5 is written with the case's decimal
        // separator.
        EXPECT_EQ(rows[2][1], c.decimal == ',' ? "1000,5" : "1000.5");
    }
}

TEST(RunCsv, QuotesHeaderFieldsHoldingTheSeparatorAndLeavesNonFiniteValuesEmpty) {
    RunSamples record(1, 4);
    const std::array<double, 1> nan{std::numeric_limits<double>::quiet_NaN()};
    record.Add(0.5, nan);
    const std::array<std::string_view, 2> header{"Vreme, s", "a \"b\""};
    // With a decimal point the separator is ',', so "Vreme, s" is quoted; a header holding a quote
    // is quoted in either case, with the quote doubled; the NaN value leaves an empty field after
    // the separator.
    EXPECT_EQ(RunCsvText(record, header, {'.', true}),
              "\xEF\xBB\xBF\"Vreme, s\",\"a \"\"b\"\"\"\n0.5,\n");
    // With a decimal comma the separator is ';', so "Vreme, s" stays unquoted.
    EXPECT_EQ(RunCsvText(record, header, {',', true}),
              "\xEF\xBB\xBFVreme, s;\"a \"\"b\"\"\"\n0,5;\n");
}

TEST(RunCsv, AnEmptyRunGivesTheHeaderAloneAndAWrongHeaderNothing) {
    RunSamples record(2, 4);
    const std::array<std::string_view, 3> header{"t (s)", "F (N)", "M (N·m)"};
    EXPECT_EQ(RunCsvText(record, header, {',', true}), "\xEF\xBB\xBFt (s);F (N);M (N·m)\n");
    // Two names for a record of two values plus time do not match, and the result is an empty
    // text, not a partial one.
    EXPECT_EQ(RunCsvText(record, std::span(header).first(2), {',', true}), "");
}

TEST(Readout, FixedTextRoundsWithTheUsersSeparatorAndNeverShowsNan) {
    struct Case {
        double value;
        int decimals;
        char separator;
        const char* text;
    };
    // 4746.54 at one decimal rounds to 4746,5; -0.004 at two decimals rounds to zero and shows no
    // minus sign; NaN and infinity show a dash.
    const Case cases[] = {
        {4746.54, 1, ',', "4746,5"},
        {41.0, 2, ',', "41,00"},
        {41.0, 2, '.', "41.00"},
        {477.46, 0, ',', "477"},
        {-0.004, 2, ',', "0,00"},
        {std::numeric_limits<double>::quiet_NaN(), 1, ',', "–"},
        {std::numeric_limits<double>::infinity(), 1, ',', "–"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedText(c.value, c.decimals, c.separator), c.text) << c.value;
    }
}

TEST(Readout, NamesTheValueAndItsUnit) {
    EXPECT_EQ(MakeReadout("M", 41.0, 2, "N·m", ',').Text, "M = 41,00 N·m");
    // 105.2 at no decimals reads 105, and the % unit stands right after the number.
    EXPECT_EQ(MakeReadout("σ/σ_lom", 105.2, 0, "%", ',', true).Text, "σ/σ_lom = 105%");
    // A true last argument sets Warning.
    EXPECT_TRUE(MakeReadout("x", 1, 0, "", ',', true).Warning);
    // An empty unit adds nothing after the number.
    EXPECT_EQ(MakeReadout("z", 3, 0, "", ',').Text, "z = 3");
}

}  // namespace
