#include "millsim/window/ModelTexts.h"

#include <QtGlobal>
#include <array>

#include "common/desktop/Translation.h"

namespace millsim {

namespace {

// Every text of the milling model a user can see, as the model writes it; %1 ... stand for
// the parts that vary.
constexpr std::array kModelTexts{
    QT_TRANSLATE_NOOP("millsim::Model", "Izaberite materijal alata i obratka!"),
    QT_TRANSLATE_NOOP("millsim::Model", "Materijal alata nije zadat!"),
    QT_TRANSLATE_NOOP("millsim::Model", "Materijal obratka nije zadat!"),
    QT_TRANSLATE_NOOP("millsim::Model", "Izabrani materijal alata ne odgovara!"),
};

}  // namespace

void RegisterModelTexts() {
    static const bool registered = [] {
        cutsim::desktop::AddModelTexts("millsim::Model", kModelTexts);
        return true;
    }();
    (void)registered;
}

}  // namespace millsim
