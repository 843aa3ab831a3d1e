// The measuring point of a face-milling run: the first whole revolution cut at full allowance,
// its mean and peak force, and the ways a run can miss it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "millsim/model/MillingMeasurement.h"

namespace millsim {
namespace {

constexpr std::int32_t kToolP10 = 0, kToolK40 = 1;  // tool list positions
constexpr std::int32_t kWorkSL200 = 0;              // workpiece list position

MillingRegime StartRegime(std::int32_t tool = kToolK40) {
    MillingRegime regime;  // the controls' start values: 100 mm, 8 teeth, 100 m/min, ...
    regime.ToolMaterial = tool;
    regime.WorkMaterial = kWorkSL200;
    return regime;
}

// The mean and peak force of one revolution worked out apart from the model: a revolution
// is 96 sub-steps (0.1885 / 0.001965 = 95.9), the 8-tooth slots are laid out anew every 12
// sub-steps (12 · 0.06545 passes the pitch), so every revolution holds each of the 12 phases
// m = 1..11 (slot i at (i − 1) · pitch + m · 0.06545) and m = 12 (the fresh layout) eight
// times. Each slot inside the arc 1.0472..2.0944 cuts at the full 5.9 mm with the tooth force
// of "SL 200" (978.6 N at φ = 1.5708, the figure of the tooth force tests) times sin^0.73 φ.
struct Revolution {
    double mean = 0.0;
    double peak = 0.0;
};

Revolution ExpectedRevolution(double factor) {
    const double pitch = 6.283185 / 8;
    const double entry = 1.5708 - std::atan2(0.5, std::sqrt(0.75));
    const double exit = std::atan2(0.5, std::sqrt(0.75)) + 1.5708;
    const double feedPerTooth = 400.0 / (8 * 318.3);
    const double fullTooth = 700.0 * std::pow(5.9, 0.95) * std::pow(feedPerTooth, 0.73) * factor;
    Revolution revolution;
    for (int m = 1; m <= 12; ++m) {
        double force = 0.0;
        for (int i = 0; i < 5; ++i) {
            const double phi = i * pitch + (m == 12 ? 0.0 : m * 0.06545);
            if (entry < phi && phi < exit) force += fullTooth * std::pow(std::sin(phi), 0.73);
        }
        revolution.mean += force * 8 / 96;
        revolution.peak = std::max(revolution.peak, force);
    }
    return revolution;
}

TEST(MillingMeasuringPoint, ReadsTheMeanAndPeakOfARevolutionAtFullAllowance) {
    // The full-depth tooth force of the tooth force tests, which the revolution builds on.
    EXPECT_NEAR(700.0 * std::pow(5.9, 0.95) * std::pow(400.0 / (8 * 318.3), 0.73), 978.6, 0.05);

    struct Case {
        const char* name;
        std::int32_t tool;
        double factor;
        std::size_t warnings;
    };
    for (const Case& c : {Case{"suited pair", kToolK40, 1.0, 0},
                          Case{"unsuited pair: 1.08 and a warning", kToolP10, 1.08, 1}}) {
        const MillingMeasurement m = MeasureMilling(StartRegime(c.tool));
        ASSERT_TRUE(m.Measured()) << c.name;
        const Revolution expected = ExpectedRevolution(c.factor);
        EXPECT_NEAR(m.Reading.MeanForce, expected.mean, 1e-9 * expected.mean) << c.name;
        EXPECT_NEAR(m.Reading.PeakForce, expected.peak, 1e-9 * expected.peak) << c.name;
        EXPECT_EQ(m.Reading.SubSteps, 96) << c.name;
        EXPECT_EQ(m.Warnings.size(), c.warnings) << c.name;
        EXPECT_EQ(m.Allowance, 5.9);
        EXPECT_NEAR(m.FeedPerTooth, 0.157085, 5e-7);
    }
}

// A display that feeds the measuring point from every refresh of a tick and keeps the mean of
// every completed revolution, as a window would.
class WatchingDisplay final : public MillingDisplay {
  public:
    explicit WatchingDisplay(const MillingSimulation& model) : model_(model) {}
    void ShowToothCount(const std::string&) override {}
    void ShowAllowance(const std::string&) override {}
    void SetAllowanceLimit(std::int32_t) override {}
    void RedrawView() override {}
    void RefreshOscilloscope() override {
        if (!inTick) return;
        const std::optional<RevolutionReading> reading = point.AfterSubStep(model_);
        if (model_.RevolutionSampleCount == 0) {
            means.push_back(model_.MeanForceTrace.back());
            if (reading) readAt = means.size() - 1;
        }
    }
    void Alert(std::string_view, cutsim::AlertKind) override {}
    void SetRunning(bool flag) override { running = flag; }

    bool inTick = false;
    bool running = false;
    MillingMeasuringPoint point;
    std::vector<double> means;
    std::optional<std::size_t> readAt;

  private:
    const MillingSimulation& model_;
};

// Once the whole arc cuts at full allowance every revolution gives the same mean; the reading
// is the first of those, and the revolution before it, with a tooth still on the entry ramp,
// is lower. Only one reading is given per run.
TEST(MillingMeasuringPoint, IsTheFirstRevolutionAtThePlateauAndComesOnce) {
    MillingSimulation model('.');
    WatchingDisplay display(model);
    model.Initialize(display);
    model.SetFeedRate(400);
    model.SelectToolMaterial(kToolK40);
    model.SelectWorkMaterial(kWorkSL200);
    model.Start();
    int readings = 0;
    for (int tick = 0; tick < 3000 && display.running; ++tick) {
        display.inTick = true;
        model.Tick();
        display.inTick = false;
        readings += display.readAt && display.means.size() - 1 == *display.readAt ? 1 : 0;
    }
    ASSERT_TRUE(display.readAt);
    const std::size_t first = *display.readAt;
    ASSERT_GE(first, 1u);
    ASSERT_GT(display.means.size(), first + 3);
    EXPECT_LT(display.means[first - 1], display.means[first]);
    for (std::size_t i = first + 1; i < first + 4; ++i) {
        EXPECT_NEAR(display.means[i], display.means[first], 1e-9 * display.means[first]);
    }
    EXPECT_TRUE(display.point.Reached());
    display.point.Restart();
    EXPECT_FALSE(display.point.Reached());
}

TEST(MillingMeasuringPoint, SaysWhyARunCannotBeReadOff) {
    MillingRegime none = StartRegime();
    none.WorkMaterial = -1;
    const MillingMeasurement refused = MeasureMilling(none);
    EXPECT_EQ(refused.End, MillingRunEnd::StartRefused);
    EXPECT_EQ(refused.Message, "Materijal obratka nije zadat!");
    EXPECT_FALSE(MillingRunEndText(refused).empty());

    // Within the controls' ranges the whole arc always comes into full cut before the end of
    // travel; a width typed below zero leaves no tooth in any arc, and a revolution in which
    // no tooth cut is no reading.
    MillingRegime nowhere = StartRegime();
    nowhere.WorkpieceWidth = -10;
    const MillingMeasurement ended = MeasureMilling(nowhere);
    EXPECT_EQ(ended.End, MillingRunEnd::EndOfTravel);

    MillingRegime still = StartRegime();
    still.FeedRate = 0;  // typed: the workpiece never moves
    const MillingMeasurement limited = MeasureMilling(still, 2000);
    EXPECT_EQ(limited.End, MillingRunEnd::TickLimit);
    EXPECT_EQ(limited.Ticks, 2000);
}

}  // namespace
}  // namespace millsim
