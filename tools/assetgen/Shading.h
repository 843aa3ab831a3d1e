#pragma once

#include <QColor>

namespace assetgen {

// A direction or a colour with three real components.
struct Vec3 {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, double s);
double Dot(Vec3 a, Vec3 b);
Vec3 Normalised(Vec3 a);

// Linear colour in 0..1 per channel.
struct Rgb {
    double R = 0.0;
    double G = 0.0;
    double B = 0.0;
};

Rgb operator+(Rgb a, Rgb b);
Rgb operator*(Rgb a, double s);
Rgb Mix(Rgb a, Rgb b, double t);

// Surface finishes of the tools.
struct Finish {
    Rgb Albedo;         // colour of the bare material
    double Diffuse;     // share of the key and fill light
    double Reflection;  // share of the reflected workshop surroundings
    double Specular;    // strength of the key light's highlight
    double Shininess;   // exponent of the highlight
};

// Ground steel of drill bodies and cutter bodies.
Finish SteelFinish();
// Darker, duller steel of the holder taper and the inside of chip pockets.
Finish DarkSteelFinish();
// Gold coloured hard coating of carbide inserts.
Finish CoatingFinish();

// Colour of a metal surface with the given outward normal in view space (x to the right, y up,
// z towards the viewer), lit by a key light from the upper left front and a weak fill from the
// right, reflecting a bright ceiling and a darker floor.
Rgb ShadeMetal(Vec3 normal, const Finish& finish);

// 8-bit colour, each channel kept between `low` and `high`, so that a tool pixel is never pure
// white and never pure black.
QColor ToColor(Rgb colour, int low = 16, int high = 244);

}  // namespace assetgen
