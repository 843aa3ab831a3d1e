// Experiment plans run on the face-milling model: the fit of the mean force recovers the
// material table's exponents of a and s_z, rows map onto the controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/lab/PlanSession.h"
#include "millsim/model/MillingExperiment.h"

namespace millsim {
namespace {

using cutsim::lab::ExperimentPlan;
using cutsim::lab::ExperimentReport;

constexpr std::int32_t kToolK40 = 1;
constexpr std::int32_t kWorkSL200 = 0;

MillingExperimentSetup SL200Setup(std::vector<MillingFactorLevels> factors) {
    MillingExperimentSetup setup;
    setup.Base.ToolMaterial = kToolK40;
    setup.Base.WorkMaterial = kWorkSL200;
    setup.Factors = std::move(factors);
    return setup;
}

// With scatter off, the mean force of the measured revolution is C · a^x · s_z^y · K times
// the mean over the revolution of Σ sin^y φ of the teeth in the arc. That mean depends only on
// the angles the teeth take in the revolution: 96 sub-steps holding each phase of the 12-step
// layout cycle eight times, whatever a, s_z and the revolution's place in the run, for as long
// as the cutter, the teeth, the speed and the width stay. So varying a and s_z alone, the
// logarithms of the readings are exactly linear in ln a and ln s_z, and the fit meets the
// table's exponents up to the rounding of the model's and the fit's arithmetic (1e-12); the
// peak force, the largest of those sums times the same law, likewise. The feed per tooth
// enters the fit as the model ran it (the table feed is a whole number of mm/min).
TEST(MillingExperiment, WithoutScatterTheFitRecoversTheAllowanceAndFeedExponentsOfSL200) {
    const MillingExperimentSetup setup =
        SL200Setup({{MillingFactor::Allowance, 10, 59}, {MillingFactor::FeedPerTooth, 50, 200}});
    const cutsim::Result<ExperimentPlan> plan = MakeMillingPlan(setup);
    ASSERT_TRUE(plan) << plan.Why();
    const ExperimentReport report = RunMillingPlan(setup, *plan);
    const std::vector<std::optional<double>> table = MillingModelExponents(setup, 0);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(*table[0], 0.95);
    EXPECT_EQ(*table[1], 0.73);
    for (std::size_t response = 0; response < 2; ++response) {
        const cutsim::lab::PowerLawFit& fit = report.Fits[response];
        ASSERT_TRUE(fit.Ok) << fit.Problem;
        EXPECT_EQ(fit.Runs, 8);
        EXPECT_NEAR(fit.Exponents[0], 0.95, 1e-12) << response;
        EXPECT_NEAR(fit.Exponents[1], 0.73, 1e-12) << response;
        EXPECT_NEAR(*fit.RSquared, 1.0, 1e-12);
    }
    // The feed per tooth as run: 0.05 mm asks for 127.32 mm/min, the control takes 127.
    EXPECT_NEAR(report.Runs[0]->Outcome.FactorValues[1], 127.0 / (8 * 318.3), 1e-12);
}

TEST(MillingExperiment, RowsBecomeTheControlsValues) {
    MillingExperimentSetup setup = SL200Setup({{MillingFactor::CuttingSpeed, 60, 250},
                                               {MillingFactor::CutterDiameter, 50, 240},
                                               {MillingFactor::Allowance, 20, 59}});
    // The base feed per tooth stays: 400 / (8 · 318.3) mm.
    const cutsim::Result<ExperimentPlan> plan = MakeMillingPlan(setup);
    ASSERT_TRUE(plan) << plan.Why();
    EXPECT_EQ(plan->Rows[8].Units, (std::vector<std::int32_t>{120, 110, 34}));  // the centre

    const cutsim::Result<MillingRegime> regime =
        MillingRegimeForRow(setup, plan->Rows[0]);  // 60 m/min, 50 mm, 2 mm
    ASSERT_TRUE(regime) << regime.Why();
    EXPECT_EQ(regime->CuttingSpeed, 60);
    EXPECT_EQ(regime->CutterDiameter, 50);
    EXPECT_EQ(regime->AllowanceTenths, 20);
    EXPECT_EQ(regime->FeedRate, 480);  // 60 · 318.3 / 50 · 8 · 400 / (8 · 318.3)

    const cutsim::Result<MillingRegime> fast = MillingRegimeForRow(setup, plan->Rows[1]);
    EXPECT_FALSE(fast);  // 250 m/min, 50 mm
    EXPECT_NE(fast.Why().find("brzina pomoćnog kretanja 2000 mm/min"), std::string::npos)
        << fast.Why();
    const cutsim::Result<MillingRegime> deep = MillingRegimeForRow(setup, plan->Rows[4]);
    EXPECT_FALSE(deep);  // 60, 50 mm, 5.9 mm
    EXPECT_NE(deep.Why().find("3,0 mm"), std::string::npos) << deep.Why();
    // The note's number is written as the report's numbers are.
    MillingExperimentSetup point = setup;
    point.DecimalSeparator = '.';
    const cutsim::Result<MillingRegime> pointed = MillingRegimeForRow(point, plan->Rows[4]);
    EXPECT_FALSE(pointed);
    EXPECT_NE(pointed.Why().find("3.0 mm"), std::string::npos) << pointed.Why();

    // Such rows are marked and left out; the others are measured.
    const ExperimentReport report = RunMillingPlan(setup, *plan);
    EXPECT_FALSE(report.Runs[1]->Outcome.Measured);
    EXPECT_TRUE(report.Runs[0]->Outcome.Measured) << report.Runs[0]->Outcome.Note;
}

TEST(MillingExperiment, FactorRangesFollowTheControlsAndTheBaseCutter) {
    const MillingRegime base;  // 100 mm, 8 teeth, 100 m/min
    const cutsim::lab::FactorDefinition a = MillingFactorDefinition(MillingFactor::Allowance, base);
    EXPECT_EQ(a.Max, 59);  // the allowance limit of a 100 mm cutter
    const cutsim::lab::FactorDefinition sz =
        MillingFactorDefinition(MillingFactor::FeedPerTooth, base);
    EXPECT_EQ(sz.Min, 20);   // 50 / (8 · 318.3) = 0.0196 mm
    EXPECT_EQ(sz.Max, 235);  // 600 / (8 · 318.3) = 0.2356 mm
    EXPECT_EQ(MillingFactorDefinition(MillingFactor::CuttingSpeed, base).Step, 10);
}

// The table feed per thousandth of s_z is what the range of s_z is drawn over: its ends are
// the feeds per tooth that keep the table feed within 50..600 mm/min; a spindle that stands
// gives none.
TEST(MillingExperiment, TheTableFeedPerThousandthBoundsTheRangeOfTheFeedPerTooth) {
    struct Row {
        std::int32_t diameter, size, speed;
    };
    for (const Row row : {Row{100, 1, 100}, Row{50, 4, 250}, Row{240, 1, 60}, Row{160, 3, 130}}) {
        MillingRegime base;
        base.CutterDiameter = row.diameter;
        base.CutterSize = row.size;
        base.CuttingSpeed = row.speed;
        const long double perThousandth = MillingTableFeedPerThousandth(base);
        const cutsim::lab::FactorDefinition sz =
            MillingFactorDefinition(MillingFactor::FeedPerTooth, base);
        SCOPED_TRACE(std::to_string(row.diameter) + " mm, size " + std::to_string(row.size) + ", " +
                     std::to_string(row.speed) + " m/min");
        EXPECT_GE(sz.Min * perThousandth, 50.0L);
        EXPECT_LT((sz.Min - 1) * perThousandth, 50.0L);
        EXPECT_LE(sz.Max * perThousandth, 600.0L);
        EXPECT_GT((sz.Max + 1) * perThousandth, 600.0L);
    }
    MillingRegime standing;
    standing.CuttingSpeed = 0;
    EXPECT_EQ(MillingTableFeedPerThousandth(standing), 0.0L);
    standing.CuttingSpeed = 100;
    standing.CutterDiameter = 0;
    EXPECT_EQ(MillingTableFeedPerThousandth(standing), 0.0L);
}

// The plan a student starts from: the plan window's first two factors, a and s_z, at their
// default levels over the main window's start regime, with its centre runs. Watched by hand at
// 50 ms a tick, its eight runs reach their measuring points within 10 200 ticks (8½ minutes;
// 39 minutes from the low end of the feed range). No two levels of a and s_z could do much
// better: at the start regime's cutter and speed a run takes at least some 1000 ticks even at
// the table feed's top of 600 mm/min.
TEST(MillingExperiment, TheDefaultPlanIsWatchedToItsMeasuringPointsInMinutes) {
    constexpr std::int64_t kWatchedTicks = 10200;
    constexpr std::int64_t kSlowestRunTicks = 1500;  // 75 s
    MillingExperimentSetup setup = SL200Setup({});
    for (const MillingFactor factor : {MillingFactor::Allowance, MillingFactor::FeedPerTooth}) {
        const auto [low, high] =
            cutsim::lab::DefaultLevels(MillingLab::Definition(factor, setup.Base));
        setup.Factors.push_back({factor, low, high});
    }
    const cutsim::Result<ExperimentPlan> plan = MakeMillingPlan(setup);
    ASSERT_TRUE(plan) << plan.Why();
    ASSERT_EQ(plan->Rows.size(), 8u);
    std::int64_t ticks = 0;
    for (const cutsim::lab::PlanRow& row : plan->Rows) {
        const cutsim::Result<MillingRegime> regime = MillingRegimeForRow(setup, row);
        ASSERT_TRUE(regime) << regime.Why();
        const MillingMeasurement run = MeasureMilling(*regime);
        ASSERT_TRUE(run.Measured()) << row.Run;
        EXPECT_LE(run.Ticks, kSlowestRunTicks)
            << "run " << row.Run << " at " << regime->FeedRate << " mm/min";
        ticks += run.Ticks;
    }
    EXPECT_LE(ticks, kWatchedTicks);
}

}  // namespace
}  // namespace millsim
