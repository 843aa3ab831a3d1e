#include "common/lab/SharedTexts.h"

#include "common/core/TextMark.h"

namespace cutsim {

namespace {

// The plan's and the fit's problems as common/lab writes them; %1 is a factor's symbol.
constexpr std::array kLabTexts{
    QT_TRANSLATE_NOOP("cutsim::Lab", "%1: nivo nije među dozvoljenim vrednostima"),
    QT_TRANSLATE_NOOP("cutsim::Lab", "%1: nivo je van opsega"),
    QT_TRANSLATE_NOOP("cutsim::Lab", "%1: donji nivo mora biti manji od gornjeg"),
    QT_TRANSLATE_NOOP("cutsim::Lab", "%1: faktor je zadat dvaput"),
    QT_TRANSLATE_NOOP("cutsim::Lab", "plan ima od 1 do 4 faktora"),
    QT_TRANSLATE_NOOP("cutsim::Lab", "broj ponavljanja u centru je od 0 do 20"),
    QT_TRANSLATE_NOOP("cutsim::Lab", "premalo izmerenih opita za regresiju"),
    QT_TRANSLATE_NOOP("cutsim::Lab", "faktori se u izmerenim opitima ne menjaju nezavisno"),
};

// The refusals of the chart, the pictures and the spin boxes, which reach the user through the
// error report box. They are in English in the Latin-script interface, as they always were.
constexpr std::array kPlatformTexts{
    QT_TRANSLATE_NOOP("cutsim::Platform", "Axis Maximum Value must be >= Minimum"),
    QT_TRANSLATE_NOOP("cutsim::Platform", "Bitmap image is not valid"),
    QT_TRANSLATE_NOOP("cutsim::Platform", "Bitmap image is not valid: %1"),
    QT_TRANSLATE_NOOP("cutsim::Platform", "Cannot open file %1"),
    QT_TRANSLATE_NOOP("cutsim::Platform", "'%1' is not a valid integer value"),
};

// The units of the factors and readouts that are words of their own in another language.
constexpr std::array kUnitTexts{
    QT_TRANSLATE_NOOP("cutsim::Units", "mm/o"),
    QT_TRANSLATE_NOOP("cutsim::Units", "o/min"),
};

}  // namespace

std::span<const char* const> LabTexts() {
    return kLabTexts;
}

std::span<const char* const> PlatformTexts() {
    return kPlatformTexts;
}

std::array<TemplateTable, 3> SharedTexts() {
    return {{{"cutsim::Lab", kLabTexts},
             {"cutsim::Platform", kPlatformTexts},
             {"cutsim::Units", kUnitTexts}}};
}

}  // namespace cutsim
