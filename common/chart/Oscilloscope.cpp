#include "common/chart/Oscilloscope.h"

#include <qcustomplot.h>

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QResizeEvent>
#include <QRubberBand>
#include <QTransform>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "common/chart/PolylinePoints.h"
#include "common/chart/TickText.h"
#include "common/core/PlatformError.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"

namespace cutsim::desktop {

namespace {

// Lettering and spacing that keep a 369 × 137 chart legible, pixels.
constexpr int TitleFontPx = 10;
constexpr int AxisTitleFontPx = 8;
constexpr int LabelFontPx = 9;
constexpr int MarkerFontPx = 9;
constexpr int NoteFontPx = 9;
constexpr int MarkFontPx = 9;
// A plate's room around its text, and the gap between plates and to the area's edges, pixels.
constexpr int PlatePaddingXPx = 2;
constexpr int PlateGapPx = 1;
// The label of a mark stands this far beside its line, pixels.
constexpr int MarkLabelOffsetPx = 2;
// A reference trace is drawn at half its live trace's brightness.
constexpr int DimmedFactorPercent = 200;  // QColor::darker: 200 halves the value
constexpr int SideMarginPx = 7;           // 2 % of the chart's width on each side
constexpr int TickOutsidePx = 3;
constexpr int TickLabelPaddingPx = 2;
constexpr int AxisTitlePaddingPx = 1;
// About this many tick intervals along an axis.
constexpr double TargetTickCount = 4.0;
// Never more labelled ticks than this along an axis.
constexpr double MaxTickCount = 20.0;
// Room kept for the tick labels of the vertical axes, in digits: every scale of both programs
// fits, so the plotting area keeps its width when a maximum changes.
constexpr int LeftLabelDigits = 5;
constexpr int RightLabelDigits = 3;

// A round tick interval (1, 2 or 5 times a power of ten) giving about TargetTickCount steps.
double NiceInterval(double span) {
    const double raw = span / TargetTickCount;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    const double nice = fraction < 1.5 ? 1.0 : fraction < 3.5 ? 2.0 : fraction < 7.5 ? 5.0 : 10.0;
    return nice * magnitude;
}

// Round ticks on exact multiples of the interval: the tick at zero reads "0" and not the
// residue that adding up the interval leaves (-5.55e-17 after seven steps of 0.1 from -0.7).
// Each axis has its own, which keeps the ticks of the range it made them for: the vertical
// axes keep their ranges for many drawings, and a label's text is made only when they move.
class RoundTicker : public QCPAxisTicker {
  public:
    void generate(const QCPRange& range, const QLocale& locale, QChar, int, QVector<double>& ticks,
                  QVector<double>* subTicks, QVector<QString>* tickLabels) override {
        if (subTicks != nullptr) subTicks->clear();
        if (range != Range_ || locale != Locale_) {
            Range_ = range;
            Locale_ = locale;
            Make();
        }
        ticks = Ticks_;
        if (tickLabels != nullptr) *tickLabels = Labels_;
    }

  private:
    void Make() {
        Ticks_.clear();
        Labels_.clear();
        const double interval = NiceInterval(Range_.size());
        if (!(interval > 0.0) || !std::isfinite(interval)) return;
        // A tick within a millionth of an interval of an end still counts as on the axis.
        const double first = std::ceil(Range_.lower / interval - 1e-6);
        const double last = std::floor(Range_.upper / interval + 1e-6);
        if (!(last - first < MaxTickCount)) return;
        for (double step = first; step <= last; step += 1.0) {
            const double value = step == 0.0 ? 0.0 : step * interval;
            Ticks_.append(value);
            Labels_.append(QString::fromStdString(
                chart::TickText(value, interval, DecimalSeparator(Locale_))));
        }
    }

    QCPRange Range_{0.0, 0.0};
    QLocale Locale_;
    QVector<double> Ticks_;
    QVector<QString> Labels_;
};

QFont PixelFont(int pixels, bool bold) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The scale from the chart's coordinates to the pixels of the device a painter draws on: 1 on
// a screen of one pixel per point, 2 on one of two (the device's pixel ratio) and in a picture
// made at twice the chart's size (the painter's own scaling).
qreal DeviceScale(const QCPPainter* painter) {
    const QTransform transform = painter->combinedTransform();
    const qreal scale = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    const qreal drawn = std::hypot(transform.m11(), transform.m12());
    return drawn > 0.0 && std::isfinite(drawn) ? scale * drawn : scale;
}

// True when the painter draws a page (PDF) rather than pixels: text is then drawn as text.
bool OnPage(const QCPPainter* painter) {
    return painter->modes().testFlag(QCPPainter::pmVectorized);
}

// Pictures of one drawing at the scales of the devices it is shown on, each made on first use:
// drawn at the device's scale, a copy of one lands pixel for pixel.
class ScaledPictures {
  public:
    void Clear() { Pictures_.clear(); }
    // The picture of `size` (in the chart's coordinates) at `scale` device pixels per unit,
    // made by `paint` (given the picture, cleared, of `format`; it paints in the chart's
    // coordinates and may replace the picture).
    template <class Paint>
    const QPixmap& At(qreal scale, QSize size, QImage::Format format, const Paint& paint) {
        for (const auto& [made, picture] : Pictures_) {
            if (made == scale) return picture;
        }
        QImage picture(std::max(1, static_cast<int>(std::ceil(size.width() * scale))),
                       std::max(1, static_cast<int>(std::ceil(size.height() * scale))), format);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        paint(picture);
        // A screen and its pictures for saving take at most a few scales.
        if (Pictures_.size() >= MaxScales) Pictures_.erase(Pictures_.begin());
        Pictures_.emplace_back(scale, QPixmap::fromImage(picture));
        return Pictures_.back().second;
    }

