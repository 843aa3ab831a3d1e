/*
 * Feeds each template table of SharedTexts() to AddModelTexts under its own context.
 */
#include "common/frame/SharedTexts.h"

#include "common/frame/Translation.h"

namespace cutsim::desktop {

void RegisterSharedTexts() {
    // A function-local static runs its initializer once, so later calls skip the loop.
    static const bool registered = [] {
        for (const TemplateTable& table : SharedTexts()) {
            AddModelTexts(table.Context, table.Templates);
        }
        return true;
    }();
    (void)registered;
}

}  // namespace cutsim::desktop
