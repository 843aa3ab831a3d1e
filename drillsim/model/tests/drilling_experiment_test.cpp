// Experiment plans run on the drilling model: the fit recovers the material table's exponents,
// the scatter of a seed is fixed, a breaking row is left out, rows map onto the controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drillsim/model/DrillingExperiment.h"

namespace drillsim {
namespace {

using cutsim::lab::ExperimentPlan;
using cutsim::lab::ExperimentReport;
using cutsim::lab::PowerLawFit;

constexpr std::int32_t kC7680 = 0;
constexpr std::int32_t kC1540 = 0;
constexpr double kDrillingDepthConstant = 0.005;   // k of the depth factor in drilling
constexpr double kEnlargingDepthConstant = 0.003;  // and in enlarging

DrillingPlanSetup C1540Setup(std::vector<DrillingFactorLevels> factors) {
    DrillingPlanSetup setup;
    setup.Base.ToolMaterial = kC7680;
    setup.Base.WorkMaterial = kC1540;
    setup.Factors = std::move(factors);
    return setup;
}

std::pair<ExperimentPlan, ExperimentReport> RunPlan(const DrillingPlanSetup& setup) {
    const cutsim::Result<ExperimentPlan> plan = MakeDrillingPlan(setup);
    EXPECT_TRUE(plan) << plan.Why();
    return {*plan, RunDrillingPlan(setup, *plan)};
}

// How far a fitted exponent may lie from the material table's, with scatter off.
//
// The readings are the force law times its depth factor K = 1 + k (h / D)² (k = 0.005 in
// drilling, 0.003 in enlarging); nothing else differs from the pure power law (the speed is
// not varied, the coefficients are constants).
// At the measuring point the cut radius has just rounded to D, so the tip is T = (D − 0.5) /
// 1.75 px deep or up to one feed s deeper, and the drill top has moved 5 px of approach plus
// the tip's depth less up to one feed: the travel h = (300 + DrillTopY) / 2 lies within
// ((5 + T − s) / 2, (5 + T + s) / 2) mm. So ln K of every run lies within
// [k · hLow² / D², k · hHigh² / D²] (ln(1 + x) ≤ x, and the x here are below 0.01, where
// ln(1 + x) and x differ by less than 5e-5 of x), and over the plan within a band of width Δ.
//
// The fit is linear in ln y: an exponent moves by Σ w_i · e_i for errors e_i on the
// logarithms, with weights w_i that add up to 0 (a constant error goes wholly into C). With
// every e_i within a band of width Δ, the shift is at most Δ / 2 · Σ |w_i|. The weights are
// those of the fitted rows; fitting readings e^1 on row j alone gives w_j.
double ExponentTolerance(const ExperimentReport& report, int factor, double k) {
    double lowest = 1e300;
    double highest = 0.0;
    for (const auto& run : report.Runs) {
        if (!run || !run->Outcome.Measured) continue;
        const auto& values = run->Outcome.FactorValues;
        double d = 20.0;
        double s = 0.2;
        for (std::size_t f = 0; f < report.Plan.Factors.size(); ++f) {
            if (report.Plan.Factors[f].Definition.Symbol == "D") d = values[f];
            if (report.Plan.Factors[f].Definition.Symbol == "s") s = values[f];
        }
        const double tip = (d - 0.5) / 1.75;
        const double hLow = (5.0 + tip - s) / 2.0;
        const double hHigh = (5.0 + tip + s) / 2.0;
        lowest = std::min(lowest, k * hLow * hLow / (d * d));
        highest = std::max(highest, k * hHigh * hHigh / (d * d));
    }
    const double band = highest - lowest;

    std::vector<std::vector<double>> x;
    for (const auto& run : report.Runs) {
        if (run && run->Outcome.Measured) x.push_back(run->Outcome.FactorValues);
    }
    double weights = 0.0;
    for (std::size_t j = 0; j < x.size(); ++j) {
        std::vector<std::optional<double>> unit(x.size(), 1.0);
        unit[j] = std::exp(1.0);
        weights += std::fabs(
            cutsim::lab::FitPowerLaw(x, unit).Exponents[static_cast<std::size_t>(factor)]);
    }
    return band / 2.0 * weights;
}

void ExpectTableExponents(const DrillingPlanSetup& setup, const ExperimentReport& report,
                          const char* name) {
    for (int response = 0; response < 2; ++response) {
        const PowerLawFit& fit = report.Fits[static_cast<std::size_t>(response)];
        ASSERT_TRUE(fit.Ok) << name << fit.Problem;
        const std::vector<std::optional<double>> table = DrillingModelExponents(setup, response);
        for (std::size_t f = 0; f < table.size(); ++f) {
            const double k =
                setup.Base.Mode == Enlarging ? kEnlargingDepthConstant : kDrillingDepthConstant;
            const double tolerance = ExponentTolerance(report, static_cast<int>(f), k);
            EXPECT_LT(tolerance, 1e-3) << name;  // a tolerance that still tells exponents apart
            EXPECT_NEAR(fit.Exponents[f], *table[f], tolerance)
                << name << " response " << response << " factor " << f;
        }
    }
}

TEST(DrillingExperiment, WithoutScatterTheFitRecoversTheFeedExponentOfC1540) {
    const DrillingPlanSetup setup = C1540Setup({{DrillingFactor::Feed, 10, 40}});
    const auto [plan, report] = RunPlan(setup);
    EXPECT_EQ(DrillingModelExponents(setup, 0), (std::vector<std::optional<double>>{0.7}));
    EXPECT_EQ(DrillingModelExponents(setup, 1), (std::vector<std::optional<double>>{0.8}));
    ExpectTableExponents(setup, report, "s alone");
}

TEST(DrillingExperiment, WithoutScatterTheFitRecoversTheDiameterAndFeedExponentsOfC1540) {
    // 10..30 mm and 0.1..0.3 mm/rev: no drill breaks (the 10 mm drill at 0.4 would).
    const DrillingPlanSetup setup =
        C1540Setup({{DrillingFactor::Diameter, 10, 30}, {DrillingFactor::Feed, 10, 30}});
    const auto [plan, report] = RunPlan(setup);
    for (const auto& run : report.Runs) ASSERT_TRUE(run->Outcome.Measured) << run->Outcome.Note;
    EXPECT_EQ(DrillingModelExponents(setup, 0), (std::vector<std::optional<double>>{1.0, 0.7}));
    EXPECT_EQ(DrillingModelExponents(setup, 1), (std::vector<std::optional<double>>{2.0, 0.8}));
    ExpectTableExponents(setup, report, "D with s");
}

TEST(DrillingExperiment, WithoutScatterTheFitRecoversTheEnlargingExponentsOfC1540) {
    // A 20 mm drill, t = 2..5 mm through pre-holes of 16..10 mm, s = 0.1..0.2 mm/rev.
    DrillingPlanSetup setup =
        C1540Setup({{DrillingFactor::DepthOfCut, 4, 10}, {DrillingFactor::Feed, 10, 20}});
    setup.Base.Mode = Enlarging;
    const auto [plan, report] = RunPlan(setup);
    EXPECT_EQ(DrillingModelExponents(setup, 0), (std::vector<std::optional<double>>{1.2, 0.65}));
    EXPECT_EQ(DrillingModelExponents(setup, 1), (std::vector<std::optional<double>>{0.9, 0.8}));
    ExpectTableExponents(setup, report, "enlarging, t with s");
}

TEST(DrillingExperiment, ARowThatBreaksTheDrillIsMarkedAndLeftOutOfTheFit) {
    // The 10 mm drill at 0.4 mm/rev in C1540 breaks before its full diameter is engaged.
    const DrillingPlanSetup setup =
        C1540Setup({{DrillingFactor::Diameter, 10, 30}, {DrillingFactor::Feed, 10, 40}});
    const auto [plan, report] = RunPlan(setup);
    ASSERT_EQ(report.Runs.size(), 8u);
    const auto& broken = *report.Runs[2];
    EXPECT_EQ(plan.Rows[2].Levels, (std::vector<double>{10.0, 0.4}));
    EXPECT_FALSE(broken.Outcome.Measured);
    EXPECT_NE(broken.Outcome.Note.find("Nastaje lom burgije!"), std::string::npos);
    EXPECT_TRUE(broken.Readings.empty());
    EXPECT_EQ(broken.Outcome.FactorValues, plan.Rows[2].Levels);
    for (const PowerLawFit& fit : report.Fits) {
        ASSERT_TRUE(fit.Ok);
        EXPECT_EQ(fit.Runs, 7);
        EXPECT_FALSE(fit.Fitted[2]);
    }
    ExpectTableExponents(setup, report, "one row broken");
    const std::string csv =
        cutsim::lab::ReportCsv(report, DrillingReportHeadings(setup, ','), {',', true});
    EXPECT_NE(csv.find("3;faktorski;-1;10;+1;0,4;;;;;;;;;isključen: Burgija se lomi pre mernog "
                       "mesta: Nastaje lom burgije!\n"),
              std::string::npos)
        << csv;
}

// Golden readings: seed 2026 with σ = 2 % on the feed plan. A teacher's answer key depends on
// them; the factors 1 + ε are exact on every machine, the model's values to its last digits.
TEST(DrillingExperiment, AFixedSeedGivesFixedReadings) {
    DrillingPlanSetup setup = C1540Setup({{DrillingFactor::Feed, 10, 40}});
    setup.SigmaPercent = 2.0;
    setup.Seed = 2026;
    const auto [plan, report] = RunPlan(setup);
    const double golden[6][2] = {
        {2833.2914112557773, 23.972342488881509}, {7663.7419388271528, 73.390059609429997},
        {4624.1773818250049, 41.52823569050274},  {4707.2900693474203, 41.174179760954395},
        {4638.5311339502841, 39.187505216051775}, {4611.7836922325623, 40.005550776146848},
    };
    for (std::size_t r = 0; r < 6; ++r) {
        for (std::size_t q = 0; q < 2; ++q) {
            EXPECT_NEAR(report.Runs[r]->Readings[q], golden[r][q], 1e-9 * golden[r][q]) << r << q;
        }
    }
    const auto [samePlan, again] = RunPlan(setup);
    for (std::size_t r = 0; r < 6; ++r)
        EXPECT_EQ(again.Runs[r]->Readings, report.Runs[r]->Readings);
}

TEST(DrillingExperiment, StandardErrorsShrinkWithTheScatter) {
    DrillingPlanSetup setup =
        C1540Setup({{DrillingFactor::Diameter, 10, 30}, {DrillingFactor::Feed, 10, 30}});
    setup.Seed = 7;
    std::vector<double> previous;
    for (double sigma : {8.0, 4.0, 2.0, 1.0, 0.5}) {
        setup.SigmaPercent = sigma;
        const auto [plan, report] = RunPlan(setup);
        const PowerLawFit& fit = report.Fits[0];
        ASSERT_TRUE(fit.HasStandardErrors);
        if (!previous.empty()) {
            for (std::size_t f = 0; f < 2; ++f) {
                // The same normal numbers scaled: half the σ, about half the error.
                EXPECT_LT(fit.ExponentStandardErrors[f], previous[f] * 0.6) << sigma;
                EXPECT_GT(fit.ExponentStandardErrors[f], previous[f] * 0.4) << sigma;
            }
        }
        previous = fit.ExponentStandardErrors;
    }
}

TEST(DrillingExperiment, RowsBecomeTheControlsValues) {
    DrillingPlanSetup setup;
    setup.Base.Mode = Enlarging;
    setup.Base.DrillSize = 4;
    setup.Base.PreHoleDiameter = 10;  // t = 5 mm while t is not varied
    setup.Factors = {{DrillingFactor::Diameter, 20, 30}, {DrillingFactor::Feed, 10, 40}};
    cutsim::Result<ExperimentPlan> plan = MakeDrillingPlan(setup);
    ASSERT_TRUE(plan);
    cutsim::Result<DrillingRegime> regime = DrillingRegimeForRow(setup, plan->Rows[3]);
    ASSERT_TRUE(regime);
    EXPECT_EQ(regime->DrillSize, 6);  // 30 mm
    EXPECT_EQ(regime->FeedHundredths, 40);
    EXPECT_EQ(regime->PreHoleDiameter, 20);  // keeps t = 5 mm

    setup.Factors = {{DrillingFactor::Diameter, 5, 35}, {DrillingFactor::DepthOfCut, 2, 10}};
    plan = MakeDrillingPlan(setup);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->Rows[4].Levels, (std::vector<double>{15.0, 2.0}));  // centre: 15 mm, 2 mm
    struct Case {
        std::size_t row;
        std::int32_t preHole;  // mm, or −1 where no pre-hole fits
    };
    for (const Case& c : {Case{0, 3},      // 5 mm, t = 1 mm
                          Case{1, -1},     // 35 mm, t = 1 mm: 33 mm is beyond the control
                          Case{2, -1},     // 5 mm, t = 5 mm: no pre-hole leaves that much
                          Case{3, 25}}) {  // 35 mm, t = 5 mm
        regime = DrillingRegimeForRow(setup, plan->Rows[c.row]);
        const std::string& problem = regime.Why();
        if (c.preHole < 0) {
            EXPECT_FALSE(regime) << c.row;
            EXPECT_NE(problem.find("0..30"), std::string::npos) << c.row;
        } else {
            ASSERT_TRUE(regime) << c.row;
            EXPECT_EQ(regime->PreHoleDiameter, c.preHole) << c.row;
            EXPECT_TRUE(problem.empty());
        }
    }

    DrillingPlanSetup drilling;
    drilling.Factors = {{DrillingFactor::DepthOfCut, 2, 10}};
    const cutsim::Result<ExperimentPlan> refused = MakeDrillingPlan(drilling);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.Why().empty());
}

}  // namespace
}  // namespace drillsim