  private:
    static constexpr std::size_t MaxScales = 4;
    std::vector<std::pair<qreal, QPixmap>> Pictures_;
};

// A line of text drawn once into a picture per scale, turned by a quarter turn when asked, so
// that a drawing of the chart only copies it: laying text out is most of the cost of a chart's
// drawing, and titles do not change from tick to tick. On a page it is drawn as text.
class TextPicture {
  public:
    void Set(const QString& text, const QFont& font, QRgb color, bool turned) {
        Text_ = text;
        Font_ = font;
        Color_ = color;
        Turned_ = turned;
        const QFontMetrics metrics(font);
        Line_ = QSize(std::max(1, metrics.horizontalAdvance(text)), metrics.height());
        Pictures_.Clear();
    }
    bool IsNull() const { return Text_.isEmpty(); }
    // The size it takes on the chart, turned or not.
    QSize Size() const { return Turned_ ? Line_.transposed() : Line_; }
    int width() const { return Size().width(); }
    int height() const { return Size().height(); }

    void Draw(QCPPainter* painter, QPoint topLeft) {
        if (IsNull()) return;
        if (OnPage(painter)) {
            painter->save();
            painter->translate(topLeft);
            // Turned to read from the bottom to the top.
            if (Turned_) {
                painter->translate(0, Line_.width());
                painter->rotate(-90.0);
            }
            PaintLine(*painter);
            painter->restore();
            return;
        }
        const qreal scale = DeviceScale(painter);
        painter->drawPixmap(
            topLeft, Pictures_.At(scale, Line_, QImage::Format_ARGB32_Premultiplied,
                                  [this, scale](QImage& picture) {
                                      QPainter line(&picture);
                                      PaintLine(line);
                                      line.end();
                                      if (!Turned_) return;
                                      picture = picture.transformed(QTransform().rotate(-90.0));
                                      picture.setDevicePixelRatio(scale);
                                  }));
    }

  private:
    void PaintLine(QPainter& painter) const {
        painter.setFont(Font_);
        painter.setPen(QColor(Color_));
        painter.drawText(QRect(QPoint(0, 0), Line_), Qt::AlignCenter, Text_);
    }

    QString Text_;
    QFont Font_;
    QRgb Color_ = 0;
    bool Turned_ = false;
    QSize Line_;
    ScaledPictures Pictures_;
};

// The chart's title in the top row of the layout, centred.
class TitleElement : public QCPLayoutElement {
  public:
    explicit TitleElement(QCustomPlot* plot) : QCPLayoutElement(plot) {
        setMargins(QMargins(0, 0, 0, 1));
        Height_ = QFontMetrics(PixelFont(TitleFontPx, true)).height();
    }
    void Set(const QString& text, QRgb color) {
        Text_ = text;
        Color_ = color;
        Picture_.Set(text, PixelFont(TitleFontPx, true), color, false);
    }
    const QString& Text() const { return Text_; }
    QRgb Color() const { return Color_; }

    QSize minimumOuterSizeHint() const override {
        return {0, Height_ + margins().top() + margins().bottom()};
    }
    QSize maximumOuterSizeHint() const override {
        return {QWIDGETSIZE_MAX, Height_ + margins().top() + margins().bottom()};
    }

  protected:
    void applyDefaultAntialiasingHint(QCPPainter*) const override {}
    void draw(QCPPainter* painter) override {
        if (Picture_.IsNull()) return;
        const QRect area = rect();
        Picture_.Draw(painter,
                      QPoint(area.left() + (area.width() - Picture_.width()) / 2, area.top()));
    }

  private:
    QString Text_;
    QRgb Color_ = 0;
    TextPicture Picture_;
    int Height_ = 0;
};

// The panel under everything: the chart's picture of its shaded background, on a layer of its
// own below all others, so that a drawing of the chart makes one opaque picture and showing it
// is a single copy.
class Panel : public QCPLayerable {
  public:
    explicit Panel(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("panel")) {}
    void Resize(QSize size) {
        Size_ = size;
        Pictures_.Clear();
    }
    // The panel's shade over the chart's height, for the panel and for plates laid on it.
    static QLinearGradient Shade(int height) {
        QLinearGradient shade(0.0, 0.0, 0.0, height);
        shade.setColorAt(0.0, QColor(Colors::White));
        shade.setColorAt(1.0, QColor(Colors::LightYellow));
        return shade;
    }

  protected:
    // A layer clips each of its parts one row above the part's own clipping rectangle; the
    // panel reaches down to the chart's last row.
    QRect clipRect() const override { return parentPlot()->viewport().translated(0, 1); }
    void applyDefaultAntialiasingHint(QCPPainter*) const override {}
    void draw(QCPPainter* painter) override {
        const QRect whole(QPoint(0, 0), Size_);
        if (OnPage(painter)) {
            // A page may draw the chart at another size than the screen's: the shade fills
            // the size drawn.
            const QRect drawn = parentPlot()->viewport();
            painter->fillRect(drawn, Shade(drawn.height()));
            return;
        }
        painter->drawPixmap(0, 0,
                            Pictures_.At(DeviceScale(painter), Size_, QImage::Format_RGB32,
                                         [whole](QImage& picture) {
                                             QPainter shade(&picture);
                                             shade.fillRect(whole, Shade(whole.height()));
                                         }));
    }

