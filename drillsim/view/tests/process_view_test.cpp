// Pixel tests of the process view on its 369 × 353 surface, with small frame files of our own
// written into a temporary current directory. Every frame pixel carries its family, frame
// number and row in its colour, so a test can tell which file was drawn and where.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/core/PlatformError.h"
#include "common/raster/Bitmap.h"
#include "common/raster/Canvas.h"
#include "common/raster/Colors.h"
#include "common/raster/tests/PictureFiles.h"
#include "drillsim/model/DrillingSimulation.h"
#include "drillsim/model/IdleDrillingDisplay.h"
#include "drillsim/view/ProcessView.h"

using cutsim::raster::Bitmap;
using cutsim::raster::Canvas;
using cutsim::raster::MakeRgb;
using cutsim::raster::Rgb;
using cutsim::raster::Surface;
namespace Colors = cutsim::raster::Colors;
namespace files = cutsim::raster::testing;
using drillsim::DrawProcessView;
using drillsim::DrillingSimulation;

namespace {

constexpr int FrameHeightPx = 370;
constexpr Rgb Magenta = MakeRgb(255, 0, 255);

// The colour of row `row` of frame `frameNumber` of a family.
Rgb FramePixel(int family, int frameNumber, int row) {
    return MakeRgb(family, frameNumber * 40 + (row >> 8), row & 0xFF);
}

// True when column x of the surface shows the dotted axis from row `from` to row `to`: black
// dots and silver gaps in the pattern that starts at the top of the view.
bool DottedAxisAt(const Surface& surface, int x, int from, int to) {
    constexpr int period = cutsim::raster::DotOnPx + cutsim::raster::DotOffPx;
    for (int y = from; y <= to; ++y) {
        const Rgb expected = y % period < cutsim::raster::DotOnPx ? Colors::Black : Colors::Silver;
        if (surface.Pixel(x, y) != expected) return false;
    }
    return true;
}

// The frame files of every drill of the set, as wide as its picture, in a temporary current
// directory shared by all the tests.
class ProcessViewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Folder_ = new files::TemporaryCurrentFolder();
        for (const drillsim::DrillSize& size : drillsim::kDrillSizes) {
            const int family = size.FrameLabel;
            const int halfWidth = size.HalfWidthPx;
            for (int frameNumber = 1; frameNumber <= 6; ++frameNumber) {
                Surface frame(2 * halfWidth + 1, FrameHeightPx);
                for (int row = 0; row < FrameHeightPx; ++row) {
                    for (int column = 0; column < frame.Width(); ++column) {
                        frame.Row(row)[column] = FramePixel(family, frameNumber, row);
                    }
                }
                const std::string name =
                    std::to_string(family) + "_" + std::to_string(frameNumber) + ".BMP";
                ASSERT_TRUE(files::WriteFile(name, files::BmpBytes(frame)));
            }
        }
    }
    static void TearDownTestSuite() {
        delete Folder_;
        Folder_ = nullptr;
    }

    void SetUp() override {
        Simulation = DrillingSimulation(',');
        Simulation.Initialize(Display);
        FrameBitmap = Bitmap();
        Surface_ = Surface(drillsim::ViewWidthPx, drillsim::ViewHeightPx, Magenta);
    }

    void Draw() {
        Canvas canvas(Surface_);
        DrawProcessView(canvas, Simulation, FrameBitmap);
    }
    // Draws, catching the error of the drawing; its text, empty when there was none.
    std::string DrawError() {
        try {
            Draw();
        } catch (const cutsim::PlatformError& failure) {
            return failure.what();
        }
        return {};
    }
    Rgb At(int x, int y) const { return Surface_.Pixel(x, y); }
    // Places the drill so that its frame reaches down to row y of the view.
    void PutFrameBottomAt(int y) { Simulation.DrillTopY = y - (FrameHeightPx - 1); }

    static files::TemporaryCurrentFolder* Folder_;
    drillsim::IdleDrillingDisplay Display;
    DrillingSimulation Simulation{','};
    Bitmap FrameBitmap;
    Surface Surface_;
};

