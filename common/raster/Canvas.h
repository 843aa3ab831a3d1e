#pragma once

#include <span>

#include "common/raster/Colors.h"
#include "common/raster/Point.h"
#include "common/raster/Surface.h"

namespace cutsim::raster {

class Bitmap;

// Line styles of the pen.
enum class PenStyle {
    Solid,
    // Dotted: DotOnPx pixels in the pen colour, then DotOffPx pixels in the brush colour, over
    // and over. The gaps are painted, not skipped (the brush is always solid). The pattern
    // starts afresh with each drawing call and runs on across the segments of one Polyline,
    // Polygon or Rectangle outline.
    Dot,
};

// Length of the dots and of the gaps of a dotted pen, pixels.
constexpr int DotOnPx = 3;
constexpr int DotOffPx = 3;

// The brush: the fill colour of Rectangle and Polygon and the colour of the gaps of a dotted
// line. It is always solid.
struct CanvasBrush {
    Rgb Color = Colors::White;
};

// The pen: colour and style of outlines and lines. It is always 1 pixel wide.
struct CanvasPen {
    Rgb Color = Colors::Black;
    PenStyle Style = PenStyle::Solid;
};

// A raster canvas over a Surface with exact pixel rules and no antialiasing. Coordinates are
// whole pixels, origin at the top-left corner, x to the right, y downwards. Everything is
// clipped to the surface; coordinates far outside it (any int) are safe and cost nothing.
//
// Lines are the pixels of the Bresenham line: one pixel per step along the longer direction,
// the other coordinate rounded to the nearest pixel with halves rounded away from the start.
// A line and its mirror image (x -> 2·a − x) therefore paint mirrored pixels. A line's end
// pixel is never painted; the next segment or call paints it if it needs to.
class Canvas {
  public:
    // Draws on `surface`, which must outlive the canvas.
    explicit Canvas(Surface& surface);

    CanvasBrush Brush;
    CanvasPen Pen;

    int Width() const { return Surface_.Width(); }
    int Height() const { return Surface_.Height(); }

    // Fills the columns x1 .. x2 − 1 and rows y1 .. y2 − 1 with the brush and outlines that
    // area with the pen on its outermost columns and rows (right and bottom bounds exclusive).
    // Reversed corners are put in order first; an area without columns or rows paints nothing.
    void Rectangle(int x1, int y1, int x2, int y2);

    // Fills the closed polygon through the points with the brush (every pixel whose centre
    // lies inside or on the polygon, even-odd rule), then outlines it with the pen, closing
    // edge included. A polygon without area (all points on one line, or one point) is still
    // outlined, so its pixels show in the pen colour. No points: nothing.
    void Polygon(std::span<const Point> points);

    // Draws the segments between consecutive points with the pen; the pixel of the last point
    // itself is left out. Fewer than two points: nothing. The current position is not used.
    void Polyline(std::span<const Point> points);

    // Sets the current position.
    void MoveTo(int x, int y);
    // Draws a line with the pen from the current position to (x, y), leaving (x, y) itself
    // unpainted, and makes (x, y) the current position.
    void LineTo(int x, int y);
    Point PenPos() const { return PenPos_; }

    // Copies the bitmap opaquely and unscaled with its top-left corner at (x, y); an empty
    // bitmap draws nothing.
    void Draw(int x, int y, const Bitmap& bitmap);

    // The colour of one pixel (for tests); a point outside the surface gives 0.
    Rgb Pixel(int x, int y) const { return Surface_.Pixel(x, y); }

  private:
    // Draws the segment from `from` to `to`, its end pixel left out, with the dotted pattern
    // continued from `patternPos` pixels; returns the pattern position after the segment.
    long long Segment(Point from, Point to, long long patternPos);
    void SetPixel(long long x, long long y, Rgb color);
    void Outline(std::span<const Point> points, bool closed);

    Surface& Surface_;
    Point PenPos_;
};

}  // namespace cutsim::raster
