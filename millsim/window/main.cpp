#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "window/Unit1.h"
#include "window/Unit2.h"

namespace {

// Whether the program can open windows: a display server is named, or a platform is chosen
// explicitly. Without one Qt would abort with a long message of its own.
bool DisplayAvailable(int argc, char* argv[]) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!DisplayAvailable(argc, argv)) {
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