files::TemporaryCurrentFolder* ProcessViewTest::Folder_ = nullptr;

}  // namespace

TEST_F(ProcessViewTest, StartPicture) {
    Draw();
    // Background: white, silver outline on the left, top and bottom edges only.
    EXPECT_EQ(At(60, 200), Colors::White);
    EXPECT_EQ(At(0, 200), Colors::Silver);
    EXPECT_EQ(At(60, 0), Colors::Silver);
    EXPECT_EQ(At(60, 352), Colors::Silver);
    EXPECT_EQ(At(368, 200), Colors::White);
    // Workpiece: silver with a black outline along x = 120, 249 and y = 74, 352.
    EXPECT_EQ(At(130, 200), Colors::Silver);
    EXPECT_EQ(At(120, 200), Colors::Black);
    EXPECT_EQ(At(249, 200), Colors::Black);
    EXPECT_EQ(At(250, 200), Colors::White);
    EXPECT_EQ(At(130, 352), Colors::Black);
    // "20_6.BMP" with its top-left corner at (163, -300): rows 300 to 369 show.
    EXPECT_EQ(At(163, 10), FramePixel(20, 6, 310));
    EXPECT_EQ(At(207, 69), FramePixel(20, 6, 369));
    EXPECT_EQ(At(162, 10), Colors::White);
    EXPECT_EQ(At(208, 10), Colors::White);
    EXPECT_EQ(At(170, 70), Colors::White);
    // The surface line stays black across the drill's width.
    for (int x = 121; x < 249; ++x) {
        if (x != 185) {
            EXPECT_EQ(At(x, 74), Colors::Black) << x;
        }
    }
    EXPECT_TRUE(DottedAxisAt(Surface_, 185, 0, 352));
}

TEST(FrameFileNameTest, NamesOfSizeAndFrame) {
    struct Case {
        const char* name;
        int size;
        int frameIndex;
        std::string file;
    };
    const Case cases[] = {
        {"5 mm, first frame", 1, 0, "5_6.BMP"},
        {"20 mm, after one tick", 4, 1, "20_5.BMP"},
        {"30 mm, last frame", 6, 5, "30_1.BMP"},
        {"35 mm is family 50", 7, 2, "50_4.BMP"},
        {"size 0", 0, 0, ""},
        {"size 8", 8, 0, ""},
        {"frame index -1", 4, -1, ""},
        {"frame index 6", 4, 6, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drillsim::FrameFileName(c.size, c.frameIndex), c.file) << c.name;
    }
}

TEST_F(ProcessViewTest, LargestDrillUsesFamilyFifty) {
    Simulation.SetDrillSize(7, 20);
    Simulation.FrameIndex = 3;
    Draw();
    EXPECT_EQ(At(149, 10), FramePixel(50, 3, 310));
    EXPECT_EQ(At(221, 10), FramePixel(50, 3, 310));
    EXPECT_EQ(At(148, 10), Colors::White);
    EXPECT_EQ(At(222, 10), Colors::White);
}

TEST_F(ProcessViewTest, DrillTopIsRoundedHalfToEven) {
    struct Case {
        const char* name;
        double drillTop;
        int drawnTop;
    };
    const Case cases[] = {
        {"-299.5 to -300", -299.5, -300},
        {"-298.5 to -298", -298.5, -298},
        {"-297.6 to -298", -297.6, -298},
    };
    for (const Case& c : cases) {
        Simulation.DrillTopY = c.drillTop;
        Draw();
        EXPECT_EQ(At(170, 10), FramePixel(20, 6, 10 - c.drawnTop)) << c.name;
    }
}

