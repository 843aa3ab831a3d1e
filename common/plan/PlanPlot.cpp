#include "common/plan/PlanPlot.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPdfWriter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/chart/LogTicks.h"
#include "common/chart/TickText.h"
#include "common/frame/Translation.h"
#include "common/widgets/Controls.h"

namespace cutsim::desktop {

namespace {

// The axes reach this factor past their outer labels, so that a point on a label stands clear
// of the frame.
constexpr double kEdgeRoom = 1.06;
// Labels on one axis: the 1-2-5 steps of up to two decades and a half; wider ranges are
// labelled at powers of ten only.
constexpr int kMaxLabels = 8;
constexpr double kMarkerSizePx = 7.0;
// Narrow enough that the plan window keeps its start width with the factor headings of every
// language (the Cyrillic ones are the widest).
constexpr int kMinimumWidthPx = 250;
constexpr int kMinimumHeightPx = 200;
constexpr double kTickFontScale = 0.85;   // tick labels a little smaller than the titles
constexpr double kTitleFontScale = 1.25;  // the title of a saved picture
constexpr int kCaptionMarginPx = 12;      // the caption's room from the picture's sides
// A value this close to a label counts as lying on it.
constexpr double kTolerance = 1e-9;

const QString kJoint = QStringLiteral(" · ");

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The labels at the 1-2-5 steps; the small ticks at the whole multiples of each decade between
// them (3 and 4 between 2 and 5), as on log paper.
class StepTicker : public QCPAxisTickerText {
  protected:
    QVector<double> createSubTickVector(int /*subTickCount*/,
                                        const QVector<double>& ticks) override {
        QVector<double> small;
        for (qsizetype i = 1; i < ticks.size(); ++i) {
            const double low = ticks[i - 1] * (1.0 + kTolerance);
            const double high = ticks[i] * (1.0 - kTolerance);
            for (int exponent = static_cast<int>(std::floor(std::log10(low)));
                 std::pow(10.0, exponent) < high; ++exponent) {
                const double decade = std::pow(10.0, exponent);
                for (int multiple = 1; multiple <= 9; ++multiple) {
                    const double value = multiple * decade;
                    if (value > low && value < high) small << value;
                }
            }
        }
        return small;
    }
};

void SetLogAxis(QCPAxis* axis, const QString& label, const std::vector<double>& ticks,
                char decimalSeparator) {
    axis->setScaleType(QCPAxis::stLogarithmic);
    QSharedPointer<StepTicker> ticker(new StepTicker);
    for (double tick : ticks) {
        ticker->addTick(tick, Text(chart::TickText(tick, tick, decimalSeparator)));
    }
    axis->setTicker(ticker);
    axis->setLabel(label);
    axis->setRange(ticks.front() / kEdgeRoom, ticks.back() * kEdgeRoom);
    axis->setVisible(true);
    axis->grid()->setVisible(true);
}

// A point a logarithmic axis can show.
bool Drawable(double value) {
    return value > 0.0 && std::isfinite(value);
}

// The pieces set one after another, " · " between them, in lines no wider than `width` px; a
// piece wider than that stands on a line of its own.
QString Wrapped(const QStringList& pieces, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& piece : pieces) {
        if (piece.isEmpty()) continue;
        const QString longer = line.isEmpty() ? piece : line + kJoint + piece;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines << line;
            line = piece;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

// The caption above the plot while a picture is drawn: put into the chart's layout on
// construction and taken away again, with the chart drawn as before, on destruction.
class CaptionRows {
  public:
    CaptionRows(QCustomPlot& chart, const PlotCaption& caption, int width) : Chart_(chart) {
        const QFont font = chart.font();
        QFont titleFont = ScaledFont(font, kTitleFontScale);
        titleFont.setBold(true);
        const int room = width - 2 * kCaptionMarginPx;
        std::vector<std::pair<QString, QFont>> rows{{caption.Title, titleFont}};
        for (const QStringList& paragraph : caption.Paragraphs) {
            rows.emplace_back(Wrapped(paragraph, QFontMetrics(font), room), font);
        }
        QCPLayoutGrid* layout = chart.plotLayout();
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (row->first.isEmpty()) continue;
            auto* element = new QCPTextElement(&chart, row->first, row->second);
            layout->insertRow(0);
            layout->addElement(0, 0, element);
            Elements_.push_back(element);
            const QCPLayoutElement* shown = element;  // its size hint is public in the base
            Height_ += shown->minimumOuterSizeHint().height() + layout->rowSpacing();
        }
    }
    ~CaptionRows() {
        for (QCPTextElement* element : Elements_) Chart_.plotLayout()->remove(element);
        Chart_.plotLayout()->simplify();
        Chart_.replot();
    }
    CaptionRows(const CaptionRows&) = delete;
    CaptionRows& operator=(const CaptionRows&) = delete;

    int Height() const { return Height_; }

  private:
    QCustomPlot& Chart_;
    std::vector<QCPTextElement*> Elements_;
    int Height_ = 0;
};

}  // namespace

PlanPlot::PlanPlot(QWidget* parent) : QWidget(parent) {
    ViewLabel_ = new QLabel(tr("Gra&fik:"), this);
    ViewBox = new QComboBox(this);
    ViewLabel_->setBuddy(ViewBox);
    Chart = new QCustomPlot(this);
    Chart->setMinimumSize(kMinimumWidthPx, kMinimumHeightPx);
    for (QCPAxis* axis : {Chart->xAxis, Chart->yAxis}) {
        axis->setTickLabelFont(ScaledFont(axis->tickLabelFont(), kTickFontScale));
    }
    // The legend in a row of its own above the plotting area, where it covers no point (see
    // PlaceLegend).
    QCPLegend* legend = Chart->legend;
    Chart->axisRect()->insetLayout()->take(legend);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    // The note of an empty plot, in the middle of the plotting area.
    Note_ = new QCPItemText(Chart);
    Note_->position->setType(QCPItemPosition::ptAxisRectRatio);
    Note_->position->setCoords(0.5, 0.5);
    Note_->setPositionAlignment(Qt::AlignCenter);
    Note_->setColor(QColor(0x60, 0x60, 0x60));

    auto* top = new QHBoxLayout;
    top->addWidget(ViewLabel_);
    top->addWidget(ViewBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(Chart, 1);
    connect(ViewBox, &QComboBox::activated, this, &PlanPlot::ViewChanged);
    Clear();
}

// The views and the axes are worded as they are drawn: the plan window draws the plot anew.
void PlanPlot::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ViewLabel_->setText(tr("Gra&fik:"));
    QWidget::changeEvent(event);
}

PlanPlot::~PlanPlot() {
    // In the layout, the legend goes with the chart.
    PlaceLegend(true);
}

void PlanPlot::PlaceLegend(bool shown) {
    QCPLegend* legend = Chart->legend;
    QCPLayoutGrid* layout = Chart->plotLayout();
    legend->setVisible(shown);
    if (shown && legend->layout() == nullptr) {
        layout->insertRow(0);
        layout->addElement(0, 0, legend);
        layout->setRowStretchFactor(0, 0.001);
    } else if (!shown && legend->layout() != nullptr) {
        // Out of the layout while hidden: an empty legend would hold the plot as narrow as
        // itself.
        layout->take(legend);
        layout->simplify();
    }
}

void PlanPlot::Clear() {
    ShowNote(tr("Još nema izmerenih opita"));
}

QString PlanPlot::Note() const {
    return Note_->visible() ? Note_->text() : QString();
}

void PlanPlot::ShowNote(const QString& note) {
    Chart->clearGraphs();
    for (QCPAxis* axis : {Chart->xAxis, Chart->yAxis}) {
        axis->setVisible(false);
        axis->grid()->setVisible(false);
    }
    PlaceLegend(false);
    Note_->setText(note);
    Note_->setVisible(true);
    Chart->replot();
}

void PlanPlot::Show(const lab::ExperimentReport& report, int response, char decimalSeparator) {
    const lab::Response& r = report.Responses[static_cast<std::size_t>(response)];
    const lab::PowerLawFit& fit = report.Fits[static_cast<std::size_t>(response)];

    // The list of views: measured against fitted, then each factor.
    QStringList views{tr("%1 izmereno prema regresiji").arg(ModelText(r.Symbol))};
    for (const lab::PlanFactor& f : report.Plan.Factors) {
        views << tr("%1 prema %2").arg(ModelText(r.Symbol), ModelText(f.Definition.Symbol));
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

    QVector<double> x;
    QVector<double> y;
    QVector<double> fx;
    QVector<double> fy;
    double low = std::numeric_limits<double>::infinity();
    double high = 0.0;
    double xLow = std::numeric_limits<double>::infinity();
    double xHigh = 0.0;
    bool anyMeasured = false;
    for (std::size_t row = 0; row < report.Runs.size(); ++row) {
        const std::optional<lab::RunRecord>& run = report.Runs[row];
        if (!run || !run->Outcome.Measured) continue;
        anyMeasured = true;
        const double reading = run->Readings[static_cast<std::size_t>(response)];
        // The fitted value, 0 where the row has none (left out of the fit, or no fit).
        const double fitted =
            fit.Ok && row < fit.Fitted.size() && fit.Fitted[row] && Drawable(*fit.Fitted[row])
                ? *fit.Fitted[row]
                : 0.0;
        double across = 0.0;
        if (view == 0) {
            if (fitted == 0.0) continue;
            across = fitted;
        } else {
            across = run->Outcome.FactorValues[static_cast<std::size_t>(view - 1)];
        }
        if (!Drawable(reading) || !Drawable(across)) continue;
        if (view != 0 && fitted != 0.0) {
            fx << across;
            fy << fitted;
            low = std::min(low, fitted);
            high = std::max(high, fitted);
        }
        x << across;
        y << reading;
        low = std::min(low, reading);
        high = std::max(high, reading);
        xLow = std::min(xLow, across);
        xHigh = std::max(xHigh, across);
    }
    if (x.isEmpty()) {
        // Nothing to draw: no made-up axes, only what is missing.
        ShowNote(anyMeasured ? tr("Nema regresije za ovaj prikaz")
                             : tr("Još nema izmerenih opita"));
        return;
    }

    Chart->clearGraphs();
    Note_->setVisible(false);
    const QString unit = ModelText(r.Symbol) + QStringLiteral(", ") + ModelText(r.Unit);
    if (view == 0) {
        // Both axes over the same range, so that the diagonal is the perfect fit.
        const std::vector<double> ticks =
            chart::LogTicks(std::min(xLow, low), std::max(xHigh, high), kMaxLabels);
        SetLogAxis(Chart->xAxis, tr("%1 regresija, %2").arg(ModelText(r.Symbol), ModelText(r.Unit)),
                   ticks, decimalSeparator);
        SetLogAxis(Chart->yAxis, tr("%1 izmereno, %2").arg(ModelText(r.Symbol), ModelText(r.Unit)),
                   ticks, decimalSeparator);
        QCPGraph* diagonal = Chart->addGraph();
        diagonal->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
        diagonal->removeFromLegend();
        const QCPRange range = Chart->xAxis->range();
        diagonal->setData({range.lower, range.upper}, {range.lower, range.upper});
    } else {
        const lab::FactorDefinition& d =
            report.Plan.Factors[static_cast<std::size_t>(view - 1)].Definition;
        SetLogAxis(Chart->xAxis, ModelText(d.Symbol) + QStringLiteral(", ") + ModelText(d.Unit),
                   chart::LogTicks(xLow, xHigh, kMaxLabels), decimalSeparator);
        SetLogAxis(Chart->yAxis, unit, chart::LogTicks(low, high, kMaxLabels), decimalSeparator);
        QCPGraph* fitted = Chart->addGraph();
        fitted->setLineStyle(QCPGraph::lsNone);
        fitted->setScatterStyle(
            QCPScatterStyle(QCPScatterStyle::ssCross, QColor(0xC0, 0x30, 0x30), kMarkerSizePx));
        fitted->setName(tr("regresija"));
        fitted->setData(fx, fy);
        if (fx.isEmpty()) fitted->removeFromLegend();
    }
    QCPGraph* measured = Chart->addGraph();
    measured->setLineStyle(QCPGraph::lsNone);
    measured->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(0x20, 0x50, 0xA0), 1.5),
                        QBrush(QColor(0x20, 0x50, 0xA0, 0x50)), kMarkerSizePx));
    measured->setName(tr("izmereno"));
    measured->setData(x, y);
    PlaceLegend(true);
    Chart->replot();
}

QSize PlanPlot::SavedSize() const {
    return Chart->size().expandedTo(kSavedMinimumSize);
}

bool PlanPlot::PngBytes(QByteArray& bytes, int scale, const PlotCaption& caption) {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    const QSize size = SavedSize();
    const CaptionRows rows(*Chart, caption, size.width());
    const QPixmap picture = Chart->toPixmap(size.width(), size.height() + rows.Height(), scale);
    return !picture.isNull() && picture.save(&buffer, "PNG");
}

bool PlanPlot::PdfBytes(QByteArray& bytes, const PlotCaption& caption) {
    // Drawn straight into memory: a scratch file could be cut short on a full disk without a
    // word, and the cut-off document would then be saved as if whole.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    const QSize plot = SavedSize();
    const CaptionRows rows(*Chart, caption, plot.width());
    const QSize size(plot.width(), plot.height() + rows.Height());
    QPdfWriter pdf(&buffer);
    pdf.setTitle(caption.Title);
    pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QCPPainter painter;
    if (!painter.begin(&pdf)) return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setWindow(0, 0, size.width(), size.height());
    Chart->toPainter(&painter, size.width(), size.height());
    return painter.end() && !bytes.isEmpty();
}

}  // namespace cutsim::desktop
