#include "web/core/MillingSession.h"

#include <string>
#include <utility>

namespace millsim {

// Builds the milling session: the base takes separator and frame folder, then Initialize runs.
MillingSession::MillingSession(char decimalSeparator, std::string frameFolder)
    : Session(decimalSeparator, std::move(frameFolder)) {
    Initialize();
}

}  // namespace millsim