TEST_F(ProcessViewTest, PointEnteringTheWorkpiece) {
    // The point is 6 px deep and has cut a radius of 10 px; the shoulder is still at the surface.
    Simulation.ShoulderYPx = 74;
    Simulation.TipYPx = 80;
    Simulation.CutRadiusPx = 10;
    PutFrameBottomAt(80);
    Draw();
    // Along the surface: black outline from the drill's edge to the cut radius, both sides.
    for (int a = 10; a <= 22; ++a) {
        EXPECT_EQ(At(185 - a, 74), Colors::Black) << a;
        EXPECT_EQ(At(185 + a, 74), Colors::Black) << a;
    }
    // Row 77: uncut silver beside the drill, one black flank pixel, then the drill frame.
    const Rgb frame = FramePixel(20, 6, 77 - static_cast<int>(Simulation.DrillTopY));
    EXPECT_EQ(At(165, 77), Colors::Silver);
    EXPECT_EQ(At(205, 77), Colors::Silver);
    EXPECT_EQ(At(184, 77), frame);
    EXPECT_EQ(At(186, 77), frame);
    int leftFlank = 0;
    int rightFlank = 0;
    for (int a = 1; a <= 22; ++a) {
        leftFlank += At(185 - a, 77) == Colors::Black;
        rightFlank += At(185 + a, 77) == Colors::Black;
    }
    EXPECT_EQ(leftFlank, 1);
    EXPECT_EQ(rightFlank, 1);
    // The bottom flat of the hole is outlined up to the axis.
    EXPECT_EQ(At(183, 80), Colors::Black);
    EXPECT_EQ(At(184, 80), Colors::Black);
    EXPECT_EQ(At(186, 80), Colors::Black);
}

TEST_F(ProcessViewTest, ConeFullyInTheMaterial) {
    Simulation.CutRadiusPx = 22;
    Simulation.ShoulderYPx = 90;
    Simulation.TipYPx = 103;
    PutFrameBottomAt(103);
    Draw();
    const int top = static_cast<int>(Simulation.DrillTopY);
    // The hole walls run from the surface down to the shoulder; the drill fills the hole.
    EXPECT_EQ(At(163, 85), Colors::Black);
    EXPECT_EQ(At(207, 85), Colors::Black);
    EXPECT_EQ(At(175, 85), FramePixel(20, 6, 85 - top));
    // Below the shoulder the uncut material beside the cone is silver, also on the wall line.
    EXPECT_EQ(At(163, 95), Colors::Silver);
    EXPECT_EQ(At(165, 100), Colors::Silver);
    EXPECT_EQ(At(205, 100), Colors::Silver);
    EXPECT_EQ(At(184, 100), FramePixel(20, 6, 100 - top));
}

TEST_F(ProcessViewTest, EnlargingBeforeTheFirstTickKeepsTheDrillingShape) {
    Simulation.SelectEnlarging();
    Simulation.SetPreHoleDiameter(10);  // p = 11
    Simulation.CutRadiusPx = 22;
    Simulation.ShoulderYPx = 90;
    Simulation.TipYPx = 103;
    PutFrameBottomAt(103);
    Draw();
    // The white pre-hole with black walls at 174 and 196 from the surface down.
    EXPECT_EQ(At(180, 200), Colors::White);
    EXPECT_EQ(At(174, 200), Colors::Black);
    EXPECT_EQ(At(196, 200), Colors::Black);
    EXPECT_EQ(At(173, 200), Colors::Silver);
    EXPECT_EQ(At(197, 200), Colors::Silver);
    // EnlargingCut is clear: the cone's silver covers the pre-hole wall at row 100.
    EXPECT_EQ(At(174, 100), Colors::Silver);
    EXPECT_EQ(At(196, 100), Colors::Silver);
}

