#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/lab/PlanSession.h"
#include "common/lab/tests/TableProgram.h"

namespace cutsim::lab {
namespace {

// A program of one factor whose model gives F = 10 · s exactly; rows of a feed above 50
// hundredths cannot be set in its main window. Its main window holds one number, the regime,
// which "Postavi režim" sets to the row's feed, control by control, as the user would.
class StandInProgram : public testing::TableProgram {
  public:
    std::string ProgramName() const override { return "probasim"; }
    void TakeBase() override {
        ++BasesTaken;
        Known = Main;
    }
    bool MainWindowChanged() const override { return Main != Known; }
    std::vector<FactorDefinition> Factors() const override {
        return {{"s", "pomak", "mm/o", 100, 5, 100, 5, {}}};
    }
    std::vector<Response> Responses() const override { return {{"F", "sila", "N", true}}; }
    Result<Done> SetRegime(const PlanChoice&, const PlanRow& row) override {
        if (row.Units[0] > 50) return Failure{"pomak van opsega"};
        Edit(-1);  // "Polazno stanje" and the first controls on the way
        Edit(row.Units[0]);
        Known = Main;
        Watched = row.Run;
        return Done{};
    }
    void StopWatching() override { Watched = 0; }
    std::vector<std::optional<double>> ModelExponents(const PlanChoice&, int) const override {
        return {1.0};
    }
    std::vector<ReportHeading> Headings(const PlanChoice&, char) const override { return {}; }

    RunOutcome Measure(const PlanRow& row) const override { return Measured(row); }
    static RunOutcome Measured(const PlanRow& row) {
        return {true, "", row.Levels, {10.0 * row.Levels[0]}};
    }
    // The watched run reaches its measuring point in the main window.
    void FinishWatchedRun(RunOutcome outcome) { EndRun(Watched, std::move(outcome)); }
    // A handler of the main window has set its regime to `regime`.
    void Edit(int regime) {
        Main = regime;
        EditedMainWindow();
    }

    int BasesTaken = 0;
    int Watched = 0;
    int Main = 0;
    int Known = 0;
};

class PlanSessionTest : public ::testing::Test {
  protected:
    PlanSessionTest() {
        choice.Factors = {{0, 10, 80}};  // s: 0.10 and 0.80 mm/o; row 2 cannot be set
        choice.CentreRuns = 2;
        session.SetRowRecorded([this](int run, const RunOutcome& outcome) {
            recorded.push_back({run, outcome.Note});
        });
        session.SetBaseChanged(
            [this](PlanSession::BaseChange change) { changes.push_back(change); });
    }

    // Measures row `index` (0-based) in the main window.
    void MeasureRow(int index) {
        ASSERT_EQ(session.SetRegime(choice, index), PlanSession::RowSetting::Watched);
        program.FinishWatchedRun(
            StandInProgram::Measured(session.Plan()->Rows[static_cast<std::size_t>(index)]));
    }

