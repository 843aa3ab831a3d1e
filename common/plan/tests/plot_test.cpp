// The plan window's plot alone, on the offscreen platform, over a small report: labels at 1-2-5
// steps that enclose every point, an empty plot that says what is missing instead of drawing
// axes, the legend clear of the points, and a saved picture with its caption above the plot.

#include <qcustomplot.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <memory>

#include "common/lab/Experiment.h"
#include "common/lab/ExperimentPlan.h"
#include "common/plan/PlanPlot.h"

namespace cutsim::desktop {
namespace {

// Two factors, a feed in mm/o and a discrete width, and F = 100 · s^0.5 · B^0.8.
lab::ExperimentPlan TwoFactorPlan() {
    const lab::FactorDefinition feed{"s", "pomak", "mm/o", 100, 5, 100, 5, {}};
    const lab::FactorDefinition width{"B", "širina obratka", "mm", 1, 20, 80, 10, {20, 40, 60, 80}};
    const Result<lab::ExperimentPlan> plan = lab::MakePlan({{feed, 10, 40}, {width, 20, 80}}, 2);
    if (!plan) qFatal("the plan: %s", plan.Why().c_str());
    return *plan;
}

const std::vector<lab::Response> kForce{{"F", "aksijalna sila", "N", true}};

lab::ExperimentReport RunReport() {
    return lab::RunPlan(TwoFactorPlan(), kForce, 0.0, 1, [](const lab::PlanRow& row) {
        lab::RunOutcome outcome;
        outcome.Measured = true;
        outcome.FactorValues = row.Levels;
        outcome.ModelValues = {100.0 * std::sqrt(row.Levels[0]) * std::pow(row.Levels[1], 0.8)};
        return outcome;
    });
}

// The labelled ticks of an axis and their labels.
QMap<double, QString> Labels(const QCPAxis* axis) {
    const auto ticker = axis->ticker().dynamicCast<QCPAxisTickerText>();
    return ticker ? ticker->ticks() : QMap<double, QString>{};
}

bool OneTwoFive(double value) {
    const double mantissa = value / std::pow(10.0, std::floor(std::log10(value) + 1e-9));
    return std::fabs(mantissa - 1.0) < 1e-9 || std::fabs(mantissa - 2.0) < 1e-9 ||
           std::fabs(mantissa - 5.0) < 1e-9;
}

}  // namespace

class PlotTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Plot = std::make_unique<PlanPlot>();
        Plot->resize(400, 320);
        Plot->show();
        QVERIFY(QTest::qWaitForWindowExposed(Plot.get()));
    }
    void cleanup() { Plot.reset(); }

    void LabelsAtOneTwoFiveStepsEncloseEveryPoint();
    void AnEmptyPlotSaysWhatIsMissingInsteadOfDrawingAxes();
    void TheLegendCoversNoPoint();
    void ASavedPictureCarriesItsCaptionAboveThePlot();

  private:
    std::unique_ptr<PlanPlot> Plot;
};

void PlotTest::LabelsAtOneTwoFiveStepsEncloseEveryPoint() {
    const lab::ExperimentReport report = RunReport();
    // Measured against fitted, then against s (0,10 .. 0,40 mm/o) and B (20 .. 80 mm).
    for (int view = 0; view < 3; ++view) {
        Plot->ViewBox->setCurrentIndex(view);
        Plot->Show(report, 0, ',');
        QVERIFY(Plot->Note().isEmpty());
        for (const QCPAxis* axis : {Plot->Chart->xAxis, Plot->Chart->yAxis}) {
            const QMap<double, QString> labels = Labels(axis);
            QVERIFY2(labels.size() >= 2, qPrintable(axis->label()));
            for (auto tick = labels.begin(); tick != labels.end(); ++tick) {
                QVERIFY2(OneTwoFive(tick.key()), qPrintable(tick.value()));
                QVERIFY(!tick.value().contains(QLatin1Char('.')));
                QVERIFY(axis->range().contains(tick.key()));
            }
            // Every point lies between two labels.
            const QCPGraph* measured = Plot->Chart->graph(Plot->Chart->graphCount() - 1);
            for (auto point = measured->data()->begin(); point != measured->data()->end();
                 ++point) {
                const double value = axis == Plot->Chart->xAxis ? point->key : point->value;
                QVERIFY(labels.firstKey() <= value && value <= labels.lastKey());
            }
        }
    }
    // The feeds are labelled with the decimal comma.
    Plot->ViewBox->setCurrentIndex(1);
    Plot->Show(report, 0, ',');
    QCOMPARE(Labels(Plot->Chart->xAxis).values(),
             QStringList({QStringLiteral("0,1"), QStringLiteral("0,2"), QStringLiteral("0,5")}));
}

