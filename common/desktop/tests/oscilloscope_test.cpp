// The oscilloscope chart: ranges, the refused maximum, one-call refresh, zoom and pan by mouse,
// the reference run under the live traces.
#include "common/desktop/Oscilloscope.h"

#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QValueAxis>
#include <cmath>

#include "common/desktop/PlatformError.h"

using namespace cutsim::desktop;

namespace {

constexpr int TraceLength = 277;

QList<QPointF> Trace(double step, double value) {
    QList<QPointF> points;
    for (int i = 1; i <= TraceLength; ++i) points.append({(i - TraceLength) * step, value});
    return points;
}

// The drilling window's chart, 369 × 137, with both traces filled.
struct Scope {
    Scope() {
        Chart.resize(369, 137);
        Chart.SetTitle("Oscilograf", Colors::Blue);
        Chart.SetBottomAxis("Vreme, s", Colors::Black);
        Chart.SetVerticalAxis(AxisSide::Left, "Aksijalni otpor, N", Colors::Red, 0, 6000);
        Chart.SetVerticalAxis(AxisSide::Right, "Moment, Nm", Colors::Blue, 0, 60);
        Chart.AddSeries(AxisSide::Left, Colors::LightRed);
        Chart.AddSeries(AxisSide::Right, Colors::LightCyan);
        Chart.ReplacePoints(0, Trace(0.1, 1000));
        Chart.ReplacePoints(1, Trace(0.1, 10));
        Chart.show();
        QApplication::processEvents();
    }
    QPoint At(double fx, double fy) const {  // a point of the plotting area by fractions
        const QRectF plot = Chart.chart()->plotArea();
        return Chart.mapFromScene(plot.topLeft() + QPointF(fx * plot.width(), fy * plot.height()));
    }
    void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QWidget* surface = Chart.viewport();
        QMouseEvent press(QEvent::MouseButtonPress, from, surface->mapToGlobal(from), button,
                          button, {});
        QApplication::sendEvent(surface, &press);
        QMouseEvent move(QEvent::MouseMove, to, surface->mapToGlobal(to), Qt::NoButton, button, {});
        QApplication::sendEvent(surface, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, surface->mapToGlobal(to), button,
                            Qt::NoButton, {});
        QApplication::sendEvent(surface, &release);
    }
    QPointF Range(QCategoryAxis* axis) const { return {axis->min(), axis->max()}; }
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

}  // namespace

class OscilloscopeTest : public QObject {
    Q_OBJECT

  private slots:
    void SetUpAsAnOscilloscope();
    void MaximumBelowMinimumIsRefused_data();
    void MaximumBelowMinimumIsRefused();
    void RefreshReplacesPointsInOneCall();
    void RefillOfAllSeriesChangesTheTimeRangeOnce();
    void TickLabelsAreRoundMultiplesOfTheInterval_data();
    void TickLabelsAreRoundMultiplesOfTheInterval();
    void DragZoomsUndoesOrDoesNothing_data();
    void DragZoomsUndoesOrDoesNothing();
    void ZoomRepeatsAndKeepsTimeRangeUntilUndone();
    void RightDragPans();
    void TitlesLieWithinTheChart();
    void ReferenceLiesUnderTheLiveTracesWithinTheTimeShown();
};

