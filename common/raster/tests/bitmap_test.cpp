// Loading the frame bitmap from files made on the spot in a temporary current directory.
#include "common/raster/Bitmap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/core/PlatformError.h"
#include "common/raster/tests/PictureFiles.h"

using namespace cutsim::raster;
using cutsim::PlatformError;
using cutsim::raster::testing::BmpBytes;
using cutsim::raster::testing::PngBytes;
using cutsim::raster::testing::WriteFile;

namespace {

// Every pixel gets `color` except the first pixel of row 0, which is set to 1, 2, 3. A test can
// then check that this pixel comes back at (0, 0) after a load.
Surface Picture(int width, int height, Rgb color) {
    Surface image(width, height, color);
    image.Row(0)[0] = MakeRgb(1, 2, 3);
    return image;
}

// Writes `value` little-endian into four bytes starting at `at`, lowest byte first. For example,
// 54 becomes the bytes 0x36, 0, 0, 0. The string must already hold those four bytes.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// The two-byte form of Put32: low byte first, then high byte.
void Put16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// A bitmap header that declares a picture of width × height at the given colour depth, and
// no pixel data.
std::string ForgedHeader(std::int32_t width, std::int32_t height, std::uint16_t bitsPerPixel = 24) {
    // 54 bytes are the 14-byte file header plus the 40-byte information header. The file size at
    // offset 2 and the pixel offset at 10 both say 54, so no pixel bytes follow the header. Then
    // come the header size at 14, width at 18, height at 22, one plane at 26 and the bit count at
    // 28. A negative width keeps its two's-complement bits, so -5 is stored as 0xFFFFFFFB.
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

// Folder_ is a member, so it is built when the fixture is constructed, before SetUp runs. Every
// file below therefore lands in a fresh temporary current directory, which is removed after each
// test.
class BitmapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A valid 7 × 5 file. The broken files below are cut from it or forged beside it.
        const std::string good = BmpBytes(Picture(7, 5, MakeRgb(192, 192, 192)));
        ASSERT_TRUE(WriteFile("20_6.BMP", good));
        // Dropping the last 20 bytes leaves the header whole but the pixel rows short.
        ASSERT_TRUE(WriteFile("truncated.BMP", good.substr(0, good.size() - 20)));
        // 30 bytes end inside the 40-byte information header, which runs from byte 14 to byte 54.
        ASSERT_TRUE(WriteFile("header only.BMP", good.substr(0, 30)));
        ASSERT_TRUE(
            WriteFile("garbage.BMP", Repeated("This is no bitmap at all, just text.\n", 4)));
        ASSERT_TRUE(WriteFile("empty.BMP", ""));
        // A header whose declared size is far too large, with no pixel data behind it.
        ASSERT_TRUE(WriteFile("huge.BMP", ForgedHeader(100000, 100000)));
        ASSERT_TRUE(WriteFile("negative.BMP", ForgedHeader(-5, 5)));
        // Row size times height beyond any 64-bit size.
        ASSERT_TRUE(WriteFile("beyond size.BMP", ForgedHeader(0x7fffffff, 0x7fffffff, 0x7fff)));
        // A valid PNG under a .BMP name, so a name-based check alone would not catch it.
        ASSERT_TRUE(WriteFile("png inside.BMP", PngBytes(Picture(4, 4, MakeRgb(0, 0, 255)))));
        // A directory with a bitmap's name, expected to fail at the open step rather than as an
        // invalid picture.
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
            // Shifting by 24 leaves the alpha byte of the 0xAARRGGBB value, so every loaded pixel
            // must be fully opaque.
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
            // Each round starts from a successfully loaded picture, so the check after the failure
            // compares against real content, not an empty bitmap.
            Bitmap bitmap;
            bitmap.LoadFromFile("20_6.BMP");
            const Surface before = bitmap.Picture();
            try {
                bitmap.LoadFromFile(c.file, invalidText);
                // Reached only when LoadFromFile returned without throwing.
                ADD_FAILURE() << "the load should have failed";
            } catch (const PlatformError& error) {
                EXPECT_EQ(std::string(error.what()), expected);
            }
            EXPECT_EQ(bitmap.Picture(), before);
        }
    }
}

