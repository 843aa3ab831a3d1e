#include "web/core/MillingSession.h"

namespace millsim {

MillingSession::MillingSession(char decimalSeparator) : Session(decimalSeparator) {
    Initialize();
}

}  // namespace millsim
