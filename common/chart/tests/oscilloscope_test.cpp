// The oscilloscope chart: look, ranges, the refused maximum, one refill and one drawing per
// refresh, tick labels at every scale the windows allow, the off-scale marker, zoom and pan by
// mouse, the reference run under the live traces, the overlays apart on their plates, the mark
// of an instant, pictures of the chart at any scale and as a PDF page.
#include "common/chart/Oscilloscope.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <limits>

#include "common/chart/PolylinePoints.h"
#include "common/core/PlatformError.h"
#include "common/widgets/Colors.h"

using namespace cutsim::desktop;
using cutsim::PlatformError;

namespace {

constexpr int TraceLength = 277;

QList<QPointF> Trace(double step, double value) {
    QList<QPointF> points;
    for (int i = 1; i <= TraceLength; ++i) points.append({(i - TraceLength) * step, value});
    return points;
}

// The chart of one of the windows: size, axis titles and start maxima.
struct Layout {
    int Height;
    QString LeftTitle;
    QString RightTitle;
    double LeftMaximum;
    double RightMaximum;
};
const Layout Drilling{137, "Aksijalni otpor, N", "Monent bušenja, Nm", 6000, 60};
const Layout Milling{145, "Sila F1, N", "Dubina rezanja, mm", 4000, 20};

// A window's chart, 369 pixels wide, with two traces filled.
struct Scope {
    explicit Scope(const Layout& layout = Drilling) {
        Chart.resize(369, layout.Height);
        Chart.SetTitle("Oscilograf", Colors::Blue);
        Chart.SetBottomAxis("Vreme, s", Colors::Black);
        Chart.SetVerticalAxis(AxisSide::Left, layout.LeftTitle, Colors::Red, 0, layout.LeftMaximum);
        Chart.SetVerticalAxis(AxisSide::Right, layout.RightTitle, Colors::Blue, 0,
                              layout.RightMaximum);
        Chart.AddSeries(AxisSide::Left, Colors::LightRed);
        Chart.AddSeries(AxisSide::Right, Colors::LightCyan);
        Chart.ReplacePoints(0, Trace(0.1, layout.LeftMaximum / 6));
        Chart.ReplacePoints(1, Trace(0.1, layout.RightMaximum / 6));
        Chart.show();
        Chart.Plot().replot();
    }
    QPoint At(double fx, double fy) const {  // a point of the plotting area by fractions
        const QRect plot = Chart.PlotArea();
        return plot.topLeft() + QPoint(static_cast<int>(std::lround(fx * plot.width())),
                                       static_cast<int>(std::lround(fy * plot.height())));
    }
    void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QMouseEvent press(QEvent::MouseButtonPress, from, Chart.mapToGlobal(from), button, button,
                          {});
        QApplication::sendEvent(&Chart, &press);
        QMouseEvent move(QEvent::MouseMove, to, Chart.mapToGlobal(to), Qt::NoButton, button, {});
        QApplication::sendEvent(&Chart, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, Chart.mapToGlobal(to), button,
                            Qt::NoButton, {});
        QApplication::sendEvent(&Chart, &release);
        Chart.Plot().replot();
    }
    static QPointF Range(const QCPAxis* axis) { return {axis->range().lower, axis->range().upper}; }
    QPointF Bottom() const { return Range(Chart.BottomAxis()); }
    QPointF Left() const { return Range(Chart.VerticalAxis(AxisSide::Left)); }
    QPointF Right() const { return Range(Chart.VerticalAxis(AxisSide::Right)); }
    Oscilloscope Chart;
};

// Mouse positions are whole pixels: ranges set by the mouse match to within two pixels' worth
// (the tolerance, a fraction of the span).
bool Near(QPointF actual, QPointF expected, double tolerance) {
    return std::abs(actual.x() - expected.x()) <= tolerance &&
           std::abs(actual.y() - expected.y()) <= tolerance;
}

#define COMPARE_NEAR(actual, expected, tolerance)                \
    QVERIFY2(Near(actual, expected, tolerance),                  \
             qPrintable(QString("(%1, %2) is not near (%3, %4)") \
                            .arg((actual).x())                   \
                            .arg((actual).y())                   \
                            .arg((expected).x())                 \
                            .arg((expected).y())))

// Where a tick label of the axis lies on the chart, as the axis places it: beside its tick,
// past the tick mark and the label padding.
QRectF LabelRect(const QCPAxis* axis, double value, const QString& label) {
    const QFontMetrics metrics(axis->tickLabelFont());
    const QRect size = metrics.boundingRect(QRect(), Qt::TextDontClip, label);
    const QRect area = axis->axisRect()->rect();
    const double away = axis->tickLengthOut() + axis->tickLabelPadding();
    const double at = axis->coordToPixel(value);
    switch (axis->axisType()) {
        case QCPAxis::atLeft:
            return {area.left() - away - size.width(), at - size.height() / 2.0,
                    static_cast<double>(size.width()), static_cast<double>(size.height())};
        case QCPAxis::atRight:
            return {area.right() + 1 + away, at - size.height() / 2.0,
                    static_cast<double>(size.width()), static_cast<double>(size.height())};
        default:
            return {at - size.width() / 2.0, area.bottom() + 1 + away,
                    static_cast<double>(size.width()), static_cast<double>(size.height())};
    }
}

// Everything wrong with the tick labels an axis shows, empty when nothing is: each label whole
// (no ellipsis, no exponent), in the user's decimal separator, reading exactly its tick's value,
// inside the chart and clear of its neighbours; at least two of them.
QString LabelFaults(const Oscilloscope& chart, const QCPAxis* axis) {
    const QVector<double> ticks = axis->tickVector();
    const QVector<QString> labels = axis->tickVectorLabels();
    if (ticks.size() != labels.size()) return "ticks and labels differ in number";
    if (ticks.size() < 2) return QString("%1 labels").arg(ticks.size());
    const QLocale locale;
    const QString wrongSeparator = locale.decimalPoint() == "," ? "." : ",";
    const QRectF whole(QPointF(0, 0), QSizeF(chart.size()));
    QRectF previous;
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const QString& label = labels[i];
        const QString where = QString("label '%1' of %2").arg(label).arg(ticks[i], 0, 'g', 17);
        if (label.contains(QChar(0x2026)) || label.contains("...") || label.contains('e') ||
            label.contains('E') || label.contains(wrongSeparator) || label.isEmpty()) {
            return where + ": not a whole number text";
        }
        bool ok = false;
        const double read = locale.toDouble(label, &ok);
        const double tolerance = 1e-9 * std::max(1.0, std::abs(ticks[i]));
        if (!ok || std::abs(read - ticks[i]) > tolerance) return where + ": reads another value";
        if (ticks[i] < axis->range().lower - 1e-9 * axis->range().size() ||
            ticks[i] > axis->range().upper + 1e-9 * axis->range().size()) {
            return where + ": outside the axis range";
        }
        const QRectF rect = LabelRect(axis, ticks[i], label);
        if (!whole.contains(rect)) return where + ": cut off at the chart's edge";
        if (i > 0 && rect.intersects(previous)) return where + ": overlaps its neighbour";
        previous = rect;
    }
    return {};
}

