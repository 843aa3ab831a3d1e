/*
 * Shades metal surfaces for the generated pictures, using small vector and colour arithmetic and
 * three surface finishes. ShadeMetal lights a surface normal, viewed along +Z, with a key light
 * and a fill light, adds a highlight from the key light, and adds a reflection of made-up
 * surroundings. ToColor turns the floating-point colour into a clamped 8-bit QColor.
 */
#include "tools/assetgen/Shading.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
Vec3 operator*(Vec3 a, double s) {
    return {a.X * s, a.Y * s, a.Z * s};
}
double Dot(Vec3 a, Vec3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

// A zero vector has no direction, so it comes back as +Z, which faces the viewer.
Vec3 Normalised(Vec3 a) {
    const double length = std::sqrt(Dot(a, a));
    return length > 0.0 ? a * (1.0 / length) : Vec3{0.0, 0.0, 1.0};
}

Rgb operator+(Rgb a, Rgb b) {
    return {a.R + b.R, a.G + b.G, a.B + b.B};
}
Rgb operator*(Rgb a, double s) {
    return {a.R * s, a.G * s, a.B * s};
}
Rgb Mix(Rgb a, Rgb b, double t) {
    return a * (1.0 - t) + b * t;
}

Finish SteelFinish() {
    return {{0.66, 0.69, 0.74}, 0.55, 0.50, 0.55, 36.0};
}
Finish DarkSteelFinish() {
    return {{0.40, 0.42, 0.46}, 0.60, 0.30, 0.30, 20.0};
}
Finish CoatingFinish() {
    return {{0.86, 0.66, 0.22}, 0.75, 0.25, 0.45, 28.0};
}

namespace {

// Hermite ramp: 0 at or below edge0, 1 at or above edge1. Halfway, t = 0.5 gives 0.5.
double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Brightness of the surroundings seen in direction d: a bright window band above the horizon,
// a dim wall around it and a dark floor.
double Surroundings(Vec3 d) {
    const double ceiling = SmoothStep(-0.05, 0.35, d.Y);
    const double band = std::exp(-std::pow((d.Y - 0.18) / 0.12, 2.0)) * 0.35;
    return 0.18 + 0.62 * ceiling + band;
}

}  // namespace

Rgb ShadeMetal(Vec3 normal, const Finish& finish) {
    const Vec3 n = Normalised(normal);
    const Vec3 view{0.0, 0.0, 1.0};
    const Vec3 key = Normalised({-0.45, 0.55, 0.70});
    const Vec3 fill = Normalised({0.80, -0.10, 0.55});
    const double diffuse =
        0.22 + 0.78 * std::max(0.0, Dot(n, key)) + 0.25 * std::max(0.0, Dot(n, fill));
    const Vec3 halfway = Normalised(key + view);
    const double highlight = std::pow(std::max(0.0, Dot(n, halfway)), finish.Shininess);
    // The view direction mirrored about the normal. A normal facing the viewer, (0, 0, 1),
    // reflects straight back with Y = 0, which lies low on the ceiling ramp.
    const Vec3 reflected = n * (2.0 * Dot(n, view)) + view * -1.0;
    const double environment = Surroundings(reflected);
    const Rgb lit = finish.Albedo * (finish.Diffuse * diffuse) +
                    finish.Albedo * (finish.Reflection * environment);
    return lit + Rgb{1.0, 1.0, 1.0} * (finish.Specular * highlight);
}

QColor ToColor(Rgb colour, int low, int high) {
    const auto channel = [low, high](double value) {
        // Each channel is scaled to 0–255, rounded and clamped to [low, high]. For example, 1.2
        // gives 306 and so becomes `high`.
        return std::clamp(static_cast<int>(std::lround(value * 255.0)), low, high);
    };
    return QColor(channel(colour.R), channel(colour.G), channel(colour.B));
}

}  // namespace assetgen
