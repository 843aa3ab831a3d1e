/*
 * Registers millsim's model texts once per program; the function-local static runs its initializer
 * only on the first call.
 */
#include "millsim/window/ModelTexts.h"

#include "common/frame/Translation.h"
#include "millsim/model/ModelTexts.h"

namespace millsim {

void RegisterModelTexts() {
    static const bool registered = [] {
        const cutsim::TemplateTable table = ModelTexts();
        cutsim::desktop::AddModelTexts(table.Context, table.Templates);
        return true;
    }();
    (void)registered;
}

}  // namespace millsim
