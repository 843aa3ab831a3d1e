#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/lab/LabReport.h"
#include "common/lab/PowerLawFit.h"
#include "common/lab/Readout.h"
#include "common/lab/tests/TableProgram.h"

namespace cutsim::lab {
namespace {

// A program of two factors whose model gives F = 10 · s · v^0,5 and no M; a run at the high
// feed and the high speed breaks the tool and is not measured.
class StandInProgram : public testing::TableProgram {
  public:
    std::string ProgramName() const override { return "probasim"; }
    void TakeBase() override {}
    bool MainWindowChanged() const override { return false; }
    std::vector<FactorDefinition> Factors() const override {
        return {{"s", "pomak", "mm/o", 100, 5, 100, 5, {}},
                {"v", "brzina", "m/min", 1, 5, 100, 1, {}}};
    }
    std::vector<Response> Responses() const override {
        return {{"F", "sila", "N", true}, {"T", "temperatura", "°C", false}};
    }
    Result<Done> SetRegime(const PlanChoice&, const PlanRow&) override { return Done{}; }
    void StopWatching() override {}
    // One model exponent per factor, in plan order: s has 1 and v has none, so the comparison
    // column shows 1,000 for s and the not-in-law text for v.
    std::vector<std::optional<double>> ModelExponents(const PlanChoice&, int) const override {
        return {1.0, std::nullopt};
    }
    std::vector<ReportHeading> Headings(const PlanChoice&, char) const override {
        return {{"Program", "probasim"}, {"materijal", "C.1530"}, {"dubina", "20 mm"}};
    }

  protected:
    RunOutcome Measure(const PlanRow& row) const override {
        // Both factors at +1 is factorial run 4 in standard order; it comes back unmeasured with a
        // model reason that Words() translates.
        if (row.Coded[0] > 0 && row.Coded[1] > 0) return {false, "lom alata", row.Levels, {}};
        // F comes from the levels by the law; T is a constant 20, read but, with its Response's
        // last field false, not fitted.
        return {true, "", row.Levels, {10.0 * row.Levels[0] * std::sqrt(row.Levels[1]), 20.0}};
    }
};

// Report words as distinct fixed strings, so that the tests can compare whole lines; the %n places
// are filled by FillIn.
LabReportTexts Words() {
    LabReportTexts t;
    t.Title = "Izveštaj";
    t.StudentHeading = "Student";
    t.Name = "Ime";
    t.Index = "Indeks";
    t.Group = "Grupa";
    t.Date = "Datum";
    t.ProgramHeading = "Program";
    t.PlanHeading = "Plan";
    t.Levels = "%1: %2 – %3";
    t.CentreRuns = "centar: %1";
    t.Scatter = "σ = %1 %, seme %2";
    t.NoScatter = "bez rasipanja";
    t.Run = "Opit";
    t.Kind = "Vrsta";
    t.Factorial = "faktorski";
    t.Centre = "centar";
    t.Note = "Napomena";
    t.NotRun = "nije izveden";
    t.NotMeasured = "nije izmeren: %1";
    t.Excluded = "Opit %1 izostavljen: %2";
    t.NoneExcluded = "Svi opiti u regresiji";
    t.FitHeading = "Regresija";
    t.Coefficient = "Koeficijent";
    t.Value = "Vrednost";
    t.StandardError = "Std. greška";
    t.Model = "Model";
    t.Exponent = "eksp. %1";
    t.NotInLaw = "nije član zakona";
    t.RSquared = "R² nije određen";
    t.Quality = " · opita: %1 · stepeni slobode: %2";
    t.NoErrors = " · bez std. grešaka";
    t.NotYetRun = "Plan još nije izveden.";
    t.PlotHeading = "Grafik";
    t.OscillogramHeading = "Oscilogram";
    // The model's words in the language in use: here upper case stands for the translation.
    t.ModelText = [](const std::string& text) { return text == "lom alata" ? "TOOL BROKE" : text; };
    return t;
}

struct Fixture : ::testing::Test {
    // Session is built on Program, which is declared before it and so is constructed first;
    // reordering the members would hand the session an unconstructed program.
    Fixture() : Session(Program) {
        // Factor 0 (s) from 10 to 30, 0.10–0.30 mm/o at scale 100, and factor 1 (v) from 20 to 80
        // m/min; with three centre runs the plan has 4 + 3 rows.
        Choice.Choice.Factors = {{0, 10, 30}, {1, 20, 80}};
        Choice.Choice.CentreRuns = 3;
        Choice.Choice.SigmaPercent = 2.0;
        Choice.Choice.Seed = 77;
        Choice.Student = {"Ana Anić", "123/2024", "3b", "17.12.2026."};
        Session.TakeBase();
        Session.Rebuild(Choice.Choice);
    }

