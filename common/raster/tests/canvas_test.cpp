// Pixel rules of the raster canvas, checked pixel by pixel on small surfaces.
#include "common/raster/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/raster/Bitmap.h"

using namespace cutsim::raster;

namespace {

// Paper, Fill and Ink must all differ, so that Text can map each pixel to exactly one character.
constexpr Rgb Paper = MakeRgb(10, 20, 30);  // the surface before drawing
constexpr Rgb Fill = Colors::Silver;
constexpr Rgb Ink = Colors::Black;

using Rows = std::vector<std::string>;

// Picture must stay declared before Paint. Members are initialised in declaration order, and Paint
// is built on Picture.
struct Sheet {
    explicit Sheet(int width = 12, int height = 10)
        : Picture(width, height, Paper), Paint(Picture) {
        Paint.Brush.Color = Fill;
        Paint.Pen.Color = Ink;
    }
    // The picture as rows of characters: '.' paper, '#' ink, 'o' fill.
    Rows Text() const {
        Rows rows;
        for (int y = 0; y < Picture.Height(); ++y) {
            std::string row;
            for (int x = 0; x < Picture.Width(); ++x) {
                // Both sides pass through Opaque, so only the colour bytes decide the character,
                // never the alpha byte.
                const Rgb c = Opaque(Picture.Pixel(x, y));
                row += c == Opaque(Paper)  ? '.'
                       : c == Opaque(Ink)  ? '#'
                       : c == Opaque(Fill) ? 'o'
                                           : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }
    Surface Picture;
    Canvas Paint;
};

}  // namespace

// The right and bottom coordinates are exclusive. For example, 1, 1 to 6, 5 covers columns 1–5 and
// rows 1–4. The pen draws the border pixels and the brush fills the rest. In the clipped case,
// only the top edge at row 7 is on the surface, so rows 8 and 9 are brush from edge to edge.
TEST(CanvasTest, RectangleExclusiveBoundsAndOutline) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        Rows rows;
    };
    const Case cases[] = {
        {"area 5x4: outline on x1, y1, x2-1, y2-1",
         1,
         1,
         6,
         5,
         {"............", ".#####......", ".#ooo#......", ".#ooo#......", ".#####......",
          "............", "............", "............", "............", "............"}},
        {"reversed corners are put in order",
         6,
         5,
         1,
         1,
         {"............", ".#####......", ".#ooo#......", ".#ooo#......", ".#####......",
          "............", "............", "............", "............", "............"}},
        {"one column wide: all outline",
         2,
         1,
         3,
         4,
         {"............", "..#.........", "..#.........", "..#.........", "............",
          "............", "............", "............", "............", "............"}},
        {"one pixel",
         2,
         1,
         3,
         2,
         {"............", "..#.........", "............", "............", "............",
          "............", "............", "............", "............", "............"}},
        {"no columns: nothing",
         2,
         1,
         2,
         6,
         {"............", "............", "............", "............", "............",
          "............", "............", "............", "............", "............"}},
        {"right edge beyond the surface is clipped away",
         -1,
         7,
         13,
         12,
         {"............", "............", "............", "............", "............",
          "............", "............", "############", "oooooooooooo", "oooooooooooo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s;
        // Each case gets a fresh Sheet, so no pixels carry over from the previous case.
        s.Paint.Rectangle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(s.Text(), c.rows);
    }
}

// A rectangle over whole rows is filled by copying blocks of rows: every count of rows, and one
// reaching past the surface on every side, fills exactly its own pixels.
TEST(CanvasTest, RectangleOverWholeRowsFillsEveryRow) {
    struct Case {
        int X1, Y1, X2, Y2;
    };
    // These include one, two and three rows, a full height, and areas reaching past the bottom or
    // past every side. For {0, 3, 12, 100}, the bottom edge at row 99 lies off the surface, so
    // rows 4–9 are '#' only at x = 0 and x = 11.
    const Case cases[] = {{0, 2, 12, 3}, {0, 2, 12, 4},  {0, 2, 12, 5},   {0, 1, 12, 6},
                          {0, 0, 12, 7}, {0, 0, 12, 10}, {0, 3, 12, 100}, {-3, -4, 40, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.X1) + "," + std::to_string(c.Y1) + " to " +
                     std::to_string(c.X2) + "," + std::to_string(c.Y2));
        Sheet s;
        s.Paint.Rectangle(c.X1, c.Y1, c.X2, c.Y2);
        Rows expected;
        for (int y = 0; y < 10; ++y) {
            std::string row;
            for (int x = 0; x < 12; ++x) {
                const bool inside = x >= c.X1 && x < c.X2 && y >= c.Y1 && y < c.Y2;
                // Edge pixels that lie off the surface never reach this test, because `inside` is
                // checked first.
                const bool edge = x == c.X1 || x == c.X2 - 1 || y == c.Y1 || y == c.Y2 - 1;
                row += !inside ? '.' : edge ? '#' : 'o';
            }
            expected.push_back(row);
        }
        EXPECT_EQ(s.Text(), expected);
    }
}

// The end pixel is never painted. In the shallow case, 0, 0 to 4, 2 has 4 steps and a minor run of
// 2. The offsets floor((4i + 4) / 8) give 0, 1, 1, 2 for i = 0 to 3, so the pixels are (0,0),
// (1,1), (2,1) and (3,2).
TEST(CanvasTest, LineLeavesEndPixelOut) {
    struct Case {
        const char* name;
        Point from;
        Point to;
        Rows rows;
    };
    const Case cases[] = {
        {"horizontal", {1, 1}, {5, 1}, {"......", ".####.", "......", "......"}},
        {"vertical up", {2, 3}, {2, 0}, {"......", "..#...", "..#...", "..#..."}},
        {"diagonal", {0, 0}, {3, 3}, {"#.....", ".#....", "..#...", "......"}},
        {"shallow, halves away from the start",
         {0, 0},
         {4, 2},
         {"#.....", ".##...", "...#..", "......"}},
        {"same point: nothing", {2, 2}, {2, 2}, {"......", "......", "......", "......"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s(6, 4);
        s.Paint.MoveTo(c.from.X, c.from.Y);
        s.Paint.LineTo(c.to.X, c.to.Y);
        EXPECT_EQ(s.Text(), c.rows);
        // The pen ends at the target point even when no pixel was painted.
        EXPECT_EQ(s.Paint.PenPos(), c.to);
    }
}

TEST(CanvasTest, LineToMovesPenAndJoinsSegments) {
    Sheet s(6, 4);
    s.Paint.MoveTo(1, 0);
    s.Paint.LineTo(1, 2);
    // The first segment leaves (1,2) out, but the second starts there and paints it. Only the
    // final end (4,2) stays unpainted.
    s.Paint.LineTo(4, 2);
    EXPECT_EQ(s.Text(), (Rows{".#....", ".#....", ".###..", "......"}));
}

TEST(CanvasTest, PolylineLeavesLastPointOut) {
    Sheet s(6, 4);
    s.Paint.MoveTo(5, 3);
    const std::vector<Point> points{{0, 0}, {3, 0}, {3, 3}};
    // The line starts at points[0], not at the current pen position 5, 3.
    s.Paint.Polyline(points);
    EXPECT_EQ(s.Text(), (Rows{"####..", "...#..", "...#..", "......"}));
    EXPECT_EQ(s.Paint.PenPos(), (Point{5, 3}));  // the current position is left alone
    const std::vector<Point> one{{5, 3}};
    // A one-point polyline has no segment to draw, so that pixel stays paper.
    s.Paint.Polyline(one);
    EXPECT_EQ(Opaque(s.Picture.Pixel(5, 3)), Opaque(Paper));
}

TEST(CanvasTest, DottedPenPaintsGapsInBrushColour) {
    Sheet s(12, 1);
    s.Paint.Pen.Style = PenStyle::Dot;
    s.Paint.MoveTo(0, 0);
    // The 11 pixels from 0 to 10 alternate: three in pen colour, then three in brush colour. The
    // end pixel at x = 11 is left out.
    s.Paint.LineTo(11, 0);
    EXPECT_EQ(s.Text(), Rows{"###ooo###oo."});
}

TEST(CanvasTest, DottedPatternRunsOnAcrossPolylineSegments) {
    Sheet s(6, 3);
    s.Paint.Pen.Style = PenStyle::Dot;
    const std::vector<Point> points{{0, 0}, {5, 0}, {5, 2}, {3, 2}};
    // Pixel indices keep counting across segments. Indices 0–4 run along row 0, (5,0) is index 5
    // 'o', (5,1) is index 6 '#', then (5,2) and (4,2) are indices 7 and 8 '#'.
    s.Paint.Polyline(points);
    EXPECT_EQ(s.Text(), (Rows{"###ooo", ".....#", "....##"}));
}

TEST(CanvasTest, PolygonFilledAndOutlined) {
    Sheet s(8, 6);
    const std::vector<Point> triangle{{1, 1}, {6, 1}, {1, 5}};
    s.Paint.Polygon(triangle);
    EXPECT_EQ(s.Text(),
              (Rows{"........", ".######.", ".#ooo#..", ".#o##...", ".##.....", ".#......"}));
}

TEST(CanvasTest, PolygonWithoutAreaIsStillOutlined) {
    Sheet s(8, 3);
    // The uncut material beside a drill point before it reaches the surface: all on one row.
    const std::vector<Point> flat{{1, 1}, {4, 1}, {6, 1}, {1, 1}};
    // The outline spans 1 to 6 with no unpainted end pixel. The one-point polygon below also
    // paints its point, unlike LineTo from a point to itself.
    s.Paint.Polygon(flat);
    EXPECT_EQ(s.Text(), (Rows{"........", ".######.", "........"}));
    Sheet dot(3, 3);
    const std::vector<Point> point{{1, 1}, {1, 1}};
    dot.Paint.Polygon(point);
    EXPECT_EQ(dot.Text(), (Rows{"...", ".#.", "..."}));
}

TEST(CanvasTest, MirroredLinesPaintMirroredPixels) {
    // The process views draw every edge left of the axis and mirrored right of it.
    Sheet left(21, 16);
    Sheet right(21, 16);
    const std::vector<Point> half{{3, 0}, {3, 4}, {7, 4}, {9, 15}, {10, 15}};
    std::vector<Point> mirrored;
    // On a sheet 21 wide, x maps to 20 − x. This only matches the reversed rows if rounding treats
    // both directions alike.
    for (Point p : half) mirrored.push_back({20 - p.X, p.Y});
    left.Paint.Polyline(half);
    right.Paint.Polyline(mirrored);
    Rows flipped = left.Text();
    for (std::string& row : flipped) row.assign(row.rbegin(), row.rend());
    EXPECT_EQ(flipped, right.Text());
}

TEST(CanvasTest, DrawCopiesOpaqueUnscaledAndClipped) {
    Surface picture(3, 2);
    // Pixel value 0 has alpha 0. Draw must still put it down as black, not skip it.
    std::fill(picture.Data(), picture.Data() + 6,
              Rgb{0});  // fully transparent black: must land as black
    picture.Row(1)[2] = MakeRgb(192, 192, 192);
    const Bitmap bitmap(picture);
    Sheet s(4, 3);
    // At 2, −1, only the bitmap's row 1 is on the surface, at row 0. Columns 0 and 1 land at x = 2
    // and 3, and column 2 falls off the edge.
    s.Paint.Draw(2, -1, bitmap);
    EXPECT_EQ(s.Text(), (Rows{"..##", "....", "...."}));
    s.Paint.Draw(-1, 1, bitmap);
    EXPECT_EQ(s.Text(), (Rows{"..##", "##..", "#o.."}));
    // Exactly Colors::Black, so the alpha byte was made opaque on copy.
    EXPECT_EQ(s.Picture.Pixel(0, 1), Colors::Black);
}

TEST(CanvasTest, EmptyBitmapDrawsNothing) {
    Sheet s(4, 3);
    s.Paint.Draw(0, 0, Bitmap());
    EXPECT_EQ(s.Text(), (Rows{"....", "....", "...."}));
}

TEST(CanvasTest, FarCoordinatesAreClippedQuickly) {
    Sheet s(6, 4);
    // Differences of 4 000 000 000 do not fit in an int. Far-off segments have to be clipped
    // rather than stepped pixel by pixel.
    constexpr int Far = 2'000'000'000;
    s.Paint.MoveTo(-Far, 1);
    s.Paint.LineTo(Far, 1);
    s.Paint.Rectangle(-Far, 3, Far, Far);
    const std::vector<Point> huge{{-Far, -Far}, {Far, -Far}, {Far, 2}, {-Far, 2}};
    // The polygon's outline is in Fill too, so rows 0–2, including the earlier line on row 1, all
    // show 'o'. Only the rectangle's top edge on row 3 stays '#'.
    s.Paint.Pen.Color = Fill;
    s.Paint.Polygon(huge);
    EXPECT_EQ(s.Text(), (Rows{"oooooo", "oooooo", "oooooo", "######"}));
}

TEST(SurfaceTest, PixelsAreOpaqueRowsWithoutPadding) {
    // The colour is given with its alpha byte cleared, yet Pixel returns the opaque MakeRgb value.
    Surface surface(3, 2, MakeRgb(1, 2, 3) & 0x00FFFFFFu);
    EXPECT_EQ(surface.Pixel(2, 1), MakeRgb(1, 2, 3));
    surface.Row(1)[0] = Colors::Red;
    EXPECT_EQ(surface.Data()[3], Colors::Red);  // row 1 starts right after row 0's 3 pixels
    // A pixel outside the surface reads as 0.
    EXPECT_EQ(surface.Pixel(3, 0), 0u);
    EXPECT_EQ(surface.Pixel(-1, 0), 0u);
    EXPECT_THROW(Surface(-1, 2), std::invalid_argument);
    EXPECT_TRUE(Surface(0, 5).Empty());
}

// Every pixel of a line lies where its step rounds to, halves away from the start: the pixel
// of step i is floor((2 i minor + steps) / (2 steps)) off the major axis. Lines from far off
// the surface start their visible part many steps in.
TEST(CanvasTest, LinePixelsFollowTheRoundingRuleAtAnyDistance) {
    constexpr int Width = 23;
    constexpr int Height = 17;
    const std::pair<Point, Point> lines[] = {
        {{0, 0}, {22, 7}},
        {{22, 16}, {0, 3}},
        {{3, 0}, {9, 16}},
        {{20, 16}, {1, 0}},
        {{-1'000'000'000, -300'000'000}, {1'000'000'000, 300'000'007}},
        {{-2'000'000'000, 5}, {2'000'000'000, 11}},
        {{7, -2'000'000'000}, {12, 2'000'000'000}},
        {{1'999'999'999, 1'999'999'999}, {-2'000'000'000, -1'999'999'998}},
        // Level and upright lines, painted without stepping: each way, clipped on every side,
        // beside the surface, along its edges.
        {{2, 5}, {20, 5}},
        {{20, 5}, {2, 5}},
        {{4, 1}, {4, 15}},
        {{4, 15}, {4, 1}},
        {{-5, 0}, {30, 0}},
        {{30, 16}, {-5, 16}},
        {{22, -3}, {22, 40}},
        {{0, 40}, {0, -3}},
        {{-2'000'000'000, 8}, {2'000'000'000, 8}},
        {{9, 2'000'000'000}, {9, -2'000'000'000}},
        {{5, -1}, {15, -1}},
        {{23, 2}, {23, 9}},
        {{3, 7}, {3, 7}},
    };
    // 2 · i · minorRun can reach about 2 · 4e9 · 4e9 = 3.2e19, which is beyond the range of long
    // long.
    __extension__ using Wide = __int128;
    for (const auto& [from, to] : lines) {
        SCOPED_TRACE(std::to_string(from.X) + "," + std::to_string(from.Y) + " to " +
                     std::to_string(to.X) + "," + std::to_string(to.Y));
        Sheet s(Width, Height);
        s.Paint.MoveTo(from.X, from.Y);
        s.Paint.LineTo(to.X, to.Y);
        Sheet expected(Width, Height);
        // Computed in long long, because the int difference of ±2 000 000 000 endpoints overflows
        // int.
        const long long dx = static_cast<long long>(to.X) - from.X;
        const long long dy = static_cast<long long>(to.Y) - from.Y;
        // When |dx| equals |dy|, the line steps along x.
        const bool alongX = std::llabs(dx) >= std::llabs(dy);
        const long long steps = alongX ? std::llabs(dx) : std::llabs(dy);
        const long long minorRun = alongX ? std::llabs(dy) : std::llabs(dx);
        const long long majorSize = alongX ? Width : Height;
        const long long major0 = alongX ? from.X : from.Y;
        const long long minor0 = alongX ? from.Y : from.X;
        const long long majorSign = (alongX ? dx : dy) < 0 ? -1 : 1;
        const long long minorSign = (alongX ? dy : dx) < 0 ? -1 : 1;
        // Only the major coordinates on the surface are visited, so lines with billions of steps
        // stay cheap. `i` is the step index from the start, and `i >= steps` drops the end pixel.
        for (long long major = 0; major < majorSize; ++major) {
            const long long i = (major - major0) * majorSign;
            if (i < 0 || i >= steps) continue;
            const Wide offset =
                (2 * static_cast<Wide>(i) * minorRun + steps) / (2 * static_cast<Wide>(steps));
            const long long minor = minor0 + minorSign * static_cast<long long>(offset);
            const long long x = alongX ? major : minor;
            const long long y = alongX ? minor : major;
            // The minor coordinate can still fall off the surface and is skipped.
            if (x >= 0 && x < Width && y >= 0 && y < Height) {
                expected.Picture.Row(static_cast<int>(y))[x] = Opaque(Ink);
            }
        }
        EXPECT_EQ(s.Text(), expected.Text());
    }
}
