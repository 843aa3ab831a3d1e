#include "tools/assetgen/DrillFrames.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "tools/assetgen/AssetTables.h"
#include "tools/assetgen/Shading.h"

namespace assetgen {
namespace {

constexpr double Pi = std::numbers::pi;
// Helix angle of the flutes, rad (30°).
constexpr double HelixAngle = Pi / 6.0;
// Share of a half turn taken by the land; the rest is the flute.
constexpr double LandShare = 0.46;
// Web radius as a share of the drill radius.
constexpr double WebShare = 0.20;
// Width of the ground margin at the leading edge of a land, rad.
constexpr double MarginWidth = 0.10;
// Sub-samples per pixel side.
constexpr int Samples = 4;

// A twist drill of radius BodyRadius with two flutes, its point on the frame's last row. Lengths
// in px, heights measured upwards from the bottom edge of the frame.
class TwistDrill {
  public:
    TwistDrill(const DrillFamily& family, double turn)
        : BodyRadius(family.HalfWidthPx + 0.5),
          TipRadius(family.TipHalfWidthPx + 0.5),
          ConeSlope((BodyRadius - TipRadius) * DrillConeSlope / family.HalfWidthPx),
          Turn(turn),
          Twist(std::tan(HelixAngle) / BodyRadius) {}

    // Cross-section angle of the body, measured on the drill, for a point at angle `angle`
    // (from the viewer towards the right) and height `height`, folded into one half turn.
    double BodyAngle(double angle, double height) const {
        const double a = std::fmod(angle - Twist * height + Turn, Pi);
        return a < 0.0 ? a + Pi : a;
    }

    // Radius of the fluted cross-section in direction `bodyAngle`.
    double ProfileRadius(double bodyAngle) const {
        const double landEnd = LandShare * Pi;
        if (bodyAngle <= landEnd) {
            return BodyRadius;
        }
        const double t = (bodyAngle - landEnd) / (Pi - landEnd);
        const double web = WebShare * BodyRadius;
        return BodyRadius - (BodyRadius - web) * std::sqrt(std::sin(Pi * t));
    }

    // Radius of the point cone at `height`: the chisel edge across the bottom, widening to the
    // full body radius at the height of the hole's cone.
    double ConeRadius(double height) const { return TipRadius + ConeSlope * height; }

    bool Inside(double x, double z, double height) const {
        const double r = std::hypot(x, z);
        if (r > ConeRadius(height)) {
            return false;
        }
        return r <= ProfileRadius(BodyAngle(std::atan2(x, z), height));
    }

    // Nearest surface point towards the viewer along the line of sight through (x, height).
    std::optional<double> FrontDepth(double x, double height) const {
        const double reach = std::min(BodyRadius, ConeRadius(height));
        if (reach <= std::abs(x)) {
            return std::nullopt;
        }
        const double start = std::sqrt(reach * reach - x * x) - 1e-9;
        if (Inside(x, start, height)) {
            return start;
        }
        constexpr double Step = 0.2;
        for (double z = start - Step; z >= -start; z -= Step) {
            if (Inside(x, z, height)) {
                double outside = z + Step;
                double inside = z;
                for (int i = 0; i < 12; ++i) {
                    const double middle = 0.5 * (outside + inside);
                    (Inside(x, middle, height) ? inside : outside) = middle;
                }
                return inside;
            }
        }
        return std::nullopt;
    }

