/*
 * Tests MakePlan, CentreLevel and FactorDefinition on small factor definitions built by two
 * helpers. They cover the order and coded levels of factorial and centre rows, and the turning of
 * integer levels into real units by the scale. They also cover the rounding of the centre level
 * and the refusal of bad plans with a reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/lab/ExperimentPlan.h"

namespace cutsim::lab {
namespace {

// A factor with no list of allowed levels: its integer levels run from min to max in steps of
// step, and each is read as level / scale.
FactorDefinition Continuous(std::string symbol, std::int32_t scale, std::int32_t min,
                            std::int32_t max, std::int32_t step) {
    return {std::move(symbol), "", "", scale, min, max, step, {}};
}

// A factor restricted to the listed levels: a level outside the list is refused, as the case with
// 12 shows.
FactorDefinition Diameters() {
    return {"D", "", "mm", 1, 5, 35, 5, {5, 10, 15, 20, 25, 30, 35}};
}

// The coded levels of every factorial row for k factors, in standard order: the first factor
// alternates fastest, factor i changes every 2^i rows.
TEST(ExperimentPlan, FactorialRowsAreInStandardOrderForOneToFourFactors) {
    for (int k = 1; k <= 4; ++k) {
        std::vector<PlanFactor> factors;
        for (int i = 0; i < k; ++i) {
            // Every factor runs from 10 to 40 at scale 1, so every centre level is √(10·40) = 20.
            factors.push_back({Continuous("x" + std::to_string(i), 1, 1, 100, 1), 10, 40});
        }
        const Result<ExperimentPlan> plan = MakePlan(factors, kDefaultCentreRuns);
        ASSERT_TRUE(plan) << k;
        // 2^k factorial rows followed by the kDefaultCentreRuns centre rows; the expected count
        // takes that default as four.
        ASSERT_EQ(plan->Rows.size(), static_cast<std::size_t>((1 << k) + 4)) << k;
        for (int run = 0; run < (1 << k); ++run) {
            const PlanRow& row = plan->Rows[static_cast<std::size_t>(run)];
            EXPECT_EQ(row.Run, run + 1);
            EXPECT_FALSE(row.Centre);
            for (int i = 0; i < k; ++i) {
                // Factor i is −1 in the first 2^i rows and +1 in the next 2^i. For example, with
                // run 5 (zero-based) and i = 1, 5 / 2 = 2 is even, so the level is −1.
                const int expected = (run / (1 << i)) % 2 == 0 ? -1 : 1;
                EXPECT_EQ(row.Coded[static_cast<std::size_t>(i)], expected) << k << run << i;
                EXPECT_EQ(row.Units[static_cast<std::size_t>(i)], expected < 0 ? 10 : 40);
            }
        }
        for (std::size_t run = static_cast<std::size_t>(1 << k); run < plan->Rows.size(); ++run) {
            EXPECT_TRUE(plan->Rows[run].Centre);
            for (int coded : plan->Rows[run].Coded) EXPECT_EQ(coded, 0);
            for (std::int32_t units : plan->Rows[run].Units) EXPECT_EQ(units, 20);  // √(10·40)
        }
    }
}

TEST(ExperimentPlan, TheTwoSquaredPlanListsItsLevelsInTheFactorsUnits) {
    const Result<ExperimentPlan> plan =
        MakePlan({{Diameters(), 10, 30}, {Continuous("s", 100, 5, 100, 5), 10, 40}}, 2);
    ASSERT_TRUE(plan);
    // The centre rows hold D 15, the rounding of √300 ≈ 17.3 given in the centre-level cases
    // below, and s 0.2 = √(0.1·0.4).
    const std::vector<std::vector<double>> levels{{10, 0.1}, {30, 0.1}, {10, 0.4},
                                                  {30, 0.4}, {15, 0.2}, {15, 0.2}};
    ASSERT_EQ(plan->Rows.size(), levels.size());
    for (std::size_t r = 0; r < levels.size(); ++r) {
        EXPECT_EQ(plan->Rows[r].Levels, levels[r]) << r;  // exact decimals: 0.1 is 10 / 100
    }
}

TEST(ExperimentPlan, CentreLevelIsTheGeometricMeanRoundedToTheStep) {
    struct Case {
        const char* name;
        FactorDefinition definition;
        std::int32_t low, high, centre;
    };
    // Each centre is √(low·high) in integer units, rounded to the step and kept within the levels.
    // For example, speed 60..250 gives √15000 ≈ 122.5, and the nearest multiple of 10 is 120. With
    // D 51..59 the mean 54.9 rounds to 50, below the low level, so the centre becomes 51.
    const Case cases[] = {
        {"feed 0.1..0.4: 0.2 exactly", Continuous("s", 100, 5, 100, 5), 10, 40, 20},
        {"feed 0.1..0.5: 0.2236 to 0.20", Continuous("s", 100, 5, 100, 5), 10, 50, 20},
        {"feed 0.15..0.6: 0.3 exactly", Continuous("s", 100, 5, 100, 5), 15, 60, 30},
        {"speed 60..250 step 10: 122.5 to 120", Continuous("v", 1, 60, 250, 10), 60, 250, 120},
        {"speed 5..80 step 1: 20 exactly", Continuous("v", 1, 5, 80, 1), 5, 80, 20},
        {"allowance 1.0..5.9: 2.43 to 2.4", Continuous("a", 10, 5, 59, 1), 10, 59, 24},
        {"half-even: 6.5 goes to 6", Continuous("x", 1, 1, 100, 1), 4, 10, 6},  // √40 = 6.32
        {"a step wider than the span keeps it within the levels: 50 to 51",
         Continuous("D", 1, 50, 240, 10), 51, 59, 51},
        {"drill 10..30: √300 = 17.3 to 15", Diameters(), 10, 30, 15},
        {"drill 5..35: √175 = 13.2 to 15", Diameters(), 5, 35, 15},
        {"drill 5..20: 10 exactly", Diameters(), 5, 20, 10},
        {"drill 25..35: √875 = 29.6 to 30", Diameters(), 25, 35, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentreLevel({c.definition, c.low, c.high}), c.centre) << c.name;
    }
}

TEST(ExperimentPlan, UnusableLevelsAndCountsAreRefusedWithAReason) {
    struct Case {
        const char* name;
        std::vector<PlanFactor> factors;
        int centreRuns;
    };
    // At scale 100 this factor allows 5..100 in steps of 5, that is 0.05 to 1.00, so 4 and 101
    // fall outside while 10..40 are legal.
    const FactorDefinition s = Continuous("s", 100, 5, 100, 5);
    const Case cases[] = {
        {"no factor", {}, 4},
        {"five factors",
         {{Continuous("a", 1, 1, 9, 1), 1, 2},
          {Continuous("b", 1, 1, 9, 1), 1, 2},
          {Continuous("c", 1, 1, 9, 1), 1, 2},
          {Continuous("d", 1, 1, 9, 1), 1, 2},
          {Continuous("e", 1, 1, 9, 1), 1, 2}},
         4},
        {"low above high", {{s, 40, 10}}, 4},
        {"low equal to high", {{s, 20, 20}}, 4},
        {"below the range", {{s, 4, 20}}, 4},
        {"above the range", {{s, 20, 101}}, 4},
        {"a diameter not in the drill set", {{Diameters(), 10, 12}}, 4},
        {"the same factor twice", {{s, 10, 20}, {s, 10, 20}}, 4},
        {"negative centre runs", {{s, 10, 20}}, -1},
        {"too many centre runs", {{s, 10, 20}}, 21},
    };
    // Every refusal must carry a non-empty reason in Why().
    for (const Case& c : cases) {
        const Result<ExperimentPlan> plan = MakePlan(c.factors, c.centreRuns);
        EXPECT_FALSE(plan) << c.name;
        EXPECT_FALSE(plan.Why().empty()) << c.name;
    }
    // Zero centre runs is accepted: the plan is purely factorial, and a plan that succeeds has an
    // empty Why().
    const Result<ExperimentPlan> plan = MakePlan({{s, 10, 20}}, 0);
    EXPECT_TRUE(plan);
    EXPECT_TRUE(plan.Why().empty());
}

TEST(ExperimentPlan, DecimalsFollowTheScale) {
    // The decimals are those needed to show 1/scale: one for scale 2 (0.5) and 10, two for 100,
    // three for 1000.
    EXPECT_EQ(Continuous("v", 1, 1, 2, 1).Decimals(), 0);
    EXPECT_EQ(Continuous("t", 2, 1, 2, 1).Decimals(), 1);
    EXPECT_EQ(Continuous("a", 10, 1, 2, 1).Decimals(), 1);
    EXPECT_EQ(Continuous("s", 100, 1, 2, 1).Decimals(), 2);
    EXPECT_EQ(Continuous("s_z", 1000, 1, 2, 1).Decimals(), 3);
    EXPECT_EQ(Continuous("t", 2, 1, 2, 1).Value(3), 1.5);
}

}  // namespace
}  // namespace cutsim::lab
