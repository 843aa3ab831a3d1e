#pragma once

namespace cutsim::desktop {

// Whether the program can open its windows: a display server is named (DISPLAY or
// WAYLAND_DISPLAY), or a platform is chosen explicitly (QT_QPA_PLATFORM, -platform). Without
// one, Qt would abort with a long message of its own; the programs say so in one line instead.
bool DisplayAvailable(int argc, const char* const* argv);

}  // namespace cutsim::desktop