// True when the pixel is lettering or a line rather than the panel's shade of white to yellow.
bool Ink(QRgb pixel) {
    return qRed(pixel) < 200 || qGreen(pixel) < 200;
}

}  // namespace

class OscilloscopeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void SetUpAsAnOscilloscope();
    void MaximumBelowMinimumIsRefused_data();
    void MaximumBelowMinimumIsRefused();
    void RefreshReplacesPointsInOneCall();
    void OneDrawingPerTick();
    void TickLabelsAreRoundMultiplesOfTheInterval_data();
    void TickLabelsAreRoundMultiplesOfTheInterval();
    void TickLabelsWholeAtEveryAllowedMaximum_data();
    void TickLabelsWholeAtEveryAllowedMaximum();
    void TickLabelsWholeAfterZoomsAndPans();
    void PlottingAreaKeepsItsWidthAcrossMaxima();
    void DragZoomsUndoesOrDoesNothing_data();
    void DragZoomsUndoesOrDoesNothing();
    void ZoomRepeatsAndKeepsTimeRangeUntilUndone();
    void RightDragPans();
    void MouseOnTheScreenReachesTheChart();
    void OffScaleMarkerShowsTheHighestValueAbove();
    void OffScaleMarkersOfTwoTracesKeepApart();
    void OffScaleMarkerRoundsExactHalvesAwayFromZero_data();
    void OffScaleMarkerRoundsExactHalvesAwayFromZero();
    void NothingIsCutOffAtTheEdges();
    void ReferenceLiesUnderTheLiveTracesWithinTheTimeShown();
    void EitherRunIsDrawnAloneAndBothComeBack();
    void APageDrawnLargerIsShadedWhole();
    void OverlaysLieApartOnPlatesInsideThePlottingArea();
    void MarkStandsAtItsTimeWhileItIsShown();
    void PicturesAtTheChartsSizeAndTwiceIt();
    void TitlesAreSharpAtTwiceTheSize();
    void PdfPageHoldsTextAndNoPictures();
    void TitlesSetAgainDrawAsIfSetFirst();
    void MergedPolylineDrawsTheSamePixels();
};

void OscilloscopeTest::initTestCase() {
    // The labels follow the user's locale; a Serbian user's decimal separator is ','.
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
}

void OscilloscopeTest::SetUpAsAnOscilloscope() {
    Scope s;
    QVERIFY(s.Chart.Plot().legend == nullptr || !s.Chart.Plot().legend->visible());
    QCOMPARE(s.Chart.Plot().axisRect()->backgroundBrush().color(), QColor(Colors::Black));
    QCOMPARE(s.Left(), QPointF(0, 6000));
    QCOMPARE(s.Right(), QPointF(0, 60));
    // The time axis spans the samples: -27.6 s to 0.
    QCOMPARE(s.Bottom().x(), -27.6);
    QCOMPARE(s.Bottom().y(), 0.0);
    QCOMPARE(s.Chart.SeriesColor(1), QColor(Colors::LightCyan));
    QVERIFY(s.Chart.Plot().graph(0)->scatterStyle().isNone());
    QCOMPARE(s.Chart.Plot().graph(0)->lineStyle(), QCPGraph::lsLine);
    QCOMPARE(s.Chart.Title(), "Oscilograf");
    QCOMPARE(s.Chart.TitleColor(), QColor(Colors::Blue));
    QCOMPARE(s.Chart.VerticalTitle(AxisSide::Left), "Aksijalni otpor, N");
    QCOMPARE(s.Chart.VerticalTitleColor(AxisSide::Left), QColor(Colors::Red));
    QCOMPARE(s.Chart.VerticalTitleColor(AxisSide::Right), QColor(Colors::Blue));
    QCOMPARE(s.Chart.BottomTitle(), "Vreme, s");
    QVERIFY(!s.Chart.VerticalAxis(AxisSide::Right)->grid()->visible());
    // The series are drawn in the order added: the torque over the force.
    QVERIFY(s.Chart.Plot().graph(1)->layer() == s.Chart.Plot().graph(0)->layer());
    QVERIFY(s.Chart.Plot().graph(1)->layer()->children().indexOf(s.Chart.Plot().graph(1)) >
            s.Chart.Plot().graph(0)->layer()->children().indexOf(s.Chart.Plot().graph(0)));
    // The look, in pixels: black plotting area, white panel at the top, light yellow at the
    // bottom, the title in bold blue.
    const QImage picture = s.Chart.grab().toImage();
    const QRect plot = s.Chart.PlotArea();
    QCOMPARE(QColor(picture.pixel(plot.left() + 5, plot.center().y() + 3)), QColor(Qt::black));
    const QColor top(picture.pixel(2, 1));
    QVERIFY2(top.red() == 255 && top.green() == 255 && top.blue() >= 250, qPrintable(top.name()));
    const QColor bottom(picture.pixel(2, picture.height() - 1));
    QVERIFY2(bottom.red() > 245 && bottom.green() > 245 && bottom.blue() < 150,
             qPrintable(bottom.name()));
    bool blueTitle = false;
    for (int x = 0; x < picture.width() && !blueTitle; ++x) {
        for (int y = 0; y < plot.top(); ++y) {
            if (picture.pixel(x, y) == Colors::Blue) blueTitle = true;
        }
    }
    QVERIFY(blueTitle);
}

