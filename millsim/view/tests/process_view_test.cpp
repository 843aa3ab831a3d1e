#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/core/PlatformError.h"
#include "common/raster/Colors.h"
#include "common/raster/tests/PictureFiles.h"
#include "millsim/model/IdleMillingDisplay.h"
#include "millsim/view/ProcessView.h"

using cutsim::PlatformError;
using cutsim::raster::Bitmap;
using cutsim::raster::Canvas;
using cutsim::raster::DotOffPx;
using cutsim::raster::DotOnPx;
using cutsim::raster::MakeRgb;
using cutsim::raster::Rgb;
using cutsim::raster::Surface;
namespace Colors = cutsim::raster::Colors;
namespace files = cutsim::raster::testing;

namespace {

// The plain colour of the test frame of a tooth count and frame number (1..6), so that every
// file shows which one was loaded.
Rgb FrameColour(int teeth, int frameNumber) {
    return MakeRgb(teeth * 10, frameNumber * 40, 100);
}

class ProcessViewTest : public ::testing::Test {
  protected:
    // A frame file of every cutter size and phase in a temporary current directory shared by
    // all the tests.
    static void SetUpTestSuite() {
        Folder_ = new files::TemporaryCurrentFolder();
        for (int teeth : {8, 12, 16, 24}) {
            for (int frame = 1; frame <= 6; ++frame) {
                const Surface picture(270, 220, FrameColour(teeth, frame));
                ASSERT_TRUE(
                    files::WriteFile(std::to_string(teeth) + "_" + std::to_string(frame) + ".BMP",
                                     files::BmpBytes(picture)));
            }
        }
    }
    static void TearDownTestSuite() {
        delete Folder_;
        Folder_ = nullptr;
    }

    void SetUp() override {
        Model_ = std::make_unique<millsim::MillingSimulation>();
        Model_->Initialize(Display_);
        FrameBitmap_ = Bitmap();
    }

    // Paints the view of the current model state on a fresh grey surface, so that every pixel
    // the view leaves alone shows.
    void Paint() {
        Surface_ = Surface(millsim::ViewWidthPx, millsim::ViewHeightPx, MakeRgb(1, 2, 3));
        Canvas canvas(Surface_);
        millsim::DrawProcessView(canvas, *Model_, FrameBitmap_);
    }
    // Paints, catching the error of the drawing; its text, empty when there was none.
    std::string PaintError() {
        try {
            Paint();
        } catch (const PlatformError& failure) {
            return failure.what();
        }
        return {};
    }
    Rgb At(int x, int y) const { return Surface_.Pixel(x, y); }

    static files::TemporaryCurrentFolder* Folder_;
    millsim::IdleMillingDisplay Display_;
    std::unique_ptr<millsim::MillingSimulation> Model_;
    Bitmap FrameBitmap_;
    Surface Surface_;
};

files::TemporaryCurrentFolder* ProcessViewTest::Folder_ = nullptr;

}  // namespace