  private:
    QSize Size_{1, 1};
    ScaledPictures Pictures_;
};

// The titles of the three axes, each at the outer edge of its margin: the time title under the
// plotting area, the left and right titles beside it, both reading from the bottom up.
class AxisTitles : public QCPLayerable {
  public:
    explicit AxisTitles(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("axes")) {}
    void Set(int axis, const QString& text, QRgb color) {
        Texts_[axis] = text;
        Colors_[axis] = color;
        Pictures_[axis].Set(text, PixelFont(AxisTitleFontPx, false), color, axis != 0);
    }
    const QString& Text(int axis) const { return Texts_[axis]; }
    QRgb Color(int axis) const { return Colors_[axis]; }

    static constexpr int Bottom = 0;
    static constexpr int Left = 1;
    static constexpr int Right = 2;

  protected:
    void applyDefaultAntialiasingHint(QCPPainter*) const override {}
    void draw(QCPPainter* painter) override {
        const QCPAxisRect* area = parentPlot()->axisRect();
        const QRect inner = area->rect();
        const QRect outer = area->outerRect();
        TextPicture& bottom = Pictures_[Bottom];
        TextPicture& left = Pictures_[Left];
        TextPicture& right = Pictures_[Right];
        // The layer leaves the chart's last row out; the time title stands clear of it.
        bottom.Draw(painter, QPoint(inner.left() + (inner.width() - bottom.width()) / 2,
                                    outer.bottom() - bottom.height()));
        left.Draw(painter,
                  QPoint(outer.left(), inner.top() + (inner.height() - left.height()) / 2));
        right.Draw(painter, QPoint(outer.right() + 1 - right.width(),
                                   inner.top() + (inner.height() - right.height()) / 2));
    }

  private:
    QString Texts_[3];
    QRgb Colors_[3] = {0, 0, 0};
    TextPicture Pictures_[3];
};

// The overlays' layer part: it hands the drawing to the chart, which knows what to place.
class Overlays : public QCPLayerable {
  public:
    Overlays(QCustomPlot* plot, std::function<void(QCPPainter*)> draw)
        : QCPLayerable(plot, QStringLiteral("marks")), Draw_(std::move(draw)) {}

  protected:
    // A layer clips each of its parts one row above the part's own clipping rectangle: this
    // one clips to the plotting area itself.
    QRect clipRect() const override { return parentPlot()->axisRect()->rect().translated(0, 1); }
    void applyDefaultAntialiasingHint(QCPPainter*) const override {}
    void draw(QCPPainter* painter) override { Draw_(painter); }

  private:
    std::function<void(QCPPainter*)> Draw_;
};

// A line series drawn the short way: its points, in time order, mapped straight to pixels and
// drawn as one polyline in the series' pen, clipped to the plotting area. Its points, ranges and
// pen are a QCPGraph's; only the drawing, which for a trace of a few hundred points spends most
// of its time in the general graph's preparations, is its own.
class TraceGraph : public QCPGraph {
  public:
    TraceGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis) {}

  protected:
    void draw(QCPPainter* painter) override {
        const QCPAxis* keys = mKeyAxis.data();
        const QCPAxis* values = mValueAxis.data();
        if (keys == nullptr || values == nullptr || mDataContainer->size() < 2) return;
        const QCPRange times = keys->range();
        const QCPRange scale = values->range();
        const double left = keys->coordToPixel(times.lower);
        const double xPerUnit = (keys->coordToPixel(times.upper) - left) / times.size();
        const double bottom = values->coordToPixel(scale.lower);
        const double yPerUnit = (values->coordToPixel(scale.upper) - bottom) / scale.size();
        // Pixels far outside the area are held at a distance the painter clips safely.
        constexpr double Far = 1.0e5;
        Line_.clear();
        // The points shown and one on either side, so that the line runs to the edges.
        auto begin = mDataContainer->findBegin(times.lower, true);
        auto end = mDataContainer->findEnd(times.upper, true);
        for (auto point = begin; point != end; ++point) {
            if (!std::isfinite(point->key) || !std::isfinite(point->value)) continue;
            // Whole pixels: the line is drawn without smoothing anyway, and the painter draws
            // whole-pixel polylines fastest.
            const double x = std::clamp(left + (point->key - times.lower) * xPerUnit, -Far, Far);
            const double y =
                std::clamp(bottom + (point->value - scale.lower) * yPerUnit, -Far, Far);
            AppendToPolyline(
                Line_, QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))));
        }
        if (Line_.size() < 2) return;
        painter->setPen(pen());
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(Line_.constData(), static_cast<int>(Line_.size()));
    }

  private:
    QVector<QPoint> Line_;
};

void SetUpAxis(QCPAxis* axis, const QSharedPointer<QCPAxisTicker>& ticker) {
    axis->setVisible(true);
    axis->setTicker(ticker);
    axis->setTickLabelFont(PixelFont(LabelFontPx, false));
    axis->setTickLabelColor(QColor(Colors::Black));
    axis->setTickLabelPadding(TickLabelPaddingPx);
    // The axis's own title stays empty: AxisTitles draws it, in the room kept here.
    axis->setPadding(QFontMetrics(PixelFont(AxisTitleFontPx, false)).height() + AxisTitlePaddingPx);
    axis->setBasePen(QPen(QColor(Colors::Black), 0));
    axis->setTickPen(QPen(QColor(Colors::Black), 0));
    axis->setTickLength(0, TickOutsidePx);
    axis->setSubTicks(false);
    axis->grid()->setPen(QPen(QColor(Colors::Gray), 0));
    axis->grid()->setZeroLinePen(Qt::NoPen);
    axis->grid()->setSubGridVisible(false);
}