void OscilloscopeTest::MaximumBelowMinimumIsRefused_data() {
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QPointF>("shown");
    QTest::newRow("raised") << 20000.0 << false << QPointF(0, 20000);
    QTest::newRow("lowered") << 1000.0 << false << QPointF(0, 1000);
    QTest::newRow("equal to the minimum shows one unit") << 0.0 << false << QPointF(0, 1);
    QTest::newRow("typed negative") << -5000.0 << true << QPointF(0, 6000);
}

void OscilloscopeTest::MaximumBelowMinimumIsRefused() {
    QFETCH(double, maximum);
    QFETCH(bool, refused);
    QFETCH(QPointF, shown);
    Scope s;
    try {
        s.Chart.SetLeftMaximum(maximum);
        QVERIFY(!refused);
        QCOMPARE(s.Chart.Maximum(AxisSide::Left), maximum);
    } catch (const PlatformError& error) {
        QVERIFY(refused);
        QCOMPARE(QString::fromUtf8(error.what()), "Axis Maximum Value must be >= Minimum");
        QCOMPARE(s.Chart.Maximum(AxisSide::Left), 6000.0);
    }
    QCOMPARE(s.Left(), shown);
}

// Refilled together, the traces move the time axis once, straight to its new range, and an
// unchanged range is not set again.
void OscilloscopeTest::RefreshReplacesPointsInOneCall() {
    Scope s;
    QSignalSpy moved(s.Chart.BottomAxis(), qOverload<const QCPRange&>(&QCPAxis::rangeChanged));
    const QList<QPointF> force = Trace(0.2, 3000);
    const QList<QPointF> torque = Trace(0.2, 30);
    s.Chart.ReplacePoints({{0, force}, {1, torque}});
    QCOMPARE(moved.size(), 1);
    QCOMPARE(s.Bottom(), QPointF(-55.2, 0));
    QCOMPARE(s.Chart.Points(0), force);
    QCOMPARE(s.Chart.Points(1), torque);
    QCOMPARE(s.Chart.PointCount(0), TraceLength);

    moved.clear();
    s.Chart.ReplacePoints({{0, Trace(0.2, 2000)}, {1, Trace(0.2, 20)}});
    QCOMPARE(moved.size(), 0);
    QCOMPARE(s.Chart.Points(0).at(0).y(), 2000.0);
    s.Chart.ReplacePoints(0, {});
    QCOMPARE(s.Chart.PointCount(0), 0);
}

// However many changes a tick makes, the chart is laid out and drawn once, when the event loop
// runs.
void OscilloscopeTest::OneDrawingPerTick() {
    Scope s;
    QTest::qWait(50);  // the drawings of the set-up are over
    QSignalSpy drawn(&s.Chart, &Oscilloscope::Drawn);
    s.Chart.ReplacePoints(0, Trace(0.2, 3000));
    s.Chart.ReplacePoints({{0, Trace(0.2, 2000)}, {1, Trace(0.2, 20)}});
    s.Chart.SetRightMaximum(80);
    QCOMPARE(drawn.size(), 0);
    QTRY_COMPARE(drawn.size(), 1);
    QTest::qWait(50);
    QCOMPARE(drawn.size(), 1);
}

void OscilloscopeTest::TickLabelsAreRoundMultiplesOfTheInterval_data() {
    QTest::addColumn<double>("step");
    QTest::addColumn<QStringList>("labels");
    // 280 samples 0.0026 s apart after a reset: the last tick lies three steps of 0.2 above
    // the first and must read 0, not the residue of adding the steps up.
    QTest::newRow("short time axis") << 0.0026 << QStringList{"-0,6", "-0,4", "-0,2", "0"};
    QTest::newRow("drilling time axis")
        << 0.1 << QStringList{"-25", "-20", "-15", "-10", "-5", "0"};
}

void OscilloscopeTest::TickLabelsAreRoundMultiplesOfTheInterval() {
    QFETCH(double, step);
    QFETCH(QStringList, labels);
    Scope s;
    s.Chart.ReplacePoints(0, Trace(step, 0.0));
    s.Chart.ReplacePoints(1, Trace(step, 0.0));
    s.Chart.Plot().replot();
    QCOMPARE(QStringList(s.Chart.BottomAxis()->tickVectorLabels().toList()), labels);
    QCOMPARE(QStringList(s.Chart.VerticalAxis(AxisSide::Left)->tickVectorLabels().toList()),
             (QStringList{"0", "2000", "4000", "6000"}));
}

void OscilloscopeTest::TickLabelsWholeAtEveryAllowedMaximum_data() {
    QTest::addColumn<int>("program");  // 0 drilling, 1 milling
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("step");
    // The maxima each box allows: force in steps of 1000 N (drilling) or 100 N (milling),
    // torque 1 to 200 N·m, depth 1 to 100 mm.
    QTest::newRow("drilling force") << 0 << 0 << 1000 << 20000 << 1000;
    QTest::newRow("drilling torque") << 0 << 1 << 1 << 200 << 1;
    QTest::newRow("milling force") << 1 << 0 << 100 << 9000 << 100;
    QTest::newRow("milling depth") << 1 << 1 << 1 << 100 << 1;
}

void OscilloscopeTest::TickLabelsWholeAtEveryAllowedMaximum() {
    QFETCH(int, program);
    QFETCH(int, side);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, step);
    Scope s(program == 0 ? Drilling : Milling);
    const AxisSide axisSide = side == 0 ? AxisSide::Left : AxisSide::Right;
    for (int maximum = first; maximum <= last; maximum += step) {
        s.Chart.SetMaximum(axisSide, maximum);
        s.Chart.Plot().replot();
        const QString faults = LabelFaults(s.Chart, s.Chart.VerticalAxis(axisSide));
        QVERIFY2(faults.isEmpty(), qPrintable(QString("maximum %1: %2").arg(maximum).arg(faults)));
        // The time axis and the other axis keep whole labels beside it.
        QVERIFY2(LabelFaults(s.Chart, s.Chart.BottomAxis()).isEmpty(),
                 qPrintable(QString::number(maximum)));
    }
}

