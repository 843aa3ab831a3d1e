// Pixel rules of the raster canvas, checked pixel by pixel on small surfaces.
#include "common/desktop/Canvas.h"

#include <QTest>
#include <vector>

#include "common/desktop/Bitmap.h"
#include "common/desktop/Image.h"

using namespace cutsim::desktop;

namespace {

constexpr QRgb Paper = qRgb(10, 20, 30);  // the surface before drawing
// The brush and pen colours every surface starts with; Rows() shows them as 'o' and '#'.
constexpr QRgb Fill = Colors::Silver;
constexpr QRgb Ink = Colors::Black;

// Picture is declared before Paint, so it is built before the canvas is handed it; every surface
// starts as Paper with the Fill brush and Ink pen.
struct Surface {
    explicit Surface(int width = 12, int height = 10)
        : Picture(width, height, QImage::Format_RGB32), Paint(Picture) {
        Picture.fill(Paper);
        Paint.Brush.Color = Fill;
        Paint.Pen.Color = Ink;
    }
    // The picture as rows of characters: '.' paper, '#' ink, 'o' fill.
    QStringList Rows() const {
        QStringList rows;
        for (int y = 0; y < Picture.height(); ++y) {
            QString row;
            for (int x = 0; x < Picture.width(); ++x) {
                // Forcing the alpha byte to full makes the comparison depend on the colour alone.
                const QRgb c = Picture.pixel(x, y) | 0xFF000000u;
                // '?' stands for any other colour, so a stray or blended pixel fails the
                // comparison.
                row += c == (Paper | 0xFF000000u)  ? u'.'
                       : c == (Ink | 0xFF000000u)  ? u'#'
                       : c == (Fill | 0xFF000000u) ? u'o'
                                                   : u'?';
            }
            rows << row;
        }
        return rows;
    }
    QImage Picture;
    Canvas Paint;
};

}  // namespace

class CanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void RectangleExclusiveBoundsAndOutline_data();
    void RectangleExclusiveBoundsAndOutline();
    void LineLeavesEndPixelOut_data();
    void LineLeavesEndPixelOut();
    void LineToMovesPenAndJoinsSegments();
    void PolylineLeavesLastPointOut();
    void DottedPenPaintsGapsInBrushColour();
    void DottedPatternRunsOnAcrossPolylineSegments();
    void PolygonFilledAndOutlined();
    void PolygonWithoutAreaIsStillOutlined();
    void MirroredLinesPaintMirroredPixels();
    void DrawCopiesOpaqueUnscaledAndClipped();
    void EmptyBitmapDrawsNothing();
    void FarCoordinatesAreClippedQuickly();
    void ImageShowsItsCanvasUnscaled();
};

// Corners 1, 1, 6, 5 cover columns 1 to 5 and rows 1 to 4, a 5×4 area: its outer ring is pen and
// the 3×2 inside is brush.
void CanvasTest::RectangleExclusiveBoundsAndOutline_data() {
    QTest::addColumn<QList<int>>("corners");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("area 5x4: outline on x1, y1, x2-1, y2-1")
        << QList<int>{1, 1, 6, 5}
        << QStringList{"............", ".#####......", ".#ooo#......", ".#ooo#......",
                       ".#####......", "............", "............", "............",
                       "............", "............"};
    QTest::newRow("reversed corners are put in order")
        << QList<int>{6, 5, 1, 1}
        << QStringList{"............", ".#####......", ".#ooo#......", ".#ooo#......",
                       ".#####......", "............", "............", "............",
                       "............", "............"};
    // A rectangle one pixel wide has no inside left and shows only outline, while a width of zero
    // draws neither outline nor fill.
    QTest::newRow("one column wide: all outline")
        << QList<int>{2, 1, 3, 4}
        << QStringList{"............", "..#.........", "..#.........", "..#.........",
                       "............", "............", "............", "............",
                       "............", "............"};
    QTest::newRow("one pixel") << QList<int>{2, 1, 3, 2}
                               << QStringList{"............", "..#.........", "............",
                                              "............", "............", "............",
                                              "............", "............", "............",
                                              "............"};
    QTest::newRow("no columns: nothing")
        << QList<int>{2, 1, 2, 6}
        << QStringList{"............", "............", "............", "............",
                       "............", "............", "............", "............",
                       "............", "............"};
    // Corners -1, 7, 13, 12 put the left, right and bottom edges outside the 12×10 surface; only
    // the top edge on row 7 stays, and the fill reaches both sides in rows 8 and 9.
    QTest::newRow("right edge beyond the surface is clipped away")
        << QList<int>{-1, 7, 13, 12}
        << QStringList{"............", "............", "............", "............",
                       "............", "............", "............", "############",
                       "oooooooooooo", "oooooooooooo"};
}

