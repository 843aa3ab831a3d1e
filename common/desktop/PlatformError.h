#pragma once

#include <stdexcept>
#include <string>

namespace cutsim::desktop {

// An error of the desktop platform: a text that is no integer, a bitmap file that cannot be
// read, an axis maximum below its minimum. The programs do not catch it themselves; it travels
// up to the guard around the event handler (Dialogs::Guard), which shows its text in the
// default error report. what() is the text shown, in UTF-8.
class PlatformError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace cutsim::desktop
