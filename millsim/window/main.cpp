// millsim: face milling, animated, with the total and mean force of the teeth and their depth
// of cut on an oscilloscope. Start it in its own folder: the cutter's frame pictures are read
// from the current directory.

#include <QApplication>

#include "common/desktop/Controls.h"
#include "common/desktop/Display.h"
#include "millsim/window/MainWindow.h"
#include "millsim/window/Unit1.h"
#include "millsim/window/Unit2.h"

int main(int argc, char** argv) {
    // A display that cannot be reached ends the start with one line and exit code 1.
    cutsim::desktop::DisplayStart start("millsim", argc, argv);
    if (!start.Possible()) return 1;
    QApplication application(argc, argv);
    start.Opened();
    QApplication::setFont(cutsim::desktop::FormFont(millsim::FontPixelSize));

    // The main window's form runs FormCreate, which draws the process view; then the
    // instructions window is created hidden; the loop runs until the main window closes.
    millsim::MainWindow window;
    millsim::TForm2 form2;
    window.Form().SetHelpWindow(form2);
    window.show();
    return QApplication::exec();
}
