#include "web/core/DrillingSession.h"

namespace drillsim {

DrillingSession::DrillingSession(char decimalSeparator) : Session(decimalSeparator) {
    Initialize();
}

}  // namespace drillsim