    StandInProgram program;
    PlanSession session{program};
    PlanChoice choice;
    std::vector<std::pair<int, std::string>> recorded;
    std::vector<PlanSession::BaseChange> changes;
};

TEST_F(PlanSessionTest, AChoiceThatMakesNoPlanLeavesNothingToRun) {
    choice.Factors = {{0, 80, 10}};
    const Result<ExperimentPlan>& plan = session.Rebuild(choice);
    ASSERT_FALSE(plan);
    EXPECT_FALSE(plan.Why().empty());
    EXPECT_FALSE(session.Plan());
    EXPECT_FALSE(session.Report());
    EXPECT_EQ(session.SetRegime(choice, 0), PlanSession::RowSetting::NoPlan);
    EXPECT_EQ(session.RunAll(choice), 0);
    EXPECT_FALSE(session.RecordRow(1, RunOutcome{true, "", {0.1}, {1.0}}));
}

TEST_F(PlanSessionTest, ARowSetInTheMainWindowIsRecordedWhenItsRunEnds) {
    ASSERT_TRUE(session.Rebuild(choice));
    ASSERT_EQ(session.Plan()->Rows.size(), 4u);
    EXPECT_EQ(session.SetRegime(choice, 7), PlanSession::RowSetting::NoSuchRow);
    EXPECT_EQ(session.SetRegime(choice, -1), PlanSession::RowSetting::NoSuchRow);

    ASSERT_EQ(session.SetRegime(choice, 0), PlanSession::RowSetting::Watched);
    EXPECT_EQ(session.WatchedRun(), 1);
    EXPECT_EQ(program.Watched, 1);
    program.FinishWatchedRun(StandInProgram::Measured(session.Plan()->Rows[0]));
    EXPECT_EQ(session.WatchedRun(), 0);
    ASSERT_TRUE(session.Report()->Runs[0]);
    EXPECT_EQ(session.Report()->Runs[0]->Readings, (std::vector<double>{1.0}));
    EXPECT_EQ(recorded, (std::vector<std::pair<int, std::string>>{{1, ""}}));
}

// A row whose level the controls cannot take is recorded at once with the reason, at its
// planned levels, as a headless run records it.
TEST_F(PlanSessionTest, ARowThatCannotBeSetIsRecordedWithTheReason) {
    ASSERT_TRUE(session.Rebuild(choice));
    EXPECT_EQ(session.SetRegime(choice, 1), PlanSession::RowSetting::NotSettable);
    EXPECT_EQ(session.WatchedRun(), 0);
    const std::optional<RunRecord>& run = session.Report()->Runs[1];
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->Outcome.Measured);
    EXPECT_EQ(run->Outcome.Note, "pomak van opsega");
    EXPECT_EQ(run->Outcome.FactorValues, session.Plan()->Rows[1].Levels);
    EXPECT_EQ(recorded, (std::vector<std::pair<int, std::string>>{{2, "pomak van opsega"}}));
}

TEST_F(PlanSessionTest, EveryOtherStepStopsWatchingTheRow) {
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"take base", [&] { session.TakeBase(); }},
        {"rebuild", [&] { session.Rebuild(choice); }},
        {"run all", [&] { session.RunAll(choice); }},
    };
    for (const auto& [name, step] : steps) {
        ASSERT_TRUE(session.Rebuild(choice)) << name;
        ASSERT_EQ(session.SetRegime(choice, 0), PlanSession::RowSetting::Watched) << name;
        step();
        EXPECT_EQ(session.WatchedRun(), 0) << name;
        EXPECT_EQ(program.Watched, 0) << name;
    }
    EXPECT_EQ(program.BasesTaken, 1);
}

TEST_F(PlanSessionTest, RunningAllCountsTheRowsNotMeasured) {
    ASSERT_TRUE(session.Rebuild(choice));
    EXPECT_EQ(session.RunAll(choice), 0);
    for (const std::optional<RunRecord>& run : session.Report()->Runs) {
        ASSERT_TRUE(run);
        EXPECT_TRUE(run->Outcome.Measured);
    }
}

// A new σ or seed draws the scatter anew on the same outcomes; rows not yet run stay so.
TEST_F(PlanSessionTest, ANewScatterKeepsWhatTheRunsGave) {
    ASSERT_TRUE(session.Rebuild(choice));
    ASSERT_EQ(session.SetRegime(choice, 0), PlanSession::RowSetting::Watched);
    program.FinishWatchedRun(StandInProgram::Measured(session.Plan()->Rows[0]));
    choice.SigmaPercent = 5.0;
    choice.Seed = 42;
    session.Rescatter(choice);
    const ExperimentReport& report = *session.Report();
    EXPECT_EQ(report.SigmaPercent, 5.0);
    ASSERT_TRUE(report.Runs[0]);
    EXPECT_EQ(report.Runs[0]->Outcome.ModelValues, (std::vector<double>{1.0}));
    EXPECT_EQ(report.Runs[0]->Readings[0], 1.0 * ScatterFactor(report, 1, 0));
    EXPECT_NE(report.Runs[0]->Readings[0], 1.0);
    EXPECT_FALSE(report.Runs[1]);
}

