#pragma once

#include <QApplication>

namespace cutsim::desktop {

// What a windowed simulator gives the shared start of its program.
struct ProgramStart {
    const char* Name;  // "drillsim": the program's messages and its catalogue of texts
    const char* Help;  // what --help prints
    const char* Icon;  // the application's icon, a compiled-in resource
    // The lettering of every window the program opens, px; 0 leaves Qt's own.
    int FontPixelSize = 0;
    // Makes the windows, shows the main window and runs the event loop until it closes;
    // returns the program's exit status (ShowWindows below).
    int (*Windows)() = nullptr;
};

// The start of a windowed simulator, its whole main(): --help, --version and mistakes in the
// command are answered before any display is needed (a mistake, an unknown --lang among them,
// ends the start with one line on standard error and exit code 2); a display that cannot be
// reached ends it with one line and exit code 1. Then the application stands in the language of
// --lang or of the locale, with its icon and lettering, and the program's windows run.
int RunProgram(int argc, char** argv, const ProgramStart& program);

// The windows of a simulator: the main window, whose form runs FormCreate and so draws the
// process view, then the help window, made hidden; the event loop runs until the main window
// closes, and the help window goes before the main window whose form shows it.
template <class MainWindow, class HelpWindow>
int ShowWindows() {
    MainWindow window;
    HelpWindow help;
    window.Form().SetHelpWindow(help);
    window.show();
    return QApplication::exec();
}

}  // namespace cutsim::desktop
