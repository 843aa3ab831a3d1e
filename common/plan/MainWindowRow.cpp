/*
 * Carries out in the main window what a plan row shows: the window raised, an axis box set through
 * lab::ScaleMaximumFor within the box's own limits and step, and the run's mark on the chart with
 * its reading in the status bar.
 */
#include "common/plan/MainWindowRow.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QWidget>

#include "common/chart/Oscilloscope.h"
#include "common/frame/Translation.h"
#include "common/lab/ProgramExperiment.h"
#include "common/widgets/SpinEdit.h"

namespace cutsim::desktop {

void MainWindowRow::BringForward(QWidget& form) {
    QWidget* window = form.window();
    window->raise();
    window->activateWindow();
}

void MainWindowRow::ShowOnScale(SpinEdit& box, double peak) {
    // The top is chosen within the box's minimum, maximum and increment.
    box.SetValue(lab::ScaleMaximumFor(peak, box.MinValue(), box.MaxValue(), box.Increment()));
}

void MainWindowRow::ShowMeasured(QWidget& form, Oscilloscope& chart, int run, double time,
                                 const std::string& readings) {
    // The label is given as a function returning the translated text, not as fixed text.
    chart.ShowMark(time, [run] { return tr("Opit %1").arg(run); });
    // The form stands alone in some tests; in the program it is the main window's centre.
    if (auto* window = qobject_cast<QMainWindow*>(form.window())) {
        // Qt clears the message after MessageMs, 15 s.
        window->statusBar()->showMessage(
            tr("Opit %1 izmeren: %2").arg(run).arg(ModelText(readings)), MessageMs);
    }
}

}  // namespace cutsim::desktop
