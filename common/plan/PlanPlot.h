// The plot of the plan window, on the oscilloscope's chart library: the measured readings of a
// response against their fitted values on logarithmic axes (a good fit lies on the diagonal),
// or the readings and fitted values against one chosen factor.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "common/lab/Experiment.h"

class QComboBox;
class QCPItemText;
class QCustomPlot;
class QEvent;
class QLabel;

namespace cutsim::desktop {

// What a saved picture of the plot carries above it: a title, then paragraphs of short pieces
// (the view, the base and the plan's levels, the fitted law, its quality), each paragraph's
// pieces one after another with " · " between them, wrapped to the picture's width.
struct PlotCaption {
    QString Title;
    std::vector<QStringList> Paragraphs;
};

class PlanPlot : public QWidget {
    Q_OBJECT

  public:
    // A saved picture is at least this large (before its caption), even from a small window.
    static constexpr QSize kSavedMinimumSize{640, 480};

    explicit PlanPlot(QWidget* parent = nullptr);
    ~PlanPlot() override;

    // Draws response `response` of the report; the view list follows the report's factors.
    void Show(const lab::ExperimentReport& report, int response, char decimalSeparator);
    // No plan: an empty plot with its note.
    void Clear();
    // The note that stands in the empty plot, or an empty text while points are drawn.
    QString Note() const;

    // The plot with `caption` above it, as a PNG at `scale` times its size or as a one-page PDF
    // of its size: the size on screen, at least kSavedMinimumSize, and the caption's height.
    // The plot on screen stays as it was.
    bool PngBytes(QByteArray& bytes, int scale, const PlotCaption& caption);
    bool PdfBytes(QByteArray& bytes, const PlotCaption& caption);

    // 0: measured against fitted; f + 1: against factor f.
    QComboBox* ViewBox;
    QCustomPlot* Chart;

  signals:
    void ViewChanged();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Shows the legend in its row above the plot, or takes both away.
    void PlaceLegend(bool shown);
    // Hides the axes and the legend and shows `note` alone in the middle of the plot.
    void ShowNote(const QString& note);
    // The size of a saved picture without its caption.
    QSize SavedSize() const;

    QLabel* ViewLabel_;
    QCPItemText* Note_;
};

}  // namespace cutsim::desktop