// Shows the range on the axis; a range without span shows one unit. An axis that shows the
// range already is left alone.
void ShowRange(QCPAxis* axis, double minimum, double maximum) {
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) return;
    if (!(maximum > minimum)) maximum = minimum + 1.0;
    if (axis->range().lower == minimum && axis->range().upper == maximum) return;
    axis->setRange(minimum, maximum);
}

// The unit at the end of an axis title: what follows its last ", " ("Sila F1, N" gives N).
QString UnitOf(const QString& title) {
    const qsizetype comma = title.lastIndexOf(QStringLiteral(", "));
    return comma < 0 ? QString() : title.mid(comma + 2).trimmed();
}

// A value above the scale for its marker: whole from 100 on, else with one or two decimals
// (trailing zeros dropped), in the locale's decimal separator, thousands set apart by a space
// from five digits on ("11 250").
QString MarkerValue(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return QStringLiteral("–");
    const double magnitude = std::abs(value);
    const int decimals = magnitude >= 100.0 ? 0 : magnitude >= 10.0 ? 1 : 2;
    const QString text = QString::fromStdString(chart::TrimmedNumberText(value, decimals, '.'));
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    const bool negative = whole.startsWith(u'-');
    if (negative) whole.remove(0, 1);
    // Four digits stay together ("7500"); from five on, groups of three ("11 250").
    if (whole.size() > 4) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, u' ');
    }
    return (negative ? QStringLiteral("-") : QString()) + whole +
           (fraction.isEmpty() ? QString() : locale.decimalPoint() + fraction);
}

}  // namespace

Oscilloscope::Oscilloscope(QWidget* parent) : QWidget(parent), Plot_(new QCustomPlot(this)) {
    // The plot covers the widget, which paints nothing of its own. The mouse passes through the
    // plot to the widget, which takes the focus on a click and keeps its mouse events from the
    // form under it, as the plot itself would.
    Plot_->setGeometry(rect());
    Plot_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Plot_->setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    connect(Plot_, &QCustomPlot::afterReplot, this, &Oscilloscope::Drawn);

    // Crisp one-pixel traces and grid, as on a screen of its own; nothing is smoothed.
    Plot_->setNotAntialiasedElements(QCP::aeAll);
    Plot_->setPlottingHint(QCP::phCacheLabels, true);
    // Tick labels in the user's decimal separator, without group separators.
    QLocale numbers;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    Plot_->setLocale(numbers);
    // The panel is a picture (see resizeEvent), drawn without a brush under it.
    Plot_->setBackground(QBrush(Qt::NoBrush));
    Plot_->setAttribute(Qt::WA_OpaquePaintEvent);
    Plot_->addLayer(QStringLiteral("panel"), Plot_->layer(QStringLiteral("background")),
                    QCustomPlot::limBelow);
    Panel_ = new Panel(Plot_);

    // No legend: not shown, and not laid out on every drawing either.
    Plot_->setAutoAddPlottableToLegend(false);
    if (QCPLayoutInset* insets = Plot_->axisRect()->insetLayout(); insets->take(Plot_->legend)) {
        delete Plot_->legend;
        Plot_->legend = nullptr;
    }
    // Everything is drawn into one picture per drawing.
    Plot_->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);

    QCPLayoutGrid* layout = Plot_->plotLayout();
    layout->insertRow(0);
    Title_ = new TitleElement(Plot_);
    layout->addElement(0, 0, Title_);
    layout->setRowSpacing(0);
    layout->setMargins(QMargins(SideMarginPx, 0, SideMarginPx, 0));

    QCPAxis* const timeAxis = Plot_->xAxis;
    QCPAxis* const leftAxis = Plot_->yAxis;
    QCPAxis* const rightAxis = Plot_->yAxis2;
    QCPAxisRect* area = Plot_->axisRect();
    area->setBackground(QBrush(QColor(Colors::Black)));
    for (QCPAxis* axis : {timeAxis, leftAxis, rightAxis}) {
        SetUpAxis(axis, QSharedPointer<QCPAxisTicker>(new RoundTicker));
    }
    rightAxis->grid()->setVisible(false);
    Titles_ = new AxisTitles(Plot_);
    Plot_->xAxis2->setVisible(false);
    ShowRange(timeAxis, 0.0, 1.0);
    ShowRange(leftAxis, 0.0, 1.0);
    ShowRange(rightAxis, 0.0, 1.0);

    // Room for the widest labels of both programs' scales, so that the plotting area keeps its
    // width; a longer label (a deep zoom) widens the margin.
    const QFontMetrics labels(PixelFont(LabelFontPx, false));
    const int titleRoom = leftAxis->padding();
    const int tickRoom = TickOutsidePx + TickLabelPaddingPx;
    const auto labelWidth = [&labels](int digits) {
        // As the axis measures a label, and a pixel to spare.
        return labels.boundingRect(QRect(), Qt::TextDontClip, QString(digits, u'0')).width() + 2;
    };
    area->setMinimumMargins(QMargins(tickRoom + labelWidth(LeftLabelDigits) + titleRoom,
                                     labels.height() / 2 + 1,
                                     tickRoom + labelWidth(RightLabelDigits) + titleRoom, 0));

    Band_ = new QRubberBand(QRubberBand::Rectangle, Plot_);

    // A reference run lies on a layer of its own, under the live traces.
    Plot_->addLayer(QStringLiteral("reference"), Plot_->layer(QStringLiteral("main")),
                    QCustomPlot::limBelow);
    Note_.Ink = Colors::Black;
    Note_.Frame = Colors::Gray;
    Mark_.Label.Ink = Colors::Black;
    Mark_.Label.Frame = Colors::White;
    // The overlays lie over the traces, on a layer of their own.
    Plot_->addLayer(QStringLiteral("marks"), Plot_->layer(QStringLiteral("main")),
                    QCustomPlot::limAbove);
    Overlays_ = new Overlays(Plot_, [this](QCPPainter* painter) { DrawOverlays(painter); });
    connect(timeAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            &Oscilloscope::SliceReference);
}