void CanvasTest::RectangleExclusiveBoundsAndOutline() {
    QFETCH(QList<int>, corners);
    QFETCH(QStringList, rows);
    Surface s;
    s.Paint.Rectangle(corners[0], corners[1], corners[2], corners[3]);
    QCOMPARE(s.Rows(), rows);
}

void CanvasTest::LineLeavesEndPixelOut_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("horizontal") << QPoint(1, 1) << QPoint(5, 1)
                                << QStringList{"......", ".####.", "......", "......"};
    QTest::newRow("vertical up") << QPoint(2, 3) << QPoint(2, 0)
                                 << QStringList{"......", "..#...", "..#...", "..#..."};
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3)
                              << QStringList{"#.....", ".#....", "..#...", "......"};
    // From (0, 0) to (4, 2) the exact height is 0.5 at x = 1 and 1.5 at x = 3; both go to the row
    // away from the start, giving (1, 1) and (3, 2).
    QTest::newRow("shallow, halves away from the start")
        << QPoint(0, 0) << QPoint(4, 2) << QStringList{"#.....", ".##...", "...#..", "......"};
    QTest::newRow("same point: nothing")
        << QPoint(2, 2) << QPoint(2, 2) << QStringList{"......", "......", "......", "......"};
}

void CanvasTest::LineLeavesEndPixelOut() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, rows);
    Surface s(6, 4);
    s.Paint.MoveTo(from.x(), from.y());
    s.Paint.LineTo(to.x(), to.y());
    QCOMPARE(s.Rows(), rows);
    // LineTo leaves the pen on the end point, although that pixel is not painted.
    QCOMPARE(s.Paint.PenPos(), to);
}

void CanvasTest::LineToMovesPenAndJoinsSegments() {
    Surface s(6, 4);
    s.Paint.MoveTo(1, 0);
    s.Paint.LineTo(1, 2);
    // The second segment begins on (1, 2), the pixel the first left out, so the corner is painted
    // once and the path has no gap.
    s.Paint.LineTo(4, 2);
    QCOMPARE(s.Rows(), (QStringList{".#....", ".#....", ".###..", "......"}));
}

// Polyline starts at its first point, not at the pen position (5, 3), and leaves its last point
// out.
void CanvasTest::PolylineLeavesLastPointOut() {
    Surface s(6, 4);
    s.Paint.MoveTo(5, 3);
    const std::vector<QPoint> points{{0, 0}, {3, 0}, {3, 3}};
    s.Paint.Polyline(points);
    QCOMPARE(s.Rows(), (QStringList{"####..", "...#..", "...#..", "......"}));
    QCOMPARE(s.Paint.PenPos(), QPoint(5, 3));  // the current position is left alone
    const std::vector<QPoint> one{{5, 3}};
    s.Paint.Polyline(one);
    QCOMPARE(s.Picture.pixel(5, 3) | 0xFF000000u, Paper | 0xFF000000u);
}

// Over the 11 painted pixels (the twelfth is the end, left out) the dot pattern alternates three
// pen and three gap pixels, the gaps painted in brush colour.
void CanvasTest::DottedPenPaintsGapsInBrushColour() {
    Surface s(12, 1);
    s.Paint.Pen.Style = PenStyle::Dot;
    s.Paint.MoveTo(0, 0);
    s.Paint.LineTo(11, 0);
    QCOMPARE(s.Rows(), QStringList{"###ooo###oo."});
}

// The three segments' 5 + 2 + 2 pixels share one pattern: (5, 0) is the sixth pixel and still gap,
// and the pen run starting at (5, 1) goes on into the last segment, so no vertex restarts the
// pattern.
void CanvasTest::DottedPatternRunsOnAcrossPolylineSegments() {
    Surface s(6, 3);
    s.Paint.Pen.Style = PenStyle::Dot;
    const std::vector<QPoint> points{{0, 0}, {5, 0}, {5, 2}, {3, 2}};
    s.Paint.Polyline(points);
    QCOMPARE(s.Rows(), (QStringList{"###ooo", ".....#", "....##"}));
}

// The outline closes back to the first point and includes every vertex, (1, 5) among them, with
// brush inside.
void CanvasTest::PolygonFilledAndOutlined() {
    Surface s(8, 6);
    const std::vector<QPoint> triangle{{1, 1}, {6, 1}, {1, 5}};
    s.Paint.Polygon(triangle);
    QCOMPARE(s.Rows(),
             (QStringList{"........", ".######.", ".#ooo#..", ".#o##...", ".##.....", ".#......"}));
}

