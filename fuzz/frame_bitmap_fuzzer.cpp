// Feeds arbitrary file contents to the frame bitmap loader: truncated, oversized, garbage and
// forged headers. A load either succeeds with a picture within the size bound or fails with
// the loader's own error; anything else (a crash, a sanitizer report, another exception, a
// picture larger than the bound) is a finding.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "common/core/PlatformError.h"
#include "common/raster/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* const name = "fuzz-frame.BMP";
    {
        std::ofstream file(name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    cutsim::raster::Bitmap bitmap;
    try {
        bitmap.LoadFromFile(name);
    } catch (const cutsim::PlatformError&) {
        if (!bitmap.Empty()) std::abort();  // a failed load must keep the previous (empty) one
        return 0;
    }
    const auto bytes = static_cast<std::int64_t>(bitmap.Width()) * bitmap.Height() * 4;
    if (bytes > cutsim::raster::Bitmap::MaxPictureBytes) std::abort();
    return 0;
}
