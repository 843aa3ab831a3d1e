/*
 * Describes the face-milling model to the generic experiment planner: which factors a plan may
 * vary, their units and ranges, how a plan row becomes a regime, how a finished run is read back,
 * and the report headings. A row's regime starts from the plan's base with the varied levels
 * written in. The feed per tooth is kept as a level and turned back into a table feed for the
 * row's own teeth and spindle speed, and that feed must fit the 50..600 mm/min control.
 * Measurements copy the model's values, so ValueOf reports the levels the model actually ran.
 */
#include "millsim/model/MillingExperiment.h"

#include <cmath>

#include "common/core/RoundHalfEven.h"
#include "millsim/model/MillingTables.h"

namespace millsim {
namespace {

// The range of the table feed control. It bounds the s_z levels a plan may set, and a row whose
// regime needs a feed outside it is refused.
constexpr std::int32_t kMinFeedRate = 50;  // mm/min, range of the table feed control
constexpr std::int32_t kMaxFeedRate = 600;

// Where a new plan's levels of s_z and D start, as shares of their ranges. The workpiece
// travels some 30 to 40 px of the view before the first revolution at full allowance, at
// F · D · 7.5 / (v · 3816 · 30) px a tick: low feeds and small cutters take minutes a run to
// watch (s_z 0.031 mm at the start regime, 79 mm/min: 7488 ticks, over six minutes). From the
// upper part of the ranges a run of the start regime reaches its measuring point in about a
// minute (s_z 0.160 to 0.235 mm, 407 to 598 mm/min: 1488 down to 1008 ticks).
constexpr double kFastFeedLowShare = 0.65;
constexpr double kFastFeedHighShare = 1.0;
constexpr double kLargeCutterLowShare = 0.6;
constexpr double kLargeCutterHighShare = 1.0;

// The tooth count of a cutter size numbered from 1. Any size outside the table falls back to the
// first entry.
int ToothCountOf(std::int32_t size) {
    return size >= 1 && size <= static_cast<std::int32_t>(kCutterSizes.size())
               ? kCutterSizes[static_cast<std::size_t>(size - 1)].ToothCount
               : kCutterSizes.front().ToothCount;
}

// The feed per tooth, mm, of a regime's table feed.
long double FeedPerToothOf(const MillingRegime& regime) {
    // Table feed in mm/min divided by teeth times spindle speed in rev/min. For example, 200
    // mm/min with 8 teeth at 318.3 rev/min gives about 0.0785 mm.
    return regime.FeedRate /
           (ToothCountOf(regime.CutterSize) *
            MillingSimulation::SpindleSpeedOf(regime.CuttingSpeed, regime.CutterDiameter));
}

}  // namespace

// Every regime offers the same five factors; the base is not looked at.
std::vector<MillingFactor> MillingLab::FactorsOf(const MillingRegime& /*base*/) {
    return {MillingFactor::Allowance, MillingFactor::FeedPerTooth, MillingFactor::CuttingSpeed,
            MillingFactor::WorkpieceWidth, MillingFactor::CutterDiameter};
}

cutsim::lab::FactorDefinition MillingLab::Definition(MillingFactor factor,
                                                     const MillingRegime& base) {
    // Levels are integers: the allowance in tenths of a mm and s_z in thousandths, as RegimeForRow
    // writes them back. The top of the allowance follows the base cutter's limit.
    switch (factor) {
        case MillingFactor::Allowance:
            return {"a",  "dodatak za obradu",
                    "mm", 10,
                    5,    MillingSimulation::AllowanceLimitOf(base.CutterDiameter),
                    1,    {}};
        case MillingFactor::FeedPerTooth: {
            // The s_z range is the feed range divided by the feed per thousandth. At 100 mm, 8
            // teeth and 100 m/min that is 2.5464, so ceil(50/2.5464) = 20 to floor(600/2.5464) =
            // 235.
            const long double perThousandth = MillingTableFeedPerThousandth(base);
            // A speed or diameter typed as 0 or below leaves no feed per tooth to vary.
            if (!(perThousandth > 0.0L) || !std::isfinite(perThousandth)) {
                // A low of 1 above a high of 0 gives the factor no level to vary.
                return {"s_z", "pomak po zubu", "mm", 1000, 1, 0, 1, {}};
            }
            return {"s_z",
                    "pomak po zubu",
                    "mm",
                    1000,
                    static_cast<std::int32_t>(std::ceil(kMinFeedRate / perThousandth)),
                    static_cast<std::int32_t>(std::floor(kMaxFeedRate / perThousandth)),
                    1,
                    {},
                    kFastFeedLowShare,
                    kFastFeedHighShare};
        }
        case MillingFactor::CuttingSpeed:
            return {"v", "brzina rezanja", "m/min", 1, 60, 250, 10, {}};
        case MillingFactor::WorkpieceWidth:
            return {"B", "širina obratka", "mm", 1, 10, 250, 1, {}};
        // New D levels start from 60 % of the 50..240 range upward.
        case MillingFactor::CutterDiameter:
            return {"D",
                    "prečnik glodala",
                    "mm",
                    1,
                    50,
                    240,
                    10,
                    {},
                    kLargeCutterLowShare,
                    kLargeCutterHighShare};
    }
    return {};
}

// Table feed in mm/min for each thousandth of a mm of s_z, computed as z · n / 1000. A 100 mm,
// 8-tooth cutter at 100 m/min gives 8 · 318.3 / 1000 = 2.5464.
long double MillingTableFeedPerThousandth(const MillingRegime& regime) {
    return ToothCountOf(regime.CutterSize) *
           MillingSimulation::SpindleSpeedOf(regime.CuttingSpeed, regime.CutterDiameter) / 1000.0L;
}

std::vector<cutsim::lab::Response> MillingLab::Responses() {
    // The two responses, in the order ResponseValues returns them.
    return {{"F_sr", "srednja sila", "N", true}, {"F_max", "najveća sila", "N", true}};
}

// No factor is refused here. Faults show up as an empty range in Definition or as a refusal in
// RegimeForRow.
std::string MillingLab::FactorProblem(MillingFactor /*factor*/, const MillingRegime& /*base*/) {
    return {};
}

cutsim::Result<MillingRegime> MillingLab::RegimeForRow(const MillingExperimentSetup& setup,
                                                       const cutsim::lab::PlanRow& row) {
    // The base gives every value that is not varied. When s_z is not varied, the base's feed per
    // tooth is kept rather than its table feed, so a varied v or D recomputes the table feed.
    MillingRegime regime = setup.Base;
    // s_z in mm: the base's own unless varied.
    long double feedPerTooth = FeedPerToothOf(setup.Base);
    // Levels pair with factors by position, and extra entries on either side are ignored.
    for (std::size_t i = 0; i < setup.Factors.size() && i < row.Units.size(); ++i) {
        const std::int32_t units = row.Units[i];
        switch (setup.Factors[i].Factor) {
            case MillingFactor::Allowance:
                regime.AllowanceTenths = units;
                break;
            case MillingFactor::FeedPerTooth:
                feedPerTooth = units / 1000.0L;
                break;
            case MillingFactor::CuttingSpeed:
                regime.CuttingSpeed = units;
                break;
            case MillingFactor::WorkpieceWidth:
                regime.WorkpieceWidth = units;
                break;
            case MillingFactor::CutterDiameter:
                regime.CutterDiameter = units;
                break;
        }
    }
    // The table feed is s_z · z · n for the row's own cutter and speed. For example, s_z 0.050 at
    // 2.5464 mm/min per thousandth gives 127.3, which rounds to 127.
    const long double feedRate =
        feedPerTooth * ToothCountOf(regime.CutterSize) *
        MillingSimulation::SpindleSpeedOf(regime.CuttingSpeed, regime.CutterDiameter);
    // In whole mm/min, as the control takes it (RoundHalfEven saturates, and gives 0 for a
    // feed that a speed or diameter typed as 0 leaves undefined).
    regime.FeedRate = cutsim::RoundHalfEven(feedRate);
    // A feed outside the control's range refuses the row and reports the rounded value.
    if (regime.FeedRate < kMinFeedRate || regime.FeedRate > kMaxFeedRate) {
        return cutsim::Failure{"brzina pomoćnog kretanja " + std::to_string(regime.FeedRate) +
                               " mm/min je van opsega 50..600 mm/min"};
    }
    // This is checked after the loop so that a varied D sets the limit the allowance must keep to.
    const std::int32_t limit = MillingSimulation::AllowanceLimitOf(regime.CutterDiameter);
    if (regime.AllowanceTenths > limit) {
        return cutsim::Failure{
            "dodatak je veći od " +
            cutsim::lab::FixedText(limit / 10.0, 1, setup.DecimalSeparator) +
            " mm, koliko dozvoljava glodalo D = " + std::to_string(regime.CutterDiameter) + " mm"};
    }
    return regime;
}

MillingMeasurement ReadMillingMeasurement(const MillingSimulation& model,
                                          const RevolutionReading& reading) {
    // Only a measured run is built here. The values come from the model, not the plan, so they are
    // the ones the run actually used.
    MillingMeasurement result;
    result.End = MillingRunEnd::Measured;
    result.Reading = reading;
    result.Allowance = model.Allowance;
    result.FeedPerTooth = model.FeedPerTooth;
    result.CuttingSpeed = model.CuttingSpeed;
    result.WorkpieceWidth = model.WorkpieceWidth;
    result.Diameter = model.Diameter;
    return result;
}

// The level of a factor as the model ran it, read from the measurement.
double MillingLab::ValueOf(MillingFactor factor, const MillingMeasurement& measurement) {
    switch (factor) {
        case MillingFactor::Allowance:
            return measurement.Allowance;
        case MillingFactor::FeedPerTooth:
            return measurement.FeedPerTooth;
        case MillingFactor::CuttingSpeed:
            return measurement.CuttingSpeed;
        case MillingFactor::WorkpieceWidth:
            return measurement.WorkpieceWidth;
        case MillingFactor::CutterDiameter:
            return measurement.Diameter;
    }
    // Reached only for a value outside the enumeration.
    return 0.0;
}

// Mean force then peak force, matching the order of Responses.
std::vector<double> MillingLab::ResponseValues(const MillingMeasurement& measurement) {
    return {measurement.Reading.MeanForce, measurement.Reading.PeakForce};
}

std::string MillingLab::EndText(const MillingMeasurement& measurement) {
    return MillingRunEndText(measurement);
}

MillingMeasurement MillingLab::Measure(const MillingRegime& regime) {
    return MeasureMilling(regime);
}

MillingRegime MillingLab::RegimeOf(const MillingSimulation& model) {
    return MillingRegimeOf(model);
}

// Two regimes count as the same run when these seven fields match; the allowance is not among
// them.
bool MillingLab::SameRun(const MillingRegime& a, const MillingRegime& b) {
    return a.CutterDiameter == b.CutterDiameter && a.CutterSize == b.CutterSize &&
           a.CuttingSpeed == b.CuttingSpeed && a.FeedRate == b.FeedRate &&
           a.WorkpieceWidth == b.WorkpieceWidth && a.ToolMaterial == b.ToolMaterial &&
           a.WorkMaterial == b.WorkMaterial;
}

// Returns one exponent per varied factor, in the plan's order: the work material's depth exponent
// for a, its feed exponent for s_z, and 0 for v. B, D, and a material index outside the table get
// none. For SL 200 the exponents are 0.95 and 0.73.
std::vector<std::optional<double>> MillingLab::ModelExponents(const MillingExperimentSetup& setup,
                                                              int /*response*/) {
    const std::int32_t work = setup.Base.WorkMaterial;
    const bool known = work >= 0 && work < static_cast<std::int32_t>(kWorkMaterials.size());
    std::vector<std::optional<double>> exponents;
    for (const MillingFactorLevels& levels : setup.Factors) {
        std::optional<double> exponent;
        if (known && levels.Factor == MillingFactor::Allowance) {
            exponent = kWorkMaterials[static_cast<std::size_t>(work)].DepthExponent;
        } else if (known && levels.Factor == MillingFactor::FeedPerTooth) {
            exponent = kWorkMaterials[static_cast<std::size_t>(work)].FeedExponent;
        } else if (levels.Factor == MillingFactor::CuttingSpeed) {
            exponent = 0.0;
        }
        exponents.push_back(exponent);
    }
    return exponents;
}

// The program, the materials and the tooth count always head the report; each value the plan holds
// fixed follows them.
std::vector<cutsim::lab::ReportHeading> MillingLab::Headings(const MillingExperimentSetup& setup,
                                                             char decimalSeparator) {
    const MillingRegime& base = setup.Base;
    std::vector<std::string> workNames;
    for (const WorkpieceMaterial& material : kWorkMaterials) workNames.emplace_back(material.Name);
    const auto varied = [&setup](MillingFactor factor) {
        return cutsim::lab::Varies(setup, factor);
    };
    std::vector<cutsim::lab::ReportHeading> headings{
        {"Program", "millsim"},
        {"Materijal alata", cutsim::lab::NameAt(kToolMaterialNames, base.ToolMaterial)},
        {"Materijal obratka", cutsim::lab::NameAt(workNames, base.WorkMaterial)},
        {"z", std::to_string(ToothCountOf(base.CutterSize))},
    };
    // The values the plan does not vary.
    if (!varied(MillingFactor::CutterDiameter)) {
        headings.push_back({"D, mm", std::to_string(base.CutterDiameter)});
    }
    if (!varied(MillingFactor::CuttingSpeed)) {
        headings.push_back({"v, m/min", std::to_string(base.CuttingSpeed)});
    }
    if (!varied(MillingFactor::FeedPerTooth)) {
        const long double feedPerTooth = FeedPerToothOf(base);
        // s_z is derived from the table feed rather than set, so it is shown to 4 decimals.
        headings.push_back({"s_z, mm", cutsim::lab::FixedText(static_cast<double>(feedPerTooth), 4,
                                                              decimalSeparator)});
    }
    if (!varied(MillingFactor::Allowance)) {
        // The allowance in tenths is shown in mm with one decimal, so 30 gives 3.0.
        headings.push_back(
            {"a, mm", cutsim::lab::FixedText(base.AllowanceTenths / 10.0, 1, decimalSeparator)});
    }
    if (!varied(MillingFactor::WorkpieceWidth)) {
        headings.push_back({"B, mm", std::to_string(base.WorkpieceWidth)});
    }
    return headings;
}

}  // namespace millsim
