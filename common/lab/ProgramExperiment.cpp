/*
 * Text and axis helpers for the programs' lab exercises: joining a run's warnings, writing its
 * readings response by response, and choosing the top of a chart axis.
 */
#include "common/lab/ProgramExperiment.h"

#include <cmath>

#include "common/lab/Readout.h"

namespace cutsim::lab {

std::string JoinedNotes(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        // The separator goes only between texts; an empty list gives an empty string.
        if (!joined.empty()) joined += "; ";
        joined += text;
    }
    return joined;
}

std::string MeasuredText(const std::vector<Response>& responses, const std::vector<double>& values,
                         char decimalSeparator) {
    std::string text;
    for (std::size_t i = 0; i < responses.size() && i < values.size(); ++i) {
        if (!text.empty()) text += ", ";
        text += responses[i].Symbol + " = " + ReadingText(values[i], decimalSeparator);
        if (!responses[i].Unit.empty()) text += " " + responses[i].Unit;
    }
    return text;
}

std::int32_t ScaleMaximumFor(double peak, std::int32_t minimum, std::int32_t maximum,
                             std::int32_t step) {
    // A fifth of the axis above the highest point of the trace.
    constexpr double Headroom = 1.2;
    if (!(peak > 0.0) || !std::isfinite(peak) || step < 1 || maximum <= minimum) return minimum;
    // E.g. peak 83 and step 10: 99.6 rounds up to 100; at or beyond maximum, maximum is returned.
    const double wanted = std::ceil(peak * Headroom / step) * step;
    if (!(wanted < maximum)) return maximum;
    return std::max(minimum, static_cast<std::int32_t>(wanted));
}

}  // namespace cutsim::lab