// Without readings every change of the main window is taken over at once: before any run,
// after runs that measured nothing, and while a row waits in the main window for its run.
TEST_F(PlanSessionTest, WithoutReadingsTheBaseFollowsTheMainWindow) {
    using Change = PlanSession::BaseChange;
    const std::vector<std::pair<const char*, std::function<void()>>> states{
        {"nothing run", [] {}},
        {"nothing measured",
         [&] {
             ASSERT_TRUE(session.SetRegime(choice, 1) == PlanSession::RowSetting::NotSettable);
         }},
        {"a row watched",
         [&] { ASSERT_EQ(session.SetRegime(choice, 0), PlanSession::RowSetting::Watched); }},
    };
    for (const auto& [name, reach] : states) {
        ASSERT_TRUE(session.Rebuild(choice)) << name;
        reach();
        changes.clear();
        const int taken = program.BasesTaken;
        program.Edit(program.Main + 7);
        EXPECT_EQ(changes, std::vector<Change>{Change::Followed}) << name;
        EXPECT_EQ(program.BasesTaken, taken + 1) << name;
        EXPECT_FALSE(session.BaseDiffers()) << name;
        EXPECT_EQ(session.WatchedRun(), 0) << name;
        // A handler that changed nothing takes nothing.
        program.Edit(program.Main);
        EXPECT_EQ(changes.size(), 1u) << name;
        EXPECT_EQ(program.BasesTaken, taken + 1) << name;
    }
}

// With readings the base stays; the main window is reported as differing until it holds the
// plan's regime again or is taken over.
TEST_F(PlanSessionTest, WithReadingsAChangedMainWindowIsOnlyReported) {
    using Change = PlanSession::BaseChange;
    ASSERT_TRUE(session.Rebuild(choice));
    MeasureRow(0);
    ASSERT_TRUE(session.HasReadings());
    const int taken = program.BasesTaken;
    program.Edit(33);
    EXPECT_TRUE(session.BaseDiffers());
    program.Edit(34);
    EXPECT_EQ(changes, std::vector<Change>{Change::Differs});
    EXPECT_EQ(program.BasesTaken, taken);
    ASSERT_TRUE(session.Report()->Runs[0]);

    // Back to the regime the plan put there: the same again.
    program.Edit(10);
    EXPECT_FALSE(session.BaseDiffers());
    EXPECT_EQ(changes, (std::vector<Change>{Change::Differs, Change::Same}));

    // "Postavi režim" over a differing main window puts the plan's regime back into it.
    program.Edit(40);
    ASSERT_TRUE(session.BaseDiffers());
    ASSERT_EQ(session.SetRegime(choice, 2), PlanSession::RowSetting::Watched);
    EXPECT_FALSE(session.BaseDiffers());

    // Taken over on request, the base is the main window's.
    program.Edit(41);
    ASSERT_TRUE(session.BaseDiffers());
    session.TakeBase();
    EXPECT_FALSE(session.BaseDiffers());
    EXPECT_EQ(program.BasesTaken, taken + 1);
    EXPECT_EQ(program.Known, 41);
}

// What "Postavi režim" puts into the main window, control by control, is the plan's own: it is
// neither followed nor reported, and keeps the readings.
TEST_F(PlanSessionTest, TheRegimeOfARowSetInTheMainWindowIsNoChangeOfIt) {
    ASSERT_TRUE(session.Rebuild(choice));
    const int taken = program.BasesTaken;
    ASSERT_EQ(session.SetRegime(choice, 0), PlanSession::RowSetting::Watched);
    EXPECT_EQ(program.Main, 10);
    MeasureRow(2);
    EXPECT_EQ(program.BasesTaken, taken);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(session.BaseDiffers());
    EXPECT_TRUE(session.Report()->Runs[2]);
    // Nor does it after readings were taken.
    MeasureRow(3);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(session.Report()->Runs[2]);
}

