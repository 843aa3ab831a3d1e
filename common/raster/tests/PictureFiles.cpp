/*
 * Helpers for tests that need picture files: they encode a surface as BMP or PNG bytes through
 * stb_image_write, write and read whole files, and run a test inside a fresh temporary folder made
 * the current directory. BmpBytes and PngBytes first turn the surface into plain RGB rows, and
 * each hands Append to stb, which calls it with each chunk of output to append to one string.
 */
#include "common/raster/tests/PictureFiles.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace cutsim::raster::testing {

namespace {

constexpr int RgbBytes = 3;

// Three bytes per pixel (red, green, blue), top row first; the alpha byte of each pixel is
// dropped.
std::vector<unsigned char> RgbRows(const Surface& picture) {
    std::vector<unsigned char> rows;
    rows.reserve(static_cast<std::size_t>(picture.Width()) * picture.Height() * RgbBytes);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb pixel = picture.Row(y)[x];
            rows.push_back(static_cast<unsigned char>(pixel >> 16));
            rows.push_back(static_cast<unsigned char>(pixel >> 8));
            rows.push_back(static_cast<unsigned char>(pixel));
        }
    }
    return rows;
}

// Called by stb with each piece of the encoded file; `context` is the std::string being built.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

std::string BmpBytes(const Surface& picture) {
    const std::vector<unsigned char> rows = RgbRows(picture);
    std::string bytes;
    if (!stbi_write_bmp_to_func(Append, &bytes, picture.Width(), picture.Height(), RgbBytes,
                                rows.data())) {
        throw std::runtime_error("the BMP file could not be made");
    }
    return bytes;
}

std::string PngBytes(const Surface& picture) {
    const std::vector<unsigned char> rows = RgbRows(picture);
    std::string bytes;
    // The last argument is the byte length of one row, width × 3, as the rows have no padding.
    if (!stbi_write_png_to_func(Append, &bytes, picture.Width(), picture.Height(), RgbBytes,
                                rows.data(), picture.Width() * RgbBytes)) {
        throw std::runtime_error("the PNG file could not be made");
    }
    return bytes;
}

bool WriteFile(const std::filesystem::path& name, std::string_view bytes) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // False when the file could not be opened or fully written.
    return static_cast<bool>(file);
}

std::string ReadFile(const std::filesystem::path& name) {
    std::ifstream file(name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TemporaryCurrentFolder::TemporaryCurrentFolder() : Previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "cutsim-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in `pattern` itself, so the buffer then holds the
    // folder's name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary folder could be made");
    }
    Path_ = pattern;
    std::filesystem::current_path(Path_);
}

TemporaryCurrentFolder::~TemporaryCurrentFolder() {
    std::error_code ignored;
    // The previous folder is made current before the temporary one is removed; errors are ignored
    // because a destructor must not throw.
    std::filesystem::current_path(Previous_, ignored);
    std::filesystem::remove_all(Path_, ignored);
}

}  // namespace cutsim::raster::testing