void OscilloscopeTest::SetUpAsAnOscilloscope() {
    Scope s;
    QVERIFY(!s.Chart.chart()->legend()->isVisible());
    QCOMPARE(s.Chart.chart()->plotAreaBackgroundBrush().color(), QColor(Colors::Black));
    QCOMPARE(s.Left(), QPointF(0, 6000));
    QCOMPARE(s.Right(), QPointF(0, 60));
    // The time axis spans the samples: -27.6 s to 0.
    QCOMPARE(s.Bottom().x(), -27.6);
    QCOMPARE(s.Bottom().y(), 0.0);
    QCOMPARE(s.Chart.Series(1)->pen().color(), QColor(Colors::LightCyan));
    QVERIFY(!s.Chart.Series(0)->pointsVisible());
    QCOMPARE(s.Chart.VerticalAxis(AxisSide::Left)->titleBrush().color(), QColor(Colors::Red));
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

void OscilloscopeTest::RefreshReplacesPointsInOneCall() {
    Scope s;
    QSignalSpy replaced(s.Chart.Series(0), &QXYSeries::pointsReplaced);
    QSignalSpy added(s.Chart.Series(0), &QXYSeries::pointAdded);
    s.Chart.ReplacePoints(0, Trace(0.2, 3000));
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(added.size(), 0);
    QCOMPARE(s.Chart.Series(0)->count(), TraceLength);
    QCOMPARE(s.Bottom(), QPointF(-55.2, 0));
}

// Refilled together, the traces move the time axis once, straight to its new range, and never
// through the passing range of new and old traces together, nor relabel an unchanged axis.
void OscilloscopeTest::RefillOfAllSeriesChangesTheTimeRangeOnce() {
    Scope s;
    QSignalSpy moved(s.Chart.BottomAxis(), &QValueAxis::rangeChanged);
    QSignalSpy relabelled(s.Chart.BottomAxis(), &QCategoryAxis::categoriesChanged);
    const QList<QPointF> force = Trace(0.2, 3000);
    const QList<QPointF> torque = Trace(0.2, 30);
    s.Chart.ReplacePoints({{0, force}, {1, torque}});
    QCOMPARE(moved.size(), 1);
    QCOMPARE(s.Bottom(), QPointF(-55.2, 0));
    QCOMPARE(s.Chart.Series(0)->points(), force);
    QCOMPARE(s.Chart.Series(1)->points(), torque);

    moved.clear();
    relabelled.clear();
    s.Chart.ReplacePoints({{0, Trace(0.2, 2000)}, {1, Trace(0.2, 20)}});
    QCOMPARE(moved.size(), 0);
    QCOMPARE(relabelled.size(), 0);
    QCOMPARE(s.Chart.Series(0)->at(0).y(), 2000.0);
}

void OscilloscopeTest::TickLabelsAreRoundMultiplesOfTheInterval_data() {
    QTest::addColumn<double>("step");
    QTest::addColumn<QStringList>("labels");
    // 280 samples 0.0026 s apart after a reset: the last tick lies three steps of 0.2 above
    // the first and must read 0, not the residue of adding the steps up.
    QTest::newRow("short time axis") << 0.0026 << QStringList{"-0.6", "-0.4", "-0.2", "0"};
    QTest::newRow("drilling time axis")
        << 0.1 << QStringList{"-25", "-20", "-15", "-10", "-5", "0"};
}

void OscilloscopeTest::TickLabelsAreRoundMultiplesOfTheInterval() {
    QFETCH(double, step);
    QFETCH(QStringList, labels);
    Scope s;
    s.Chart.ReplacePoints(0, Trace(step, 0.0));
    s.Chart.ReplacePoints(1, Trace(step, 0.0));
    QStringList shown = s.Chart.BottomAxis()->categoriesLabels();
    for (QString& label : shown) label.replace(QLocale().decimalPoint(), ".");
    QCOMPARE(shown, labels);
    QCOMPARE(s.Chart.VerticalAxis(AxisSide::Left)->categoriesLabels(),
             (QStringList{"0", "2000", "4000", "6000"}));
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

void OscilloscopeTest::TitlesLieWithinTheChart() {
    // No title is cut off at the chart's edges, the time axis title at the bottom included.
    Scope s;
    const QRectF chart(QPointF(0, 0), QSizeF(s.Chart.size()));
    const QStringList titles{"Oscilograf", "Vreme, s", "Aksijalni otpor, N", "Moment, Nm"};
    int found = 0;
    for (QGraphicsItem* item : s.Chart.scene()->items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !titles.contains(text->toPlainText())) continue;
        ++found;
        QVERIFY2(chart.contains(text->sceneBoundingRect()), qPrintable(text->toPlainText()));
    }
    QCOMPARE(found, titles.size());
}

// A reference run of 1000 samples 0.1 s apart is drawn dimmed and before (under) the live traces;
// the chart gets only its points within the time shown and one beyond each end; it leaves
// the live traces and the time axis alone and goes when hidden.
void OscilloscopeTest::ReferenceLiesUnderTheLiveTracesWithinTheTimeShown() {
    Scope s;
    QList<QPointF> run;
    for (int i = 1; i <= 1000; ++i) run.append({i * 0.1 - 30.05, 500.0 + i});
    s.Chart.ShowReference({{AxisSide::Left, Colors::LightRed, run}}, "Referenca: probni režim");
    QVERIFY(s.Chart.ReferenceShown());
    QCOMPARE(s.Chart.ReferenceNote(), QStringLiteral("Referenca: probni režim"));
    QCOMPARE(s.Chart.SeriesCount(), 2);
    const QList<QAbstractSeries*> drawn = s.Chart.chart()->series();
    QCOMPARE(drawn.size(), 3);
    QCOMPARE(drawn[1], s.Chart.Series(0));  // the reference is drawn first, under the others
    QCOMPARE(drawn[2], s.Chart.Series(1));
    QCOMPARE(s.Chart.ReferenceColor(0), Oscilloscope::Dimmed(Colors::LightRed));
    QVERIFY(Oscilloscope::Dimmed(Colors::LightRed) != Colors::LightRed);
    QCOMPARE(s.Bottom(), QPointF(-27.6, 0));  // the live traces' range
    // Shown: -27.6 .. 0 s, samples 25 .. 300 (-27.55 .. -0.05 s), and one on each side.
    QList<QPointF> reference = s.Chart.ReferencePoints(0);
    QCOMPARE(reference.size(), 278);
    QCOMPARE(reference.first(), run[23]);
    QCOMPARE(reference.last(), run[300]);

    s.Chart.ReplacePoints({{0, Trace(0.2, 3000)}, {1, Trace(0.2, 30)}});  // -55.2 .. 0 s
    QCOMPARE(s.Chart.ReferencePoints(0).first(), run[0]);
    QCOMPARE(s.Chart.Series(0)->count(), TraceLength);

    s.Chart.HideReference();
    QVERIFY(!s.Chart.ReferenceShown());
    QCOMPARE(s.Chart.chart()->series().size(), 2);
    QCOMPARE(s.Chart.ReferenceNote(), QString());
}

QTEST_MAIN(OscilloscopeTest)
#include "oscilloscope_test.moc"
