#include "common/desktop/Oscilloscope.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QRubberBand>
#include <algorithm>
#include <cmath>

#include "common/desktop/Colors.h"
#include "common/desktop/PlatformError.h"

namespace cutsim::desktop {

namespace {

// Lettering and spacing that keep a 369 × 137 chart legible, pixels.
constexpr int TitleFontPx = 10;
constexpr int AxisTitleFontPx = 8;
constexpr int LabelFontPx = 9;
constexpr int NoteFontPx = 9;
constexpr QPointF NoteOffsetPx{3.0, 1.0};  // from the plotting area's top-left corner
// A reference trace is drawn at this share of its live trace's brightness.
constexpr int DimmedFactorPercent = 200;  // QColor::darker: 200 halves the value
constexpr int SideMarginPx = 7;           // 2 % of the chart's width on each side
constexpr int TopMarginPx = 0;
constexpr int BottomMarginPx = -2;  // into the padding under the time axis title, clear of it
// About this many tick intervals along an axis.
constexpr double TargetTickCount = 4.0;
// Never more labelled ticks than this along an axis.
constexpr double MaxTickCount = 20.0;

// A round tick interval (1, 2 or 5 times a power of ten) giving about TargetTickCount steps.
double NiceInterval(double span) {
    const double raw = span / TargetTickCount;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    const double nice = fraction < 1.5 ? 1.0 : fraction < 3.5 ? 2.0 : fraction < 7.5 ? 5.0 : 10.0;
    return nice * magnitude;
}

// The labelled ticks of a range: the start value below the first tick and each tick's label
// and value. Empty when the range gets no ticks.
struct Ticks {
    double StartValue = 0.0;
    QStringList Labels;
    QList<double> Values;
};

// Round ticks for the range. Each label is made from an exact multiple of the interval, so that
// the tick at zero reads "0" and not the rounding residue that adding up the interval leaves
// (-5.55e-17 after seven steps of 0.1 from -0.7).
Ticks RoundTicks(double minimum, double maximum) {
    Ticks ticks;
    const double interval = NiceInterval(maximum - minimum);
    if (!(interval > 0.0) || !std::isfinite(interval)) return ticks;
    const double first = std::ceil(minimum / interval);
    const double last = std::floor(maximum / interval);
    if (!(last - first < MaxTickCount)) return ticks;
    QLocale numbers;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    ticks.StartValue = (first - 1.0) * interval;
    for (double step = first; step <= last; step += 1.0) {
        const double value = step == 0.0 ? 0.0 : step * interval;
        // 15 significant digits drop the last-bit noise of the product (3 · 0.2).
        ticks.Labels.append(numbers.toString(value, 'g', 15));
        ticks.Values.append(value);
    }
    return ticks;
}

// True when the axis shows exactly this range and these ticks already.
bool Shows(QCategoryAxis* axis, double minimum, double maximum, const Ticks& ticks) {
    if (axis->min() != minimum || axis->max() != maximum) return false;
    if (axis->categoriesLabels() != ticks.Labels) return false;
    if (ticks.Labels.isEmpty()) return true;
    if (axis->startValue() != ticks.StartValue) return false;
    for (qsizetype i = 0; i < ticks.Labels.size(); ++i) {
        if (axis->endValue(ticks.Labels[i]) != ticks.Values[i]) return false;
    }
    return true;
}

// Shows the range on the axis with round ticks; a range without span shows one unit. An axis
// that shows the range and its ticks already is left alone: every change of a range makes the
// chart lay out the axis and recompute the geometry of every series on it, which is most of
// the work of a chart refresh, and the series sharing one time axis ask for the same range.
void ShowRange(QCategoryAxis* axis, double minimum, double maximum) {
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) return;
    if (!(maximum > minimum)) maximum = minimum + 1.0;
    const Ticks ticks = RoundTicks(minimum, maximum);
    if (Shows(axis, minimum, maximum, ticks)) return;
    axis->setRange(minimum, maximum);
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    if (ticks.Labels.isEmpty()) return;
    axis->setStartValue(ticks.StartValue);
    for (qsizetype i = 0; i < ticks.Labels.size(); ++i)
        axis->append(ticks.Labels[i], ticks.Values[i]);
}

QFont PixelFont(int pixels, bool bold) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QCategoryAxis* MakeAxis(QChart* chart, Qt::Alignment alignment) {
    auto* axis = new QCategoryAxis(chart);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(PixelFont(LabelFontPx, false));
    axis->setTitleFont(PixelFont(AxisTitleFontPx, false));
    axis->setLabelsColor(Colors::Black);
    axis->setGridLineColor(QColor(Colors::Gray));
    axis->setMinorGridLineVisible(false);
    chart->addAxis(axis, alignment);
    ShowRange(axis, 0.0, 1.0);
    return axis;
}

}  // namespace