void PlotTest::AnEmptyPlotSaysWhatIsMissingInsteadOfDrawingAxes() {
    const auto empty = [this] {
        return !Plot->Note().isEmpty() && !Plot->Chart->xAxis->visible() &&
               !Plot->Chart->yAxis->visible() && Plot->Chart->graphCount() == 0 &&
               !Plot->Chart->legend->visible();
    };
    QVERIFY(empty());
    // The note stands in the middle of the whole plot.
    QVERIFY(Plot->Chart->axisRect()->rect().width() > Plot->Chart->width() / 2);
    lab::ExperimentReport report = lab::NewReport(TwoFactorPlan(), kForce, 0.0, 1);
    Plot->Show(report, 0, ',');
    QVERIFY(empty());
    const QString nothingMeasured = Plot->Note();
    // One run measured: too few for a fit, so nothing stands against the fitted values, and the
    // note says that instead; against a factor the point is drawn.
    lab::RecordRun(report, 1, RunReport().Runs[0]->Outcome);
    Plot->Show(report, 0, ',');
    QVERIFY(empty());
    QVERIFY(Plot->Note() != nothingMeasured);
    Plot->ViewBox->setCurrentIndex(1);
    Plot->Show(report, 0, ',');
    QVERIFY(Plot->Note().isEmpty());
    QVERIFY(Plot->Chart->xAxis->visible() && Plot->Chart->yAxis->visible());
    Plot->Clear();
    QCOMPARE(Plot->Note(), nothingMeasured);
}

void PlotTest::TheLegendCoversNoPoint() {
    const lab::ExperimentReport report = RunReport();
    for (int view = 0; view < 3; ++view) {
        Plot->ViewBox->setCurrentIndex(view);
        Plot->Show(report, 0, ',');
        QVERIFY(Plot->Chart->legend->visible());
        QVERIFY(!Plot->Chart->legend->outerRect().intersects(Plot->Chart->axisRect()->rect()));
    }
}

void PlotTest::ASavedPictureCarriesItsCaptionAboveThePlot() {
    Plot->Show(RunReport(), 0, ',');
    const int elements = Plot->Chart->plotLayout()->elementCount();
    QByteArray bare;
    QVERIFY(Plot->PngBytes(bare, 1, {}));
    const PlotCaption caption{
        QStringLiteral("Plan eksperimenta — probasim"),
        {{QStringLiteral("F izmereno prema regresiji")},
         {QStringLiteral("Materijal alata: C7680"), QStringLiteral("Materijal obratka: C1540"),
          QStringLiteral("s, mm/o: 0,10 – 0,40")},
         {QStringLiteral("F = 100,0 · s^0,500 · B^0,800")}}};
    QByteArray captioned;
    QVERIFY(Plot->PngBytes(captioned, 1, caption));
    const QImage plain = QImage::fromData(bare, "PNG");
    const QImage picture = QImage::fromData(captioned, "PNG");
    // At least the saved size, and taller by the caption's lines.
    QCOMPARE(plain.size(), PlanPlot::kSavedMinimumSize.expandedTo(Plot->Chart->size()));
    QCOMPARE(picture.width(), plain.width());
    QVERIFY(picture.height() > plain.height() + 3 * QFontMetrics(Plot->Chart->font()).height());
    // The plot on screen is as it was.
    QCOMPARE(Plot->Chart->plotLayout()->elementCount(), elements);
    QByteArray pdf;
    QVERIFY(Plot->PdfBytes(pdf, caption));
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(Plot->Chart->plotLayout()->elementCount(), elements);
}

}  // namespace cutsim::desktop

QTEST_MAIN(cutsim::desktop::PlotTest)
#include "plot_test.moc"