Oscilloscope::~Oscilloscope() = default;

void Oscilloscope::resizeEvent(QResizeEvent* event) {
    // The panel's shade runs over the whole height of the chart; it is painted once per size.
    static_cast<Panel*>(Panel_)->Resize(event->size().expandedTo(QSize(1, 1)));
    Plot_->setGeometry(QRect(QPoint(0, 0), event->size()));
}

void Oscilloscope::SetTitle(const QString& text, QRgb color) {
    static_cast<TitleElement*>(Title_)->Set(text, color);
    Changed();
}

void Oscilloscope::SetBottomAxis(const QString& title, QRgb titleColor) {
    static_cast<AxisTitles*>(Titles_)->Set(AxisTitles::Bottom, title, titleColor);
    Changed();
}

void Oscilloscope::SetVerticalAxis(AxisSide side, const QString& title, QRgb titleColor,
                                   double minimum, double maximum) {
    if (maximum < minimum) throw PlatformError("Axis Maximum Value must be >= Minimum");
    QCPAxis* axis = VerticalAxis(side);
    SetVerticalTitle(side, title, titleColor);
    Fixed(side) = {minimum, maximum};
    if (!Zoomed_) ShowRange(axis, minimum, maximum);
    UpdateOffScaleMarkers();
    Changed();
}

void Oscilloscope::SetVerticalTitle(AxisSide side, const QString& title, QRgb titleColor) {
    static_cast<AxisTitles*>(Titles_)->Set(
        side == AxisSide::Left ? AxisTitles::Left : AxisTitles::Right, title, titleColor);
    Changed();
}

void Oscilloscope::SetMaximum(AxisSide side, double maximum) {
    FixedRange& range = Fixed(side);
    if (maximum < range.Minimum) throw PlatformError("Axis Maximum Value must be >= Minimum");
    range.Maximum = maximum;
    if (!Zoomed_) ShowRange(VerticalAxis(side), range.Minimum, range.Maximum);
    UpdateOffScaleMarkers();
    Changed();
}

double Oscilloscope::Minimum(AxisSide side) const {
    return side == AxisSide::Left ? LeftRange_.Minimum : RightRange_.Minimum;
}

double Oscilloscope::Maximum(AxisSide side) const {
    return side == AxisSide::Left ? LeftRange_.Maximum : RightRange_.Maximum;
}

QString Oscilloscope::Title() const {
    return static_cast<const TitleElement*>(Title_)->Text();
}

QColor Oscilloscope::TitleColor() const {
    return QColor(static_cast<const TitleElement*>(Title_)->Color());
}

QString Oscilloscope::BottomTitle() const {
    return static_cast<const AxisTitles*>(Titles_)->Text(AxisTitles::Bottom);
}

QString Oscilloscope::VerticalTitle(AxisSide side) const {
    return static_cast<const AxisTitles*>(Titles_)->Text(
        side == AxisSide::Left ? AxisTitles::Left : AxisTitles::Right);
}

QColor Oscilloscope::VerticalTitleColor(AxisSide side) const {
    return QColor(static_cast<const AxisTitles*>(Titles_)->Color(
        side == AxisSide::Left ? AxisTitles::Left : AxisTitles::Right));
}

QCPAxis* Oscilloscope::BottomAxis() const {
    return Plot_->xAxis;
}

QCPAxis* Oscilloscope::VerticalAxis(AxisSide side) const {
    return side == AxisSide::Left ? Plot_->yAxis : Plot_->yAxis2;
}

QRect Oscilloscope::PlotArea() const {
    return Plot_->axisRect()->rect();
}

int Oscilloscope::AddSeries(AxisSide side, QRgb color) {
    Trace trace;
    trace.Side = side;
    trace.Graph = new TraceGraph(Plot_->xAxis, VerticalAxis(side));
    trace.Graph->setPen(QPen(QColor(color), 0));
    trace.Graph->setLineStyle(QCPGraph::lsLine);
    trace.Graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    trace.Graph->setAdaptiveSampling(false);
    // The marker's text in a darker shade of the trace's colour, readable on the plate; the
    // plate's frame in the trace's own.
    trace.Marker.Ink = Dimmed(color);
    trace.Marker.Frame = color;
    Series_.push_back(trace);
    Changed();
    return static_cast<int>(Series_.size()) - 1;
}

QList<QPointF> Oscilloscope::Points(int series) const {
    QList<QPointF> points;
    const QSharedPointer<QCPGraphDataContainer> stored =
        Series_.at(static_cast<size_t>(series)).Graph->data();
    points.reserve(stored->size());
    for (const QCPGraphData& point : *stored) points.append({point.key, point.value});
    return points;
}

int Oscilloscope::PointCount(int series) const {
    return Series_.at(static_cast<size_t>(series)).Graph->dataCount();
}

QColor Oscilloscope::SeriesColor(int series) const {
    return Series_.at(static_cast<size_t>(series)).Graph->pen().color();
}

void Oscilloscope::ReplacePoints(int series, const QList<QPointF>& points) {
    ReplacePoints({{series, points}});
}

