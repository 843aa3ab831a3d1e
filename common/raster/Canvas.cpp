#include "common/raster/Canvas.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/raster/Bitmap.h"

namespace cutsim::raster {

namespace {

// Copies a row of `count` pixels. In WebAssembly the library's memcpy hands every copy of 512
// bytes or more to JavaScript, which costs more than a row of a process view takes to copy (a
// view's rows were most of a tick's time in the browser): there the pixels are copied by a loop
// the compiler keeps as one, in vector stores.
#if defined(__EMSCRIPTEN__)
__attribute__((no_builtin("memcpy"))) void CopyPixels(Rgb* to, const Rgb* from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
}
#else
void CopyPixels(Rgb* to, const Rgb* from, std::size_t count) {
    std::memcpy(to, from, count * sizeof(Rgb));
}
#endif

// Products of two coordinate differences of full int range need more than 64 bits.
__extension__ using Wide = __int128;

Wide FloorDiv(Wide num, Wide den) {  // den > 0
    Wide q = num / den;
    if (num % den != 0 && num < 0) --q;
    return q;
}

Wide CeilDiv(Wide num, Wide den) {  // den > 0
    Wide q = num / den;
    if (num % den != 0 && num > 0) ++q;
    return q;
}

// The x where an edge crosses a scan row, as the fraction Num / Den with Den > 0.
struct Crossing {
    Wide Num;
    Wide Den;
};

bool operator<(const Crossing& a, const Crossing& b) {
    return a.Num * b.Den < b.Num * a.Den;
}

}  // namespace

Canvas::Canvas(Surface& surface) : Surface_(surface) {}

void Canvas::SetPixel(long long x, long long y, Rgb color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    Surface_.Row(static_cast<int>(y))[x] = Opaque(color);
}

long long Canvas::Segment(Point from, Point to, long long patternPos) {
    const long long dx = static_cast<long long>(to.X) - from.X;
    const long long dy = static_cast<long long>(to.Y) - from.Y;
    const long long adx = dx < 0 ? -dx : dx;
    const long long ady = dy < 0 ? -dy : dy;
    const bool alongX = adx >= ady;
    const long long steps = alongX ? adx : ady;  // pixels painted: 0 .. steps − 1
    if (steps == 0) return patternPos;

    const long long major0 = alongX ? from.X : from.Y;
    const long long minor0 = alongX ? from.Y : from.X;
    const long long majorSign = (alongX ? dx : dy) < 0 ? -1 : 1;
    const long long minorSign = (alongX ? dy : dx) < 0 ? -1 : 1;
    const long long minorRun = alongX ? ady : adx;
    const long long majorSize = alongX ? Width() : Height();

    // Only the steps whose major coordinate lies on the surface are visited.
    long long first = 0;
    long long last = steps - 1;
    if (majorSign > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorSize - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorSize - 1));
        last = std::min(last, major0);
    }
    // Step i lies floor((2 i minorRun + steps) / (2 steps)) pixels off the major axis: the
    // quotient and remainder are found once for the first step, then carried from step to step
    // (minorRun <= steps, so the remainder overflows by at most one denominator per step).
    if (first > last) return patternPos + steps;
    if (minorRun == 0 && Pen.Style == PenStyle::Solid) {
        // A level or upright solid line keeps its minor coordinate: the same pixels, painted
        // without stepping (a view outlines its rectangles on every tick).
        const long long minorSize = alongX ? Height() : Width();
        if (minor0 < 0 || minor0 >= minorSize) return patternPos + steps;
        const Rgb color = Opaque(Pen.Color);
        const long long lowest = major0 + majorSign * (majorSign > 0 ? first : last);
        const long long count = last - first + 1;  // along the major axis from `lowest` on
        if (alongX) {
            std::fill_n(Surface_.Row(static_cast<int>(minor0)) + lowest, count, color);
        } else {
            for (long long y = lowest; y < lowest + count; ++y) {
                Surface_.Row(static_cast<int>(y))[minor0] = color;
            }
        }
        return patternPos + steps;
    }
    const Wide denominator = 2 * static_cast<Wide>(steps);
    const Wide numerator = 2 * static_cast<Wide>(first) * minorRun + steps;
    long long offset = static_cast<long long>(numerator / denominator);
    Wide remainder = numerator % denominator;
    for (long long i = first; i <= last; ++i) {
        if (i > first) {
            remainder += 2 * static_cast<Wide>(minorRun);
            if (remainder >= denominator) {
                remainder -= denominator;
                ++offset;
            }
        }
        const long long major = major0 + majorSign * i;
        const long long minor = minor0 + minorSign * offset;
        const bool dot =
            Pen.Style == PenStyle::Solid || (patternPos + i) % (DotOnPx + DotOffPx) < DotOnPx;
        const Rgb color = dot ? Pen.Color : Brush.Color;
        if (alongX) {
            SetPixel(major, minor, color);
        } else {
            SetPixel(minor, major, color);
        }
    }
    return patternPos + steps;
}