void CanvasTest::PolygonWithoutAreaIsStillOutlined() {
    Surface s(8, 3);
    // The uncut material beside a drill point before it reaches the surface: all on one row.
    const std::vector<QPoint> flat{{1, 1}, {4, 1}, {6, 1}, {1, 1}};
    s.Paint.Polygon(flat);
    QCOMPARE(s.Rows(), (QStringList{"........", ".######.", "........"}));
    // Two equal points give a one-pixel outline, where a line between them draws nothing.
    Surface dot(3, 3);
    const std::vector<QPoint> point{{1, 1}, {1, 1}};
    dot.Paint.Polygon(point);
    QCOMPARE(dot.Rows(), (QStringList{"...", ".#.", "..."}));
}

void CanvasTest::MirroredLinesPaintMirroredPixels() {
    // The process views draw every edge left of the axis and mirrored right of it.
    Surface left(21, 16);
    Surface right(21, 16);
    const std::vector<QPoint> half{{3, 0}, {3, 4}, {7, 4}, {9, 15}, {10, 15}};
    std::vector<QPoint> mirrored;
    // Column x goes to 20 - x on the 21-wide surface, the same map mirrored(true, false) applies,
    // so equal pictures mean the line steps round symmetrically.
    for (QPoint p : half) mirrored.emplace_back(20 - p.x(), p.y());
    left.Paint.Polyline(half);
    right.Paint.Polyline(mirrored);
    QCOMPARE(left.Picture.mirrored(true, false), right.Picture);
}

// At (2, -1) only the bitmap's lower row lands, on row 0 columns 2 and 3; at (-1, 1) its left
// column is cut, putting the silver pixel at (1, 2).
void CanvasTest::DrawCopiesOpaqueUnscaledAndClipped() {
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));  // fully transparent black: must land as black
    picture.setPixel(2, 1, qRgba(192, 192, 192, 255));
    const Bitmap bitmap(picture);
    Surface s(4, 3);
    s.Paint.Draw(2, -1, bitmap);
    QCOMPARE(s.Rows(), (QStringList{"..##", "....", "...."}));
    s.Paint.Draw(-1, 1, bitmap);
    QCOMPARE(s.Rows(), (QStringList{"..##", "##..", "#o.."}));
}

void CanvasTest::EmptyBitmapDrawsNothing() {
    Surface s(4, 3);
    // A default Bitmap is empty and must leave the paper untouched.
    s.Paint.Draw(0, 0, Bitmap());
    QCOMPARE(s.Rows(), (QStringList{"....", "....", "...."}));
}

void CanvasTest::FarCoordinatesAreClippedQuickly() {
    Surface s(6, 4);
    // Two billion pixels out still fits in int, yet lies far past the 6×4 surface.
    constexpr int Far = 2'000'000'000;
    s.Paint.MoveTo(-Far, 1);
    s.Paint.LineTo(Far, 1);
    s.Paint.Rectangle(-Far, 3, Far, Far);
    const std::vector<QPoint> huge{{-Far, -Far}, {Far, -Far}, {Far, 2}, {-Far, 2}};
    // With the pen at Fill the polygon's outline looks like its inside, so rows 0 to 2 read all
    // 'o', covering the earlier line on row 1; row 3 is the rectangle's top edge.
    s.Paint.Pen.Color = Fill;
    s.Paint.Polygon(huge);
    QCOMPARE(s.Rows(), (QStringList{"oooooo", "oooooo", "oooooo", "######"}));
}

// The widget starts white, and its grabbed appearance must equal its picture exactly, which holds
// only if the canvas is shown unscaled.
void CanvasTest::ImageShowsItsCanvasUnscaled() {
    Image image(5, 4);
    QCOMPARE(image.size(), QSize(5, 4));
    QCOMPARE(image.Picture().pixel(4, 3), Colors::White);
    Canvas& canvas = image.Canvas();
    canvas.Brush.Color = Colors::Silver;
    canvas.Pen.Color = Colors::Black;
    // Corners 1, 1, 4, 4 put outline on columns and rows 1 and 3, leaving the single inside pixel
    // (2, 2).
    canvas.Rectangle(1, 1, 4, 4);
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, image.Picture());
    QCOMPARE(shown.pixel(2, 2), Colors::Silver);
    QCOMPARE(shown.pixel(3, 3), Colors::Black);
    QCOMPARE(shown.pixel(0, 0), Colors::White);
}

QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