void OscilloscopeTest::TickLabelsWholeAfterZoomsAndPans() {
    for (const Layout& layout : {Drilling, Milling}) {
        Scope s(layout);
        // Time axes of a run: the drilling step at 20 mm and 30 m/min, a millsim step.
        s.Chart.ReplacePoints({{0, Trace(20.0 / 159.0, 500)}, {1, Trace(20.0 / 159.0, 5)}});
        const auto check = [&s](const char* after) {
            s.Chart.Plot().replot();
            for (QCPAxis* axis : {s.Chart.BottomAxis(), s.Chart.VerticalAxis(AxisSide::Left),
                                  s.Chart.VerticalAxis(AxisSide::Right)}) {
                const QString faults = LabelFaults(s.Chart, axis);
                QVERIFY2(faults.isEmpty(), qPrintable(QString("%1: %2").arg(after, faults)));
            }
        };
        check("start");
        s.Drag(Qt::LeftButton, s.At(0.1, 0.1), s.At(0.7, 0.6));
        check("first zoom");
        s.Drag(Qt::LeftButton, s.At(0.2, 0.3), s.At(0.6, 0.9));
        check("second zoom");
        s.Drag(Qt::LeftButton, s.At(0.0, 0.0), s.At(0.3, 0.3));
        check("third zoom");
        s.Drag(Qt::RightButton, s.At(0.5, 0.5), s.At(0.2, 0.9));
        check("pan");
        s.Chart.ReplacePoints({{0, Trace(0.0026, 700)}, {1, Trace(0.0026, 7)}});
        check("traces moving on while zoomed");
        s.Drag(Qt::LeftButton, s.At(0.9, 0.9), s.At(0.1, 0.1));
        check("zoom undone");
        s.Drag(Qt::RightButton, s.At(0.5, 0.5), s.At(0.5, 0.1));
        check("panned below zero");
    }
}

void OscilloscopeTest::PlottingAreaKeepsItsWidthAcrossMaxima() {
    Scope s;
    const QRect start = s.Chart.PlotArea();
    for (const int maximum : {1000, 5000, 10000, 13000, 20000}) {
        s.Chart.SetLeftMaximum(maximum);
        for (const int torque : {1, 5, 12, 25, 120, 200}) {
            s.Chart.SetRightMaximum(torque);
            s.Chart.Plot().replot();
            QVERIFY2(
                s.Chart.PlotArea() == start,
                qPrintable(
                    QString("%1 N, %2 Nm: %3 wide at %4, labels %5 / %6")
                        .arg(maximum)
                        .arg(torque)
                        .arg(s.Chart.PlotArea().width())
                        .arg(s.Chart.PlotArea().left())
                        .arg(QStringList(
                                 s.Chart.VerticalAxis(AxisSide::Left)->tickVectorLabels().toList())
                                 .join(' '))
                        .arg(QStringList(
                                 s.Chart.VerticalAxis(AxisSide::Right)->tickVectorLabels().toList())
                                 .join(' '))));
        }
    }
}

void OscilloscopeTest::DragZoomsUndoesOrDoesNothing_data() {
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("zooms");
    QTest::addColumn<bool>("undoes");
    QTest::newRow("right and down zooms") << QPoint(60, 30) << true << false;
    QTest::newRow("16 px across does nothing") << QPoint(16, 30) << false << false;
    QTest::newRow("16 px down does nothing") << QPoint(60, 16) << false << false;
    QTest::newRow("17 px both ways zooms") << QPoint(17, 17) << true << false;
    QTest::newRow("left and down undoes") << QPoint(-60, 30) << false << true;
    QTest::newRow("right and up undoes") << QPoint(60, -30) << false << true;
    QTest::newRow("left, 16 px up does nothing") << QPoint(-60, -16) << false << false;
}

void OscilloscopeTest::DragZoomsUndoesOrDoesNothing() {
    QFETCH(QPoint, offset);
    QFETCH(bool, zooms);
    QFETCH(bool, undoes);
    Scope s;
    // Start from a zoom of the right half, so that an undo shows.
    s.Drag(Qt::LeftButton, s.At(0.5, 0.0), s.At(1.0, 1.0));
    QVERIFY(s.Chart.Zoomed());
    const QPointF bottom = s.Bottom();
    const QPointF left = s.Left();
    const QPoint start = s.At(0.5, 0.5);
    s.Drag(Qt::LeftButton, start, start + offset);
    if (zooms) {
        QVERIFY(s.Bottom() != bottom);
        QVERIFY(s.Left().y() - s.Left().x() < left.y() - left.x());
        QVERIFY(s.Chart.Zoomed());
    } else if (undoes) {
        QVERIFY(!s.Chart.Zoomed());
        QCOMPARE(s.Left(), QPointF(0, 6000));
        QCOMPARE(s.Right(), QPointF(0, 60));
        QCOMPARE(s.Bottom(), QPointF(-27.6, 0));
    } else {
        QCOMPARE(s.Bottom(), bottom);
        QCOMPARE(s.Left(), left);
    }
}

void OscilloscopeTest::ZoomRepeatsAndKeepsTimeRangeUntilUndone() {
    Scope s;
    s.Drag(Qt::LeftButton, s.At(0.0, 0.0), s.At(0.5, 0.5));
    COMPARE_NEAR(s.Left(), QPointF(3000, 6000), 150);
    COMPARE_NEAR(s.Right(), QPointF(30, 60), 1.5);
    COMPARE_NEAR(s.Bottom(), QPointF(-27.6, -13.8), 0.3);
    s.Drag(Qt::LeftButton, s.At(0.5, 0.5), s.At(1.0, 1.0));
    COMPARE_NEAR(s.Left(), QPointF(3000, 4500), 150);
    COMPARE_NEAR(s.Bottom(), QPointF(-20.7, -13.8), 0.3);
    // The traces move on; the zoomed time range stays.
    const QPointF zoomed = s.Bottom();
    s.Chart.ReplacePoints(0, Trace(0.3, 1000));
    QCOMPARE(s.Bottom(), zoomed);
    // A maximum set while zoomed is what undoing restores.
    const QPointF right = s.Right();
    s.Chart.SetRightMaximum(200);
    QCOMPARE(s.Right(), right);
    s.Drag(Qt::LeftButton, s.At(0.9, 0.9), s.At(0.1, 0.1));
    QCOMPARE(s.Left(), QPointF(0, 6000));
    QCOMPARE(s.Right(), QPointF(0, 200));
    QCOMPARE(s.Bottom(), QPointF(-82.8, 0));
}

