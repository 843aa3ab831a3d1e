#include "millsim/model/MillingExperiment.h"

#include <algorithm>
#include <cmath>

#include "common/core/RoundHalfEven.h"
#include "millsim/model/MillingTables.h"

namespace millsim {
namespace {

constexpr std::int32_t kMinFeedRate = 50;  // mm/min, range of the table feed control
constexpr std::int32_t kMaxFeedRate = 600;
constexpr long double kSpeedToRevolutions = 318.3L;  // rev/min per (m/min / mm)
constexpr long double kDrawnDepthTenths = 160.0L;    // 16 px of the view, in tenths of mm · px
constexpr long double kCutterWidthPx = 270.0L;       // the cutter as drawn

int ToothCountOf(std::int32_t size) {
    return size >= 1 && size <= static_cast<std::int32_t>(kCutterSizes.size())
               ? kCutterSizes[static_cast<std::size_t>(size - 1)].ToothCount
               : kCutterSizes.front().ToothCount;
}

// Spindle speed in rev/min, as the model forms it; 0 for a diameter typed as 0 or below.
long double SpindleSpeedOf(std::int32_t speed, std::int32_t diameter) {
    return diameter > 0 ? speed * kSpeedToRevolutions / diameter : 0.0L;
}

// The upper limit the allowance control takes for a cutter diameter, in tenths of mm.
std::int32_t AllowanceLimit(std::int32_t diameter) {
    const double pixelsPerMm = static_cast<double>(kCutterWidthPx / diameter);
    return cutsim::RoundHalfEven(kDrawnDepthTenths / pixelsPerMm);
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) joined += "; ";
        joined += text;
    }
    return joined;
}

}  // namespace

std::vector<MillingFactor> MillingFactors() {
    return {MillingFactor::Allowance, MillingFactor::FeedPerTooth, MillingFactor::CuttingSpeed,
            MillingFactor::WorkpieceWidth, MillingFactor::CutterDiameter};
}

cutsim::lab::FactorDefinition MillingFactorDefinition(MillingFactor factor,
                                                      const MillingRegime& base) {
    switch (factor) {
        case MillingFactor::Allowance:
            return {"a", "dodatak za obradu", "mm", 10, 5, AllowanceLimit(base.CutterDiameter), 1,
                    {}};
        case MillingFactor::FeedPerTooth: {
            const long double perThousandth = MillingTableFeedPerThousandth(base);
            // A speed or diameter typed as 0 or below leaves no feed per tooth to vary.
            if (!(perThousandth > 0.0L) || !std::isfinite(perThousandth)) {
                return {"s_z", "pomak po zubu", "mm", 1000, 1, 0, 1, {}};
            }
            return {"s_z",
                    "pomak po zubu",
                    "mm",
                    1000,
                    static_cast<std::int32_t>(std::ceil(kMinFeedRate / perThousandth)),
                    static_cast<std::int32_t>(std::floor(kMaxFeedRate / perThousandth)),
                    1,
                    {}};
        }
        case MillingFactor::CuttingSpeed:
            return {"v", "brzina rezanja", "m/min", 1, 60, 250, 10, {}};
        case MillingFactor::WorkpieceWidth:
            return {"B", "širina obratka", "mm", 1, 10, 250, 1, {}};
        case MillingFactor::CutterDiameter:
            return {"D", "prečnik glodala", "mm", 1, 50, 240, 10, {}};
    }
    return {};
}

long double MillingTableFeedPerThousandth(const MillingRegime& regime) {
    return ToothCountOf(regime.CutterSize) *
           SpindleSpeedOf(regime.CuttingSpeed, regime.CutterDiameter) / 1000.0L;
}

std::vector<cutsim::lab::Response> MillingResponses() {
    return {{"F_sr", "srednja sila", "N", true}, {"F_max", "najveća sila", "N", true}};
}

std::optional<cutsim::lab::ExperimentPlan> MakeMillingPlan(const MillingPlanSetup& setup,
                                                           std::string* problem) {
    std::vector<cutsim::lab::PlanFactor> factors;
    for (const MillingFactorLevels& levels : setup.Factors) {
        factors.push_back(
            {MillingFactorDefinition(levels.Factor, setup.Base), levels.Low, levels.High});
    }
    return cutsim::lab::MakePlan(factors, setup.CentreRuns, problem);
}

std::optional<MillingRegime> MillingRegimeForRow(const MillingPlanSetup& setup,
                                                 const cutsim::lab::PlanRow& row,
                                                 std::string* problem) {
    MillingRegime regime = setup.Base;
    // s_z in mm: the base's own unless varied.
    long double feedPerTooth =
        setup.Base.FeedRate / (ToothCountOf(setup.Base.CutterSize) *
                               SpindleSpeedOf(setup.Base.CuttingSpeed, setup.Base.CutterDiameter));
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
    const long double feedRate = feedPerTooth * ToothCountOf(regime.CutterSize) *
                                 SpindleSpeedOf(regime.CuttingSpeed, regime.CutterDiameter);
    // In whole mm/min, as the control takes it (RoundHalfEven saturates, and gives 0 for a
    // feed that a speed or diameter typed as 0 leaves undefined).
    regime.FeedRate = cutsim::RoundHalfEven(feedRate);
    if (regime.FeedRate < kMinFeedRate || regime.FeedRate > kMaxFeedRate) {
        if (problem) {
            *problem = "posmak stola " + std::to_string(regime.FeedRate) +
                       " mm/min je van opsega 50..600 mm/min";
        }
        return std::nullopt;
    }
    const std::int32_t limit = AllowanceLimit(regime.CutterDiameter);
    if (regime.AllowanceTenths > limit) {
        if (problem) {
            *problem =
                "dodatak je veći od " +
                cutsim::lab::FixedText(limit / 10.0, 1, setup.DecimalSeparator) +
                " mm, koliko dozvoljava glodalo D = " + std::to_string(regime.CutterDiameter) +
                " mm";
        }
        return std::nullopt;
    }
    if (problem) problem->clear();
    return regime;
}