    // Colour of the surface point (x, z, height) that FrontDepth found.
    Rgb Shade(double x, double z, double height) const {
        const double r = std::hypot(x, z);
        const double angle = std::atan2(x, z);
        const double bodyAngle = BodyAngle(angle, height);
        const double profile = ProfileRadius(bodyAngle);
        Vec3 normal;
        bool onCone = ConeRadius(height) < profile;
        if (onCone) {
            // The flanks of the point face steeply down, away from every lamp; they are drawn as
            // if tilted less, so the ground facets still read as bright steel.
            normal = {x / r, -0.6, z / r};
        } else {
            constexpr double Eps = 0.05;
            const auto field = [this](double px, double pz, double h) {
                return std::hypot(px, pz) - ProfileRadius(BodyAngle(std::atan2(px, pz), h));
            };
            normal = {field(x + Eps, z, height) - field(x - Eps, z, height),
                      field(x, z, height + Eps) - field(x, z, height - Eps),
                      field(x, z + Eps, height) - field(x, z - Eps, height)};
        }
        Rgb colour = ShadeMetal(normal, SteelFinish());
        if (onCone) {
            return colour * 1.1;
        }
        const double depth = r / BodyRadius;
        if (profile < BodyRadius - 1e-6) {
            // Inside a flute: the groove shades itself towards the web.
            colour = colour * (0.55 + 0.45 * depth * depth);
        } else if (bodyAngle < MarginWidth) {
            // The cylindrical margin behind the cutting edge is ground bright.
            colour = Mix(colour, Rgb{0.92, 0.93, 0.95}, 0.35);
        } else {
            // Body clearance behind the margin, slightly duller.
            colour = colour * 0.90;
        }
        return colour;
    }

    // Colour of a silhouette pixel that no sample ray met: the body turned into the far side of
    // a flute (dark, as the groove's bottom), or the ground flank of the point.
    Rgb Backdrop(double x, double height) const {
        const double radius = std::min(BodyRadius, ConeRadius(height));
        const double side = std::clamp(x / radius, -1.0, 1.0);
        const double front = std::sqrt(1.0 - side * side);
        if (ConeRadius(height) < BodyRadius) {
            return ShadeMetal({side, -0.6, front}, SteelFinish()) * 1.1;
        }
        return ShadeMetal({side, 0.0, front}, SteelFinish()) * 0.55;
    }

    double BodyRadius;

  private:
    double TipRadius;
    double ConeSlope;
    double Turn;
    double Twist;
};

}  // namespace

QImage DrawDrillFrame(const DrillFamily& family, int frameNumber) {
    const int halfWidthPx = family.HalfWidthPx;
    const int width = 2 * halfWidthPx + 1;
    QImage image(width, DrillFrameHeightPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Frame 6 shows the drill unturned; each following frame (5, 4, ... 1) turns it a twelfth of
    // a revolution clockwise as seen from the spindle, so the flutes climb like a screw
    // conveyor, and frame 6 follows frame 1 after half a revolution, which looks the same.
    const TwistDrill drill(family, (FramesPerFamily - frameNumber) * Pi / FramesPerFamily);
    for (int row = 0; row < DrillFrameHeightPx; ++row) {
        // The silhouette fills the hole the view draws around it: every column of the body down
        // to the shoulder, and in the point out to the hole's flank line.
        const int reach = DrillSilhouetteHalfWidth(family, DrillPointRowPx - row);
        for (int column = halfWidthPx - reach; column <= halfWidthPx + reach; ++column) {
            Rgb sum;
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                const double height = DrillFrameHeightPx - (row + (sy + 0.5) / Samples);
                for (int sx = 0; sx < Samples; ++sx) {
                    const double x = column + (sx + 0.5) / Samples - (halfWidthPx + 0.5);
                    if (const std::optional<double> z = drill.FrontDepth(x, height)) {
                        sum = sum + drill.Shade(x, *z, height);
                        ++hits;
                    }
                }
            }
            const double centreX = column - halfWidthPx;
            const double centreHeight = DrillFrameHeightPx - (row + 0.5);
            // Samples that met no surface see the drill's backdrop, not the paper.
            const Rgb backdrop = drill.Backdrop(centreX, centreHeight);
            sum = sum + backdrop * (Samples * Samples - hits);
            image.setPixelColor(column, row, ToColor(sum * (1.0 / (Samples * Samples))));
        }
    }
    return image;
}

}  // namespace assetgen
