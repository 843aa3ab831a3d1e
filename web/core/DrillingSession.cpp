/*
 * Constructs the drilling session by handing separator and frame folder to the base, then
 * initializing.
 */
#include "web/core/DrillingSession.h"

#include <string>
#include <utility>

namespace drillsim {

DrillingSession::DrillingSession(char decimalSeparator, std::string frameFolder)
    : Session(decimalSeparator, std::move(frameFolder)) {
    Initialize();
}

}  // namespace drillsim