MillingMeasurement ReadMillingMeasurement(const MillingSimulation& model,
                                          const RevolutionReading& reading) {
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

cutsim::lab::RunOutcome MillingOutcomeOf(const MillingMeasurement& measurement,
                                         const cutsim::lab::ExperimentPlan& plan) {
    cutsim::lab::RunOutcome outcome;
    outcome.Measured = measurement.Measured();
    outcome.Note = outcome.Measured ? Joined(measurement.Warnings) : MillingRunEndText(measurement);
    if (!outcome.Measured) return outcome;
    for (const cutsim::lab::PlanFactor& factor : plan.Factors) {
        const std::string& symbol = factor.Definition.Symbol;
        outcome.FactorValues.push_back(symbol == "a"     ? measurement.Allowance
                                       : symbol == "s_z" ? measurement.FeedPerTooth
                                       : symbol == "v"   ? measurement.CuttingSpeed
                                       : symbol == "B"   ? measurement.WorkpieceWidth
                                                         : measurement.Diameter);
    }
    outcome.ModelValues = {measurement.Reading.MeanForce, measurement.Reading.PeakForce};
    return outcome;
}

cutsim::lab::RunOutcome MeasureMillingRow(const MillingPlanSetup& setup,
                                          const cutsim::lab::ExperimentPlan& plan,
                                          const cutsim::lab::PlanRow& row) {
    std::string problem;
    const std::optional<MillingRegime> regime = MillingRegimeForRow(setup, row, &problem);
    if (!regime) {
        cutsim::lab::RunOutcome outcome;
        outcome.Note = problem;
        outcome.FactorValues = row.Levels;
        return outcome;
    }
    cutsim::lab::RunOutcome outcome = MillingOutcomeOf(MeasureMilling(*regime), plan);
    if (!outcome.Measured) outcome.FactorValues = row.Levels;
    return outcome;
}

cutsim::lab::ExperimentReport NewMillingReport(const MillingPlanSetup& setup,
                                               const cutsim::lab::ExperimentPlan& plan) {
    return cutsim::lab::NewReport(plan, MillingResponses(), setup.SigmaPercent, setup.Seed);
}

cutsim::lab::ExperimentReport RunMillingPlan(const MillingPlanSetup& setup,
                                             const cutsim::lab::ExperimentPlan& plan) {
    return cutsim::lab::RunPlan(
        plan, MillingResponses(), setup.SigmaPercent, setup.Seed,
        [&](const cutsim::lab::PlanRow& row) { return MeasureMillingRow(setup, plan, row); });
}

std::vector<std::optional<double>> MillingModelExponents(const MillingPlanSetup& setup,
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

std::vector<cutsim::lab::ReportHeading> MillingReportHeadings(const MillingPlanSetup& setup,
                                                              char decimalSeparator) {
    const MillingRegime& base = setup.Base;
    const auto name = [](auto& list, std::int32_t index) {
        return index >= 0 && index < static_cast<std::int32_t>(list.size())
                   ? std::string(list[static_cast<std::size_t>(index)])
                   : std::string("—");
    };
    std::vector<std::string> workNames;
    for (const WorkpieceMaterial& material : kWorkMaterials) workNames.emplace_back(material.Name);
    const auto varied = [&setup](MillingFactor factor) {
        return std::any_of(setup.Factors.begin(), setup.Factors.end(),
                           [factor](const MillingFactorLevels& l) { return l.Factor == factor; });
    };
    std::vector<cutsim::lab::ReportHeading> headings{
        {"Program", "millsim"},
        {"Materijal alata", name(kToolMaterialNames, base.ToolMaterial)},
        {"Materijal obratka", name(workNames, base.WorkMaterial)},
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
        const long double feedPerTooth =
            base.FeedRate / (ToothCountOf(base.CutterSize) *
                             SpindleSpeedOf(base.CuttingSpeed, base.CutterDiameter));
        headings.push_back({"s_z, mm", cutsim::lab::FixedText(static_cast<double>(feedPerTooth), 4,
                                                              decimalSeparator)});
    }
    if (!varied(MillingFactor::Allowance)) {
        headings.push_back(
            {"a, mm", cutsim::lab::FixedText(base.AllowanceTenths / 10.0, 1, decimalSeparator)});
    }
    if (!varied(MillingFactor::WorkpieceWidth)) {
        headings.push_back({"B, mm", std::to_string(base.WorkpieceWidth)});
    }
    return headings;
}

}  // namespace millsim
