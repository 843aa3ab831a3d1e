#pragma once

#include <QtGlobal>
#include <string>

namespace cutsim::desktop {

// Whether the program can open its windows: a display server is named (DISPLAY or
// WAYLAND_DISPLAY), or a platform is chosen explicitly (QT_QPA_PLATFORM, -platform). Without
// one, Qt would abort with a long message of its own; the programs say so in one line instead.
bool DisplayAvailable(int argc, const char* const* argv);

// The display a start tries, in words for a one-line message: "the display ':999' (DISPLAY)",
// "the Wayland display 'wayland-0' (WAYLAND_DISPLAY)", "the platform 'bogus'
// (QT_QPA_PLATFORM)". Read from the command line (-platform, -display) and the environment as
// Qt reads them.
std::string TriedDisplay(int argc, const char* const* argv);

// The start of a program's windows, guarded so that a display that cannot be reached ends the
// program with one line on standard error and exit code 1, never with Qt's abort:
//
//     DisplayServerStart start("drillsim", argc, argv);
//     if (!start.Possible()) return 1;    // no display named at all; the line is printed
//     QApplication application(argc, argv);
//     start.Opened();
//
// From construction until Opened(), Qt's messages are held back: a fatal one (no platform
// plugin could be started) prints "<program>: cannot open <the display tried>; start it from a
// desktop session" and exits with code 1 at once. Opened() passes the held messages on to the
// handler that was in place before, as Qt would have printed them, and puts it back.
class DisplayServerStart {
  public:
    DisplayServerStart(const char* program, int argc, const char* const* argv);
    ~DisplayServerStart();
    DisplayServerStart(const DisplayServerStart&) = delete;
    DisplayServerStart& operator=(const DisplayServerStart&) = delete;

    // False, after printing the one-line message, when no display is named at all.
    bool Possible() const;
    // The QApplication stands: Qt's messages go their usual way again.
    void Opened();

  private:
    std::string Program_;
    bool Possible_;
    bool Guarding_ = false;
    QtMessageHandler Previous_ = nullptr;
};

}  // namespace cutsim::desktop
