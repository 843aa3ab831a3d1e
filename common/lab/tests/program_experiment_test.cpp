#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/lab/ProgramExperiment.h"

namespace cutsim::lab {
namespace {

// A program of two factors: a speed that every base lets vary, and a width that a base of
// "narrow" work does not; a row's width above 50 cannot be set. The measurement echoes the
// regime it ran, its force being speed · width.
struct ToyRegime {
    std::int32_t Speed = 10;
    std::int32_t Width = 20;
    bool Narrow = false;
    int Material = 0;  // changing it in between makes another run
};

enum class ToyFactor { Speed, Width };

struct ToyMeasurement {
    bool Reached = true;
    double Speed = 0.0;
    double Width = 0.0;
    double Force = 0.0;
    std::vector<std::string> Warnings;
    bool Measured() const { return Reached; }
};

struct ToyLab {
    using Regime = ToyRegime;
    using Factor = ToyFactor;
    using Measurement = ToyMeasurement;

    static std::vector<Factor> FactorsOf(const Regime&) {
        return {ToyFactor::Speed, ToyFactor::Width};
    }
    static FactorDefinition Definition(Factor factor, const Regime&) {
        return factor == ToyFactor::Speed ? FactorDefinition{"v", "", "", 1, 1, 100, 1, {}}
                                          : FactorDefinition{"B", "", "", 1, 1, 100, 1, {}};
    }
    static std::string FactorProblem(Factor factor, const Regime& base) {
        return factor == ToyFactor::Width && base.Narrow ? "B: narrow work" : "";
    }
    static Result<Regime> RegimeForRow(const ExperimentSetup<Regime, Factor>& setup,
                                       const PlanRow& row) {
        Regime regime = setup.Base;
        for (std::size_t i = 0; i < setup.Factors.size(); ++i) {
            (setup.Factors[i].Factor == ToyFactor::Speed ? regime.Speed : regime.Width) =
                row.Units[i];
        }
        if (regime.Width > 50) return Failure{"too wide"};
        return regime;
    }
    static double ValueOf(Factor factor, const Measurement& m) {
        return factor == ToyFactor::Speed ? m.Speed : m.Width;
    }
    static std::vector<Response> Responses() { return {{"F", "force", "N", true}}; }
    static std::vector<double> ResponseValues(const Measurement& m) { return {m.Force}; }
    static std::string EndText(const Measurement&) { return "not reached"; }
    static Measurement Measure(const Regime& r) {
        return {true, double(r.Speed), double(r.Width), double(r.Speed * r.Width), {"hot"}};
    }
    static bool SameRun(const Regime& a, const Regime& b) {
        return a.Speed == b.Speed && a.Width == b.Width && a.Material == b.Material;
    }
};

using ToySetup = SetupOf<ToyLab>;

ToySetup SpeedAndWidth(std::int32_t widthHigh) {
    ToySetup setup;
    setup.Factors = {{ToyFactor::Speed, 10, 40}, {ToyFactor::Width, 20, widthHigh}};
    setup.CentreRuns = 1;
    return setup;
}

TEST(ProgramExperiment, APlanRefusesAFactorTheBaseDoesNotLetVary) {
    ToySetup setup = SpeedAndWidth(40);
    const Result<ExperimentPlan> plan = MakeLabPlan<ToyLab>(setup);
    ASSERT_TRUE(plan) << plan.Why();
    setup.Base.Narrow = true;
    const Result<ExperimentPlan> refused = MakeLabPlan<ToyLab>(setup);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.Why(), "B: narrow work");
}

// Factor values and readings come from the run as measured, in the setup's factor order; a
// row that cannot be set keeps its planned levels and says why.
TEST(ProgramExperiment, RowsRunHeadlessGiveWhatTheModelRanOrWhyNot) {
    const ToySetup setup = SpeedAndWidth(60);
    const Result<ExperimentPlan> plan = MakeLabPlan<ToyLab>(setup);
    ASSERT_TRUE(plan);
    const ExperimentReport report = RunLabPlan<ToyLab>(setup, *plan);
    ASSERT_EQ(report.Runs.size(), 5u);
    const RunOutcome& first = report.Runs[0]->Outcome;  // v 10, B 20
    EXPECT_TRUE(first.Measured);
    EXPECT_EQ(first.FactorValues, (std::vector<double>{10.0, 20.0}));
    EXPECT_EQ(first.ModelValues, (std::vector<double>{200.0}));
    EXPECT_EQ(first.Note, "hot");
    const RunOutcome& wide = report.Runs[2]->Outcome;  // v 10, B 60
    EXPECT_FALSE(wide.Measured);
    EXPECT_EQ(wide.Note, "too wide");
    EXPECT_EQ(wide.FactorValues, plan->Rows[2].Levels);
}

class RowWatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plan = *MakeLabPlan<ToyLab>(setup);
        row = plan.Rows[1];  // v 40, B 20
        regime = *ToyLab::RegimeForRow(setup, row);
    }
    ToyMeasurement Reading() const { return ToyLab::Measure(regime); }

    ToySetup setup = SpeedAndWidth(40);
    ExperimentPlan plan;
    PlanRow row;
    ToyRegime regime;
    RowWatch<ToyLab> watch;
};

