#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "common/chart/AxisSide.h"

class QCPAxis;
class QCPCurve;
class QCPGraph;
class QCPLayerable;
class QCPPainter;
class QCPLayoutElement;
class QCustomPlot;
class QImage;
class QPdfWriter;
class QRubberBand;

namespace cutsim::desktop {

// Fills `points` with one point (time, value) per sample of a model's trace against its time
// axis, oldest first; the list keeps its storage from one refresh to the next.
inline void TakePoints(QList<QPointF>& points, std::span<const double> times,
                       std::span<const double> values) {
    points.resize(static_cast<qsizetype>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        points[static_cast<qsizetype>(i)] = {times[i], values[i]};
    }
}

// An oscilloscope-style line chart, drawn by a QCustomPlot that fills the widget: a title, a
// panel shaded from white at the top to light yellow at the bottom, a black plotting area, a
// bottom value axis with an automatic range, left and right value axes with fixed ranges, no
// legend, and line series without point marks, drawn in the order added. Sized and lettered to
// stay legible at 369 × 137 pixels.
//
// Set-up (once, by the window): SetTitle, SetBottomAxis, SetVerticalAxis for both sides, then
// AddSeries per trace. Refresh (per tick): one ReplacePoints with the points of every series;
// the chart is drawn anew once, when the event loop next runs, however many calls the tick
// made.
//
// Tick labels are round multiples of 1, 2 or 5 times a power of ten, about four intervals per
// axis, in the user's decimal separator without group separators, each made from an exact
// multiple of the interval (the tick at zero reads "0"). They are never shortened: the axis
// margins make room for them, at least five digits on the left and three on the right, so
// that the plotting area keeps its width across the scales of both programs.
//
// Off the scale: while a visible part of a series (a point within the time range shown) lies
// above the top of its axis, a small marker at the top of the plotting area, against the
// series' own axis (left or right), reads "▲ <value> <unit>" with the highest such point's
// value and the unit at the end of the axis title ("Sila F1, N" gives N). The markers of one
// axis stand one under the other, in the order the series were added. The line itself is
// clipped at the edge as always.
//
// Overlays (the off-scale markers, the note of a reference run in the bottom-left corner and
// the label of a marked instant) each lie on a plate of the panel's shade, framed in the colour
// of what they name, where none covers another: a marker or label that would cover one placed
// before goes below it.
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
class Oscilloscope : public QWidget {
    Q_OBJECT

  public:
    explicit Oscilloscope(QWidget* parent = nullptr);
    ~Oscilloscope() override;

    // The chart's title, in bold, in the colour given.
    void SetTitle(const QString& text, QRgb color);
    // The bottom (time) axis: its title and the title's colour. Its range is automatic: the
    // extent of the x values of all series, unless zoomed.
    void SetBottomAxis(const QString& title, QRgb titleColor);
    // A vertical axis: title, the title's colour and the fixed range. The right axis's title is
    // turned like the left one's, to read from the bottom up. Throws PlatformError as SetMaximum
    // does.
    void SetVerticalAxis(AxisSide side, const QString& title, QRgb titleColor, double minimum,
                         double maximum);
    // A vertical axis's title and its colour alone; the range, zoomed or not, stays.
    void SetVerticalTitle(AxisSide side, const QString& title, QRgb titleColor);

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
    // Replaces all points of a series in one call, then updates the automatic bottom range. An
    // empty list empties the series.
    void ReplacePoints(int series, const QList<QPointF>& points);

    // The new points of one series.
    struct SeriesPoints {
        int Series;
        const QList<QPointF>& Points;
    };
    // Replaces the points of several series, each in one call, then updates the automatic
    // bottom range and the off-scale markers once.
    void ReplacePoints(std::initializer_list<SeriesPoints> refill);
    int SeriesCount() const { return static_cast<int>(Series_.size()); }
    // The points a series holds, in time order.
    QList<QPointF> Points(int series) const;
    int PointCount(int series) const;
    QColor SeriesColor(int series) const;

    QString Title() const;
    QColor TitleColor() const;
    QString BottomTitle() const;
    QString VerticalTitle(AxisSide side) const;
    QColor VerticalTitleColor(AxisSide side) const;

    QCPAxis* BottomAxis() const;
    QCPAxis* VerticalAxis(AxisSide side) const;
    // The plotting area, in the widget's coordinates (as of the last drawing).
    QRect PlotArea() const;

    // The text of a series' off-scale marker; empty while none shows.
    QString OffScaleText(int series) const;
    // Where the marker lies, in the widget's coordinates (as of the last drawing); empty while
    // none shows.
    QRectF OffScaleRect(int series) const;

