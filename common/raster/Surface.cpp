/*
 * Builds surfaces of a fixed size with every pixel opaque, and reads or fills their pixels.
 */
#include "common/raster/Surface.h"

#include <algorithm>
#include <stdexcept>

namespace cutsim::raster {

Surface::Surface(int width, int height, Rgb color) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("A surface cannot have a negative width or height");
    }
    Width_ = width;
    Height_ = height;
    // Both sizes are cast first so that width × height is multiplied in size_t, where it cannot
    // overflow int.
    Pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   Opaque(color));
}

Rgb Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width_ || y >= Height_) return 0;
    return Row(y)[x];
}

void Surface::Fill(Rgb color) {
    std::fill(Pixels_.begin(), Pixels_.end(), Opaque(color));
}

}  // namespace cutsim::raster
