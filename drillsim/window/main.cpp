// drillsim: drilling and enlarging of a hole, animated, with the axial force and the torque on
// an oscilloscope. Start it in its own folder: the drill's frame pictures are read from the
// current directory.

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "window/Unit1.h"
#include "window/Unit2.h"

namespace {

// True when Qt can reach a display: an X or Wayland display is named, or a platform is chosen
// explicitly (QT_QPA_PLATFORM or -platform).
bool DisplayAvailable(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable(argc, argv)) {
        std::fputs("drillsim: no graphical display available (DISPLAY is not set)\n", stderr);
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
