// The frame packs the web core carries: the pack the build writes unpacks to the very
// pictures of the program's folder, and a damaged pack or archive to nothing, never to a file
// outside the folder or a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "web/core/PackedFolder.h"

namespace cutsim::web {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector, since the
// stream then yields nothing.
std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Only names ending in ".BMP" are taken, and they are sorted so that the i-th picture of two
// folders pairs up by name.
std::vector<fs::path> PicturesOf(const fs::path& folder) {
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".BMP") pictures.push_back(entry.path());
    }
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

// A tar header of one plain file, with a right checksum unless told otherwise.
std::vector<std::uint8_t> Header(const std::string& name, std::size_t size, char type = '0') {
    // The name goes at offset 0, the size at 124 as eleven octal digits and a NUL, and the type at
    // 156. Anything that is not type '0' is not a plain file.
    std::vector<std::uint8_t> header(512, 0);
    std::copy(name.begin(), name.end(), header.begin());
    const std::string octal = [&] {
        char text[12];
        std::snprintf(text, sizeof text, "%011zo", size);
        return std::string(text);
    }();
    std::copy(octal.begin(), octal.end(), header.begin() + 124);
    header[156] = static_cast<std::uint8_t>(type);
    // While the sum is taken, the checksum field counts as eight spaces, as tar requires of a
    // reader checking it.
    std::fill(header.begin() + 148, header.begin() + 156, ' ');
    unsigned sum = 0;
    for (const std::uint8_t c : header) sum += c;
    char checksum[8];
    std::snprintf(checksum, sizeof checksum, "%06o", sum);
    // Copies six octal digits and their NUL, so the field's eighth byte stays a space.
    std::copy(checksum, checksum + 7, header.begin() + 148);
    return header;
}

std::vector<std::uint8_t> Archive(const std::string& name, const std::string& text,
                                  char type = '0') {
    std::vector<std::uint8_t> archive = Header(name, text.size(), type);
    archive.insert(archive.end(), text.begin(), text.end());
    // Pads the data to a whole 512-byte block, then adds the two zero blocks that end an archive.
    // "x" gives 512 + 1 + 511 + 1024 = 2048 bytes.
    archive.resize(archive.size() + (512 - text.size() % 512) % 512 + 1024, 0);
    return archive;
}

class PackedFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random seed and the test's name make each test's folder its own; leftovers of an
        // earlier run are removed first.
        Root =
            fs::temp_directory_path() /
            ("cutsim-packed-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Root);
        fs::create_directories(Root);
    }
    void TearDown() override { fs::remove_all(Root); }
    fs::path Root;
};

TEST_F(PackedFolderTest, TheBuildsPackUnpacksToTheVeryPictures) {
    const fs::path folder = Root / "drillsim";
    // PACK is a pack written by the build and FRAMES the folder whose pictures it should hold.
    fs::copy_file(PACK, PackOf(folder));
    // Setting the pack an hour back makes the time check below show that the pictures took the
    // pack's time, not the moment they were unpacked.
    fs::last_write_time(PackOf(folder), fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(UnpackFolder(folder));
    const std::vector<fs::path> originals = PicturesOf(FRAMES);
    const std::vector<fs::path> unpacked = PicturesOf(folder);
    ASSERT_EQ(unpacked.size(), originals.size());
    for (std::size_t i = 0; i < originals.size(); ++i) {
        EXPECT_EQ(unpacked[i].filename(), originals[i].filename());
        EXPECT_EQ(Bytes(unpacked[i]), Bytes(originals[i])) << originals[i];
    }
    // The pictures are as old as their pack, so that a view takes them as settled.
    const auto packedAt = fs::last_write_time(PackOf(folder));
    for (const fs::path& picture : unpacked) EXPECT_EQ(fs::last_write_time(picture), packedAt);
    // A folder that is there is left as it is.
    fs::remove(unpacked.front());
    EXPECT_TRUE(UnpackFolder(folder));
    EXPECT_FALSE(fs::exists(unpacked.front()));
}

TEST_F(PackedFolderTest, ADamagedPackLeavesNoFolder) {
    const std::vector<std::uint8_t> pack = Bytes(PACK);
    struct Case {
        const char* What;
        std::vector<std::uint8_t> Bytes;
    };
    std::vector<std::uint8_t> flipped = pack;
    // XOR with 0x5a changes four bits of the middle byte.
    flipped[pack.size() / 2] ^= 0x5a;
    std::vector<std::uint8_t> badProperties = pack;
    // A first properties byte of 0xff is above the largest valid combination of the LZMA lc, lp
    // and pb values.
    badProperties[0] = 0xff;
    // The 13 bytes are the 5 bytes of properties and the 8-byte size, with no data after them.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"only the header", {pack.begin(), pack.begin() + 13}},
        {"cut short", {pack.begin(), pack.begin() + static_cast<long>(pack.size() / 3)}},
        {"a byte changed", flipped},
        {"impossible properties", badProperties},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const fs::path folder = Root / "frames";
        // Every case writes its pack over the last one under the same name.
        std::ofstream(PackOf(folder), std::ios::binary)
            .write(reinterpret_cast<const char*>(c.Bytes.data()),
                   static_cast<std::streamsize>(c.Bytes.size()));
        EXPECT_FALSE(UnpackFolder(folder));
        EXPECT_FALSE(fs::exists(folder));
        // One entry left under Root means no partial folder or other file survived the failure.
        EXPECT_EQ(std::distance(fs::directory_iterator(Root), fs::directory_iterator()), 1)
            << "only the pack is left";
    }
}

TEST_F(PackedFolderTest, AFolderWithoutItsPackIsLeftAlone) {
    // With neither a pack nor a folder there is nothing to do, which counts as success, and
    // nothing is created.
    EXPECT_TRUE(UnpackFolder(Root / "nothing"));
    EXPECT_FALSE(fs::exists(Root / "nothing"));
}

TEST(ReadTar, TakesPlainFilesAndRefusesTheRest) {
    const auto read = ReadTar(Archive("10_1.BMP", "BM and more"));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0].Name, "10_1.BMP");
    EXPECT_EQ(std::string((*read)[0].Bytes.begin(), (*read)[0].Bytes.end()), "BM and more");

    struct Case {
        const char* What;
        std::vector<std::uint8_t> Archive;
    };
    std::vector<std::uint8_t> badSum = Archive("a.BMP", "x");
    // Changes a name byte without recomputing the checksum.
    badSum[0] = 'b';
    std::vector<std::uint8_t> tooLong = Archive("a.BMP", "x");
    // Keeps the header and the data block but drops both end blocks.
    tooLong.resize(512 + 512);
    // A header that promises 4096 bytes of data, followed by none.
    const std::vector<std::uint8_t> pastTheEnd = Header("a.BMP", 4096);
    const std::vector<Case> refused = {
        {"a name that climbs out", Archive("../a.BMP", "x")},
        {"a name with a folder", Archive("sub/a.BMP", "x")},
        {"a link", Archive("a.BMP", "", '2')},
        {"a folder", Archive("sub", "", '5')},
        {"a wrong checksum", badSum},
        {"no end blocks", tooLong},
        {"a file past the end", pastTheEnd},
        {"nothing at all", {}},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(ReadTar(c.Archive).has_value()) << c.What;
    }
}

}  // namespace
}  // namespace cutsim::web
