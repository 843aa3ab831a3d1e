#include "drillsim/window/ModelTexts.h"

#include <QtGlobal>
#include <array>

#include "common/desktop/Translation.h"

namespace drillsim {

namespace {

// Every text of the drilling model a user can see, as the model writes it; %1 ... stand for
// the parts that vary.
constexpr std::array kModelTexts{
    QT_TRANSLATE_NOOP("drillsim::Model", "Broj obrta vretena prelazi 2000 \u043E/min!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Otvor obraditi prosirivacem!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Modeliranje nije izvodljivo!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Izaberite materijal alata i obratka!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Materijal alata nije zadat!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Materijal obratka nije zadat!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Izabrani materijali ne odgovaraju zadatim varijantama!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Nastaje lom burgije!"),
};

}  // namespace

void RegisterModelTexts() {
    static const bool registered = [] {
        cutsim::desktop::AddModelTexts("drillsim::Model", kModelTexts);
        return true;
    }();
    (void)registered;
}

}  // namespace drillsim