    // Finds a section by its exact heading, or returns nullptr, which lets a test assert that a
    // part is absent.
    const ReportSection* Find(const LabReport& report, const std::string& heading) const {
        for (const ReportSection& s : report.Sections) {
            if (s.Heading == heading) return &s;
        }
        return nullptr;
    }

    StandInProgram Program;
    PlanSession Session;
    LabReportChoice Choice;
};

TEST(FillIn, PutsTheValuesInTheirPlacesAndLeavesTheRest) {
    // %1 and %2 take the first and second values, a lone % stays as text, and %3 with only one
    // value is left as written.
    EXPECT_EQ(FillIn("%2 od %1, 100 %", {"a", "b"}), "b od a, 100 %");
    EXPECT_EQ(FillIn("%3 %", {"a"}), "%3 %");
}

TEST_F(Fixture, HoldsTheHeaderTheProgramAndTheBaseInOrder) {
    const LabReport report = MakeLabReport(Session, Choice, Words());
    ASSERT_GE(report.Sections.size(), 2u);
    EXPECT_EQ(report.Sections[0].Heading, "Student");
    const std::vector<std::vector<std::string>> header{
        {"Ime", "Ana Anić"}, {"Indeks", "123/2024"}, {"Grupa", "3b"}, {"Datum", "17.12.2026."}};
    EXPECT_EQ(report.Sections[0].Table.Rows, header);
    // The second section lists each program heading as "label: value", in the order Headings
    // returns them.
    EXPECT_EQ(
        report.Sections[1].Lines,
        (std::vector<std::string>{"Program: probasim", "materijal: C.1530", "dubina: 20 mm"}));
}

TEST_F(Fixture, ThePlanHoldsEveryReadingWithItsLevelsScatterAndExclusions) {
    Session.RunAll(Choice.Choice);
    const ExperimentReport& run = *Session.Report();
    // The same report under both decimal separators: only the numeric text may differ.
    for (const char separator : {',', '.'}) {
        Choice.DecimalSeparator = separator;
        const LabReport report = MakeLabReport(Session, Choice, Words());
        const ReportSection* plan = Find(report, "Plan");
        ASSERT_NE(plan, nullptr);
        // The feed levels at scale 100 show two decimals, the speed at scale 1 none, and σ one.
        EXPECT_EQ(plan->Lines,
                  (std::vector<std::string>{
                      separator == ',' ? "s, mm/o: 0,10 – 0,30" : "s, mm/o: 0.10 – 0.30",
                      "v, m/min: 20 – 80", "centar: 3",
                      separator == ',' ? "σ = 2,0 %, seme 77" : "σ = 2.0 %, seme 77"}));
        EXPECT_EQ(plan->Table.Heading,
                  (std::vector<std::string>{"Opit", "Vrsta", "s, mm/o", "v, m/min", "F, N", "T, °C",
                                            "Napomena"}));
        ASSERT_EQ(plan->Table.Rows.size(), run.Plan.Rows.size());
        for (std::size_t r = 0; r < run.Plan.Rows.size(); ++r) {
            const std::vector<std::string>& cells = plan->Table.Rows[r];
            const bool measured = run.Runs[r]->Outcome.Measured;
            // A measured row shows its F reading as ReadingText gives it and an empty note; an
            // unmeasured row has no reading and a note with the translated reason.
            EXPECT_EQ(cells[4], measured ? ReadingText(run.Runs[r]->Readings[0], separator) : "");
            EXPECT_EQ(cells[6], measured ? "" : "nije izmeren: TOOL BROKE");
        }
        // The fourth run, high feed and high speed, broke the tool.
        EXPECT_EQ(plan->Table.Rows[3][2], separator == ',' ? "0,30  (+1)" : "0.30  (+1)");
        // Row 5 is the first centre row, after the 2^2 factorial rows.
        EXPECT_EQ(plan->Table.Rows[4][1], "centar");
        // The broken run is named once after the table as left out of the fit, with the model's
        // reason translated.
        EXPECT_EQ(plan->LinesAfter, (std::vector<std::string>{"Opit 4 izostavljen: TOOL BROKE"}));
    }
}

TEST_F(Fixture, APlanNotRunSaysSoInItsRowsAndItsFit) {
    // With no scatter the last plan line states that instead of σ and the seed.
    Choice.Choice.SigmaPercent = 0.0;
    Session.Rebuild(Choice.Choice);
    const LabReport report = MakeLabReport(Session, Choice, Words());
    const ReportSection* plan = Find(report, "Plan");
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Lines.back(), "bez rasipanja");
    // Before any run, the last column of every row holds the not-run note.
    EXPECT_EQ(plan->Table.Rows[0].back(), "nije izveden");
    const ReportSection* fit = Find(report, "F — sila, N");
    ASSERT_NE(fit, nullptr);
    // An unrun plan's fit part is the single not-yet-run line and has no table.
    EXPECT_EQ(fit->Lines, std::vector<std::string>{"Plan još nije izveden."});
    EXPECT_TRUE(fit->Table.Rows.empty());
}

TEST_F(Fixture, EachFittedResponseHasItsLawTableAndQualityAsTheWindowShowsThem) {
    Session.RunAll(Choice.Choice);
    const PowerLawFit& fit = Session.Report()->Fits[0];
    // Six of the seven rows are measured, enough to fit a coefficient and two exponents.
    ASSERT_TRUE(fit.Ok);
    for (const bool compare : {false, true}) {
        // Comparing with the model adds one column, the model's exponents.
        Choice.CompareWithModel = compare;
        const LabReport report = MakeLabReport(Session, Choice, Words());
        // Only the fitted response has a part; T is read but not fitted.
        EXPECT_EQ(Find(report, "T — temperatura, °C"), nullptr);
        const ReportSection* part = Find(report, "F — sila, N");
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->SubHeading);
        EXPECT_EQ(part->Lines, std::vector<std::string>{LawText("F", {"s", "v"}, fit, ',')});
        // Three rows, of which rows 1 and 2 are the exponents of s and v.
        ASSERT_EQ(part->Table.Rows.size(), 3u);
        EXPECT_EQ(part->Table.Heading.size(), compare ? 4u : 3u);
        EXPECT_EQ(part->Table.Rows[1][0], "eksp. s");
        EXPECT_EQ(part->Table.Rows[1][1], FixedText(fit.Exponents[0], 3, ','));
        // The standard error is written with a leading ± and three decimals, like the value.
        EXPECT_EQ(part->Table.Rows[1][2], "± " + FixedText(fit.ExponentStandardErrors[0], 3, ','));
        if (compare) {
            EXPECT_EQ(part->Table.Rows[1][3], "1,000");
            EXPECT_EQ(part->Table.Rows[2][3], "nije član zakona");
        }
        // The quality line gives R² with four decimals, then the number of runs and the degrees of
        // freedom filled into the Quality words.
        EXPECT_EQ(part->LinesAfter,
                  std::vector<std::string>{
                      "R² = " + FixedText(*fit.RSquared, 4, ',') +
                      " · opita: " + std::to_string(fit.Runs) +
                      " · stepeni slobode: " + std::to_string(fit.DegreesOfFreedom)});
    }
}