void Canvas::Outline(std::span<const Point> points, bool closed) {
    long long pattern = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        pattern = Segment(points[i], points[i + 1], pattern);
    }
    if (closed && !points.empty()) {
        pattern = Segment(points.back(), points.front(), pattern);
        // A closed figure that collapses into one point is that point.
        if (pattern == 0) SetPixel(points.front().X, points.front().Y, Pen.Color);
    }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    const int left = std::max(x1, 0);
    const int right = std::min(x2, Width());  // exclusive
    const int top = std::max(y1, 0);
    const int bottom = std::min(y2, Height());  // exclusive
    // The first row is filled pixel by pixel, the others copied from it in blocks: a process
    // view's background is filled this way on every tick.
    if (left < right && top < bottom) {
        const std::size_t count = static_cast<std::size_t>(right - left);
        const Rgb* first = Surface_.Row(top) + left;
        std::fill_n(Surface_.Row(top) + left, count, Opaque(Brush.Color));
        if (left == 0 && right == Width()) {
            // Whole rows lie one after another: the rows filled so far are copied as one block
            // onto the next as many, a handful of large copies for a whole background.
            const std::size_t rows = static_cast<std::size_t>(bottom - top);
            Rgb* start = Surface_.Row(top);
            for (std::size_t filled = 1; filled < rows;) {
                const std::size_t more = std::min(filled, rows - filled);
                std::memcpy(start + filled * count, start, more * count * sizeof(Rgb));
                filled += more;
            }
        } else {
            for (int y = top + 1; y < bottom; ++y) {
                CopyPixels(Surface_.Row(y) + left, first, count);
            }
        }
    }
    const Point corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
    Outline(corners, true);
}

void Canvas::Polygon(std::span<const Point> points) {
    if (points.empty()) return;
    long long minY = points.front().Y;
    long long maxY = minY;
    for (const Point& p : points) {
        minY = std::min<long long>(minY, p.Y);
        maxY = std::max<long long>(maxY, p.Y);
    }
    minY = std::max<long long>(minY, 0);
    maxY = std::min<long long>(maxY, Height() - 1);

    // Kept between calls: a view drawn on every tick allocates nothing here after its first.
    static thread_local std::vector<Crossing> crossings;
    for (long long y = minY; y <= maxY; ++y) {
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            Point a = points[i];
            Point b = points[(i + 1) % points.size()];
            if (a.Y == b.Y) continue;
            if (b.Y < a.Y) std::swap(a, b);
            if (y < a.Y || y >= b.Y) continue;  // each edge covers [top, bottom) rows
            const Wide den = static_cast<Wide>(b.Y) - a.Y;
            const Wide num = static_cast<Wide>(a.X) * den +
                             (static_cast<Wide>(y) - a.Y) * (static_cast<Wide>(b.X) - a.X);
            crossings.push_back({num, den});
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const Wide from = std::max<Wide>(CeilDiv(crossings[i].Num, crossings[i].Den), 0);
            const Wide to =
                std::min<Wide>(FloorDiv(crossings[i + 1].Num, crossings[i + 1].Den), Width() - 1);
            if (from > to) continue;
            Rgb* row = Surface_.Row(static_cast<int>(y));
            std::fill(row + static_cast<long long>(from), row + static_cast<long long>(to) + 1,
                      Opaque(Brush.Color));
        }
    }
    Outline(points, true);
}

void Canvas::Polyline(std::span<const Point> points) {
    Outline(points, false);
}

void Canvas::MoveTo(int x, int y) {
    PenPos_ = Point{x, y};
}

void Canvas::LineTo(int x, int y) {
    const Point to{x, y};
    Segment(PenPos_, to, 0);
    PenPos_ = to;
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
    if (bitmap.Empty()) return;
    const Surface& picture = bitmap.Picture();
    const long long left = std::max<long long>(x, 0);
    const long long right =
        std::min<long long>(static_cast<long long>(x) + picture.Width(), Width());
    const long long top = std::max<long long>(y, 0);
    const long long bottom =
        std::min<long long>(static_cast<long long>(y) + picture.Height(), Height());
    if (left >= right) return;
    for (long long row = top; row < bottom; ++row) {
        const Rgb* source = picture.Row(static_cast<int>(row - y));
        Rgb* target = Surface_.Row(static_cast<int>(row));
        CopyPixels(target + left, source + (left - x), static_cast<std::size_t>(right - left));
    }
}

}  // namespace cutsim::raster
