/*
 * Guards the making of a Qt application so that an unreachable display ends the process with one
 * line on standard error instead of Qt's abort. DisplayAvailable answers, without Qt, whether any
 * display or platform is named at all. When one is, DisplayServerStart builds the failure line
 * from TriedDisplay and installs HoldMessage, which keeps every Qt message. Opened, called once
 * the application exists or else by the destructor, puts the previous handler back and replays the
 * kept messages through it in their order.
 */
#include "common/frame/DisplayServer.h"

#include <QMessageLogContext>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <vector>

namespace cutsim::desktop {

namespace {

// An empty variable counts as unset, so DISPLAY= behaves like no DISPLAY at all.
const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The value of a command-line option given as "-name value" or "--name value".
const char* Option(int argc, const char* const* argv, const char* name) {
    // Stops one short of the end, so an option given last without its value is not found;
    // "--platform xcb" is matched as "-platform xcb" by dropping one dash.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] != '-') continue;
        if (arg[1] == '-') ++arg;
        if (std::strcmp(arg + 1, name) == 0) return argv[i + 1];
    }
    return nullptr;
}

// A message Qt gave while the application was being made, kept to be passed on later.
struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    std::string File;
    std::string Function;
    int Line;
    QString Text;
};

// The one start being guarded; a process makes one QApplication.
std::mutex HeldLock;
std::vector<HeldMessage> Held;
std::string FailureLine;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // FailureLine is read without the lock, relying on the constructor having set it before
    // installing this handler; _Exit gives a normal exit with code 1 and skips Qt's abort.
    if (type == QtFatalMsg) {
        // No platform could be started: Qt would abort once this handler returns.
        std::fputs(FailureLine.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(HeldLock);
    // Null context fields become empty strings, since a std::string cannot be built from a null
    // pointer.
    Held.push_back({type, context.category != nullptr ? context.category : "",
                    context.file != nullptr ? context.file : "",
                    context.function != nullptr ? context.function : "", context.line, text});
}

}  // namespace

bool DisplayAvailable(int argc, const char* const* argv) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (Environment(name) != nullptr) return true;
    }
    for (int i = 1; i < argc; ++i) {
        // Any -platform counts, even one given last without a value.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

std::string TriedDisplay(int argc, const char* const* argv) {
    std::string platform;
    std::string platformSource;
    // The command line wins over QT_QPA_PLATFORM.
    if (const char* option = Option(argc, argv, "platform")) {
        platform = option;
        platformSource = "-platform";
    } else if (const char* variable = Environment("QT_QPA_PLATFORM")) {
        platform = variable;
        platformSource = "QT_QPA_PLATFORM";
    }
    // A platform may carry options after a colon ("xcb:...", "offscreen:...").
    const std::string platformName = platform.substr(0, platform.find(':'));
    const auto quoted = [](const std::string& text) { return "'" + text + "'"; };

    bool x11 = platformName == "xcb";
    // Any platform name beginning with wayland counts, such as wayland-egl.
    bool wayland = platformName.rfind("wayland", 0) == 0;
    if (platformName.empty()) {
        // Qt's own choice: X11, unless only a Wayland display is named.
        x11 = Option(argc, argv, "display") != nullptr || Environment("DISPLAY") != nullptr ||
              Environment("WAYLAND_DISPLAY") == nullptr;
        wayland = !x11;
    }
    if (x11) {
        if (const char* option = Option(argc, argv, "display")) {
            return "the display " + quoted(option) + " (-display)";
        }
        if (const char* variable = Environment("DISPLAY")) {
            return "the display " + quoted(variable) + " (DISPLAY)";
        }
        return "an X display (DISPLAY is not set)";
    }
    if (wayland) {
        if (const char* variable = Environment("WAYLAND_DISPLAY")) {
            return "the Wayland display " + quoted(variable) + " (WAYLAND_DISPLAY)";
        }
        return "a Wayland display (WAYLAND_DISPLAY is not set)";
    }
    // Reached for a named platform that is neither xcb nor Wayland: QT_QPA_PLATFORM=bogus gives "a
    // display through the platform 'bogus' (QT_QPA_PLATFORM)".
    return "a display through the platform " + quoted(platform) + " (" + platformSource + ")";
}

DisplayServerStart::DisplayServerStart(const char* program, int argc, const char* const* argv)
    : Program_(program), Possible_(DisplayAvailable(argc, argv)) {
    // Returns before any handler is installed, so Guarding_ is never set here and Opened has
    // nothing to undo.
    if (!Possible_) {
        std::fprintf(stderr,
                     "%s: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "start it from a desktop session\n",
                     program);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(HeldLock);
        Held.clear();
        // Built now, because the fatal path in HoldMessage only prints it and exits.
        FailureLine = Program_ + ": cannot open " + TriedDisplay(argc, argv) +
                      "; start it from a desktop session\n";
    }
    Previous_ = qInstallMessageHandler(HoldMessage);
    Guarding_ = true;
}

// Restores the handler and replays held messages even when Opened was never called.
DisplayServerStart::~DisplayServerStart() {
    Opened();
}

bool DisplayServerStart::Possible() const {
    return Possible_;
}

void DisplayServerStart::Opened() {
    if (!Guarding_) return;
    Guarding_ = false;
    // The previous handler goes back before the replay, so kept messages reach it instead of
    // HoldMessage again.
    qInstallMessageHandler(Previous_);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> lock(HeldLock);
        // Swapped out under the lock and replayed outside it; each context points into held's
        // strings, which live until the loop ends.
        held.swap(Held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.File.c_str(), message.Line,
                                         message.Function.c_str(), message.Category.c_str());
        qt_message_output(message.Type, context, message.Text);
    }
}

}  // namespace cutsim::desktop