TEST_F(Fixture, TheFiguresCloseTheReportTheOscillogramOnlyWhenChosen) {
    Session.RunAll(Choice.Choice);
    for (const bool oscillogram : {false, true}) {
        Choice.Oscillogram = oscillogram;
        const LabReport report = MakeLabReport(Session, Choice, Words());
        std::vector<ReportSection::Figure> figures;
        for (const ReportSection& s : report.Sections) {
            // Figures are collected in section order, so the comparison below also checks their
            // order.
            if (s.Plot != ReportSection::Figure::None) figures.push_back(s.Plot);
        }
        // The fit plot always appears; the oscillogram follows it only when chosen, and whichever
        // figure comes last closes the report.
        std::vector<ReportSection::Figure> expected{ReportSection::Figure::FitPlot};
        if (oscillogram) expected.push_back(ReportSection::Figure::Oscillogram);
        EXPECT_EQ(figures, expected);
        EXPECT_EQ(report.Sections.back().Plot, expected.back());
    }
}

TEST(StudentHeader, IsIncompleteWhileAFieldIsEmpty) {
    StudentHeader header{"Ana", "1/24", "3b", "17.12.2026."};
    EXPECT_FALSE(header.Incomplete());
    // Emptying any one field, here the group, makes the header incomplete.
    header.Group.clear();
    EXPECT_TRUE(header.Incomplete());
}