void OscilloscopeTest::RightDragPans() {
    Scope s;
    // Drag a quarter of the width to the right and a quarter of the height down.
    s.Drag(Qt::RightButton, s.At(0.5, 0.5), s.At(0.75, 0.75));
    COMPARE_NEAR(s.Bottom(), QPointF(-27.6 - 6.9, -6.9), 0.3);
    COMPARE_NEAR(s.Left(), QPointF(1500, 7500), 150);
    COMPARE_NEAR(s.Right(), QPointF(15, 75), 1.5);
    const QPointF panned = s.Bottom();
    QVERIFY(s.Chart.Zoomed());
    s.Chart.ReplacePoints(1, Trace(0.1, 20));
    QCOMPARE(s.Bottom(), panned);
    s.Chart.UndoZoom();
    QCOMPARE(s.Left(), QPointF(0, 6000));
}

// Mouse input as the screen delivers it, to whatever lies under the pointer: the plot that
// covers the chart lets it through, so a drag zooms.
void OscilloscopeTest::MouseOnTheScreenReachesTheChart() {
    Scope s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.Chart));
    QWindow* screen = s.Chart.windowHandle();
    QTest::mousePress(screen, Qt::LeftButton, {}, s.At(0.2, 0.2));
    QTest::mouseRelease(screen, Qt::LeftButton, {}, s.At(0.7, 0.8));
    QVERIFY(s.Chart.Zoomed());
    COMPARE_NEAR(s.Bottom(), QPointF(-27.6 + 0.2 * 27.6, -27.6 + 0.7 * 27.6), 0.3);
}

void OscilloscopeTest::OffScaleMarkerShowsTheHighestValueAbove() {
    Scope s(Milling);
    // The milling force with peaks above the 4000 N of the scale, the highest 11 250 N.
    QList<QPointF> force = Trace(0.01, 2500);
    force[100].setY(6000);
    force[200].setY(11250);
    force[201].setY(4500);
    s.Chart.ReplacePoints({{0, force}, {1, Trace(0.01, 5)}});
    s.Chart.Plot().replot();
    QCOMPARE(s.Chart.OffScaleText(0), QString::fromUtf8("\u25B2 11 250 N"));
    QCOMPARE(s.Chart.OffScaleText(1), QString());
    // At the top edge of the plotting area, inside it, against the force's own (left) axis.
    const QRectF marker = s.Chart.OffScaleRect(0);
    const QRect plot = s.Chart.PlotArea();
    QVERIFY2(QRectF(plot).contains(marker),
             qPrintable(QString("%1 %2").arg(marker.top()).arg(plot.top())));
    QVERIFY(marker.top() - plot.top() <= 1.0);
    QVERIFY(marker.left() - plot.left() <= 1.0);
    // Framed in the trace's colour, in the picture.
    const QImage picture = s.Chart.grab().toImage();
    bool coloured = false;
    for (int x = static_cast<int>(marker.left()); x < marker.right(); ++x) {
        for (int y = static_cast<int>(marker.top()); y < marker.bottom(); ++y) {
            coloured = coloured || picture.pixel(x, y) == Colors::LightRed;
        }
    }
    QVERIFY(coloured);

    // Scale raised over the peak: the marker goes.
    s.Chart.SetLeftMaximum(12000);
    QCOMPARE(s.Chart.OffScaleText(0), QString());
    // Zoomed onto the first peak only: it tells that one's value.
    s.Chart.SetLeftMaximum(4000);
    s.Chart.Plot().replot();
    const double from = (force[90].x() - s.Bottom().x()) / (s.Bottom().y() - s.Bottom().x());
    const double to = (force[110].x() - s.Bottom().x()) / (s.Bottom().y() - s.Bottom().x());
    s.Drag(Qt::LeftButton, s.At(from, 0.0), s.At(to, 1.0));
    QCOMPARE(s.Chart.OffScaleText(0), QString::fromUtf8("\u25B2 6000 N"));
    // The trace back within the scale: nothing to tell.
    s.Chart.ReplacePoints(0, Trace(0.01, 2500));
    QCOMPARE(s.Chart.OffScaleText(0), QString());
    // A depth on a scale of 1 mm, in the user's decimal separator.
    s.Chart.UndoZoom();
    s.Chart.SetRightMaximum(1);
    s.Chart.ReplacePoints(1, Trace(0.01, 2.5));
    QCOMPARE(s.Chart.OffScaleText(1), QString::fromUtf8("\u25B2 2,5 mm"));
}

void OscilloscopeTest::OffScaleMarkersOfTwoTracesKeepApart() {
    Scope s;
    s.Chart.ReplacePoints({{0, Trace(0.1, 7500)}, {1, Trace(0.1, 75)}});
    s.Chart.Plot().replot();
    QCOMPARE(s.Chart.OffScaleText(0), QString::fromUtf8("\u25B2 7500 N"));  // four digits: no gap
    QCOMPARE(s.Chart.OffScaleText(1), QString::fromUtf8("\u25B2 75 Nm"));
    QVERIFY(!s.Chart.OffScaleRect(0).intersects(s.Chart.OffScaleRect(1)));
    QVERIFY(QRectF(s.Chart.PlotArea()).contains(s.Chart.OffScaleRect(1)));
}

void OscilloscopeTest::OffScaleMarkerRoundsExactHalvesAwayFromZero_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Over 6000 N and 60 Nm: whole from 100 on, one decimal from 10 on.
    QTest::newRow("6000.5 N") << 0 << 6000.5 << QString::fromUtf8("\u25B2 6001 N");
    QTest::newRow("11 250.5 N") << 0 << 11250.5 << QString::fromUtf8("\u25B2 11 251 N");
    QTest::newRow("62.25 Nm") << 1 << 62.25 << QString::fromUtf8("\u25B2 62,3 Nm");
    QTest::newRow("62.75 Nm") << 1 << 62.75 << QString::fromUtf8("\u25B2 62,8 Nm");
    QTest::newRow("100.5 Nm") << 1 << 100.5 << QString::fromUtf8("\u25B2 101 Nm");
    // Stored a little above 99.95: no tie, and the rounding carries into a third digit.
    QTest::newRow("99.95 Nm") << 1 << 99.95 << QString::fromUtf8("\u25B2 100 Nm");
    QTest::newRow("infinite") << 0 << std::numeric_limits<double>::infinity()
                              << QString::fromUtf8("\u25B2 \u2013 N");
}

