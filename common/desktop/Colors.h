#pragma once

#include <QRgb>
#include <cstdint>

// The named colours the views and windows use, as opaque RGB values for the canvas and the
// chart. Where the simulators give no value of their own, the standard values of the desktop
// colour names are used (silver is 192, 192, 192).
namespace cutsim::desktop::Colors {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Green = qRgb(0, 128, 0);
constexpr QRgb Lime = qRgb(0, 255, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb Yellow = qRgb(255, 255, 0);
// The bottom colour of the oscilloscope's panel gradient.
constexpr QRgb LightYellow = qRgb(255, 255, 128);
// The trace colours of the oscilloscopes.
constexpr QRgb LightRed = qRgb(255, 128, 128);
constexpr QRgb LightGreen = qRgb(128, 255, 128);
constexpr QRgb LightCyan = qRgb(128, 255, 255);

// A colour written as a desktop colour value: red in the low byte, green in the second, blue
// in the third (0x8080FF is a light red). The high byte is ignored.
constexpr QRgb FromColorValue(std::uint32_t value) {
    return qRgb(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

}  // namespace cutsim::desktop::Colors