TEST_F(ProcessViewTest, EnlargingCutOutlinesThePreHoleWall) {
    Simulation.SelectEnlarging();
    Simulation.SetPreHoleDiameter(10);
    Simulation.EnlargingCut = 1;
    Simulation.CutRadiusPx = 22;
    Simulation.ShoulderYPx = 90;
    Simulation.TipYPx = 103;
    Simulation.PreHoleCutYPx = 97;
    PutFrameBottomAt(103);
    Draw();
    const int top = static_cast<int>(Simulation.DrillTopY);
    // Silver between the drill's width and the pre-hole wall below the flank's end...
    EXPECT_EQ(At(165, 100), Colors::Silver);
    EXPECT_EQ(At(205, 100), Colors::Silver);
    // ... the black pre-hole wall down to the point, over the drill frame ...
    for (int y = 97; y <= 103; ++y) {
        EXPECT_EQ(At(174, y), Colors::Black) << y;
        EXPECT_EQ(At(196, y), Colors::Black) << y;
    }
    // ... and the drill between the walls, the pre-hole white below the point.
    EXPECT_EQ(At(178, 100), FramePixel(20, 6, 100 - top));
    EXPECT_EQ(At(178, 120), Colors::White);
}

TEST_F(ProcessViewTest, PreHoleShapeWithoutPreHoleInDrillingMode) {
    Simulation.SetPreHoleDiameter(10);
    Simulation.EnlargingCut = 1;
    Simulation.CutRadiusPx = 22;
    Simulation.ShoulderYPx = 90;
    Simulation.TipYPx = 103;
    Simulation.PreHoleCutYPx = 97;
    PutFrameBottomAt(103);
    Draw();
    EXPECT_EQ(At(174, 100), Colors::Black);
    EXPECT_EQ(At(178, 120), Colors::Silver);
    EXPECT_EQ(At(174, 200), Colors::Silver);
}

TEST_F(ProcessViewTest, PreHoleOfZeroWidthIsOneLine) {
    Simulation.SelectEnlarging();  // p stays at its start value 0
    Draw();
    // No white strip: just the column of the axis, where the dotted axis covers the line.
    EXPECT_EQ(At(184, 200), Colors::Silver);
    EXPECT_EQ(At(186, 200), Colors::Silver);
    EXPECT_TRUE(DottedAxisAt(Surface_, 185, 75, 352));
}

TEST_F(ProcessViewTest, OutOfRangeSizeDrawsThePreviousFrame) {
    Simulation.FrameIndex = 2;
    Draw();
    Simulation.DrillSizeIndex = 8;
    Simulation.FrameIndex = 0;
    Surface_.Fill(Magenta);
    Draw();
    EXPECT_EQ(At(163, 10), FramePixel(20, 4, 310));
    EXPECT_TRUE(DottedAxisAt(Surface_, 185, 0, 352));
}

TEST_F(ProcessViewTest, MissingFrameStopsAfterThePreHole) {
    std::filesystem::rename("20_6.BMP", "20_6.saved");
    Simulation.SelectEnlarging();
    Simulation.SetPreHoleDiameter(10);
    const std::string error = DrawError();
    std::filesystem::rename("20_6.saved", "20_6.BMP");
    EXPECT_NE(error.find("20_6.BMP"), std::string::npos) << error;
    // Background, workpiece and pre-hole are there ...
    EXPECT_EQ(At(60, 200), Colors::White);
    EXPECT_EQ(At(130, 200), Colors::Silver);
    EXPECT_EQ(At(180, 200), Colors::White);
    EXPECT_EQ(At(174, 200), Colors::Black);
    // ... but neither the drill nor the axis.
    EXPECT_EQ(At(170, 10), Colors::White);
    EXPECT_EQ(At(185, 10), Colors::White);
    EXPECT_EQ(At(185, 11), Colors::White);
    EXPECT_EQ(At(185, 12), Colors::White);
}

TEST_F(ProcessViewTest, DamagedFrameIsNamed) {
    const std::string whole = files::ReadFile("20_4.BMP");
    ASSERT_FALSE(whole.empty());
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"garbage", std::string(2000, 'x')},
        {"empty", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::rename("20_4.BMP", "20_4.saved");
        ASSERT_TRUE(files::WriteFile("20_4.BMP", c.content));
        Simulation.FrameIndex = 2;  // frame number 4
        const std::string error = DrawError();
        std::filesystem::remove("20_4.BMP");
        std::filesystem::rename("20_4.saved", "20_4.BMP");
        EXPECT_EQ(error, "Bitmap image is not valid: 20_4.BMP");
    }
}
