#pragma once

#include <QCategoryAxis>
#include <QChartView>
#include <QList>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "common/desktop/Colors.h"

class QGraphicsSimpleTextItem;
class QLineSeries;
class QImage;
class QPdfWriter;
class QRubberBand;

namespace cutsim::desktop {

// The two vertical axes of the oscilloscope.
enum class AxisSide { Left, Right };

// Fills `points` with one point (time, value) per sample of a model's trace against its time
// axis, oldest first; the list keeps its storage from one refresh to the next.
inline void TakePoints(QList<QPointF>& points, std::span<const double> times,
                       std::span<const double> values) {
    points.resize(static_cast<qsizetype>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        points[static_cast<qsizetype>(i)] = {times[i], values[i]};
    }
}

// An oscilloscope-style line chart on Qt Charts: a title, a panel shaded from white at the top
// to light yellow at the bottom, a black plotting area, a bottom value axis with an automatic
// range, left and right value axes with fixed ranges, no legend, and line series without point
// marks. Sized and lettered to stay legible at 369 × 137 pixels.
//
// Set-up (once, by the window): SetTitle, SetBottomAxis, SetVerticalAxis for both sides, then
// AddSeries per trace. Refresh (per tick): one ReplacePoints with the points of every series.
//
// Mouse, in the plotting area:
// - Left drag to the right and downward, by more than MinimumDragPx pixels both ways, zooms:
//   all three axes take the ranges of the marked rectangle. Repeatable.
// - Left drag to the left or upward, by more than MinimumDragPx pixels both ways, undoes the
//   zoom: the left and right axes return to their fixed ranges and the bottom axis to its
//   automatic range, as before the first zoom.
// - A drag of MinimumDragPx pixels or less horizontally or vertically does neither.
// - Right drag pans all three axes, both ways; panning counts as a zoom (undone the same way).
// - While zoomed or panned the bottom axis keeps its range, so moving traces slide through it.
class Oscilloscope : public QChartView {
    Q_OBJECT

  public:
    explicit Oscilloscope(QWidget* parent = nullptr);

    // The chart's title, in bold, in the colour given.
    void SetTitle(const QString& text, QRgb color);
    // The bottom (time) axis: its title and the title's colour. Its range is automatic: the
    // extent of the x values of all series, unless zoomed.
    void SetBottomAxis(const QString& title, QRgb titleColor);
    // A vertical axis: title, the title's colour and the fixed range. The right axis's title
    // reads from bottom to top like the left one. Throws PlatformError as SetMaximum does.
    void SetVerticalAxis(AxisSide side, const QString& title, QRgb titleColor, double minimum,
                         double maximum);

    // Sets the maximum of the fixed range of a vertical axis, taking effect at once (while
    // zoomed it becomes the maximum that undoing the zoom restores). A maximum below the
    // minimum is refused with PlatformError "Axis Maximum Value must be >= Minimum", and the
    // axis keeps its maximum. A maximum equal to the minimum is accepted; the axis then shows
    // one unit above the minimum so that nothing divides by a zero span.
    void SetMaximum(AxisSide side, double maximum);
    void SetLeftMaximum(double maximum) { SetMaximum(AxisSide::Left, maximum); }
    void SetRightMaximum(double maximum) { SetMaximum(AxisSide::Right, maximum); }
    // The fixed range of a vertical axis (not the zoomed one).
    double Minimum(AxisSide side) const;
    double Maximum(AxisSide side) const;

    // Adds a line series drawn against `side` and the bottom axis, 1 pixel wide in `color`, on
    // top of those added before; returns its index (0, 1, 2 ... in the order added).
    int AddSeries(AxisSide side, QRgb color);
    // Replaces all points of a series in one call (one repaint), then updates the automatic
    // bottom range. An empty list empties the series.
    void ReplacePoints(int series, const QList<QPointF>& points);

    // The new points of one series.
    struct SeriesPoints {
        int Series;
        const QList<QPointF>& Points;
    };
    // Replaces the points of several series, each in one call, then updates the automatic
    // bottom range once. Refilling every series this way spares the chart the passing range of
    // new and old points together, whose every change makes it recompute all its series.
    void ReplacePoints(std::initializer_list<SeriesPoints> refill);
    int SeriesCount() const { return static_cast<int>(Series_.size()); }
    QLineSeries* Series(int index) const;

    QCategoryAxis* BottomAxis() const { return Bottom_; }
    QCategoryAxis* VerticalAxis(AxisSide side) const;

    // A run kept for comparison, drawn under the live traces in dimmed colours of the same
    // hues at its own times, with a note naming it in the top-left corner of the plotting
    // area. It does not count in the automatic time range; only its points within the range
    // shown are handed to the chart, so a long run costs a refresh no more than the live
    // traces do. Showing another reference replaces the one shown.
    struct ReferenceTrace {
        AxisSide Side;
        QRgb Color;  // the live trace's colour; it is drawn dimmed
        QList<QPointF> Points;
    };
    void ShowReference(std::vector<ReferenceTrace> traces, const QString& note);
    void HideReference();
    bool ReferenceShown() const { return !Reference_.empty(); }
    QString ReferenceNote() const;
    // The points of reference trace `index` handed to the chart, and its colour there.
    QList<QPointF> ReferencePoints(int index) const;
    QRgb ReferenceColor(int index) const;
    // The colour a reference trace is drawn in: the same hue, darker.
    static QRgb Dimmed(QRgb color);

    // The chart as shown, as a picture `scale` times its size: lines and lettering are drawn
    // at that scale, not enlarged from the screen's pixels.
    QImage Picture(int scale);
    // Draws the chart as shown onto the page of `pdf`, filling it, as lines and text. False
    // when the page cannot be painted.
    bool Print(QPdfWriter& pdf);

    bool Zoomed() const { return Zoomed_; }
    // Leaves the zoom: fixed vertical ranges, automatic bottom range.
    void UndoZoom();

    static constexpr int MinimumDragPx = 16;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    struct FixedRange {
        double Minimum = 0.0;
        double Maximum = 1.0;
    };
    struct Extent {
        bool Empty = true;
        double Minimum = 0.0;
        double Maximum = 0.0;
    };

    void ApplyBottomRange();
    void ZoomToRectangle(QPointF from, QPointF to);
    void Pan(QPointF delta);
    QPointF ScenePos(QMouseEvent* event) const;
    // Hands each reference series the points of its trace within the time range shown.
    void SliceReference();
    void PlaceNote();

    QCategoryAxis* Bottom_;
    QCategoryAxis* Left_;
    QCategoryAxis* Right_;
    FixedRange LeftRange_;
    FixedRange RightRange_;
    std::vector<QLineSeries*> Series_;
    std::vector<AxisSide> SeriesSides_;
    std::vector<Extent> Extents_;
    bool Zoomed_ = false;

    struct Reference {
        ReferenceTrace Trace;
        QLineSeries* Series;
    };
    std::vector<Reference> Reference_;
    QGraphicsSimpleTextItem* Note_;

    enum class Drag { None, Zoom, Pan };
    Drag Drag_ = Drag::None;
    QPointF DragStart_;
    QPointF DragLast_;
    QRubberBand* Band_;
};

}  // namespace cutsim::desktop
