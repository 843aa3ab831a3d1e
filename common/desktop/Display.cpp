/*
 * Reports whether a display or a platform is named, either in the environment or by a -platform or
 * --platform argument.
 */
#include "common/desktop/Display.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace cutsim::desktop {

bool DisplayAvailable(int argc, const char* const* argv) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    // Starts at 1, since argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace cutsim::desktop
