// drillsim: drilling and enlarging of a hole, animated, with the axial force and the torque on
// an oscilloscope. Start it in its own folder: the drill's frame pictures are read from the
// current directory.

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "common/desktop/Display.h"
#include "drillsim/window/Unit1.h"
#include "drillsim/window/Unit2.h"

int main(int argc, char** argv) {
    if (!cutsim::desktop::DisplayAvailable(argc, argv)) {
        std::fputs(
            "drillsim: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not "
            "set); start it from a desktop session\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(":/drillsim/drillsim.png"));

    drillsim::TForm1 form1;
    drillsim::TForm2 form2;
    form1.SetHelpWindow(form2);
    form1.show();
    return QApplication::exec();
}