TEST_F(RowWatchTest, GivesTheRowsOutcomeOnceWithTheWarningsOfItsRun) {
    watch.Alert("before the watch", AlertKind::Warning);
    EXPECT_FALSE(watch.AfterTick(Reading(), regime, "changed"));  // nothing watched yet

    watch.Watch(setup, row, regime);
    watch.Alert("first", AlertKind::Warning);
    watch.Alert("broke", AlertKind::Error);
    watch.Alert("second", AlertKind::Warning);
    EXPECT_EQ(watch.LastError(), "broke");
    EXPECT_FALSE(watch.AfterTick(std::nullopt, regime, "changed"));  // the run goes on

    const auto ended = watch.AfterTick(Reading(), regime, "changed");
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->first, 2);
    EXPECT_TRUE(ended->second.Measured);
    EXPECT_EQ(ended->second.Note, "first; second");
    EXPECT_EQ(ended->second.FactorValues, (std::vector<double>{40.0, 20.0}));
    EXPECT_FALSE(watch.Watching());
    EXPECT_FALSE(watch.AfterTick(Reading(), regime, "changed"));
}

TEST_F(RowWatchTest, AResetRunForgetsWhatItRaisedBefore) {
    watch.Watch(setup, row, regime);
    watch.Alert("old", AlertKind::Warning);
    watch.Alert("old error", AlertKind::Error);
    watch.RunReset();
    EXPECT_EQ(watch.LastError(), "");
    const auto ended = watch.AfterTick(Reading(), regime, "changed");
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->second.Note, "");
}

// A run that ends unmeasured, or whose controls were changed after the row was set, keeps the
// row's planned levels and says why.
TEST_F(RowWatchTest, AnUnmeasuredOrChangedRunIsNotARowReading) {
    struct Case {
        const char* name;
        bool reached;
        int material;  // of the regime the model runs at the end
        const char* note;
    };
    for (const Case& c : {Case{"end of travel", false, 0, "not reached"},
                          Case{"changed regime", true, 3, "changed"},
                          Case{"changed and unmeasured", false, 3, "changed"}}) {
        watch.Watch(setup, row, regime);
        ToyMeasurement ended = Reading();
        ended.Reached = c.reached;
        ToyRegime now = regime;
        now.Material = c.material;
        const auto outcome = watch.AfterTick(ended, now, "changed");
        ASSERT_TRUE(outcome) << c.name;
        EXPECT_FALSE(outcome->second.Measured) << c.name;
        EXPECT_EQ(outcome->second.Note, c.note) << c.name;
        EXPECT_EQ(outcome->second.FactorValues, row.Levels) << c.name;
        EXPECT_TRUE(outcome->second.ModelValues.empty()) << c.name;
    }
}

TEST_F(RowWatchTest, AStoppedWatchGivesNothing) {
    watch.Watch(setup, row, regime);
    watch.Stop();
    watch.Alert("ignored", AlertKind::Error);
    EXPECT_EQ(watch.LastError(), "");
    EXPECT_FALSE(watch.AfterTick(Reading(), regime, "changed"));
}

// The status line of a row measured in the main window, in the plan's decimals.
TEST(ProgramExperiment, AMeasuredRowReadsItsResponsesAsThePlanShowsThem) {
    const std::vector<Response> responses{{"F_sr", "srednja sila", "N", true},
                                          {"M", "obrtni moment", "N·m", true},
                                          {"k", "odnos", "", false}};
    EXPECT_EQ(MeasuredText(responses, {187.25, 4.2, 12.5}, ','),
              "F_sr = 187,2 N, M = 4,200 N·m, k = 12,50");
    EXPECT_EQ(MeasuredText(responses, {4726.94}, '.'), "F_sr = 4726.9 N");
    EXPECT_EQ(MeasuredText(responses, {}, ','), "");
}

// The top of an axis box that shows a trace: a fifth to spare, on the box's step, in its range.
TEST(ProgramExperiment, TheScaleOfARunLeavesAFifthAboveItsPeakOnTheBoxsStep) {
    const struct {
        double peak;
        std::int32_t minimum, maximum, step;
        std::int32_t top;
    } cases[]{
        {320.0, 100, 9000, 100, 400},  // 384 → 400
        {60.0, 100, 9000, 100, 100},   // 72: the box's least
        {250.0, 100, 9000, 100, 300},  // exactly 300
        {4440.0, 1000, 20000, 1000, 6000},
        {25000.0, 1000, 20000, 1000, 20000},  // beyond the box: its greatest
        {7.3, 1, 200, 1, 9},                  // 8.76 → 9
        {0.0, 1, 200, 1, 1},
        {-5.0, 1, 200, 1, 1},
        {std::numeric_limits<double>::quiet_NaN(), 100, 9000, 100, 100},
        {std::numeric_limits<double>::infinity(), 100, 9000, 100, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleMaximumFor(c.peak, c.minimum, c.maximum, c.step), c.top) << c.peak;
    }
}

}  // namespace
}  // namespace cutsim::lab