// A new plan drops the readings: a main window that differed is followed at its next look.
TEST_F(PlanSessionTest, ANewPlanFollowsAMainWindowThatDiffered) {
    using Change = PlanSession::BaseChange;
    ASSERT_TRUE(session.Rebuild(choice));
    MeasureRow(0);
    program.Edit(55);
    ASSERT_TRUE(session.BaseDiffers());
    choice.CentreRuns = 3;
    ASSERT_TRUE(session.Rebuild(choice));
    EXPECT_FALSE(session.HasReadings());
    session.FollowMainWindow();
    EXPECT_EQ(changes, (std::vector<Change>{Change::Differs, Change::Followed}));
    EXPECT_EQ(program.Known, 55);
    EXPECT_FALSE(session.BaseDiffers());
}

// The readings are unsaved from a new reading until the table is saved; a row that was not
// measured, a new scatter and a save add nothing unsaved, and a new plan drops them.
TEST_F(PlanSessionTest, ReadingsAreUnsavedFromANewReadingUntilTheTableIsSaved) {
    ASSERT_TRUE(session.Rebuild(choice));
    EXPECT_FALSE(session.UnsavedReadings());
    EXPECT_EQ(session.SetRegime(choice, 1), PlanSession::RowSetting::NotSettable);
    EXPECT_FALSE(session.UnsavedReadings());

    MeasureRow(0);
    EXPECT_TRUE(session.UnsavedReadings());
    session.TableSaved();
    EXPECT_FALSE(session.UnsavedReadings());
    choice.SigmaPercent = 3.0;
    session.Rescatter(choice);
    EXPECT_FALSE(session.UnsavedReadings());
    MeasureRow(2);
    EXPECT_TRUE(session.UnsavedReadings());

    choice.CentreRuns = 1;
    ASSERT_TRUE(session.Rebuild(choice));
    EXPECT_FALSE(session.UnsavedReadings());
    EXPECT_EQ(session.RunAll(choice), 0);
    EXPECT_TRUE(session.UnsavedReadings());
    session.TableSaved();
    EXPECT_EQ(session.RunAll(choice), 0);  // run anew: new readings
    EXPECT_TRUE(session.UnsavedReadings());

    // A plan all of whose rows fail to measure has no readings to lose.
    choice.Factors = {{0, 60, 80}};
    ASSERT_TRUE(session.Rebuild(choice));
    ASSERT_EQ(session.SetRegime(choice, 0), PlanSession::RowSetting::NotSettable);
    EXPECT_FALSE(session.HasReadings());
    EXPECT_FALSE(session.UnsavedReadings());
}

TEST(DefaultLevels, StartAtTheSecondAndFourthAllowedOrAtTheDefinitionsSharesOfTheRange) {
    const struct {
        FactorDefinition definition;
        std::int32_t low;
        std::int32_t high;
    } cases[]{
        {{"D", "", "mm", 1, 5, 35, 5, {5, 10, 15, 20, 25, 30, 35}}, 10, 20},
        {{"D", "", "mm", 1, 5, 35, 5, {5, 10, 15}}, 5, 15},
        {{"s", "", "mm/o", 100, 5, 100, 5, {}}, 10, 20},   // 9.75 → 10, 19.25 → 20
        {{"v", "", "m/min", 1, 60, 250, 10, {}}, 70, 90},  // 69.5 → 70, 88.5 → 90
        {{"a", "", "mm", 10, 5, 5, 1, {}}, 5, 5},          // a range of one level
        // A program's own shares: the upper part of the range.
        {{"s_z", "", "mm", 1000, 20, 235, 1, {}, 0.65, 1.0}, 160, 235},  // 159.75 → 160
    };
    for (const auto& c : cases) {
        const auto [low, high] = DefaultLevels(c.definition);
        EXPECT_EQ(low, c.low) << c.definition.Symbol;
        EXPECT_EQ(high, c.high) << c.definition.Symbol;
    }
}

}  // namespace
}  // namespace cutsim::lab
