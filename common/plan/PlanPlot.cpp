#include "common/plan/PlanPlot.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/frame/Translation.h"

namespace cutsim::desktop {

namespace {

constexpr double kRangeMargin = 1.15;  // the logarithmic ranges reach this factor past the data
constexpr double kMarkerSizePx = 7.0;
// Narrow enough that the plan window keeps its start width with the factor headings of every
// language (the Cyrillic ones are the widest).
constexpr int kMinimumWidthPx = 250;
// Tick labels: whole numbers up to six digits written out, few enough not to run together.
constexpr int kTickPrecision = 6;
constexpr int kTickCount = 3;
constexpr double kTickFontScale = 0.85;  // tick labels a little smaller than the titles
constexpr int kMinimumHeightPx = 200;

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetLogAxis(QCPAxis* axis, const QString& label, double low, double high) {
    axis->setScaleType(QCPAxis::stLogarithmic);
    QSharedPointer<QCPAxisTickerLog> ticker(new QCPAxisTickerLog);
    ticker->setSubTickCount(8);
    ticker->setTickCount(kTickCount);
    axis->setTicker(ticker);
    axis->setNumberFormat(QStringLiteral("g"));
    axis->setNumberPrecision(kTickPrecision);
    axis->setLabel(label);
    if (!(low > 0.0) || !(high > 0.0) || !std::isfinite(low) || !std::isfinite(high)) {
        low = 1.0;
        high = 10.0;
    }
    if (high <= low * kRangeMargin) {
        low /= kRangeMargin;
        high *= kRangeMargin;
    }
    axis->setRange(low / kRangeMargin, high * kRangeMargin);
}

}  // namespace

PlanPlot::PlanPlot(QWidget* parent) : QWidget(parent) {
    ViewLabel_ = new QLabel(tr("Gra&fik:"), this);
    ViewBox = new QComboBox(this);
    ViewLabel_->setBuddy(ViewBox);
    Chart = new QCustomPlot(this);
    // The user's decimal separator, and no group separator: "2.000" would read as two.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    Chart->setLocale(locale);
    Chart->setMinimumSize(kMinimumWidthPx, kMinimumHeightPx);
    for (QCPAxis* axis : {Chart->xAxis, Chart->yAxis}) {
        QFont font = axis->tickLabelFont();
        font.setPointSizeF(font.pointSizeF() * kTickFontScale);
        axis->setTickLabelFont(font);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(ViewLabel_);
    top->addWidget(ViewBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(Chart, 1);
    connect(ViewBox, &QComboBox::activated, this, &PlanPlot::ViewChanged);
}

// The views and the axes are worded as they are drawn: the plan window draws the plot anew.
void PlanPlot::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ViewLabel_->setText(tr("Gra&fik:"));
    QWidget::changeEvent(event);
}

void PlanPlot::Clear() {
    Chart->legend->setVisible(false);
    Chart->clearGraphs();
    Chart->clearItems();
    Chart->replot();
}

void PlanPlot::Show(const lab::ExperimentReport& report, int response, char decimalSeparator) {
    (void)decimalSeparator;  // the chart writes its numbers in the user's locale
    const lab::Response& r = report.Responses[static_cast<std::size_t>(response)];
    const lab::PowerLawFit& fit = report.Fits[static_cast<std::size_t>(response)];

    // The list of views: measured against fitted, then each factor.
    QStringList views{tr("%1 izmereno prema regresiji").arg(Text(r.Symbol))};
    for (const lab::PlanFactor& f : report.Plan.Factors) {
        views << tr("%1 prema %2").arg(Text(r.Symbol), Text(f.Definition.Symbol));
    }
    QStringList current;
    for (int i = 0; i < ViewBox->count(); ++i) current << ViewBox->itemText(i);
    if (current != views) {
        const int view = ViewBox->currentIndex();
        const QSignalBlocker blocker(ViewBox);
        ViewBox->clear();
        ViewBox->addItems(views);
        ViewBox->setCurrentIndex(view >= 0 && view < views.size() ? view : 0);
    }
    const int view = std::max(0, ViewBox->currentIndex());

    Chart->clearGraphs();
    Chart->clearItems();
    QVector<double> x;
    QVector<double> y;
    QVector<double> fx;
    QVector<double> fy;
    double low = std::numeric_limits<double>::infinity();
    double high = 0.0;
    double xLow = std::numeric_limits<double>::infinity();
    double xHigh = 0.0;
    for (std::size_t row = 0; row < report.Runs.size(); ++row) {
        const std::optional<lab::RunRecord>& run = report.Runs[row];
        if (!run || !run->Outcome.Measured) continue;
        const double reading = run->Readings[static_cast<std::size_t>(response)];
        const std::optional<double> fitted =
            fit.Ok && row < fit.Fitted.size() ? fit.Fitted[row] : std::nullopt;
        double across = 0.0;
        if (view == 0) {
            if (!fitted) continue;
            across = *fitted;
        } else {
            across = run->Outcome.FactorValues[static_cast<std::size_t>(view - 1)];
            if (fitted) {
                fx << across;
                fy << *fitted;
                low = std::min(low, *fitted);
                high = std::max(high, *fitted);
            }
        }
        x << across;
        y << reading;
        low = std::min(low, reading);
        high = std::max(high, reading);
        xLow = std::min(xLow, across);
        xHigh = std::max(xHigh, across);
    }

    const QString unit = Text(r.Symbol) + QStringLiteral(", ") + ModelText(r.Unit);
    if (view == 0) {
        // Both axes over the same range, so that the diagonal is the perfect fit.
        xLow = std::min(xLow, low);
        xHigh = std::max(xHigh, high);
        SetLogAxis(Chart->xAxis, tr("%1 regresija, %2").arg(Text(r.Symbol), ModelText(r.Unit)),
                   xLow, xHigh);
        SetLogAxis(Chart->yAxis, tr("%1 izmereno, %2").arg(Text(r.Symbol), ModelText(r.Unit)), xLow,
                   xHigh);
        QCPGraph* diagonal = Chart->addGraph();
        diagonal->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
        diagonal->removeFromLegend();
        diagonal->setData(
            {xLow / kRangeMargin / kRangeMargin, xHigh * kRangeMargin * kRangeMargin},
            {xLow / kRangeMargin / kRangeMargin, xHigh * kRangeMargin * kRangeMargin});
    } else {
        const lab::FactorDefinition& d =
            report.Plan.Factors[static_cast<std::size_t>(view - 1)].Definition;
        SetLogAxis(Chart->xAxis, Text(d.Symbol) + QStringLiteral(", ") + ModelText(d.Unit), xLow,
                   xHigh);
        SetLogAxis(Chart->yAxis, unit, low, high);
        QCPGraph* fitted = Chart->addGraph();
        fitted->setLineStyle(QCPGraph::lsNone);
        fitted->setScatterStyle(
            QCPScatterStyle(QCPScatterStyle::ssCross, QColor(0xC0, 0x30, 0x30), kMarkerSizePx));
        fitted->setName(tr("regresija"));
        fitted->setData(fx, fy);
    }
    QCPGraph* measured = Chart->addGraph();
    measured->setLineStyle(QCPGraph::lsNone);
    measured->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(0x20, 0x50, 0xA0), 1.5),
                        QBrush(QColor(0x20, 0x50, 0xA0, 0x50)), kMarkerSizePx));
    measured->setName(tr("izmereno"));
    measured->setData(x, y);
    // The legend in the corner the diagonal leaves free (the diagonal needs none); none while
    // nothing is measured.
    Chart->legend->setVisible(!x.isEmpty());
    Chart->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    Chart->replot();
}

bool PlanPlot::PngBytes(QByteArray& bytes, int scale) const {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    const QPixmap picture = Chart->toPixmap(Chart->width(), Chart->height(), scale);
    return !picture.isNull() && picture.save(&buffer, "PNG");
}

bool PlanPlot::PdfBytes(QByteArray& bytes) const {
    // Drawn straight into memory: a scratch file could be cut short on a full disk without a
    // word, and the cut-off document would then be saved as if whole.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QStringLiteral("Grafik"));
    pdf.setPageSize(QPageSize(QSizeF(Chart->size()), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QCPPainter painter;
    if (!painter.begin(&pdf)) return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setWindow(0, 0, Chart->width(), Chart->height());
    Chart->toPainter(&painter, Chart->width(), Chart->height());
    return painter.end() && !bytes.isEmpty();
}

}  // namespace cutsim::desktop