Oscilloscope::Oscilloscope(QWidget* parent) : QChartView(parent) {
    auto* chart = new QChart();
    setChart(chart);
    setRenderHint(QPainter::Antialiasing, false);
    setRubberBand(QChartView::NoRubberBand);
    setFrameShape(QFrame::NoFrame);

    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(SideMarginPx, TopMarginPx, SideMarginPx, BottomMarginPx));
    // Tick labels in the user's decimal separator, without thousands separators.
    QLocale numbers;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(numbers);
    chart->setLocalizeNumbers(true);
    QLinearGradient panel(0.0, 0.0, 0.0, 1.0);
    panel.setCoordinateMode(QGradient::ObjectBoundingMode);
    panel.setColorAt(0.0, QColor(Colors::White));
    panel.setColorAt(1.0, QColor(Colors::LightYellow));
    chart->setBackgroundBrush(panel);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setPlotAreaBackgroundBrush(QColor(Colors::Black));
    chart->setPlotAreaBackgroundVisible(true);
    chart->setTitleFont(PixelFont(TitleFontPx, true));

    Bottom_ = MakeAxis(chart, Qt::AlignBottom);
    Left_ = MakeAxis(chart, Qt::AlignLeft);
    Right_ = MakeAxis(chart, Qt::AlignRight);
    Right_->setGridLineVisible(false);

    Band_ = new QRubberBand(QRubberBand::Rectangle, viewport());

    Note_ = new QGraphicsSimpleTextItem(chart);
    Note_->setFont(PixelFont(NoteFontPx, false));
    Note_->setBrush(QColor(Colors::Silver));
    Note_->setZValue(1.0);
    Note_->hide();
    connect(chart, &QChart::plotAreaChanged, this, &Oscilloscope::PlaceNote);
    connect(Bottom_, &QValueAxis::rangeChanged, this, &Oscilloscope::SliceReference);
}

void Oscilloscope::SetTitle(const QString& text, QRgb color) {
    chart()->setTitle(text);
    chart()->setTitleBrush(QColor(color));
}

void Oscilloscope::SetBottomAxis(const QString& title, QRgb titleColor) {
    Bottom_->setTitleText(title);
    Bottom_->setTitleBrush(QColor(titleColor));
}

void Oscilloscope::SetVerticalAxis(AxisSide side, const QString& title, QRgb titleColor,
                                   double minimum, double maximum) {
    if (maximum < minimum) throw PlatformError("Axis Maximum Value must be >= Minimum");
    QCategoryAxis* axis = VerticalAxis(side);
    axis->setTitleText(title);
    axis->setTitleBrush(QColor(titleColor));
    FixedRange& range = side == AxisSide::Left ? LeftRange_ : RightRange_;
    range = {minimum, maximum};
    if (!Zoomed_) ShowRange(axis, minimum, maximum);
}

void Oscilloscope::SetMaximum(AxisSide side, double maximum) {
    FixedRange& range = side == AxisSide::Left ? LeftRange_ : RightRange_;
    if (maximum < range.Minimum) throw PlatformError("Axis Maximum Value must be >= Minimum");
    range.Maximum = maximum;
    if (!Zoomed_) ShowRange(VerticalAxis(side), range.Minimum, range.Maximum);
}

double Oscilloscope::Minimum(AxisSide side) const {
    return side == AxisSide::Left ? LeftRange_.Minimum : RightRange_.Minimum;
}

double Oscilloscope::Maximum(AxisSide side) const {
    return side == AxisSide::Left ? LeftRange_.Maximum : RightRange_.Maximum;
}

QCategoryAxis* Oscilloscope::VerticalAxis(AxisSide side) const {
    return side == AxisSide::Left ? Left_ : Right_;
}

int Oscilloscope::AddSeries(AxisSide side, QRgb color) {
    auto* series = new QLineSeries(chart());
    series->setPen(QPen(QColor(color), 1.0));
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    chart()->addSeries(series);
    series->attachAxis(Bottom_);
    series->attachAxis(VerticalAxis(side));
    Series_.push_back(series);
    SeriesSides_.push_back(side);
    Extents_.push_back({});
    return static_cast<int>(Series_.size()) - 1;
}