// A table's columns on the page: whole when they fit; otherwise the wide ones (a note) wrap
// and the narrow ones (numbers) keep their lines; words are never broken while they fit.
TEST(FitColumns, WrapsTheWideColumnsAndKeepsTheNarrowOnesWhole) {
    // Worked cases: in "narrowed in turn", 40 + 50 + 30 = 120 is still over 100 after the widest
    // column wraps to its word, so 50 also drops to 30. When even the words do not fit, each
    // column takes its word's share: 30 and 50 of 80 in 40 give 15 and 25.
    const struct {
        const char* Case;
        std::vector<double> Natural, Words;
        double Width;
        std::vector<double> Expected;
    } cases[]{
        {"all fit", {10, 20, 30}, {5, 5, 5}, 100, {10, 20, 30}},
        {"exactly", {10, 20, 30}, {5, 5, 5}, 60, {10, 20, 30}},
        // The note (200) wraps into what the numbers leave: 100 - 10 - 20 = 70.
        {"a long note", {10, 20, 200}, {10, 20, 40}, 100, {10, 20, 70}},
        // Two wide columns share the room by how much more each would take than its word.
        // The room left, 120 - 30 = 90, goes 1 : 2.
        {"two wide", {10, 110, 210}, {10, 10, 10}, 120, {10, 40, 70}},
        // The widest gives way first; the next wraps too only when that is not enough.
        {"narrowed in turn", {40, 50, 300}, {30, 30, 30}, 100, {40, 30, 30}},
        {"words do not fit", {40, 60}, {30, 50}, 40, {15, 25}},
        {"a word wider than the cell's text", {10, 20}, {15, 5}, 25, {10, 15}},
    };
    for (const auto& c : cases) {
        const std::vector<double> widths = FitColumns(c.Natural, c.Words, c.Width);
        ASSERT_EQ(widths.size(), c.Expected.size()) << c.Case;
        double total = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            EXPECT_NEAR(widths[i], c.Expected[i], 1e-9) << c.Case << ", column " << i;
            total += widths[i];
        }
        // The widths together never exceed the page width, with a negative width taken as zero.
        EXPECT_LE(total, std::max(c.Width, 0.0) + 1e-9) << c.Case;
    }
}

}  // namespace
}  // namespace cutsim::lab