void OscilloscopeTest::OffScaleMarkerRoundsExactHalvesAwayFromZero() {
    QFETCH(int, series);
    QFETCH(double, value);
    QFETCH(QString, text);
    Scope s;
    QList<QPointF> trace = Trace(0.1, 1);
    trace[100].setY(value);
    s.Chart.ReplacePoints({{series, trace}, {1 - series, Trace(0.1, 1)}});
    s.Chart.Plot().replot();
    QCOMPARE(s.Chart.OffScaleText(series), text);
    QCOMPARE(s.Chart.OffScaleText(1 - series), QString());
}

void OscilloscopeTest::NothingIsCutOffAtTheEdges() {
    // No title or label runs into the chart's edges, the time axis title at the bottom
    // included: the outermost rows and columns show only the panel.
    for (const Layout& layout : {Drilling, Milling}) {
        Scope s(layout);
        const QImage picture = s.Chart.grab().toImage();
        for (int x = 0; x < picture.width(); ++x) {
            QVERIFY2(!Ink(picture.pixel(x, 0)), qPrintable(QString("top, %1").arg(x)));
            QVERIFY2(!Ink(picture.pixel(x, picture.height() - 1)),
                     qPrintable(QString("bottom, %1").arg(x)));
        }
        for (int y = 0; y < picture.height(); ++y) {
            QVERIFY2(!Ink(picture.pixel(0, y)), qPrintable(QString("left, %1").arg(y)));
            QVERIFY2(!Ink(picture.pixel(picture.width() - 1, y)),
                     qPrintable(QString("right, %1").arg(y)));
        }
    }
}

// A reference run of 1000 samples 0.1 s apart is drawn dimmed, on a layer under the live
// traces; the plot gets only its points within the time shown and one beyond each end; it
// leaves the live traces and the time axis alone and goes when hidden.
void OscilloscopeTest::ReferenceLiesUnderTheLiveTracesWithinTheTimeShown() {
    Scope s;
    QList<QPointF> run;
    for (int i = 1; i <= 1000; ++i) run.append({i * 0.1 - 30.05, 500.0 + i});
    const int plottables = s.Chart.Plot().plottableCount();
    s.Chart.ShowReference({{AxisSide::Left, Colors::LightRed, run}}, "Referenca: probni režim");
    QVERIFY(s.Chart.ReferenceShown());
    QCOMPARE(s.Chart.ReferenceNote(), QStringLiteral("Referenca: probni režim"));
    QCOMPARE(s.Chart.SeriesCount(), 2);
    QCOMPARE(s.Chart.Plot().plottableCount(), plottables + 1);
    QCPAbstractPlottable* reference = s.Chart.Plot().plottable(plottables);
    QVERIFY(reference->layer()->index() < s.Chart.Plot().graph(0)->layer()->index());
    QCOMPARE(s.Chart.ReferenceColor(0), Oscilloscope::Dimmed(Colors::LightRed));
    QVERIFY(Oscilloscope::Dimmed(Colors::LightRed) != Colors::LightRed);
    QCOMPARE(s.Chart.BottomAxis()->range().lower, -27.6);  // the live traces' range
    QCOMPARE(s.Chart.BottomAxis()->range().upper, 0.0);
    // Shown: -27.6 .. 0 s, samples 25 .. 300 (-27.55 .. -0.05 s), and one on each side.
    QList<QPointF> shown = s.Chart.ReferencePoints(0);
    QCOMPARE(shown.size(), 278);
    QCOMPARE(shown.first(), run[23]);
    QCOMPARE(shown.last(), run[300]);

    s.Chart.ReplacePoints({{0, Trace(0.2, 3000)}, {1, Trace(0.2, 30)}});  // -55.2 .. 0 s
    QCOMPARE(s.Chart.ReferencePoints(0).first(), run[0]);
    QCOMPARE(s.Chart.PointCount(0), TraceLength);

    s.Chart.HideReference();
    QVERIFY(!s.Chart.ReferenceShown());
    QCOMPARE(s.Chart.Plot().plottableCount(), plottables);
    QCOMPARE(s.Chart.ReferenceNote(), QString());
}

// For a report the chart draws one run alone: the reference in its own colours over its own
// times with its note, the live traces hidden with their marker and the mark; or the live
// traces without the reference and its note. Afterwards both show again as before.
void OscilloscopeTest::EitherRunIsDrawnAloneAndBothComeBack() {
    Scope s;
    QList<QPointF> force = Trace(0.2, 3000);
    force[100].setY(6500);  // over the left axis: a marker while the live traces show
    s.Chart.ReplacePoints({{0, force}, {1, Trace(0.2, 30)}});
    QList<QPointF> run;
    for (int i = 0; i <= 400; ++i) run.append({i * 0.5, 100.0});
    s.Chart.ShowReference({{AxisSide::Left, Colors::LightRed, run}}, "Referenca: probni režim");
    s.Chart.ShowMark(force[2].x(), "Opit 2");
    s.Chart.Plot().replot();
    const QCPRange both = s.Chart.BottomAxis()->range();
    QVERIFY(!s.Chart.OffScaleText(0).isEmpty());
    QVERIFY(s.Chart.LiveShown());
    Scope idle;
    idle.Chart.ReplacePoints({{0, Trace(0.05, 0.0)}, {1, Trace(0.05, 0.0)}});
    QVERIFY(!idle.Chart.LiveShown());  // held at zero: nothing of a run to draw

    s.Chart.ShowRuns(Oscilloscope::Runs::Reference);
    s.Chart.Plot().replot();
    QCOMPARE(s.Chart.BottomAxis()->range().lower, 0.0);
    QCOMPARE(s.Chart.BottomAxis()->range().upper, 200.0);
    QVERIFY(!s.Chart.Plot().graph(0)->visible());
    QVERIFY(!s.Chart.Plot().graph(1)->visible());
    QCOMPARE(s.Chart.ReferenceColor(0), Colors::LightRed);
    QCOMPARE(s.Chart.ReferencePoints(0).size(), run.size());
    QVERIFY(s.Chart.OffScaleText(0).isEmpty());
    QVERIFY(s.Chart.MarkRect().isEmpty());
    QVERIFY(!s.Chart.ReferenceNoteRect().isEmpty());

    s.Chart.ShowRuns(Oscilloscope::Runs::Live);
    s.Chart.Plot().replot();
    QCOMPARE(s.Chart.BottomAxis()->range(), both);
    QVERIFY(s.Chart.Plot().graph(0)->visible());
    QVERIFY(s.Chart.ReferenceNoteRect().isEmpty());
    QVERIFY(!s.Chart.OffScaleText(0).isEmpty());
    QVERIFY(!s.Chart.MarkRect().isEmpty());
    QCPAbstractPlottable* curve = s.Chart.Plot().plottable(s.Chart.Plot().plottableCount() - 1);
    QVERIFY(!curve->visible());

    s.Chart.ShowRuns(Oscilloscope::Runs::Both);
    s.Chart.Plot().replot();
    QCOMPARE(s.Chart.RunsShown(), Oscilloscope::Runs::Both);
    QCOMPARE(s.Chart.BottomAxis()->range(), both);
    QVERIFY(curve->visible());
    QCOMPARE(s.Chart.ReferenceColor(0), Oscilloscope::Dimmed(Colors::LightRed));
    QVERIFY(!s.Chart.ReferenceNoteRect().isEmpty());
    QVERIFY(!s.Chart.MarkRect().isEmpty());
}