// A picture kept from an earlier load is shown again only while its file stands as it stood:
// whatever happens to the file, the next load gives what a first load of it would give.
TEST_F(BitmapTest, KeptPictureFollowsItsFile) {
    // Same size, different colour, so the "rewritten in place" case can only pass if the content
    // is read again.
    const Surface first = Picture(7, 5, MakeRgb(192, 192, 192));
    const Surface second = Picture(7, 5, MakeRgb(0, 0, 0));
    const std::string secondBytes = BmpBytes(second);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::optional<Surface> shown;  // none: the load fails
    };
    const Case cases[] = {
        {"left alone", [] {}, first},
        {"rewritten in place, same size", [&] { ASSERT_TRUE(WriteFile("20_6.BMP", secondBytes)); },
         second},
        {"replaced by another file",
         [&] {
             ASSERT_TRUE(WriteFile("other.BMP", secondBytes));
             // The rename replaces the existing 20_6.BMP with a different file of the same name.
             std::filesystem::rename("other.BMP", "20_6.BMP");
         },
         second},
        {"damaged", [] { ASSERT_TRUE(WriteFile("20_6.BMP", "BM")); }, std::nullopt},
        {"removed", [] { std::filesystem::remove("20_6.BMP"); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the first picture on disk, whatever the previous case did to the
        // file.
        ASSERT_TRUE(WriteFile("20_6.BMP", BmpBytes(first)));
        // Far enough ahead that every file written here counts as settled.
        const Bitmap::Clock::time_point later = Bitmap::Clock::now() + std::chrono::hours(1);
        Bitmap bitmap;
        // Both loads before the change and the one after it get the same `later`, so all of them
        // treat the file's stamp as settled.
        bitmap.LoadFromFile("20_6.BMP", Bitmap::InvalidText::Plain, later);
        bitmap.LoadFromFile("20_6.BMP", Bitmap::InvalidText::Plain, later);
        c.change();
        if (c.shown) {
            bitmap.LoadFromFile("20_6.BMP", Bitmap::InvalidText::Plain, later);
            // The expected picture goes through Bitmap too, so both sides have undergone the same
            // conversion when compared.
            EXPECT_EQ(bitmap.Picture(), Bitmap(*c.shown).Picture());
        } else {
            EXPECT_THROW(bitmap.LoadFromFile("20_6.BMP", Bitmap::InvalidText::Plain, later),
                         PlatformError);
            // A failed load leaves the picture from the earlier loads in place.
            EXPECT_EQ(bitmap.Picture(), Bitmap(first).Picture());
        }
    }
}

// Two writes closer together than the file system's clock can tell apart leave the same
// stamp; a file changed that recently is read again on every load.
TEST_F(BitmapTest, FileChangedJustNowIsReadAgain) {
    Bitmap bitmap;
    // Twenty writes in quick succession, each with a different red value from 0 to 19. Every load
    // has to see the newest write, not a kept picture.
    for (int i = 0; i < 20; ++i) {
        const Surface picture = Picture(7, 5, MakeRgb(static_cast<std::uint8_t>(i), 0, 0));
        ASSERT_TRUE(WriteFile("20_6.BMP", BmpBytes(picture)));
        bitmap.LoadFromFile("20_6.BMP");
        ASSERT_EQ(bitmap.Picture(), Bitmap(picture).Picture()) << "write " << i;
    }
    // A stamp just written is not settled as of now, but is settled at SettledAfter plus one
    // second from now.
    EXPECT_FALSE(Bitmap::SettledStamp("20_6.BMP", Bitmap::Clock::now()));
    EXPECT_TRUE(Bitmap::SettledStamp(
        "20_6.BMP", Bitmap::Clock::now() + Bitmap::SettledAfter + std::chrono::seconds(1)));
    // A folder never counts as settled, even an hour ahead.
    EXPECT_FALSE(Bitmap::SettledStamp("folder.BMP", Bitmap::Clock::now() + std::chrono::hours(1)));
}