TEST(FrameFileNameTest, NamesOfSizeAndFrame) {
    struct Case {
        const char* name;
        int size;
        int frame;
        std::string file;
    };
    const Case cases[] = {
        {"first of 8 teeth", 1, 0, "8_1.BMP"},
        {"12 teeth, fourth", 2, 3, "12_4.BMP"},
        {"16 teeth, fifth", 3, 4, "16_5.BMP"},
        {"last of 24 teeth", 4, 5, "24_6.BMP"},
        {"size 0", 0, 0, ""},
        {"size 5", 5, 0, ""},
        {"frame -1", 1, -1, ""},
        {"frame 6", 1, 6, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(millsim::FrameFileName(c.size, c.frame), c.file) << c.name;
    }
}

TEST_F(ProcessViewTest, StartPicture) {
    Paint();
    // Background with its silver frame, the cutter frame "8_1.BMP" at (90, 1).
    EXPECT_EQ(At(0, 100), Colors::Silver);
    EXPECT_EQ(At(368, 100), Colors::Silver);
    EXPECT_EQ(At(50, 100), Colors::White);
    EXPECT_EQ(At(90, 1), FrameColour(8, 1));
    EXPECT_EQ(At(359, 220), FrameColour(8, 1));
    EXPECT_EQ(At(89, 1), Colors::White);
    EXPECT_EQ(At(360, 1), Colors::White);
    // The workpiece: columns 0 to 79, rows 205 to 280, outlined in black.
    EXPECT_EQ(At(40, 204), Colors::White);
    EXPECT_EQ(At(40, 205), Colors::Black);
    EXPECT_EQ(At(40, 250), Colors::Silver);
    EXPECT_EQ(At(40, 280), Colors::Black);
    EXPECT_EQ(At(0, 250), Colors::Black);
    EXPECT_EQ(At(79, 250), Colors::Black);
    EXPECT_EQ(At(80, 250), Colors::White);
    // No profile: the frame is whole where the profile would begin.
    EXPECT_EQ(At(90, 212), FrameColour(8, 1));
    // The dotted axis on column 225 down to row 239, its gaps silver.
    for (int y = 0; y < 240; ++y) {
        const bool dot = y % (DotOnPx + DotOffPx) < DotOnPx;
        EXPECT_EQ(At(225, y), dot ? Colors::Black : Colors::Silver) << y;
    }
    EXPECT_EQ(At(225, 240), Colors::White);
    // The strip: rows 204 to 219 of columns 360 to 367, white over the white background.
    EXPECT_EQ(At(360, 204), Colors::White);
    EXPECT_EQ(At(367, 219), Colors::White);
}

// After a reset the entry profile keeps the values of the last run (top to x 90, ramp down
// to (99, 221)); it shows only once the workpiece reaches past the cutter's left edge.
TEST_F(ProcessViewTest, ProfileOnlyPastTheCutterEdge) {
    struct Case {
        const char* name;
        int travel;
        Rgb underRamp;
    };
    const Case cases[] = {
        {"travel 10: no profile", 10, FrameColour(8, 1)},
        {"travel 11: profile", 11, Colors::Silver},
    };
    for (const Case& c : cases) {
        Model_->TravelPx = c.travel;
        Model_->ProfileTopEndX = 1;
        Model_->ProfileRampEndX = 10;
        Model_->ProfileRampEndDepthPx = 0;
        Paint();
        EXPECT_EQ(At(92, 215), c.underRamp) << c.name;
    }
}

TEST_F(ProcessViewTest, ProfileUnderTheCutter) {
    // Well into the cut: uncut top to x 90, ramp down to (99, 221), cut surface to the end.
    Model_->TravelPx = 100;
    Model_->ProfileTopEndX = 1;
    Model_->ProfileRampEndX = 10;
    Model_->ProfileRampEndDepthPx = 0;
    Paint();
    EXPECT_EQ(At(92, 215), Colors::Silver);     // allowance left under the ramp
    EXPECT_EQ(At(97, 210), FrameColour(8, 1));  // cut away: the cutter shows
    EXPECT_EQ(At(150, 221), Colors::Black);     // the cut surface line
    EXPECT_EQ(At(150, 230), Colors::Silver);    // the workpiece below it
    EXPECT_EQ(At(179, 230), Colors::Black);     // the workpiece's right end
    EXPECT_EQ(At(180, 230), Colors::White);
    EXPECT_EQ(At(225, 230), Colors::Black);  // the axis goes on into the workpiece
    EXPECT_EQ(At(225, 233), Colors::Silver);
}

TEST_F(ProcessViewTest, BandToTheRightEdge) {
    Model_->TravelPx = 369;
    Model_->ProfileTopEndX = 1;
    Model_->ProfileRampEndX = 10;
    Model_->ProfileRampEndDepthPx = 0;
    Paint();
    // The band's right outline is clipped away: column 368 keeps the allowance.
    EXPECT_EQ(At(368, 210), Colors::Silver);
    EXPECT_EQ(At(368, 205), Colors::Black);
    // The strip removes it in columns 360 to 367, rows 204 to 219; row 220 keeps it.
    EXPECT_EQ(At(360, 205), Colors::White);
    EXPECT_EQ(At(367, 219), Colors::White);
    EXPECT_EQ(At(363, 220), Colors::Silver);
    EXPECT_EQ(At(363, 250), Colors::Silver);
}

TEST_F(ProcessViewTest, LargerCutterThinnerLayer) {
    Model_->SetCutterDiameter(240);
    EXPECT_EQ(Model_->DepthPx, 7);
    Paint();
    EXPECT_EQ(At(40, 213), Colors::White);
    EXPECT_EQ(At(40, 214), Colors::Black);
    EXPECT_EQ(At(40, 215), Colors::Silver);
    // The cutter keeps its size.
    EXPECT_EQ(At(90, 1), FrameColour(8, 1));
    EXPECT_EQ(At(359, 220), FrameColour(8, 1));
    EXPECT_EQ(At(360, 1), Colors::White);
}

TEST_F(ProcessViewTest, FrameOfSizeAndPhase) {
    Model_->SetCutterSize(3);
    Model_->FrameIndex = 4;
    Paint();
    EXPECT_EQ(At(200, 100), FrameColour(16, 5));
}

TEST_F(ProcessViewTest, SizeOutsideTheTableDrawsTheLastPicture) {
    Paint();
    Model_->CutterSizeIndex = 5;
    Model_->FrameIndex = 3;
    Paint();
    EXPECT_EQ(At(200, 100), FrameColour(8, 1));
    // Before any load there is nothing to draw.
    FrameBitmap_ = Bitmap();
    Paint();
    EXPECT_EQ(At(200, 100), Colors::White);
    EXPECT_EQ(At(225, 0), Colors::Black);
}

TEST_F(ProcessViewTest, MissingFrameStopsAfterTheWorkpiece) {
    std::filesystem::rename("8_1.BMP", "8_1.hidden");
    const std::string error = PaintError();
    std::filesystem::rename("8_1.hidden", "8_1.BMP");
    EXPECT_EQ(error, "Cannot open file 8_1.BMP");
    // Background and workpiece only: no cutter, no axis.
    EXPECT_EQ(At(40, 205), Colors::Black);
    EXPECT_EQ(At(40, 250), Colors::Silver);
    EXPECT_EQ(At(200, 100), Colors::White);
    EXPECT_EQ(At(225, 0), Colors::Silver);
    EXPECT_EQ(At(225, 100), Colors::White);
}

TEST_F(ProcessViewTest, DamagedFrameKeepsThePlainText) {
    std::filesystem::rename("8_1.BMP", "8_1.hidden");
    ASSERT_TRUE(files::WriteFile("8_1.BMP", std::string(2000, 'x')));
    const std::string error = PaintError();
    std::filesystem::remove("8_1.BMP");
    std::filesystem::rename("8_1.hidden", "8_1.BMP");
    EXPECT_EQ(error, "Bitmap image is not valid");
}
