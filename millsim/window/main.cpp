#include <QApplication>
#include <cstdio>
#include <iostream>
#include <optional>

#include "core/ProgramInfo.h"
#include "desktop/Display.h"
#include "window/Unit1.h"
#include "window/Unit2.h"

namespace {

constexpr const char* kHelp =
    "usage: millsim [--version] [--help] [Qt options such as -platform NAME]\n"
    "Teaching simulator of face milling of a flat surface: the workpiece travels under a\n"
    "face mill while an oscilloscope traces the cutting force, the depth of cut and the mean\n"
    "force.\n"
    "Start it from the desktop menu or from a terminal in a desktop session; the launcher\n"
    "runs the program in its own folder, where it reads its frame pictures.\n";

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status =
            cutsim::AnswerInfoOption(argc, argv, "millsim", kHelp, std::cout)) {
        return *status;
    }
    if (!cutsim::desktop::DisplayAvailable(argc, argv)) {
        std::fputs(
            "millsim: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not "
            "set); start it from a desktop session\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setFont(millsim::FormFont());

    // The main window runs FormCreate, which draws the process view; then the instructions
    // window is created hidden; the loop runs until the main window closes.
    millsim::TForm1 form1;
    millsim::TForm2 form2;
    form1.SetHelpWindow(form2);
    form1.show();
    return QApplication::exec();
}
