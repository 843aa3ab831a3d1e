#include "drillsim/model/ModelTexts.h"

#include <array>

#include "common/core/TextMark.h"

namespace drillsim {

namespace {

// Every text of the drilling model a user can see, as the model writes it; %1 ... stand for
// the parts that vary.
constexpr std::array kModelTexts{
    // The alerts of the simulation.
    QT_TRANSLATE_NOOP("drillsim::Model", "Broj obrta vretena prelazi 2000 \u043E/min!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Otvor obraditi prosirivacem!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Modeliranje nije izvodljivo!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Izaberite materijal alata i obratka!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Materijal alata nije zadat!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Materijal obratka nije zadat!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Izabrani materijali ne odgovaraju zadatim varijantama!"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Nastaje lom burgije!"),
    // Why a run of the plan was not measured; the warnings of a measured run, joined.
    QT_TRANSLATE_NOOP("drillsim::Model", "Proces nije pokrenut: %1"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Burgija se lomi pre mernog mesta: %1"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Kraj hoda pre mernog mesta"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Predbušeni otvor ne ostavlja dubinu rezanja"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Merno mesto nije dostignuto"),
    QT_TRANSLATE_NOOP("drillsim::Model",
                      "Režim u glavnom prozoru je izmenjen posle „Postavi režim“"),
    QT_TRANSLATE_NOOP("drillsim::Model", "%1; %2"),
    // The plan's factors and responses, and what a plan or a row of it cannot be.
    QT_TRANSLATE_NOOP("drillsim::Model", "prečnik burgije"),
    QT_TRANSLATE_NOOP("drillsim::Model", "korak"),
    QT_TRANSLATE_NOOP("drillsim::Model", "brzina rezanja"),
    QT_TRANSLATE_NOOP("drillsim::Model", "dubina rezanja"),
    QT_TRANSLATE_NOOP("drillsim::Model", "aksijalna sila"),
    QT_TRANSLATE_NOOP("drillsim::Model", "obrtni moment"),
    QT_TRANSLATE_NOOP("drillsim::Model", "mm/o"),
    QT_TRANSLATE_NOOP("drillsim::Model", "s, mm/o"),
    QT_TRANSLATE_NOOP("drillsim::Model", "t: dubina rezanja se menja samo pri proširivanju"),
    QT_TRANSLATE_NOOP("drillsim::Model", "predbušeni otvor d0 = %1 mm je van opsega 0..30 mm"),
    // The headings of the plan's report and the regime of a run.
    QT_TRANSLATE_NOOP("drillsim::Model", "Program"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Obrada"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Materijal alata"),
    QT_TRANSLATE_NOOP("drillsim::Model", "Materijal obratka"),
    QT_TRANSLATE_NOOP("drillsim::Model", "bušenje"),
    QT_TRANSLATE_NOOP("drillsim::Model", "proširivanje"),
    QT_TRANSLATE_NOOP("drillsim::Model", "bušenje %1"),
    QT_TRANSLATE_NOOP("drillsim::Model", "proširivanje %1"),
    // The readouts that hold words.
    QT_TRANSLATE_NOOP("drillsim::Model", "n = %1 o/min"),
    QT_TRANSLATE_NOOP("drillsim::Model", "σ = %1 % loma"),
};

}  // namespace

cutsim::TemplateTable ModelTexts() {
    return {"drillsim::Model", kModelTexts};
}

}  // namespace drillsim