// A report draws the chart as lines at a larger size than the screen's: the panel's shade
// reaches every corner of the size drawn, down to its light yellow at the bottom.
void OscilloscopeTest::APageDrawnLargerIsShadedWhole() {
    Scope s;
    QImage page(640, 400, QImage::Format_RGB32);
    page.fill(Qt::magenta);
    {
        QCPPainter painter(&page);
        painter.setMode(QCPPainter::pmVectorized);
        painter.setMode(QCPPainter::pmNoCaching);
        s.Chart.Plot().toPainter(&painter, page.width(), page.height());
    }
    for (const QPoint corner : {QPoint(1, 1), QPoint(638, 1), QPoint(1, 398), QPoint(638, 398)}) {
        QVERIFY2(page.pixel(corner) != QColor(Qt::magenta).rgb(),
                 qPrintable(QString("%1, %2").arg(corner.x()).arg(corner.y())));
    }
    const QColor bottom = page.pixelColor(1, 398);
    QVERIFY2(qAbs(bottom.red() - qRed(Colors::LightYellow)) <= 4 &&
                 qAbs(bottom.blue() - qBlue(Colors::LightYellow)) <= 8,
             qPrintable(bottom.name()));
}

// A milling run over its 4000 N with a reference kept and an instant marked: the note, the two
// markers and the mark's label each lie whole inside the plotting area, none over another, each
// on a plate of the panel's shade rather than over the black area and the traces.
void OscilloscopeTest::OverlaysLieApartOnPlatesInsideThePlottingArea() {
    Scope s(Milling);
    QList<QPointF> force = Trace(0.0026, 3000);
    QList<QPointF> depth = Trace(0.0026, 12);
    force[270].setY(4440);
    depth[20].setY(23.5);
    s.Chart.ReplacePoints({{0, force}, {1, depth}});
    s.Chart.ShowReference({{AxisSide::Left, Colors::LightRed, force}},
                          "Referenca: glodanje D100 z8 v100 s400 a5,9 B50 C35");
    s.Chart.ShowMark(force[2].x(), "Opit 2");
    s.Chart.Plot().replot();
    QCOMPARE(s.Chart.OffScaleText(0), QString::fromUtf8("\u25B2 4440 N"));
    QCOMPARE(s.Chart.OffScaleText(1), QString::fromUtf8("\u25B2 23,5 mm"));
    const struct {
        const char* name;
        QRectF rect;
    } overlays[]{{"note", s.Chart.ReferenceNoteRect()},
                 {"force marker", s.Chart.OffScaleRect(0)},
                 {"depth marker", s.Chart.OffScaleRect(1)},
                 {"mark", s.Chart.MarkRect()}};
    const QRectF plot(s.Chart.PlotArea());
    const QImage picture = s.Chart.grab().toImage();
    for (const auto& overlay : overlays) {
        QVERIFY2(!overlay.rect.isEmpty(), overlay.name);
        QVERIFY2(plot.contains(overlay.rect), overlay.name);
        for (const auto& other : overlays) {
            if (&other == &overlay) continue;
            QVERIFY2(!overlay.rect.intersects(other.rect),
                     qPrintable(QString("%1 over %2").arg(overlay.name, other.name)));
        }
        // Inside its frame the plate shows the panel's white to light yellow.
        const QPoint inside = overlay.rect.topLeft().toPoint() + QPoint(1, 1);
        QVERIFY2(!Ink(picture.pixel(inside)), overlay.name);
    }
    // The markers stand against their own axes, the note in the bottom-left corner.
    QVERIFY(s.Chart.OffScaleRect(0).left() - plot.left() <= 1.0);
    QVERIFY(plot.right() - s.Chart.OffScaleRect(1).right() <= 1.0);
    QVERIFY(plot.bottom() - s.Chart.ReferenceNoteRect().bottom() <= 1.0);
    QVERIFY(s.Chart.ReferenceNoteRect().left() - plot.left() <= 1.0);
}

// The mark of an instant: a line at its time with its label beside it, gone while its time lies
// outside the range shown and when hidden.
void OscilloscopeTest::MarkStandsAtItsTimeWhileItIsShown() {
    Scope s;
    s.Chart.ShowMark(-10.0, "Opit 3");
    s.Chart.Plot().replot();
    QVERIFY(s.Chart.MarkShown());
    QCOMPARE(s.Chart.MarkLabel(), QStringLiteral("Opit 3"));
    const double x = s.Chart.BottomAxis()->coordToPixel(-10.0);
    QVERIFY(std::abs(s.Chart.MarkLine().x1() - x) <= 0.5);
    QCOMPARE(s.Chart.MarkLine().x1(), s.Chart.MarkLine().x2());
    const QRectF label = s.Chart.MarkRect();
    QVERIFY(QRectF(s.Chart.PlotArea()).contains(label));
    QVERIFY(label.left() > x && label.left() - x <= 3.0);
    // Near the right edge the label stands on the line's left.
    s.Chart.ShowMark(-0.1, "Opit 3");
    s.Chart.Plot().replot();
    QVERIFY(s.Chart.MarkRect().right() < s.Chart.BottomAxis()->coordToPixel(-0.1));
    QVERIFY(QRectF(s.Chart.PlotArea()).contains(s.Chart.MarkRect()));
    // The traces move on past it: the time axis no longer shows it.
    s.Chart.ShowMark(-10.0, "Opit 3");
    s.Chart.ReplacePoints({{0, Trace(0.01, 1000)}, {1, Trace(0.01, 10)}});
    s.Chart.Plot().replot();
    QVERIFY(s.Chart.MarkShown());
    QVERIFY(s.Chart.MarkRect().isEmpty());
    s.Chart.ReplacePoints({{0, Trace(0.1, 1000)}, {1, Trace(0.1, 10)}});
    s.Chart.Plot().replot();
    QVERIFY(!s.Chart.MarkRect().isEmpty());
    s.Chart.HideMark();
    s.Chart.Plot().replot();
    QVERIFY(!s.Chart.MarkShown());
    QVERIFY(s.Chart.MarkRect().isEmpty());
    QCOMPARE(s.Chart.MarkLabel(), QString());
}

