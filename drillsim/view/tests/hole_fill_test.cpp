// The drill fills the hole it cuts: painted with the program's own frame files, for every drill
// size, every frame and depth after depth, in drilling and in enlarging, no white pixel lies
// inside the hole outline (between the walls, below the surface line, above the hole bottom),
// except in the white strip of the hole drilled beforehand.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/raster/Bitmap.h"
#include "common/raster/Canvas.h"
#include "common/raster/Colors.h"
#include "common/raster/tests/PictureFiles.h"
#include "drillsim/model/DrillingSimulation.h"
#include "drillsim/model/IdleDrillingDisplay.h"
#include "drillsim/view/ProcessView.h"

using cutsim::raster::Bitmap;
using cutsim::raster::Canvas;
using cutsim::raster::Rgb;
using cutsim::raster::Surface;
namespace Colors = cutsim::raster::Colors;
using drillsim::DrillingSimulation;

namespace {

constexpr int AxisX = drillsim::AxisXPx;
constexpr int SurfaceY = drillsim::kSurfaceYPx;

// The first white pixel inside the hole outline, scanning each row from the axis outwards
// until the black outline; an empty string when there is none.
std::string WhiteInsideTheHole(const Surface& view, const DrillingSimulation& simulation) {
    const bool enlarging = simulation.Mode == drillsim::Enlarging;
    const int preHole = simulation.PreHoleHalfWidthPx;
    const int halfWidth = simulation.DrillHalfWidthPx;
    for (int y = SurfaceY + 1; y < simulation.TipYPx; ++y) {
        for (const int side : {-1, 1}) {
            for (int offset = 1; offset <= halfWidth; ++offset) {
                const Rgb pixel = view.Pixel(AxisX + side * offset, y);
                if (pixel == Colors::Black) break;
                if (pixel == Colors::White && !(enlarging && offset <= preHole)) {
                    return "white at (" + std::to_string(AxisX + side * offset) + ", " +
                           std::to_string(y) + ")";
                }
            }
        }
    }
    return {};
}

struct Case {
    int Size;
    bool Enlarging;
    int Feed;  // 0.01 mm/rev: how far the drill goes down per tick
};

class HoleFillTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        Previous_ = std::filesystem::current_path();
        std::filesystem::current_path(DRILLSIM_ASSETS_DIR);
        ASSERT_TRUE(std::filesystem::exists("50_4.BMP"));
    }
    void TearDown() override { std::filesystem::current_path(Previous_); }

  private:
    std::filesystem::path Previous_;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return "size" + std::to_string(info.param.Size) +
           (info.param.Enlarging ? "_enlarging" : "_drilling") + "_feed" +
           std::to_string(info.param.Feed);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (int size = 1; size <= 7; ++size) {
        for (const bool enlarging : {false, true}) {
            for (const int feed : {20, 37, 100}) cases.push_back({size, enlarging, feed});
        }
    }
    return cases;
}

}  // namespace

TEST_P(HoleFillTest, DrillFillsTheHole) {
    const Case c = GetParam();
    drillsim::IdleDrillingDisplay display;
    DrillingSimulation simulation(',');
    simulation.Initialize(display);
    simulation.SetHoleDepth(40);
    simulation.SetDrillSize(c.Size, 40);
    simulation.SetFeed(c.Feed);
    if (c.Enlarging) {
        simulation.SelectEnlarging();
        // A pre-hole of about half the drill's diameter.
        simulation.SetPreHoleDiameter(static_cast<int>(simulation.DrillDiameter) / 2);
    }
    Bitmap frame;
    Surface view(drillsim::ViewWidthPx, drillsim::ViewHeightPx);
    int checked = 0;
    // Tick by tick down to the end of the travel: every frame at many depths. Once the drill
    // stands at the end of its travel, the run goes on up to five ticks more, to the next
    // frame 0, while the cut still deepens below the standing drill; those views are not
    // the drill's to fill.
    for (int tick = 0; tick < 5000; ++tick) {
        const double top = simulation.DrillTopY;
        simulation.Tick();
        if (simulation.DrillTopY == top) break;
        Canvas canvas(view);
        drillsim::DrawProcessView(canvas, simulation, frame);
        const std::string white = WhiteInsideTheHole(view, simulation);
        if (!white.empty()) {
            const std::filesystem::path name =
                std::filesystem::temp_directory_path() / ("hole_fill_" + CaseName({c, 0}) + ".png");
            cutsim::raster::testing::WriteFile(name, cutsim::raster::testing::PngBytes(view));
            FAIL() << "tick " << tick + 1 << ", frame index " << simulation.FrameIndex
                   << ", tip at " << simulation.TipYPx << ": " << white << " (view in "
                   << name.string() << ")";
        }
        if (simulation.TipYPx > SurfaceY) ++checked;
    }
    // The drill went 40 mm deep, 80 px, every frame at a dozen depths or more.
    EXPECT_GT(simulation.TipYPx, SurfaceY + 75);
    EXPECT_GE(checked, 6 * 12);
}

INSTANTIATE_TEST_SUITE_P(EverySizeModeAndFeed, HoleFillTest, ::testing::ValuesIn(AllCases()),
                         CaseName);