void Oscilloscope::ShowReference(std::vector<ReferenceTrace> traces, const QString& note) {
    HideReference();
    // The chart draws its series in the order added: the live ones leave and come back after
    // the reference, so that they are drawn over it.
    for (QLineSeries* live : Series_) chart()->removeSeries(live);
    for (ReferenceTrace& trace : traces) {
        auto* series = new QLineSeries(chart());
        series->setPen(QPen(QColor(Dimmed(trace.Color)), 1.0));
        series->setPointsVisible(false);
        chart()->addSeries(series);
        series->attachAxis(Bottom_);
        series->attachAxis(VerticalAxis(trace.Side));
        Reference_.push_back({std::move(trace), series});
    }
    for (std::size_t i = 0; i < Series_.size(); ++i) {
        chart()->addSeries(Series_[i]);
        Series_[i]->attachAxis(Bottom_);
        Series_[i]->attachAxis(VerticalAxis(SeriesSides_[i]));
    }
    Note_->setText(note);
    Note_->setVisible(!Reference_.empty());
    PlaceNote();
    SliceReference();
}

void Oscilloscope::HideReference() {
    for (Reference& reference : Reference_) {
        chart()->removeSeries(reference.Series);
        delete reference.Series;
    }
    Reference_.clear();
    Note_->hide();
}

QString Oscilloscope::ReferenceNote() const {
    return ReferenceShown() ? Note_->text() : QString();
}

QList<QPointF> Oscilloscope::ReferencePoints(int index) const {
    return Reference_.at(static_cast<std::size_t>(index)).Series->points();
}

QRgb Oscilloscope::ReferenceColor(int index) const {
    return Reference_.at(static_cast<std::size_t>(index)).Series->pen().color().rgb();
}

QRgb Oscilloscope::Dimmed(QRgb color) {
    return QColor(color).darker(DimmedFactorPercent).rgb();
}

void Oscilloscope::SliceReference() {
    const double from = Bottom_->min();
    const double to = Bottom_->max();
    QList<QPointF> shown;
    for (Reference& reference : Reference_) {
        // A point is kept when it or a neighbour lies in the range, so the line runs on to
        // the edges of the plotting area.
        const QList<QPointF>& points = reference.Trace.Points;
        const auto inside = [&](qsizetype i) {
            return i >= 0 && i < points.size() && points[i].x() >= from && points[i].x() <= to;
        };
        shown.clear();
        for (qsizetype i = 0; i < points.size(); ++i) {
            if (inside(i - 1) || inside(i) || inside(i + 1)) shown.append(points[i]);
        }
        reference.Series->replace(shown);
    }
}

void Oscilloscope::PlaceNote() {
    Note_->setPos(chart()->plotArea().topLeft() + NoteOffsetPx);
}

