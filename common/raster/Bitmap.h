#pragma once

#include <string>

#include "common/raster/Surface.h"

namespace cutsim::raster {

// A reusable bitmap, such as the process view's frame bitmap: created once, empty, and loaded
// again from a file on every drawing. It holds an opaque picture.
class Bitmap {
  public:
    // Whether the error of a file that is no valid picture names the file.
    enum class InvalidText {
        Plain,       // "Bitmap image is not valid"
        NamingFile,  // "Bitmap image is not valid: <name>"
    };

    // An empty bitmap: no picture, 0 × 0 pixels; Canvas::Draw paints nothing for it.
    Bitmap() = default;
    // A bitmap holding the picture with every pixel made opaque (for tests and generators that
    // make pictures without files).
    explicit Bitmap(Surface picture);

    // Replaces the picture with the Windows bitmap (BMP) file `name`, a path in UTF-8; a bare
    // name is looked up in the current directory only. Only the BMP format is read, whatever the
    // name's extension: uncompressed or bit-field pixels of 1, 4, 8, 16, 24 or 32 bits, rows
    // bottom-up or top-down, with the Windows information headers (40, 56, 108 or 124 bytes) or
    // the old core header (12 bytes, 24-bit pixels only). A picture declaring more than
    // MaxPictureBytes of pixels is refused.
    // Throws MissingFileError "Cannot open file <name>" when the file is missing or cannot be
    // opened for reading, and PlatformError "Bitmap image is not valid" when its content is no
    // complete, valid BMP picture of those kinds, followed by ": <name>" with
    // InvalidText::NamingFile. A failed load leaves the previous picture as it was.
    void LoadFromFile(const std::string& name, InvalidText invalidText = InvalidText::Plain);

    bool Empty() const { return Picture_.Empty(); }
    int Width() const { return Picture_.Width(); }
    int Height() const { return Picture_.Height(); }
    // The picture, every pixel opaque; 0 × 0 while the bitmap is empty.
    const Surface& Picture() const { return Picture_; }

    // Upper bound of the decoded picture, bytes (64 MiB: far above any frame or instruction
    // picture, far below what a forged header could make us allocate).
    static constexpr int MaxPictureBytes = 64 * 1024 * 1024;

  private:
    Surface Picture_;
};

}  // namespace cutsim::raster