void OscilloscopeTest::PicturesAtTheChartsSizeAndTwiceIt() {
    Scope s;
    const QImage once = s.Chart.Picture(1);
    const QImage twice = s.Chart.Picture(2);
    QCOMPARE(once.size(), QSize(369, 137));
    QCOMPARE(twice.size(), QSize(738, 274));
    // The plotting area is black in both, at the same place relative to the size.
    const QPoint inside = s.At(0.5, 0.5) + QPoint(3, 3);
    QCOMPARE(QColor(once.pixel(inside)), QColor(Qt::black));
    QCOMPARE(QColor(twice.pixel(inside * 2)), QColor(Qt::black));
}

// Drawn at twice the size, the titles are lettered at that size, not enlarged from a picture of
// the screen's size: in an enlarged one every pixel of the title would be a block of 2 × 2.
void OscilloscopeTest::TitlesAreSharpAtTwiceTheSize() {
    Scope s;
    const QImage twice = s.Chart.Picture(2);
    const QRect title(0, 0, twice.width(), 2 * (s.Chart.PlotArea().top() - 6));
    int blocks = 0;
    int mixed = 0;
    for (int y = title.top(); y + 1 < title.bottom(); y += 2) {
        for (int x = title.left(); x + 1 < title.right(); x += 2) {
            const QRgb corner = twice.pixel(x, y);
            if (!Ink(corner) && !Ink(twice.pixel(x + 1, y + 1))) continue;
            ++blocks;
            if (twice.pixel(x + 1, y) != corner || twice.pixel(x, y + 1) != corner ||
                twice.pixel(x + 1, y + 1) != corner) {
                ++mixed;
            }
        }
    }
    QVERIFY(blocks > 50);
    QVERIFY2(mixed > blocks / 4, qPrintable(QString("%1 of %2").arg(mixed).arg(blocks)));
}

// The PDF page draws every title as text: it embeds no picture at all (the panel's shade is a
// vector fill too).
void OscilloscopeTest::PdfPageHoldsTextAndNoPictures() {
    Scope s;
    QBuffer file;
    QVERIFY(file.open(QIODevice::WriteOnly));
    {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QSizeF(s.Chart.size()), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QVERIFY(s.Chart.Print(pdf));
    }
    const QByteArray page = file.data();
    QVERIFY(page.startsWith("%PDF"));
    QCOMPARE(page.count("/Subtype /Image"), 0);
    QVERIFY(page.contains("/Font"));
}

// A window in another language names the chart and its axes anew: the chart then looks as one
// named so from the start, with no trace of the old titles, longer or shorter.
void OscilloscopeTest::TitlesSetAgainDrawAsIfSetFirst() {
    const Layout english{137, "Thrust, N", "Drilling torque, N\u00B7m", 6000, 60};
    Scope renamed;
    renamed.Chart.SetTitle("Oscilloscope", Colors::Blue);
    renamed.Chart.SetBottomAxis("Time, s", Colors::Black);
    renamed.Chart.SetVerticalAxis(AxisSide::Left, english.LeftTitle, Colors::Red, 0, 6000);
    renamed.Chart.SetVerticalAxis(AxisSide::Right, english.RightTitle, Colors::Blue, 0, 60);
    Scope fresh(english);
    fresh.Chart.SetTitle("Oscilloscope", Colors::Blue);
    fresh.Chart.SetBottomAxis("Time, s", Colors::Black);
    QCOMPARE(renamed.Chart.Picture(1), fresh.Chart.Picture(1));
    QVERIFY(renamed.Chart.Picture(1) != Scope().Chart.Picture(1));
}

// A trace's polyline with its level runs merged into single segments paints exactly the pixels
// of the polyline through every point: random walks that stay level, climb, turn back and
// stand still, clipped at the picture's edges.
void OscilloscopeTest::MergedPolylineDrawsTheSamePixels() {
    QRandomGenerator random(20261217);
    for (int walk = 0; walk < 3000; ++walk) {
        QVector<QPoint> all;
        QVector<QPoint> merged;
        QPoint point(random.bounded(-5, 10), random.bounded(-5, 45));
        for (int step = 0; step < 60; ++step) {
            all.append(point);
            AppendToPolyline(merged, point);
            switch (random.bounded(6)) {
                case 0:
                    point += QPoint(random.bounded(1, 4), 0);
                    break;  // level
                case 1:
                    point += QPoint(0, random.bounded(-6, 7));
                    break;  // upright, either way
                case 2:
                    break;  // standing still
                case 3:
                    point += QPoint(-random.bounded(1, 4), 0);
                    break;  // back
                default:
                    point += QPoint(random.bounded(0, 3), random.bounded(-3, 4));
                    break;
            }
        }
        const auto draw = [](const QVector<QPoint>& line) {
            QImage picture(40, 40, QImage::Format_RGB32);
            picture.fill(Qt::black);
            QPainter painter(&picture);
            painter.setPen(QPen(QColor(Colors::LightRed), 0));
            painter.drawPolyline(line.constData(), static_cast<int>(line.size()));
            return picture;
        };
        QVERIFY2(merged.size() <= all.size(), qPrintable(QString::number(walk)));
        QVERIFY2(draw(merged) == draw(all), qPrintable(QStringLiteral("walk %1").arg(walk)));
    }
}

QTEST_MAIN(OscilloscopeTest)
#include "oscilloscope_test.moc"