QImage Oscilloscope::Picture(int scale) {
    QImage image(size() * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    render(&painter, QRectF(image.rect()), viewport()->rect(), Qt::IgnoreAspectRatio);
    return image;
}

bool Oscilloscope::Print(QPdfWriter& pdf) {
    QPainter painter(&pdf);
    if (!painter.isActive()) return false;
    render(&painter, QRectF(0, 0, pdf.width(), pdf.height()), viewport()->rect(),
           Qt::IgnoreAspectRatio);
    return painter.end();
}

QLineSeries* Oscilloscope::Series(int index) const {
    return Series_.at(static_cast<size_t>(index));
}

void Oscilloscope::ReplacePoints(int series, const QList<QPointF>& points) {
    ReplacePoints({{series, points}});
}

void Oscilloscope::ReplacePoints(std::initializer_list<SeriesPoints> refill) {
    for (const SeriesPoints& replacement : refill) {
        Extent extent;
        for (const QPointF& point : replacement.Points) {
            if (extent.Empty) {
                extent = {false, point.x(), point.x()};
            } else {
                extent.Minimum = std::min(extent.Minimum, point.x());
                extent.Maximum = std::max(extent.Maximum, point.x());
            }
        }
        Extents_.at(static_cast<size_t>(replacement.Series)) = extent;
    }
    if (!Zoomed_) {
        // Every change of the time range makes the chart lay out each series anew: emptied
        // first, the refilled series are laid out once, with their new points only.
        for (const SeriesPoints& replacement : refill) {
            Series_.at(static_cast<size_t>(replacement.Series))->clear();
        }
        ApplyBottomRange();
    }
    for (const SeriesPoints& replacement : refill) {
        Series_.at(static_cast<size_t>(replacement.Series))->replace(replacement.Points);
    }
}

void Oscilloscope::ApplyBottomRange() {
    Extent all;
    for (const Extent& extent : Extents_) {
        if (extent.Empty) continue;
        if (all.Empty) {
            all = extent;
        } else {
            all.Minimum = std::min(all.Minimum, extent.Minimum);
            all.Maximum = std::max(all.Maximum, extent.Maximum);
        }
    }
    if (!all.Empty) ShowRange(Bottom_, all.Minimum, all.Maximum);
}

void Oscilloscope::UndoZoom() {
    Zoomed_ = false;
    ShowRange(Left_, LeftRange_.Minimum, LeftRange_.Maximum);
    ShowRange(Right_, RightRange_.Minimum, RightRange_.Maximum);
    ApplyBottomRange();
}

QPointF Oscilloscope::ScenePos(QMouseEvent* event) const {
    return mapToScene(event->position().toPoint());
}

void Oscilloscope::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = ScenePos(event);
    if (Drag_ != Drag::None || !chart()->plotArea().contains(pos)) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        Drag_ = Drag::Zoom;
        Band_->setGeometry(QRect(event->position().toPoint(), QSize()));
        Band_->show();
    } else if (event->button() == Qt::RightButton) {
        Drag_ = Drag::Pan;
    }
    DragStart_ = pos;
    DragLast_ = pos;
    event->accept();
}

void Oscilloscope::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = ScenePos(event);
    if (Drag_ == Drag::Zoom) {
        Band_->setGeometry(
            QRectF(mapFromScene(DragStart_), event->position()).toRect().normalized());
    } else if (Drag_ == Drag::Pan) {
        Pan(pos - DragLast_);
    }
    DragLast_ = pos;
    event->accept();
}

void Oscilloscope::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF pos = ScenePos(event);
    if (Drag_ == Drag::Zoom && event->button() == Qt::LeftButton) {
        Band_->hide();
        Drag_ = Drag::None;
        const QPointF delta = pos - DragStart_;
        if (std::abs(delta.x()) > MinimumDragPx && std::abs(delta.y()) > MinimumDragPx) {
            if (delta.x() > 0 && delta.y() > 0) {
                ZoomToRectangle(DragStart_, pos);
            } else {
                UndoZoom();
            }
        }
    } else if (Drag_ == Drag::Pan && event->button() == Qt::RightButton) {
        Pan(pos - DragLast_);
        Drag_ = Drag::None;
    }
    event->accept();
}

void Oscilloscope::ZoomToRectangle(QPointF from, QPointF to) {
    const QRectF plot = chart()->plotArea();
    const double left =
        (std::clamp(from.x(), plot.left(), plot.right()) - plot.left()) / plot.width();
    const double right =
        (std::clamp(to.x(), plot.left(), plot.right()) - plot.left()) / plot.width();
    const double top =
        (std::clamp(from.y(), plot.top(), plot.bottom()) - plot.top()) / plot.height();
    const double bottom =
        (std::clamp(to.y(), plot.top(), plot.bottom()) - plot.top()) / plot.height();
    const auto zoomAcross = [&](QCategoryAxis* axis, double first, double second) {
        const double span = axis->max() - axis->min();
        ShowRange(axis, axis->min() + first * span, axis->min() + second * span);
    };
    zoomAcross(Bottom_, left, right);
    // Screen y grows downward, values upward.
    zoomAcross(Left_, 1.0 - bottom, 1.0 - top);
    zoomAcross(Right_, 1.0 - bottom, 1.0 - top);
    Zoomed_ = true;
}

void Oscilloscope::Pan(QPointF delta) {
    if (delta.isNull()) return;
    const QRectF plot = chart()->plotArea();
    const auto shift = [](QCategoryAxis* axis, double fraction) {
        const double offset = fraction * (axis->max() - axis->min());
        ShowRange(axis, axis->min() + offset, axis->max() + offset);
    };
    // The traces follow the mouse.
    shift(Bottom_, -delta.x() / plot.width());
    shift(Left_, delta.y() / plot.height());
    shift(Right_, delta.y() / plot.height());
    Zoomed_ = true;
}

}  // namespace cutsim::desktop