void Oscilloscope::ReplacePoints(std::initializer_list<SeriesPoints> refill) {
    for (const SeriesPoints& replacement : refill) {
        Trace& trace = Series_.at(static_cast<size_t>(replacement.Series));
        const QList<QPointF>& points = replacement.Points;
        Extent times;
        bool sorted = true;
        for (const QPointF& point : points) {
            if (times.Empty) {
                times = {false, point.x(), point.x()};
            } else {
                sorted = sorted && point.x() >= times.Maximum;
                times.Minimum = std::min(times.Minimum, point.x());
                times.Maximum = std::max(times.Maximum, point.x());
            }
        }
        // A tick adds a sample or two to points the series holds already: when the stored
        // points are the first of the new ones, in time order, only the rest are added.
        const QSharedPointer<QCPGraphDataContainer> stored = trace.Graph->data();
        qsizetype kept = sorted && stored->size() <= points.size() ? stored->size() : 0;
        qsizetype at = 0;
        for (auto point = stored->constBegin(); at < kept; ++point, ++at) {
            if (point->key != points[at].x() || point->value != points[at].y()) kept = 0;
        }
        QVector<QCPGraphData> fresh;
        fresh.reserve(points.size() - kept);
        for (qsizetype i = kept; i < points.size(); ++i) {
            fresh.append(QCPGraphData(points[i].x(), points[i].y()));
        }
        // One call per series; points in time order need no sorting.
        if (kept > 0) {
            stored->add(fresh, true);
        } else {
            stored->set(fresh, sorted);
        }
        trace.Times = times;
    }
    if (!Zoomed_) ApplyBottomRange();
    UpdateOffScaleMarkers();
    Changed();
}

void Oscilloscope::ApplyBottomRange() {
    Extent all;
    const auto take = [&all](double minimum, double maximum) {
        if (all.Empty) {
            all = {false, minimum, maximum};
        } else {
            all.Minimum = std::min(all.Minimum, minimum);
            all.Maximum = std::max(all.Maximum, maximum);
        }
    };
    if (Runs_ == Runs::Reference) {
        // The reference alone spans its own times.
        for (const Reference& reference : Reference_) {
            for (const QPointF& point : reference.Trace.Points) take(point.x(), point.x());
        }
    } else {
        for (const Trace& trace : Series_) {
            if (!trace.Times.Empty) take(trace.Times.Minimum, trace.Times.Maximum);
        }
    }
    if (!all.Empty) ShowRange(Plot_->xAxis, all.Minimum, all.Maximum);
}

void Oscilloscope::UpdateOffScaleMarkers() {
    const QCPRange times = Plot_->xAxis->range();
    for (Trace& trace : Series_) {
        if (Runs_ == Runs::Reference) {
            trace.Marker.Text.clear();
            continue;
        }
        const QCPAxis* axis = VerticalAxis(trace.Side);
        const double top = axis->range().upper;
        bool above = false;
        QCPGraphData highest;
        const QSharedPointer<QCPGraphDataContainer> stored = trace.Graph->data();
        for (const QCPGraphData& point : *stored) {
            if (point.key < times.lower || point.key > times.upper || !(point.value > top)) {
                continue;
            }
            if (!above || point.value > highest.value) highest = point;
            above = true;
        }
        if (!above) {
            trace.Marker.Text.clear();
            continue;
        }
        const QString unit = UnitOf(VerticalTitle(trace.Side));
        trace.Marker.Text = QString::fromUtf8("\u25B2 ") +
                            MarkerValue(highest.value, Plot_->locale()) +
                            (unit.isEmpty() ? QString() : " " + unit);
    }
}

namespace {

// The size of a plate around one line of text.
QSizeF PlateSize(const QFontMetricsF& metrics, const QString& text) {
    return {std::ceil(metrics.horizontalAdvance(text)) + 2 * PlatePaddingXPx,
            std::ceil(metrics.height())};
}

// Moves `rect` down past every rectangle of `placed` it would cover, keeping a gap.
void PlaceBelow(QRectF& rect, const std::vector<QRectF>& placed) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRectF& other : placed) {
            if (other.intersects(rect.adjusted(0, 0, PlateGapPx, PlateGapPx))) {
                rect.moveTop(other.bottom() + PlateGapPx);
                moved = true;
            }
        }
    }
}

void DrawPlate(QCPPainter* painter, const QRectF& rect, const QString& text, QRgb ink, QRgb frame,
               int panelHeight, const QFont& font) {
    painter->setPen(QPen(QColor(frame), 0));
    painter->setBrush(Panel::Shade(panelHeight));
    // A one-pixel frame drawn on the plate's outermost pixels.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->setPen(QColor(ink));
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignCenter, text);
}

}  // namespace

