#include "millsim/model/ModelTexts.h"

#include <array>

#include "common/core/TextMark.h"

namespace millsim {

namespace {

// Every text of the milling model a user can see, as the model writes it; %1 ... stand for
// the parts that vary.
constexpr std::array kModelTexts{
    // The alerts of the simulation.
    QT_TRANSLATE_NOOP("millsim::Model", "Izaberite materijal alata i obratka!"),
    QT_TRANSLATE_NOOP("millsim::Model", "Materijal alata nije zadat!"),
    QT_TRANSLATE_NOOP("millsim::Model", "Materijal obratka nije zadat!"),
    QT_TRANSLATE_NOOP("millsim::Model", "Izabrani materijal alata ne odgovara!"),
    // Why a run of the plan was not measured; the warnings of a measured run, joined.
    QT_TRANSLATE_NOOP("millsim::Model", "Proces nije pokrenut: %1"),
    QT_TRANSLATE_NOOP("millsim::Model", "Kraj hoda pre punog zahvata"),
    QT_TRANSLATE_NOOP("millsim::Model", "Merno mesto nije dostignuto"),
    QT_TRANSLATE_NOOP("millsim::Model",
                      "Režim u glavnom prozoru je izmenjen posle „Postavi režim“"),
    QT_TRANSLATE_NOOP("millsim::Model", "%1; %2"),
    // The plan's factors and responses, and what a row of the plan cannot be.
    QT_TRANSLATE_NOOP("millsim::Model", "dodatak za obradu"),
    QT_TRANSLATE_NOOP("millsim::Model", "pomak po zubu"),
    QT_TRANSLATE_NOOP("millsim::Model", "brzina rezanja"),
    QT_TRANSLATE_NOOP("millsim::Model", "širina obratka"),
    QT_TRANSLATE_NOOP("millsim::Model", "prečnik glodala"),
    QT_TRANSLATE_NOOP("millsim::Model", "F_sr"),
    QT_TRANSLATE_NOOP("millsim::Model", "srednja sila"),
    QT_TRANSLATE_NOOP("millsim::Model", "najveća sila"),
    QT_TRANSLATE_NOOP("millsim::Model",
                      "brzina pomoćnog kretanja %1 mm/min je van opsega 50..600 mm/min"),
    QT_TRANSLATE_NOOP("millsim::Model",
                      "dodatak je veći od %1 mm, koliko dozvoljava glodalo D = %2 mm"),
    // The headings of the plan's report and the regime of a run.
    QT_TRANSLATE_NOOP("millsim::Model", "Program"),
    QT_TRANSLATE_NOOP("millsim::Model", "Materijal alata"),
    QT_TRANSLATE_NOOP("millsim::Model", "Materijal obratka"),
    QT_TRANSLATE_NOOP("millsim::Model", "glodanje"),
    QT_TRANSLATE_NOOP("millsim::Model", "glodanje %1"),
    // The readouts that hold words.
    QT_TRANSLATE_NOOP("millsim::Model", "F_sr = %1 N"),
    QT_TRANSLATE_NOOP("millsim::Model", "z u rezu = %1"),
    QT_TRANSLATE_NOOP("millsim::Model", "n = %1 o/min"),
    QT_TRANSLATE_NOOP("millsim::Model", "hod %1/%2 px"),
};

}  // namespace

cutsim::TemplateTable ModelTexts() {
    return {"millsim::Model", kModelTexts};
}

}  // namespace millsim
