/*
 * Tests how reports are written as CSV text and how scatter is drawn. CsvDocument joins fields
 * with semicolons when the decimal separator is a comma and with commas when it is a point, quotes
 * fields only when they need it, and starts with a mark when asked to. CsvNumber prints numbers
 * that read back exactly. ReportCsv lays out the header pairs, the plan, the rows and the fit of a
 * report built by NewReport and RecordRun. The scatter added to a reading depends only on its run
 * and response, not on the order in which runs are recorded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/lab/CsvDocument.h"
#include "common/lab/Experiment.h"

namespace cutsim::lab {
namespace {

TEST(CsvDocument, DecimalCommaSeparatesFieldsBySemicolonsAndStartsWithTheMark) {
    // The conventions are the decimal separator and whether the text starts with the mark.
    CsvDocument csv({',', true});
    csv.AddRow({"M, N·m", CsvNumber(41.0, csv.Conventions()), CsvNumber(0.25, csv.Conventions())});
    // The comma inside the first field needs no quotes because fields are split by semicolons;
    // 41.0 is written as "41".
    EXPECT_EQ(csv.Text(), "\xEF\xBB\xBFM, N·m;41;0,25\n");
}

TEST(CsvDocument, DecimalPointSeparatesFieldsByCommasAndQuotesWhenNeeded) {
    CsvDocument csv({'.', false});
    csv.AddRow({"M, N·m", "say \"hi\"", "a;b", "two\nlines", " padded",
                CsvNumber(0.25, csv.Conventions())});
    // A field is quoted when it holds the separator comma, a quote (which is doubled), a line
    // break or a leading space; "a;b" stays bare because the semicolon is not the separator here.
    EXPECT_EQ(csv.Text(), "\"M, N·m\",\"say \"\"hi\"\"\",a;b,\"two\nlines\",\" padded\",0.25\n");
}

TEST(CsvDocument, NumbersReadBackExactlyAndNeverShowNaN) {
    const CsvConventions comma{',', false};
    EXPECT_EQ(CsvNumber(4726.942145, comma), "4726,942145");
    // Written with enough digits to read back the same double, rather than rounded to 0,3.
    EXPECT_EQ(CsvNumber(0.1 + 0.2, comma), "0,30000000000000004");
    // Numbers that are not finite become empty fields.
    EXPECT_EQ(CsvNumber(std::nan(""), comma), "");
    EXPECT_EQ(CsvNumber(std::numeric_limits<double>::infinity(), comma), "");
}

// A 2¹ plan with one centre run, one row excluded: the table, the readings and the fit.
TEST(ReportCsv, HoldsThePlanTheReadingsAndTheFit) {
    const FactorDefinition s{"s", "pomak", "mm/o", 100, 5, 100, 5, {}};
    // One factor with two centre runs gives 2 + 2 = 4 rows; the centre row shows s = 0.2 at coded
    // level 0, the geometric middle of 0.1 and 0.4.
    const Result<ExperimentPlan> plan = MakePlan({{s, 10, 40}}, 2);
    ASSERT_TRUE(plan);
    // A σ of 0 adds no scatter, so each reading equals its model value (100;100 in the first row).
    ExperimentReport report = NewReport(*plan, {{"F", "sila", "N", true}}, 0.0, 5);
    RecordRun(report, 1, {true, "", {0.1}, {100.0}});
    RecordRun(report, 2, {true, "", {0.4}, {400.0}});
    RecordRun(report, 3, {true, "", {0.2}, {200.0}});
    // The unmeasured run is left out of the fit, which uses the other three: 100, 400 and 200 at s
    // = 0.1, 0.4 and 0.2 are F = 1000 · s exactly.
    RecordRun(report, 4, {false, "Nastaje lom burgije!", {0.2}, {}});
    ASSERT_TRUE(report.Fits[0].Ok);
    EXPECT_NEAR(report.Fits[0].Exponents[0], 1.0, 1e-12);

    const std::string text = ReportCsv(report, {{"Materijal", "C1540"}}, {',', true});
    const std::string expected =
        "\xEF\xBB\xBF"
        "Materijal;C1540\n"
        "Plan;2^1 + 2 = 4 opita\n"
        "Rasipanje σ, %;0\n"
        "Seme;5\n"
        "\n"
        "Opit;Vrsta;x1 (s);s, mm/o;F model, N;F, N;F regresija, N;F ostatak ln;Napomena\n"
        "1;faktorski;-1;0,1;100;100;";
    ASSERT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_NE(text.find("4;centar;0;0,2;;;;;isključen: Nastaje lom burgije!\n"), std::string::npos);
    EXPECT_NE(text.find("Zakon;F = 1000 · s^1,000\n"), std::string::npos);
    EXPECT_NE(text.find("Broj opita u regresiji;3\n"), std::string::npos);
    // The exponent row is written at full precision, unlike the rounded law text.
    EXPECT_NE(text.find("eksponent s;1,0000000000000"), std::string::npos);
}

TEST(ReportCsv, RowsNotYetRunAreMarkedAndAFitWithTooFewRunsSaysWhy) {
    const FactorDefinition v{"v", "brzina", "m/min", 1, 5, 80, 1, {}};
    const Result<ExperimentPlan> plan = MakePlan({{v, 10, 40}}, 0);
    ASSERT_TRUE(plan);
    ExperimentReport report = NewReport(*plan, {{"F", "sila", "N", true}}, 2.0, 9);
    // Only run 1 is recorded: run 2 is marked as not run, and one reading is too few for a fit.
    RecordRun(report, 1, {true, "", {10.0}, {100.0}});
    const std::string text = ReportCsv(report, {}, {'.', false});
    EXPECT_NE(text.find("2,faktorski,+1,40,,,,,nije izveden\n"), std::string::npos);
    EXPECT_NE(text.find("Nema regresije,premalo izmerenih opita za regresiju\n"),
              std::string::npos);
    // With the point convention, the comma in this heading forces quotes.
    EXPECT_NE(text.find("\"Rasipanje σ, %\",2\n"), std::string::npos);
}

TEST(Experiment, ScatterDependsOnTheRowNotOnTheOrderOfRunning) {
    const FactorDefinition v{"v", "brzina", "m/min", 1, 5, 80, 1, {}};
    const Result<ExperimentPlan> plan = MakePlan({{v, 10, 40}}, 2);
    ASSERT_TRUE(plan);
    const auto outcome = [](double value) { return RunOutcome{true, "", {value}, {value, 1.0}}; };
    const std::vector<Response> responses{{"F", "", "N", true}, {"M", "", "N·m", true}};
    ExperimentReport forwards = NewReport(*plan, responses, 3.0, 77);
    ExperimentReport backwards = NewReport(*plan, responses, 3.0, 77);
    // The same runs are recorded in reverse order; since each scatter factor is drawn from the run
    // and response, both reports must end up with the same readings.
    for (int run = 1; run <= 4; ++run) RecordRun(forwards, run, outcome(10.0 * run));
    for (int run = 4; run >= 1; --run) RecordRun(backwards, run, outcome(10.0 * run));
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(forwards.Runs[r]->Readings, backwards.Runs[r]->Readings);
        // A σ of 3 % moves each reading away from its model value.
        EXPECT_NE(forwards.Runs[r]->Readings[0], 10.0 * static_cast<double>(r + 1));
        EXPECT_EQ(forwards.Runs[r]->Readings[0],
                  10.0 * static_cast<double>(r + 1) *
                      ScatterFactor(forwards, static_cast<int>(r + 1), 0));
    }
}

}  // namespace
}  // namespace cutsim::lab
