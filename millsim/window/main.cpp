// millsim: face milling, animated, with the total and mean force of the teeth and their depth
// of cut on an oscilloscope. Start it in its own folder: the cutter's frame pictures are read
// from the current directory.

#include <QApplication>
#include <cstdio>

#include "common/desktop/Controls.h"
#include "common/desktop/Display.h"
#include "millsim/window/Unit1.h"
#include "millsim/window/Unit2.h"

int main(int argc, char* argv[]) {
    if (!cutsim::desktop::DisplayAvailable(argc, argv)) {
        std::fputs(
            "millsim: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not "
            "set); start it from a desktop session\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setFont(cutsim::desktop::FormFont(millsim::FontPixelSize));

    // The main window runs FormCreate, which draws the process view; then the instructions
    // window is created hidden; the loop runs until the main window closes.
    millsim::TForm1 form1;
    millsim::TForm2 form2;
    form1.SetHelpWindow(form2);
    form1.show();
    return QApplication::exec();
}
