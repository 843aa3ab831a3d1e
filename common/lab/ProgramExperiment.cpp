#include "common/lab/ProgramExperiment.h"

namespace cutsim::lab {

std::string JoinedNotes(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) joined += "; ";
        joined += text;
    }
    return joined;
}

}  // namespace cutsim::lab
