#include "tools/assetgen/MillFrames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/AssetTables.h"
#include "tools/assetgen/Shading.h"

namespace assetgen {
namespace {

constexpr double Pi = std::numbers::pi;
// Sub-samples per pixel side.
constexpr int Samples = 3;

enum class Part { Body, Hub, Holder, Taper };

// One piece of the tool's outline: from height Low to High the radius runs linearly from
// RadiusLow to RadiusHigh. Heights and radii in drawing units, heights upwards from the face.
struct ProfileSegment {
    double Low;
    double High;
    double RadiusLow;
    double RadiusHigh;
    Part Piece;
};

// Cutter body with a chamfered top, the hub of the arbor, the holder flange with the V-groove of
// the tool changer, the 7:24 taper that goes up into the spindle and the pull stud on its end.
constexpr std::array<ProfileSegment, 14> Profile{{
    {0.0, 44.0, 135.5, 135.5, Part::Body},
    {44.0, 56.0, 135.5, 116.0, Part::Body},
    {56.0, 76.0, 64.0, 64.0, Part::Hub},
    {76.0, 100.0, 54.0, 54.0, Part::Holder},
    {100.0, 104.0, 70.0, 78.0, Part::Holder},
    {104.0, 111.0, 78.0, 78.0, Part::Holder},
    {111.0, 117.0, 78.0, 67.0, Part::Holder},
    {117.0, 123.0, 67.0, 78.0, Part::Holder},
    {123.0, 132.0, 78.0, 78.0, Part::Holder},
    {132.0, 136.0, 78.0, 72.0, Part::Holder},
    {136.0, 230.0, 50.0, 36.3, Part::Taper},
    {230.0, 244.0, 13.0, 13.0, Part::Hub},
    {244.0, 250.0, 19.0, 19.0, Part::Holder},
    {250.0, 256.0, 19.0, 12.0, Part::Holder},
}};

// Cutter body radius, units.
constexpr double CutterRadius = 135.5;
// Heights of the inserts and of the chip pockets ahead of them, units.
constexpr double InsertHeight = 24.0;
constexpr double PocketHeight = 35.0;

double WrapAngle(double a) {
    a = std::fmod(a + Pi, 2.0 * Pi);
    return (a < 0.0 ? a + 2.0 * Pi : a) - Pi;
}

class FaceMill {
  public:
    FaceMill(int teeth, double turn) : Teeth(teeth), Turn(turn) {
        const double pitch = 2.0 * Pi / Teeth;
        InsertWidth = std::min(26.0 / CutterRadius, 0.40 * pitch);
        PocketWidth = std::min(40.0 / CutterRadius, 0.42 * pitch);
    }

    // Colour of the tool at (x, height), or false where the line of sight misses it.
    bool Sample(double x, double height, Rgb& colour) const {
        for (const ProfileSegment& segment : Profile) {
            if (height < segment.Low || height >= segment.High) {
                continue;
            }
            const double t = (height - segment.Low) / (segment.High - segment.Low);
            const double radius = segment.RadiusLow + t * (segment.RadiusHigh - segment.RadiusLow);
            if (std::abs(x) > radius) {
                return false;
            }
            const double angle = std::asin(x / radius);
            const double slope =
                (segment.RadiusLow - segment.RadiusHigh) / (segment.High - segment.Low);
            const double tilt = std::atan(slope);
            const Vec3 normal{std::sin(angle) * std::cos(tilt), std::sin(tilt),
                              std::cos(angle) * std::cos(tilt)};
            colour = SurfaceColour(segment, angle, height, normal);
            return true;
        }
        return false;
    }

  private:
    Rgb SurfaceColour(const ProfileSegment& segment, double angle, double height,
                      Vec3 normal) const {
        switch (segment.Piece) {
            case Part::Body:
                return BodyColour(angle, height, normal);
            case Part::Hub:
                return ShadeMetal(normal, DarkSteelFinish()) * 0.85;
            case Part::Holder: {
                // Edges of the flange catch the light as thin bright lines.
                const double toEdge = std::min(height - segment.Low, segment.High - height);
                const Rgb colour = ShadeMetal(normal, SteelFinish());
                return toEdge < 0.8 ? Mix(colour, Rgb{0.95, 0.95, 0.97}, 0.3) : colour;
            }
            case Part::Taper:
                return ShadeMetal(normal, SteelFinish()) * 0.95;
        }
        return {};
    }

