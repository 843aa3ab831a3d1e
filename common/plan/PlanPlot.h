// The plot of the plan window, on the oscilloscope's chart library: the measured readings of a
// response against their fitted values on logarithmic axes (a good fit lies on the diagonal),
// or the readings and fitted values against one chosen factor.
#pragma once

#include <QByteArray>
#include <QWidget>

#include "common/lab/Experiment.h"

class QComboBox;
class QCustomPlot;
class QEvent;
class QLabel;

namespace cutsim::desktop {

class PlanPlot : public QWidget {
    Q_OBJECT

  public:
    explicit PlanPlot(QWidget* parent = nullptr);

    // Draws response `response` of the report; the view list follows the report's factors.
    void Show(const lab::ExperimentReport& report, int response, char decimalSeparator);
    void Clear();

    // The plot as a PNG at `scale` times its size on screen, or as a one-page PDF of its size.
    bool PngBytes(QByteArray& bytes, int scale) const;
    bool PdfBytes(QByteArray& bytes) const;

    // 0: measured against fitted; f + 1: against factor f.
    QComboBox* ViewBox;
    QCustomPlot* Chart;

  signals:
    void ViewChanged();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QLabel* ViewLabel_;
};

}  // namespace cutsim::desktop
