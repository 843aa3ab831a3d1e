// drillsim: drilling and enlarging of a hole, animated, with the axial force and the torque on
// an oscilloscope. Start it in its own folder: the drill's frame pictures are read from the
// current directory.

#include <QApplication>
#include <QIcon>

#include "common/desktop/Display.h"
#include "drillsim/window/MainWindow.h"
#include "drillsim/window/Unit1.h"
#include "drillsim/window/Unit2.h"

int main(int argc, char** argv) {
    // A display that cannot be reached ends the start with one line and exit code 1.
    cutsim::desktop::DisplayStart start("drillsim", argc, argv);
    if (!start.Possible()) return 1;
    QApplication application(argc, argv);
    start.Opened();
    QApplication::setWindowIcon(QIcon(":/drillsim/drillsim.png"));

    drillsim::MainWindow window;
    drillsim::TForm2 form2;
    window.Form().SetHelpWindow(form2);
    window.show();
    return QApplication::exec();
}
