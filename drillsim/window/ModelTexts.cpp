/*
 * Hands the model's text table to the translation once: a function-local static runs its
 * initializer on the first call only.
 */
#include "drillsim/window/ModelTexts.h"

#include "common/frame/Translation.h"
#include "drillsim/model/ModelTexts.h"

namespace drillsim {

void RegisterModelTexts() {
    static const bool registered = [] {
        const cutsim::TemplateTable table = ModelTexts();
        cutsim::desktop::AddModelTexts(table.Context, table.Templates);
        return true;
    }();
    (void)registered;
}

}  // namespace drillsim
