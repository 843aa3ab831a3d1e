#pragma once

#include <cstdint>

namespace cutsim::raster {

// A colour as one 32-bit pixel, 0xAARRGGBB: the layout of Qt's RGB32 pictures, so that a
// surface of these pixels can be shown as it is. The canvas and the bitmaps keep every pixel
// opaque (alpha 0xFF).
using Rgb = std::uint32_t;

// The opaque colour of red, green and blue parts 0..255.
constexpr Rgb MakeRgb(int red, int green, int blue) {
    return 0xFF000000u | (static_cast<Rgb>(red & 0xFF) << 16) |
           (static_cast<Rgb>(green & 0xFF) << 8) | static_cast<Rgb>(blue & 0xFF);
}

// The same colour with alpha 0xFF.
constexpr Rgb Opaque(Rgb color) {
    return color | 0xFF000000u;
}

}  // namespace cutsim::raster

// The named colours the views and windows use, as opaque RGB values for the canvas and the
// chart. Where the simulators give no value of their own, the standard values of the desktop
// colour names are used (silver is 192, 192, 192).
namespace cutsim::raster::Colors {

constexpr Rgb Black = MakeRgb(0, 0, 0);
constexpr Rgb White = MakeRgb(255, 255, 255);
constexpr Rgb Silver = MakeRgb(192, 192, 192);
constexpr Rgb Gray = MakeRgb(128, 128, 128);
constexpr Rgb Red = MakeRgb(255, 0, 0);
constexpr Rgb Blue = MakeRgb(0, 0, 255);
// The trace colours of the oscilloscopes; light yellow is also the bottom colour of the
// oscilloscope's panel gradient.
constexpr Rgb LightRed = MakeRgb(255, 128, 128);
constexpr Rgb LightCyan = MakeRgb(128, 255, 255);
constexpr Rgb LightYellow = MakeRgb(255, 255, 128);

}  // namespace cutsim::raster::Colors