void Oscilloscope::DrawOverlays(QCPPainter* painter) {
    const QRectF area = QRectF(Plot_->axisRect()->rect())
                            .adjusted(PlateGapPx, PlateGapPx, -PlateGapPx, -PlateGapPx);
    const int panelHeight = Plot_->viewport().height();
    std::vector<QRectF> placed;

    // The note of a reference run, in the bottom-left corner.
    Note_.Rect = {};
    if (ReferenceShown() && Runs_ != Runs::Live) {
        const QFont font = PixelFont(NoteFontPx, false);
        const QFontMetricsF metrics(font);
        Note_.Text = metrics.elidedText(NoteText_, Qt::ElideRight,
                                        std::max(0.0, area.width() - 2 * PlatePaddingXPx - 1));
        const QSizeF size = PlateSize(metrics, Note_.Text);
        Note_.Rect = QRectF(QPointF(area.left(), area.bottom() - size.height()), size);
        placed.push_back(Note_.Rect);
    }

    // The off-scale markers, stacked from the top against their axis.
    const QFont markerFont = PixelFont(MarkerFontPx, false);
    const QFontMetricsF markerMetrics(markerFont);
    for (Trace& trace : Series_) {
        trace.Marker.Rect = {};
        if (trace.Marker.Text.isEmpty()) continue;
        const QSizeF size = PlateSize(markerMetrics, trace.Marker.Text);
        const double left =
            trace.Side == AxisSide::Left ? area.left() : area.right() - size.width();
        trace.Marker.Rect = QRectF(QPointF(left, area.top()), size);
        PlaceBelow(trace.Marker.Rect, placed);
        placed.push_back(trace.Marker.Rect);
    }

    // The marked instant: its line, and its label at the top beside it, on the side with room.
    Mark_.Label.Rect = {};
    Mark_.Line = {};
    const QCPRange times = Plot_->xAxis->range();
    if (Mark_.Shown && Runs_ != Runs::Reference && Mark_.Time >= times.lower &&
        Mark_.Time <= times.upper) {
        const QFont font = PixelFont(MarkFontPx, false);
        const QSizeF size = PlateSize(QFontMetricsF(font), Mark_.Label.Text);
        const double x = std::round(Plot_->xAxis->coordToPixel(Mark_.Time));
        double left = x + MarkLabelOffsetPx;
        if (left + size.width() > area.right()) left = x - MarkLabelOffsetPx - size.width();
        left = std::clamp(left, area.left(), std::max(area.left(), area.right() - size.width()));
        Mark_.Label.Rect = QRectF(QPointF(left, area.top()), size);
        PlaceBelow(Mark_.Label.Rect, placed);
        const QRect plot = Plot_->axisRect()->rect();
        Mark_.Line = QLineF(x, plot.top(), x, plot.bottom());
        painter->setPen(QPen(QColor(Colors::White), 0, Qt::DashLine));
        painter->drawLine(Mark_.Line);
        DrawPlate(painter, Mark_.Label.Rect, Mark_.Label.Text, Mark_.Label.Ink, Mark_.Label.Frame,
                  panelHeight, font);
    }

    if (!Note_.Rect.isEmpty()) {
        DrawPlate(painter, Note_.Rect, Note_.Text, Note_.Ink, Note_.Frame, panelHeight,
                  PixelFont(NoteFontPx, false));
    }
    for (const Trace& trace : Series_) {
        if (trace.Marker.Rect.isEmpty()) continue;
        DrawPlate(painter, trace.Marker.Rect, trace.Marker.Text, trace.Marker.Ink,
                  trace.Marker.Frame, panelHeight, markerFont);
    }
}

QString Oscilloscope::OffScaleText(int series) const {
    return Series_.at(static_cast<size_t>(series)).Marker.Text;
}

QRectF Oscilloscope::OffScaleRect(int series) const {
    const Plate& marker = Series_.at(static_cast<size_t>(series)).Marker;
    return marker.Text.isEmpty() ? QRectF() : marker.Rect;
}

void Oscilloscope::ShowMark(double time, const QString& label) {
    Mark_.Shown = std::isfinite(time);
    Mark_.Time = time;
    Mark_.Label.Text = label;
    Mark_.Words = nullptr;
    Changed();
}

void Oscilloscope::ShowMark(double time, std::function<QString()> label) {
    ShowMark(time, label ? label() : QString());
    Mark_.Words = std::move(label);
}

void Oscilloscope::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && Mark_.Words) {
        Mark_.Label.Text = Mark_.Words();
        Changed();
    }
}

void Oscilloscope::HideMark() {
    Mark_.Shown = false;
    Changed();
}

QRectF Oscilloscope::MarkRect() const {
    return Mark_.Shown ? Mark_.Label.Rect : QRectF();
}

QLineF Oscilloscope::MarkLine() const {
    return Mark_.Shown ? Mark_.Line : QLineF();
}

void Oscilloscope::UndoZoom() {
    Zoomed_ = false;
    ShowRange(Plot_->yAxis, LeftRange_.Minimum, LeftRange_.Maximum);
    ShowRange(Plot_->yAxis2, RightRange_.Minimum, RightRange_.Maximum);
    ApplyBottomRange();
    UpdateOffScaleMarkers();
    Changed();
}

void Oscilloscope::Changed() {
    // However many changes a tick makes, the chart is laid out and drawn once, from the event
    // loop.
    Plot_->replot(QCustomPlot::rpQueuedReplot);
}

void Oscilloscope::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    event->accept();
    if (Drag_ != Drag::None || !PlotArea().contains(pos)) return;
    if (event->button() == Qt::LeftButton) {
        Drag_ = Drag::Zoom;
        Band_->setGeometry(QRect(pos, QSize()));
        Band_->show();
    } else if (event->button() == Qt::RightButton) {
        Drag_ = Drag::Pan;
    }
    DragStart_ = pos;
    DragLast_ = pos;
}

void Oscilloscope::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    event->accept();
    if (Drag_ == Drag::Zoom) {
        Band_->setGeometry(QRect(DragStart_, pos).normalized());
    } else if (Drag_ == Drag::Pan) {
        Pan(pos - DragLast_);
    }
    DragLast_ = pos;
}

void Oscilloscope::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    event->accept();
    if (Drag_ == Drag::Zoom && event->button() == Qt::LeftButton) {
        Band_->hide();
        Drag_ = Drag::None;
        const QPoint delta = pos - DragStart_;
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
}

void Oscilloscope::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second click of a double click starts no drag; the release that follows ends none.
    event->accept();
}

void Oscilloscope::wheelEvent(QWheelEvent* event) {
    // The wheel neither zooms nor scrolls the form under the chart.
    event->accept();
}

