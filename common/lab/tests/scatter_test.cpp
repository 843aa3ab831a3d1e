/*
 * Tests the portable logarithm against std::log, the normal numbers a seed gives, both exactly for
 * seed 42 and in their statistics, and the scatter factors drawn from them: lists of a given
 * length whose spread from 1 grows in step with the sigma percent, with the percent held to
 * kMaxSigmaPercent.
 */
#include "common/lab/Scatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace cutsim::lab {
namespace {

TEST(Scatter, PortableLogAgreesWithTheLibraryToAFewUnitsInTheLastPlace) {
    for (double x : {1e-300, 1e-20, 0.001, 0.1, 0.5, 0.70710678, 0.9999999, 1.0, 1.0000001, 1.5,
                     2.0, 10.0, 12345.678, 1e20, 1e300}) {
        const double expected = std::log(x);
        // The bound is relative where the logarithm exceeds 1 and absolute below that, where it
        // nears 0: at 1e300 the logarithm is about 690.8, so about 2.8e-13 is allowed.
        EXPECT_NEAR(PortableLog(x), expected, 4e-16 * std::max(1.0, std::fabs(expected))) << x;
    }
    // At 1 the result must be exactly zero, not just within the bound.
    EXPECT_EQ(PortableLog(1.0), 0.0);
}

// Golden numbers: the first normal numbers of seed 42. They must never change, on any machine
// or compiler: a teacher's answer key depends on them.
TEST(Scatter, ASeedGivesFixedNormalNumbers) {
    NormalSource normal(42);
    const double golden[] = {1.2938204232729367,   0.70498826642085988, 0.39797739618378869,
                             -0.57409480672026136, 1.1185550524574781,  -1.9066853448304657,
                             -1.4922470037224238,  -0.72412293190894161};
    // Exact equality: each number must match bit for bit, not only to a tolerance.
    for (double expected : golden) EXPECT_EQ(normal.Next(), expected);
}

TEST(Scatter, NormalNumbersHaveMeanZeroAndUnitSpreadAndStayWithinSixSigma) {
    NormalSource normal(2026);
    const int count = 200000;
    double sum = 0.0;
    double squares = 0.0;
    double largest = 0.0;
    for (int i = 0; i < count; ++i) {
        const double z = normal.Next();
        sum += z;
        squares += z * z;
        largest = std::max(largest, std::fabs(z));
    }
    const double mean = sum / count;
    // The mean of the squares less the squared mean.
    const double variance = squares / count - mean * mean;
    // The mean of 200 000 standard normals has σ = 0.0022, their variance σ = 0.0032: five of
    // those are far beyond chance.
    EXPECT_NEAR(mean, 0.0, 0.011);
    EXPECT_NEAR(variance, 1.0, 0.016);
    EXPECT_LE(largest, 6.0);
    // About 1 in 2150 standard normals lies beyond 3.5σ, so 200 000 draws expect roughly 93; none
    // would mean the tails are cut off.
    EXPECT_GT(largest, 3.5);
}

TEST(Scatter, FactorsAreOneWithoutScatterAndScaleWithSigma) {
    // Without scatter each of the requested factors is exactly 1.0.
    EXPECT_EQ(ScatterFactors(7, 0.0, 3), (std::vector<double>{1.0, 1.0, 1.0}));
    const std::vector<double> one = ScatterFactors(7, 1.0, 50);
    const std::vector<double> five = ScatterFactors(7, 5.0, 50);
    ASSERT_EQ(one.size(), 50u);
    for (std::size_t i = 0; i < one.size(); ++i) {
        // The same seed gives the same draws, so the spread from 1 at 5 % is five times that at 1
        // %.
        EXPECT_NEAR(five[i] - 1.0, 5.0 * (one[i] - 1.0), 1e-12);
    }
    EXPECT_NE(ScatterFactors(8, 1.0, 1), ScatterFactors(7, 1.0, 1));
    // 50 % is held to the largest sigma allowed, so both calls give the same list.
    EXPECT_EQ(ScatterFactors(7, 50.0, 50), ScatterFactors(7, kMaxSigmaPercent, 50));
    // Even at the largest sigma, none of 1000 factors falls below 0.4.
    for (double factor : ScatterFactors(7, 50.0, 1000)) EXPECT_GE(factor, 0.4);
    // A zero or negative count gives an empty list.
    EXPECT_TRUE(ScatterFactors(7, 1.0, 0).empty());
    EXPECT_TRUE(ScatterFactors(7, 1.0, -3).empty());
}

}  // namespace
}  // namespace cutsim::lab
