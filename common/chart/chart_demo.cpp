// Renders the oscilloscope of the drilling window with sample traces, a zoomed copy, and the
// spin boxes in both widths to one PNG, for a look by eye: desktop-demo out.png
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <cmath>

#include "common/chart/Oscilloscope.h"
#include "common/widgets/Colors.h"
#include "common/widgets/SpinEdit.h"

using namespace cutsim::desktop;

namespace {

// Traces like those of a drilling run: the force and the torque rising as the point enters.
void Fill(Oscilloscope& chart) {
    constexpr int Samples = 277;
    constexpr double Step = 0.1258;  // s per revolution
    QList<QPointF> force;
    QList<QPointF> torque;
    for (int i = 1; i <= Samples; ++i) {
        const double t = (i - Samples + 60) * Step;
        const double entry = std::clamp((i - 120) / 80.0, 0.0, 1.0);
        force.append({t, 3900.0 * entry + 150.0 * std::sin(i * 0.9) * entry});
        torque.append({t, 28.0 * entry * entry + 2.0 * std::sin(i * 1.7) * entry});
    }
    chart.ReplacePoints(0, force);
    chart.ReplacePoints(1, torque);
}

void SetUp(Oscilloscope& chart) {
    chart.SetTitle("Oscilograf", Colors::Blue);
    chart.SetBottomAxis("Vreme, s", Colors::Black);
    chart.SetVerticalAxis(AxisSide::Left, "Aksijalni otpor, N", Colors::Red, 0, 6000);
    chart.SetVerticalAxis(AxisSide::Right, QString::fromUtf8("Monent bušenja, Nm"), Colors::Blue, 0,
                          60);
    chart.AddSeries(AxisSide::Left, Colors::LightRed);
    chart.AddSeries(AxisSide::Right, Colors::LightCyan);
    Fill(chart);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "desktop-demo.png";

    QWidget page;
    page.setFixedSize(760, 190);
    page.setAutoFillBackground(true);
    Oscilloscope chart(&page);
    chart.setGeometry(8, 8, 369, 137);
    SetUp(chart);
    Oscilloscope zoomed(&page);
    zoomed.setGeometry(385, 8, 369, 137);
    SetUp(zoomed);

    QLineEdit shown("20", &page);
    shown.setGeometry(8, 155, 33, 21);
    SpinEdit arrows(&page);
    arrows.SetMinValue(1);
    arrows.SetMaxValue(7);
    arrows.SetText("4");
    arrows.setGeometry(40, 155, SpinEdit::ArrowsOnlyWidthPx, 22);
    SpinEdit speed(&page);
    speed.SetMinValue(5);
    speed.SetMaxValue(80);
    speed.SetText("30");
    speed.setGeometry(70, 155, 49, 22);
    page.show();
    QApplication::processEvents();

    // Zoom the second chart into the middle of its plotting area by a synthesized drag.
    const QRect plot = zoomed.PlotArea();
    const QPoint from = plot.topLeft() + QPoint(plot.width() * 4 / 10, 10);
    const QPoint to = plot.bottomRight() - QPoint(plot.width() / 10, 5);
    QMouseEvent press(QEvent::MouseButtonPress, from, zoomed.mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(&zoomed, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, to, zoomed.mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(&zoomed, &release);
    Fill(zoomed);
    QApplication::processEvents();

    return page.grab().save(output) ? 0 : 1;
}