void Oscilloscope::ZoomToRectangle(QPoint from, QPoint to) {
    const QRect area = PlotArea();
    const auto clampX = [&](int x) { return std::clamp(x, area.left(), area.right() + 1); };
    const auto clampY = [&](int y) { return std::clamp(y, area.top(), area.bottom() + 1); };
    const double left = clampX(from.x());
    const double right = clampX(to.x());
    const double top = clampY(from.y());
    const double bottom = clampY(to.y());
    const auto zoomAcross = [](QCPAxis* axis, double first, double second) {
        const double a = axis->pixelToCoord(first);
        const double b = axis->pixelToCoord(second);
        ShowRange(axis, std::min(a, b), std::max(a, b));
    };
    zoomAcross(Plot_->xAxis, left, right);
    zoomAcross(Plot_->yAxis, bottom, top);
    zoomAcross(Plot_->yAxis2, bottom, top);
    Zoomed_ = true;
    UpdateOffScaleMarkers();
    Changed();
}

void Oscilloscope::Pan(QPoint delta) {
    if (delta.isNull()) return;
    const QRect area = PlotArea();
    const auto shift = [](QCPAxis* axis, double fraction) {
        const double offset = fraction * axis->range().size();
        ShowRange(axis, axis->range().lower + offset, axis->range().upper + offset);
    };
    // The traces follow the mouse.
    shift(Plot_->xAxis, -static_cast<double>(delta.x()) / std::max(1, area.width()));
    shift(Plot_->yAxis, static_cast<double>(delta.y()) / std::max(1, area.height()));
    shift(Plot_->yAxis2, static_cast<double>(delta.y()) / std::max(1, area.height()));
    Zoomed_ = true;
    UpdateOffScaleMarkers();
    Changed();
}

void Oscilloscope::ShowReference(std::vector<ReferenceTrace> traces, const QString& note) {
    HideReference();
    for (ReferenceTrace& trace : traces) {
        // A curve keeps the points in the order of the run, also where its time starts anew
        // (a new drill size mid-run).
        auto* curve = new QCPCurve(Plot_->xAxis, VerticalAxis(trace.Side));
        curve->setLayer(QStringLiteral("reference"));
        curve->setPen(
            QPen(QColor(Runs_ == Runs::Reference ? trace.Color : Dimmed(trace.Color)), 0));
        curve->setVisible(Runs_ != Runs::Live);
        curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        Reference_.push_back({std::move(trace), curve});
    }
    NoteText_ = note;
    SliceReference();
    Changed();
}

void Oscilloscope::HideReference() {
    for (Reference& reference : Reference_) Plot_->removePlottable(reference.Curve);
    Reference_.clear();
    Changed();
}

void Oscilloscope::ShowRuns(Runs runs) {
    Runs_ = runs;
    for (Trace& trace : Series_) trace.Graph->setVisible(runs != Runs::Reference);
    for (Reference& reference : Reference_) {
        reference.Curve->setVisible(runs != Runs::Live);
        const QRgb color = reference.Trace.Color;
        reference.Curve->setPen(QPen(QColor(runs == Runs::Reference ? color : Dimmed(color)), 0));
    }
    if (!Zoomed_) ApplyBottomRange();
    SliceReference();
    UpdateOffScaleMarkers();
    Changed();
}

bool Oscilloscope::LiveShown() const {
    for (const Trace& trace : Series_) {
        for (const QCPGraphData& point : *trace.Graph->data()) {
            if (point.value != 0.0) return true;
        }
    }
    return false;
}

QString Oscilloscope::ReferenceNote() const {
    return ReferenceShown() ? NoteText_ : QString();
}

QRectF Oscilloscope::ReferenceNoteRect() const {
    return ReferenceShown() ? Note_.Rect : QRectF();
}

QList<QPointF> Oscilloscope::ReferencePoints(int index) const {
    QList<QPointF> points;
    for (const QCPCurveData& point :
         *Reference_.at(static_cast<std::size_t>(index)).Curve->data()) {
        points.append({point.key, point.value});
    }
    return points;
}

QRgb Oscilloscope::ReferenceColor(int index) const {
    return Reference_.at(static_cast<std::size_t>(index)).Curve->pen().color().rgb();
}

QRgb Oscilloscope::Dimmed(QRgb color) {
    return QColor(color).darker(DimmedFactorPercent).rgb();
}

void Oscilloscope::SliceReference() {
    const double from = Plot_->xAxis->range().lower;
    const double to = Plot_->xAxis->range().upper;
    QVector<QCPCurveData> shown;
    for (Reference& reference : Reference_) {
        // A point is kept when it or a neighbour lies in the range, so the line runs on to
        // the edges of the plotting area.
        const QList<QPointF>& points = reference.Trace.Points;
        const auto inside = [&](qsizetype i) {
            return i >= 0 && i < points.size() && points[i].x() >= from && points[i].x() <= to;
        };
        shown.clear();
        for (qsizetype i = 0; i < points.size(); ++i) {
            if (!(inside(i - 1) || inside(i) || inside(i + 1))) continue;
            shown.append(
                QCPCurveData(static_cast<double>(shown.size()), points[i].x(), points[i].y()));
        }
        reference.Curve->data()->set(shown, true);
    }
}

QImage Oscilloscope::Picture(int scale) {
    return Plot_->toPixmap(width(), height(), scale).toImage();
}

bool Oscilloscope::Print(QPdfWriter& pdf) {
    QCPPainter painter;
    if (!painter.begin(&pdf)) return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setWindow(0, 0, width(), height());
    Plot_->toPainter(&painter, width(), height());
    return painter.end();
}

}  // namespace cutsim::desktop
