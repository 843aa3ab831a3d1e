// What a plan's row shows in the main window, whichever the program: the window brought
// forward by "Postavi režim", the chart's scales set for the row's run, and, when the run
// reaches its measuring point, the mark on the chart and the reading in the status bar.
#pragma once

#include <QCoreApplication>
#include <string>

class QWidget;

namespace cutsim::desktop {

class Oscilloscope;
class SpinEdit;

class MainWindowRow {
    Q_DECLARE_TR_FUNCTIONS(cutsim::desktop::MainWindowRow)

  public:
    // How long the reading stays in the status bar, ms.
    static constexpr int MessageMs = 15000;

    // The main window around `form` comes to the front and takes the keyboard.
    static void BringForward(QWidget& form);
    // Sets an axis box, as a user's change of it would, to the top that shows a trace reaching
    // `peak` (in the box's unit).
    static void ShowOnScale(SpinEdit& box, double peak);
    // Row `run` was measured at `time` of the run: a mark there on `chart` and "Opit <run>
    // izmeren: <readings>" in the status bar of the main window around `form`.
    static void ShowMeasured(QWidget& form, Oscilloscope& chart, int run, double time,
                             const std::string& readings);
};

}  // namespace cutsim::desktop
