// Loading the frame bitmap from files made on the spot in a temporary current directory.
#include "common/raster/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/core/PlatformError.h"
#include "common/raster/tests/PictureFiles.h"

using namespace cutsim::raster;
using cutsim::PlatformError;
using cutsim::raster::testing::BmpBytes;
using cutsim::raster::testing::PngBytes;
using cutsim::raster::testing::WriteFile;

namespace {

Surface Picture(int width, int height, Rgb color) {
    Surface image(width, height, color);
    image.Row(0)[0] = MakeRgb(1, 2, 3);
    return image;
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

void Put16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// A bitmap header that declares a picture of width × height at the given colour depth, and
// no pixel data.
std::string ForgedHeader(std::int32_t width, std::int32_t height, std::uint16_t bitsPerPixel = 24) {
    std::string bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, 54);
    Put32(bytes, 10, 54);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    Put32(bytes, 22, static_cast<std::uint32_t>(height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, bitsPerPixel);
    return bytes;
}

std::string Repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

class BitmapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string good = BmpBytes(Picture(7, 5, MakeRgb(192, 192, 192)));
        ASSERT_TRUE(WriteFile("20_6.BMP", good));
        ASSERT_TRUE(WriteFile("truncated.BMP", good.substr(0, good.size() - 20)));
        ASSERT_TRUE(WriteFile("header only.BMP", good.substr(0, 30)));
        ASSERT_TRUE(
            WriteFile("garbage.BMP", Repeated("This is no bitmap at all, just text.\n", 4)));
        ASSERT_TRUE(WriteFile("empty.BMP", ""));
        ASSERT_TRUE(WriteFile("huge.BMP", ForgedHeader(100000, 100000)));
        ASSERT_TRUE(WriteFile("negative.BMP", ForgedHeader(-5, 5)));
        // Row size times height beyond any 64-bit size.
        ASSERT_TRUE(WriteFile("beyond size.BMP", ForgedHeader(0x7fffffff, 0x7fffffff, 0x7fff)));
        ASSERT_TRUE(WriteFile("png inside.BMP", PngBytes(Picture(4, 4, MakeRgb(0, 0, 255)))));
        std::filesystem::create_directory("folder.BMP");
    }

    cutsim::raster::testing::TemporaryCurrentFolder Folder_;
};

}  // namespace

TEST_F(BitmapTest, LoadsGoodFileByBareName) {
    Bitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    bitmap.LoadFromFile("20_6.BMP");
    EXPECT_EQ(bitmap.Width(), 7);
    EXPECT_EQ(bitmap.Height(), 5);
    EXPECT_EQ(bitmap.Picture().Pixel(0, 0), MakeRgb(1, 2, 3));
    EXPECT_EQ(bitmap.Picture().Pixel(6, 4), MakeRgb(192, 192, 192));
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            EXPECT_EQ(bitmap.Picture().Pixel(x, y) >> 24, 0xFFu) << x << ", " << y;
        }
    }
}

TEST_F(BitmapTest, FailedLoadKeepsPreviousPicture) {
    struct Case {
        const char* name;
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        {"missing", "50_6.BMP", "Cannot open file 50_6.BMP"},
        {"other case of a name", "20_6.bmp", "Cannot open file 20_6.bmp"},
        {"a folder", "folder.BMP", "Cannot open file folder.BMP"},
        {"truncated pixels", "truncated.BMP", "Bitmap image is not valid"},
        {"truncated header", "header only.BMP", "Bitmap image is not valid"},
        {"garbage", "garbage.BMP", "Bitmap image is not valid"},
        {"empty file", "empty.BMP", "Bitmap image is not valid"},
        {"100000 x 100000 declared", "huge.BMP", "Bitmap image is not valid"},
        {"declared size beyond 64 bits", "beyond size.BMP", "Bitmap image is not valid"},
        {"negative width", "negative.BMP", "Bitmap image is not valid"},
        {"another format", "png inside.BMP", "Bitmap image is not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same failure with the file named after an invalid picture's text (a missing file
        // is named either way).
        const std::string named =
            c.message.starts_with("Bitmap image") ? c.message + ": " + c.file : c.message;
        for (const auto& [invalidText, expected] :
             {std::pair{Bitmap::InvalidText::Plain, c.message},
              std::pair{Bitmap::InvalidText::NamingFile, named}}) {
            Bitmap bitmap;
            bitmap.LoadFromFile("20_6.BMP");
            const Surface before = bitmap.Picture();
            try {
                bitmap.LoadFromFile(c.file, invalidText);
                ADD_FAILURE() << "the load should have failed";
            } catch (const PlatformError& error) {
                EXPECT_EQ(std::string(error.what()), expected);
            }
            EXPECT_EQ(bitmap.Picture(), before);
        }
    }
}