    Rgb BodyColour(double angle, double height, Vec3 normal) const {
        const double pitch = 2.0 * Pi / Teeth;
        for (int tooth = 0; tooth < Teeth; ++tooth) {
            // The rake face of each insert leads in the direction of cutting; on the visible side
            // the teeth travel to the left, towards smaller angles.
            const double rake = tooth * pitch - Turn;
            const double d = WrapAngle(angle - rake);
            if (d >= 0.0 && d <= InsertWidth && height <= InsertHeight) {
                return InsertColour(rake, d, height);
            }
            if (d < 0.0 && d >= -PocketWidth) {
                const double share = -d / PocketWidth;
                const double pocketTop = PocketHeight * std::sqrt(1.0 - share * share);
                if (height <= pocketTop) {
                    // The chip pocket is a hollow: its floor faces the insert and stays dark.
                    const Vec3 floor{std::sin(angle + 0.9), 0.25, std::cos(angle + 0.9)};
                    const double rim = std::clamp((pocketTop - height) / 3.0, 0.0, 1.0);
                    return ShadeMetal(floor, DarkSteelFinish()) * (0.45 + 0.2 * (1.0 - rim));
                }
            }
        }
        Rgb colour = ShadeMetal(normal, SteelFinish()) * 0.92;
        if (std::abs(height - 44.0) < 0.8) {
            colour = Mix(colour, Rgb{0.95, 0.95, 0.97}, 0.35);
        }
        return colour;
    }

    Rgb InsertColour(double rake, double d, double height) const {
        // An insert is a flat coated plate facing outwards from its middle.
        const double middle = rake + 0.5 * InsertWidth;
        const Vec3 facet{std::sin(middle), 0.08, std::cos(middle)};
        const double arc = d * CutterRadius;
        const double arcWidth = InsertWidth * CutterRadius;
        const double centreArc = 0.5 * arcWidth;
        const double centreHeight = 0.5 * InsertHeight + 1.0;
        const double screw = std::hypot(arc - centreArc, height - centreHeight);
        const double screwRadius = std::min(4.5, 0.22 * arcWidth);
        if (screw <= screwRadius) {
            // Clamping screw with its socket.
            if (screw <= 0.45 * screwRadius) {
                return Rgb{0.10, 0.10, 0.11};
            }
            return ShadeMetal(facet, DarkSteelFinish()) * 0.8;
        }
        Rgb colour = ShadeMetal(facet, CoatingFinish());
        const double border = std::min({arc, arcWidth - arc, InsertHeight - height});
        if (height < 1.2) {
            // The cutting edge along the face is honed bright.
            colour = Mix(colour, Rgb{1.0, 0.93, 0.7}, 0.45);
        } else if (border < 1.0) {
            // Seat line around the insert.
            colour = colour * 0.55;
        }
        return colour;
    }

    int Teeth;
    double Turn;
    double InsertWidth = 0.0;
    double PocketWidth = 0.0;
};

}  // namespace

void PaintFaceMill(QImage& image, QPointF faceCentre, double scale, int teeth, double turn) {
    const FaceMill mill(teeth, turn);
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            Rgb sum;
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                const double height = (faceCentre.y() - (row + (sy + 0.5) / Samples)) / scale;
                if (height < 0.0) {
                    continue;
                }
                for (int sx = 0; sx < Samples; ++sx) {
                    const double x = (column + (sx + 0.5) / Samples - faceCentre.x()) / scale;
                    Rgb colour;
                    if (mill.Sample(x, height, colour)) {
                        sum = sum + colour;
                        ++hits;
                    }
                }
            }
            if (hits == 0) {
                continue;
            }
            const QColor behind = image.pixelColor(column, row);
            const Rgb background{behind.redF(), behind.greenF(), behind.blueF()};
            const double cover = static_cast<double>(hits) / (Samples * Samples);
            const QColor tool = ToColor(sum * (1.0 / hits));
            const Rgb toolColour{tool.redF(), tool.greenF(), tool.blueF()};
            image.setPixelColor(column, row, ToColor(Mix(background, toolColour, cover), 0, 255));
        }
    }
}

QImage DrawMillFrame(int teeth, int frameNumber) {
    QImage image(MillFrameWidthPx, MillFrameHeightPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double pitch = 2.0 * Pi / teeth;
    const double turn = (frameNumber - 1) * pitch / FramesPerFamily;
    PaintFaceMill(image, QPointF(MillAxisColumnPx + 0.5, MillFrameHeightPx), 1.0, teeth, turn);
    return image;
}

}  // namespace assetgen
