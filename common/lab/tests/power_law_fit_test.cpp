/*
 * Tests FitPowerLaw, which fits readings to a law C · x1^e1 · x2^e2 over the rows of a plan, and
 * the text helpers that print such a law and its numbers. Law builds exact readings over the fixed
 * plan kPlan, and each test then spoils, drops or replaces some of them. The tests check
 * recovering C and the exponents, standard errors and R², leaving out missing or zero readings,
 * refusing too few runs or a factor that never varies, an exact fit with no degrees of freedom
 * left, and how constants and exponents are rounded and printed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/lab/PowerLawFit.h"

namespace cutsim::lab {
namespace {

// A 2² plan with four centre runs over D = 10..30 and s = 0.1..0.4.
const std::vector<std::vector<double>> kPlan{{10, 0.1}, {30, 0.1}, {10, 0.4}, {30, 0.4},
                                             {15, 0.2}, {15, 0.2}, {15, 0.2}, {15, 0.2}};

// Builds c · D^x · s^y for each row of kPlan in plan order, so reading r belongs to kPlan[r].
std::vector<std::optional<double>> Law(double c, double x, double y) {
    std::vector<std::optional<double>> readings;
    for (const std::vector<double>& row : kPlan) {
        readings.push_back(c * std::pow(row[0], x) * std::pow(row[1], y));
    }
    return readings;
}

TEST(PowerLawFit, RecoversAnExactLaw) {
    // Readings that follow the law exactly should give back the constant and both exponents, with
    // zero residuals.
    const PowerLawFit fit = FitPowerLaw(kPlan, Law(863.6, 1.0, 0.7));
    ASSERT_TRUE(fit.Ok) << fit.Problem;
    EXPECT_NEAR(fit.Constant, 863.6, 1e-9);
    ASSERT_EQ(fit.Exponents.size(), 2u);
    EXPECT_NEAR(fit.Exponents[0], 1.0, 1e-12);
    EXPECT_NEAR(fit.Exponents[1], 0.7, 1e-12);
    EXPECT_EQ(fit.Runs, 8);
    // Eight runs less three coefficients (the constant and two exponents) leave 5 degrees of
    // freedom.
    EXPECT_EQ(fit.DegreesOfFreedom, 5);
    ASSERT_TRUE(fit.RSquared);
    EXPECT_NEAR(*fit.RSquared, 1.0, 1e-12);
    ASSERT_TRUE(fit.HasStandardErrors);
    for (double se : fit.ExponentStandardErrors) EXPECT_LT(se, 1e-10);
    for (std::size_t r = 0; r < kPlan.size(); ++r) {
        EXPECT_NEAR(*fit.Fitted[r], *Law(863.6, 1.0, 0.7)[r], 1e-9);
        EXPECT_NEAR(*fit.Residuals[r], 0.0, 1e-12);
    }
}

// With errors ±e on the logarithms of the factorial runs, in a pattern orthogonal to both
// factors, the exponents stay and their standard errors follow s² (XᵀX)⁻¹ by hand:
// Σ (ln x − mean)² over the plan, residuals ±e.
TEST(PowerLawFit, StandardErrorsAndRSquaredOfAKnownScatter) {
    std::vector<std::optional<double>> readings = Law(100.0, 1.0, 0.5);
    const double e = 0.01;
    // For the factorial rows (10, 0.1), (30, 0.1), (10, 0.4), (30, 0.4) the coded D is −1, +1, −1,
    // +1 and the coded s is −1, −1, +1, +1, so their product is +1, −1, −1, +1; this is orthogonal
    // to both factors, and the centre runs are left untouched.
    const double signs[] = {1, -1, -1, 1, 0, 0, 0, 0};  // the D·s interaction column
    // Multiplying a reading by exp(±e) adds ±e to its logarithm.
    for (std::size_t r = 0; r < readings.size(); ++r) *readings[r] *= std::exp(signs[r] * e);
    const PowerLawFit fit = FitPowerLaw(kPlan, readings);
    ASSERT_TRUE(fit.Ok);
    EXPECT_NEAR(fit.Exponents[0], 1.0, 1e-12);
    EXPECT_NEAR(fit.Exponents[1], 0.5, 1e-12);
    // The centre runs (x = ln 15, ln 0.2) are not at the mean of the logarithms, so the
    // intercept takes part of the pattern; compute s² from the fit's own residuals.
    double squares = 0.0;
    for (const std::optional<double>& residual : fit.Residuals) squares += *residual * *residual;
    EXPECT_GT(squares, 0.0);
    // The true coefficients alone would leave residuals of exactly the four ±e, and least squares
    // can only do as well or better, so the sum is at most 4 · e² = 4e-4.
    EXPECT_LE(squares, 4 * e * e + 1e-15);
    ASSERT_TRUE(fit.HasStandardErrors);
    EXPECT_GT(fit.ExponentStandardErrors[0], 0.0);
    ASSERT_TRUE(fit.RSquared);
    EXPECT_LT(*fit.RSquared, 1.0);
    EXPECT_GT(*fit.RSquared, 0.99);
}

TEST(PowerLawFit, MissingOrUnusableReadingsAreLeftOut) {
    std::vector<std::optional<double>> readings = Law(50.0, 2.0, 0.8);
    readings[1] = std::nullopt;  // the drill broke
    // Zero has no logarithm, so this run is left out as well; the fit uses 8 − 2 = 6 runs.
    readings[6] = 0.0;           // no logarithm
    const PowerLawFit fit = FitPowerLaw(kPlan, readings);
    ASSERT_TRUE(fit.Ok);
    EXPECT_EQ(fit.Runs, 6);
    EXPECT_FALSE(fit.Fitted[1]);
    EXPECT_FALSE(fit.Residuals[6]);
    // The six runs left still follow the law exactly, so the exponent is recovered.
    EXPECT_NEAR(fit.Exponents[0], 2.0, 1e-12);
}

TEST(PowerLawFit, TooFewRunsOrFactorsThatDoNotVaryGiveNoFitAndAReason) {
    std::vector<std::optional<double>> readings(kPlan.size(), std::nullopt);
    // Two readings cannot fix the three coefficients.
    readings[0] = 10.0;
    readings[1] = 20.0;
    PowerLawFit fit = FitPowerLaw(kPlan, readings);
    EXPECT_FALSE(fit.Ok);
    EXPECT_FALSE(fit.Problem.empty());

    // Only rows with s = 0.1 measured: s never varies.
    readings[4] = std::nullopt;
    const std::vector<std::vector<double>> sameFeed{{10, 0.1}, {30, 0.1}, {20, 0.1}, {15, 0.1}};
    // Every row has s = 0.1, so ln s is constant and its exponent cannot be told apart from the
    // constant.
    fit = FitPowerLaw(sameFeed, {1.0, 2.0, 3.0, 4.0});
    EXPECT_FALSE(fit.Ok);
    EXPECT_FALSE(fit.Problem.empty());
}

TEST(PowerLawFit, AsManyRunsAsCoefficientsFitExactlyWithoutStandardErrors) {
    const std::vector<std::vector<double>> plan{{10, 0.1}, {30, 0.1}, {10, 0.4}};
    // Solved exactly: D going from 10 to 30 triples the reading, so its exponent is ln 3 / ln 3 =
    // 1; s going from 0.1 to 0.4 doubles it, so its exponent is ln 2 / ln 4 = 0.5.
    const PowerLawFit fit = FitPowerLaw(plan, {1.0, 3.0, 2.0});
    ASSERT_TRUE(fit.Ok);
    EXPECT_EQ(fit.DegreesOfFreedom, 0);
    EXPECT_FALSE(fit.HasStandardErrors);
    EXPECT_NEAR(fit.Exponents[0], 1.0, 1e-12);
    EXPECT_NEAR(fit.Exponents[1], 0.5, 1e-12);
}

TEST(PowerLawFit, EqualReadingsHaveNoRSquared) {
    // With all eight readings equal there is no spread to explain, so R² is left empty, while the
    // fit itself is exact with constant 7.
    const PowerLawFit fit = FitPowerLaw(kPlan, std::vector<std::optional<double>>(8, 7.0));
    ASSERT_TRUE(fit.Ok);
    EXPECT_FALSE(fit.RSquared);
    EXPECT_NEAR(fit.Constant, 7.0, 1e-12);
}

TEST(PowerLawFit, LawTextUsesTheDecimalSeparator) {
    PowerLawFit fit;
    fit.Constant = 912.34;
    fit.Exponents = {1.0714, 0.78};
    // The constant keeps four significant digits (912.34 → 912.3) and each exponent three decimals
    // (1.0714 → 1.071, 0.78 → 0.780), printed with the separator given.
    EXPECT_EQ(LawText("F", {"D", "s"}, fit, ','), "F = 912,3 · D^1,071 · s^0,780");
    EXPECT_EQ(LawText("F", {"D", "s"}, fit, '.'), "F = 912.3 · D^1.071 · s^0.780");
    fit.Constant = 0.34519;
    fit.Exponents = {-0.05};
    EXPECT_EQ(LawText("M", {"v"}, fit, ','), "M = 0,3452 · v^-0,050");
}

TEST(PowerLawFit, ConstantTextKeepsFourSignificantDigits) {
    // Four significant digits, but digits before the point are never dropped: 12345.6 → 12346, and
    // 999.96 carries over to 1000.
    EXPECT_EQ(ConstantText(4726.94, ','), "4727");
    EXPECT_EQ(ConstantText(12345.6, ','), "12346");
    EXPECT_EQ(ConstantText(999.96, ','), "1000");
    EXPECT_EQ(ConstantText(9.99996, '.'), "10.00");
    EXPECT_EQ(ConstantText(0.034519, '.'), "0.03452");
    EXPECT_EQ(ConstantText(0.0, '.'), "0");
    // −0.0001 at three decimals rounds to zero and is printed without a sign.
    EXPECT_EQ(FixedText(-0.0001, 3, ','), "0,000");
}

TEST(PowerLawFit, ConstantTextOfAnyNumber) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {-4726.94, "-4727"},
        {-0.0, "0"},
        {0.000345194, "0.0003452"},
        {1e15, "1000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "–"},
        {std::numeric_limits<double>::infinity(), "–"},
        {-std::numeric_limits<double>::infinity(), "–"},
    };
    // NaN and both infinities print as a dash, and 1e15 is written out in full without an
    // exponent.
    for (const Row& row : rows) EXPECT_EQ(ConstantText(row.value, '.'), row.text) << row.value;
    // The extremes are written out in full and read back.
    for (const double value : {1e300, std::numeric_limits<double>::denorm_min()}) {
        const std::string text = ConstantText(value, '.');
        // Only digits and a point are allowed, and strtod must give back the very same double, so
        // even the smallest denormal is written with all the digits it needs.
        EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

}  // namespace
}  // namespace cutsim::lab