    // A run kept for comparison, drawn under the live traces in dimmed colours of the same
    // hues at its own times, with a note naming it in the bottom-left corner of the plotting
    // area (shortened with "…" when wider than the area). It does not count in the automatic time
    // range; only its points within the range shown (and one beyond each end) are handed to the
    // plot, so a long run costs a drawing no more than the live traces do. Showing another
    // reference replaces the one shown.
    struct ReferenceTrace {
        AxisSide Side;
        QRgb Color;  // the live trace's colour; it is drawn dimmed
        QList<QPointF> Points;
    };
    void ShowReference(std::vector<ReferenceTrace> traces, const QString& note);
    void HideReference();
    bool ReferenceShown() const { return !Reference_.empty(); }
    QString ReferenceNote() const;
    // Where the note lies, in the widget's coordinates (as of the last drawing); empty while
    // none shows.
    QRectF ReferenceNoteRect() const;
    // The points of reference trace `index` handed to the plot, and its colour there.
    QList<QPointF> ReferencePoints(int index) const;
    QRgb ReferenceColor(int index) const;
    // The colour a reference trace is drawn in: the same hue, darker.
    static QRgb Dimmed(QRgb color);

    // Which runs the chart draws: both (as always on screen), the live traces alone (with their
    // off-scale markers and the mark), or the reference alone, in its traces' own colours over
    // its own time range (unless zoomed) with its note. A report draws one run this way and then
    // returns the chart to `Both`.
    enum class Runs { Both, Live, Reference };
    void ShowRuns(Runs runs);
    Runs RunsShown() const { return Runs_; }
    // Whether the live traces show a run: a point away from zero (traces held at zero, as
    // before a start, show none).
    bool LiveShown() const;

    // A mark of one instant of the run (the measuring point of an experiment's row): a dashed
    // vertical line at `time` across the plotting area with a short label on a plate at its
    // top, beside the line. It moves with the time axis and shows while its time lies in the
    // range shown. Showing another mark replaces it.
    void ShowMark(double time, const QString& label);
    // The same with a label written anew in the language in use whenever the language changes.
    void ShowMark(double time, std::function<QString()> label);
    void HideMark();
    bool MarkShown() const { return Mark_.Shown; }
    double MarkTime() const { return Mark_.Time; }
    QString MarkLabel() const { return Mark_.Shown ? Mark_.Label.Text : QString(); }
    // Where the mark's line and label lie, in the widget's coordinates (as of the last
    // drawing); empty while the mark is hidden or its time lies outside the range shown.
    QRectF MarkRect() const;
    QLineF MarkLine() const;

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

    // The plot that draws the chart, for a look at its parts (axes, plottables, layers) and
    // for drawing it at once rather than when the event loop next runs.
    QCustomPlot& Plot() const { return *Plot_; }

  signals:
    // The chart has been drawn anew (once per refresh, however many changes it made).
    void Drawn();

  protected:
    // The plot takes no mouse input of its own: the chart's mouse handling works on the
    // widget, whose coordinates are the plot's.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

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
    // A text on a plate over the plotting area, and where it lay at the last drawing.
    struct Plate {
        QString Text;    // the text drawn; empty while not shown
        QRgb Ink = 0;    // the lettering
        QRgb Frame = 0;  // the plate's edge
        QRectF Rect;     // in the widget's coordinates; empty when not drawn
    };
    struct Trace {
        QCPGraph* Graph = nullptr;
        AxisSide Side = AxisSide::Left;
        Extent Times;
        Plate Marker;
    };
    struct Mark {
        bool Shown = false;
        double Time = 0.0;
        Plate Label;
        std::function<QString()> Words;  // writes the label; empty for a fixed one
        QLineF Line;                     // as drawn last; null when not drawn
    };

    FixedRange& Fixed(AxisSide side) { return side == AxisSide::Left ? LeftRange_ : RightRange_; }
    void ApplyBottomRange();
    void UpdateOffScaleMarkers();
    // Places the overlays over the plotting area as it is laid out now and draws them.
    void DrawOverlays(QCPPainter* painter);
    void Changed();
    void ZoomToRectangle(QPoint from, QPoint to);
    void Pan(QPoint delta);
    // Hands each reference curve the points of its trace within the time range shown.
    void SliceReference();

    QCustomPlot* Plot_;        // the drawing, filling the widget
    QCPLayerable* Panel_;      // the shaded panel under everything
    QCPLayoutElement* Title_;  // the title row, drawn from a picture made once
    QCPLayerable* Titles_;     // the three axis titles, likewise
    FixedRange LeftRange_;
    FixedRange RightRange_;
    std::vector<Trace> Series_;
    bool Zoomed_ = false;

    struct Reference {
        ReferenceTrace Trace;
        QCPCurve* Curve;
    };
    std::vector<Reference> Reference_;
    Runs Runs_ = Runs::Both;
    Plate Note_;
    QString NoteText_;  // the note in full; the plate may show it shortened
    Mark Mark_;
    QCPLayerable* Overlays_;  // draws the plates and the mark over the traces

    enum class Drag { None, Zoom, Pan };
    Drag Drag_ = Drag::None;
    QPoint DragStart_;
    QPoint DragLast_;
    QRubberBand* Band_;
};

}  // namespace cutsim::desktop
