#pragma once

#include <QRgb>

// The named colours the views and windows use, as opaque RGB values for the canvas and the
// chart. Where the simulators give no value of their own, the standard values of the desktop
// colour names are used (silver is 192, 192, 192).
namespace cutsim::desktop::Colors {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
// The trace colours of the oscilloscopes; light yellow is also the bottom colour of the
// oscilloscope's panel gradient.
constexpr QRgb LightRed = qRgb(255, 128, 128);
constexpr QRgb LightCyan = qRgb(128, 255, 255);
constexpr QRgb LightYellow = qRgb(255, 255, 128);

}  // namespace cutsim::desktop::Colors
