#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/chart/TickText.h"

namespace cutsim::chart {
namespace {

// A tick value as the ticker makes it: an exact multiple of the interval, or the sum that
// stepping leaves (7 × 0.1 is 0.7000000000000001), each with the label the axis shows.
TEST(TickText, LabelOfEachTick) {
    struct Row {
        double value;
        double interval;
        char separator;
        const char* text;
    };
    const Row rows[] = {
        // Whole steps: no decimals, no group separators however long.
        {0.0, 1000.0, '.', "0"},
        {2000.0, 1000.0, '.', "2000"},
        {10000.0, 2000.0, ',', "10000"},
        {60.0, 20.0, '.', "60"},
        {1.0e6, 2.0e5, '.', "1000000"},
        {1.0e15, 2.0e14, ',', "1000000000000000"},
        // Fractional steps: as many decimals as the interval, trailing zeros dropped.
        {0.4, 0.2, '.', "0.4"},
        {1.0, 0.2, '.', "1"},
        {0.15, 0.05, '.', "0.15"},
        {0.7000000000000001, 0.1, '.', "0.7"},
        {0.30000000000000004, 0.1, '.', "0.3"},
        {4.0e-5, 2.0e-5, '.', "0.00004"},
        {2.5, 0.5, '.', "2.5"},
        // The comma separator, and nothing else of the text changes with it.
        {0.4, 0.2, ',', "0,4"},
        {12.5, 0.5, ',', "12,5"},
        {1.0, 0.2, ',', "1"},
        // Negative values, and a zero that stepping left a hair off zero.
        {-1.5, 0.5, '.', "-1.5"},
        {-2000.0, 1000.0, ',', "-2000"},
        {-0.25, 0.05, ',', "-0,25"},
        {-0.0, 0.1, '.', "0"},
        {-5.551115123125783e-17, 0.1, '.', "0"},
        {1.0e-12, 0.2, ',', "0"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TickText(row.value, row.interval, row.separator), row.text)
            << "value " << row.value << ", interval " << row.interval;
    }
}

// An interval that is a power of ten needs that power's decimals, whether it is stored a little
// above or a little below; the others need those of their leading digit.
TEST(TickText, DecimalsOfAnInterval) {
    struct Row {
        double interval;
        int decimals;
    };
    const Row rows[] = {
        {1000.0, 0},        {500.0, 0},
        {10.0, 0},          {1.0, 0},
        {0.5, 1},           {0.2, 1},
        {0.1, 1},           {0.05, 2},
        {0.01, 2},          {0.001, 3},
        {1.0e-5, 5},        {0.3 / 3.0, 1},
        {0.1 + 1.0e-17, 1}, {std::numeric_limits<double>::quiet_NaN(), 0},
        {0.0, 0},           {-1.0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TickDecimals(row.interval), row.decimals) << "interval " << row.interval;
    }
}

// The text under a tick and in an off-scale marker: an exact half goes away from zero, never
// "-0", and a value that is not finite gives no text.
TEST(TickText, TrimmedNumbers) {
    struct Row {
        double value;
        int decimals;
        char separator;
        const char* text;
    };
    const Row rows[] = {
        {0.125, 2, '.', "0.13"},
        {-0.125, 2, '.', "-0.13"},
        {2.5, 0, ',', "3"},
        {-2.5, 0, ',', "-3"},
        {2.675, 2, '.', "2.67"},  // stored as 2.67499999..., not a half
        {12.50, 2, ',', "12,5"},
        {100.0, 1, '.', "100"},
        {-0.004, 2, '.', "0"},
        {7500.0, 0, '.', "7500"},
        {11250.0, 0, ',', "11250"},
        {std::numeric_limits<double>::infinity(), 2, '.', ""},
        {std::numeric_limits<double>::quiet_NaN(), 0, '.', ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TrimmedNumberText(row.value, row.decimals, row.separator), row.text)
            << "value " << row.value << " to " << row.decimals << " decimals";
    }
}

}  // namespace
}  // namespace cutsim::chart
