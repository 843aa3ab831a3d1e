#pragma once

#include <stdexcept>
#include <string>

namespace cutsim {

// An error of the platform under the models: a text that is no integer, a bitmap file that
// cannot be read, an axis maximum below its minimum. The programs do not catch it themselves; it
// travels up to the guard around the event handler (FormMessages::Guard in the desktop layer),
// which shows its text in the default error report. what() is the text shown, in UTF-8.
class PlatformError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file the program reads, such as a frame picture, that is not there or cannot be opened.
// It is reported once per file for as long as the program runs: a missing frame comes back on
// every tick that shows it, and one report says all there is to say.
class MissingFileError : public PlatformError {
  public:
    explicit MissingFileError(const std::string& file)
        : PlatformError("Cannot open file " + file), File_(file) {}

    const std::string& File() const { return File_; }

  private:
    std::string File_;
};

}  // namespace cutsim
