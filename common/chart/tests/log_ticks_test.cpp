#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/chart/LogTicks.h"

namespace cutsim::chart {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The values from `low` to `high` on an axis of at most `maxCount` labels, and its ticks.
struct Row {
    double low;
    double high;
    int maxCount;
    std::vector<double> ticks;
};

void CheckRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        EXPECT_EQ(LogTicks(row.low, row.high, row.maxCount), row.ticks)
            << row.low << " .. " << row.high << " in " << row.maxCount;
    }
}

TEST(LogTicks, StepsOfOneTwoFiveEncloseTheValues) {
    const std::vector<Row> rows{
        // Forces of a drilling plan: the 734 N point gets 500 N below it.
        {734.0, 4726.6, 8, {500.0, 1000.0, 2000.0, 5000.0}},
        {1455.6, 4726.6, 8, {1000.0, 2000.0, 5000.0}},
        // Inside one step of one decade: still two labels, one on either side.
        {57.8, 133.4, 8, {50.0, 100.0, 200.0}},
        {2.1, 2.4, 8, {2.0, 5.0}},
        {31.0, 31.0, 8, {20.0, 50.0}},
        // Values on the steps themselves are labelled where they lie.
        {10.0, 20.0, 8, {10.0, 20.0}},
        {0.1, 0.2, 8, {0.1, 0.2}},
        {199.99999999997, 500.00000000002, 8, {200.0, 500.0}},
        // A single value on a step gets the steps on either side.
        {5.0, 5.0, 8, {2.0, 5.0, 10.0}},
        {1.0, 1.0, 8, {0.5, 1.0, 2.0}},
        // Small values, as the feeds in mm are: each step the nearest double to its decimal.
        {0.031, 0.052, 8, {0.02, 0.05, 0.1}},
        {0.0004, 0.0011, 8, {0.0002, 0.0005, 0.001, 0.002}},
        // Across decades: every step of every decade between.
        {3.0,
         3000.0,
         12,
         {2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0}},
    };
    CheckRows(rows);
}

TEST(LogTicks, TooManyStepsThinToPowersOfTen) {
    const std::vector<Row> rows{
        // Eleven steps where eight fit: the decades alone.
        {3.0, 3000.0, 8, {1.0, 10.0, 100.0, 1000.0, 10000.0}},
        // Still too many: every second, then every third power, always enclosing the values.
        {3.0, 3.0e7, 5, {1.0, 100.0, 10000.0, 1.0e6, 1.0e8}},
        {3.0, 3.0e7, 4, {1.0, 1000.0, 1.0e6, 1.0e9}},
        // Three are always allowed: a single value on a power of ten keeps its neighbours.
        {1.0, 1.0, 1, {0.5, 1.0, 2.0}},
        {1.0, 1.0e100, 3, {1.0, 1.0e50, 1.0e100}},
    };
    CheckRows(rows);
}

// Every value lies between the first and the last tick, and no more ticks than allowed, over
// values from the smallest to the largest the axis takes.
TEST(LogTicks, EveryValueLiesBetweenTheEndsWithinTheCount) {
    for (double low = 1e-100; low <= 1e100; low *= 7.3) {
        for (double ratio : {1.0, 1.5, 40.0, 1e6}) {
            const double high = std::min(low * ratio, 1e100);
            for (int maxCount : {3, 8}) {
                const std::vector<double> ticks = LogTicks(low, high, maxCount);
                ASSERT_GE(ticks.size(), 2u) << low << " .. " << high;
                EXPECT_LE(static_cast<int>(ticks.size()), maxCount) << low << " .. " << high;
                EXPECT_LE(ticks.front(), low * (1 + 1e-9)) << low << " .. " << high;
                EXPECT_GE(ticks.back(), high * (1 - 1e-9)) << low << " .. " << high;
                for (std::size_t i = 1; i < ticks.size(); ++i) {
                    EXPECT_LT(ticks[i - 1], ticks[i]) << low << " .. " << high;
                    EXPECT_TRUE(std::isfinite(ticks[i]) && ticks[i - 1] > 0.0);
                }
            }
        }
    }
}

TEST(LogTicks, NoTicksForValuesALogarithmicAxisCannotShow) {
    const double bad[][2] = {
        {0.0, 10.0}, {-1.0, 10.0},     {10.0, 5.0},   {kNaN, 10.0},
        {1.0, kNaN}, {1.0, kInfinity}, {1e-101, 1.0}, {1.0, 1e101},
    };
    for (const auto& pair : bad) {
        EXPECT_TRUE(LogTicks(pair[0], pair[1], 8).empty()) << pair[0] << " .. " << pair[1];
    }
}

}  // namespace
}  // namespace cutsim::chart
