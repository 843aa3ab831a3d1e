#pragma once

#include <cstddef>
#include <vector>

#include "common/raster/Colors.h"

namespace cutsim::raster {

// A picture of width × height pixels in one block of memory: row after row from the top, each
// row Width() pixels from the left, no padding. Each pixel is one Rgb (0xAARRGGBB in native
// byte order), the layout of Qt's RGB32 pictures, so the desktop layer can show the pixels
// without copying them. The block never moves while the surface lives, and its size is fixed.
class Surface {
  public:
    // An empty surface, 0 × 0 pixels.
    Surface() = default;
    // A surface of width × height pixels, all of `color` made opaque. A negative width or
    // height is refused with std::invalid_argument.
    Surface(int width, int height, Rgb color = Colors::Black);

    int Width() const { return Width_; }
    int Height() const { return Height_; }
    bool Empty() const { return Width_ == 0 || Height_ == 0; }

    // The pixels of row y, 0 <= y < Height(), Width() of them.
    Rgb* Row(int y) { return Pixels_.data() + static_cast<std::size_t>(y) * Width_; }
    const Rgb* Row(int y) const { return Pixels_.data() + static_cast<std::size_t>(y) * Width_; }
    // The whole block, Width() × Height() pixels; bytes per row: Width() * 4.
    Rgb* Data() { return Pixels_.data(); }
    const Rgb* Data() const { return Pixels_.data(); }

    // The colour of one pixel; a point outside the surface gives 0.
    Rgb Pixel(int x, int y) const;
    // Sets every pixel to `color` made opaque.
    void Fill(Rgb color);

    friend bool operator==(const Surface&, const Surface&) = default;

  private:
    int Width_ = 0;
    int Height_ = 0;
    std::vector<Rgb> Pixels_;
};

}  // namespace cutsim::raster
