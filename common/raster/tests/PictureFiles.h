// Picture files for the tests of the bitmaps and the process views, written on the spot.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/raster/Surface.h"

namespace cutsim::raster::testing {

// The picture as a 24-bit bottom-up BMP file with a 40-byte information header, the kind the
// programs' frame files are.
std::string BmpBytes(const Surface& picture);
// The picture as a PNG file.
std::string PngBytes(const Surface& picture);

// Writes `bytes` to the file `name`, replacing it; false when it cannot be written.
bool WriteFile(const std::filesystem::path& name, std::string_view bytes);
// The whole content of the file `name`; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& name);

// A new empty folder under the system's temporary folder, made the current directory for the
// object's lifetime; the previous current directory comes back and the folder is removed with
// everything in it at the end.
class TemporaryCurrentFolder {
  public:
    TemporaryCurrentFolder();
    ~TemporaryCurrentFolder();
    TemporaryCurrentFolder(const TemporaryCurrentFolder&) = delete;
    TemporaryCurrentFolder& operator=(const TemporaryCurrentFolder&) = delete;

    const std::filesystem::path& Path() const { return Path_; }

  private:
    std::filesystem::path Previous_;
    std::filesystem::path Path_;
};

}  // namespace cutsim::raster::testing
