/*
 * Implements the DrillingLab traits that the common lab code calls to plan and run a drilling
 * experiment: the factors and their control ranges, turning a plan row's levels into a
 * DrillingRegime, reading factor and response values from a DrillingMeasurement, the material
 * table's exponents and the CSV headings. Levels arrive in control units: feed in hundredths of
 * mm/rev, depth of cut in half millimetres, diameter and speed in whole units. RegimeForRow and
 * Headings convert them by the same rules. The drill and material tables come from DrillingTables;
 * a drill size outside the table reads as diameter 0, and a work material outside it reads as
 * default coefficients.
 */
#include "drillsim/model/DrillingExperiment.h"

#include "drillsim/model/DrillingTables.h"

namespace drillsim {
namespace {

// Upper end of the pre-hole d0 that RegimeForRow accepts; a row that needs a larger or a negative
// pre-hole fails.
constexpr std::int32_t kMaxPreHole = 30;  // mm, range of the pre-hole control

// Diameter in mm of the 1-based drill size, or 0.0 for a size outside the table. In enlarging, a 0
// diameter gives a negative pre-hole for any positive depth units, so such a row fails in
// RegimeForRow.
double DrillDiameterOf(std::int32_t size) {
    return size >= 1 && size <= static_cast<std::int32_t>(kDrillSizes.size())
               ? kDrillSizes[static_cast<std::size_t>(size - 1)].Diameter
               : 0.0;
}

}  // namespace

std::vector<DrillingFactor> DrillingLab::FactorsOf(const DrillingRegime& base) {
    // Listed in the order D, s, v; t is added last, and only in enlarging.
    std::vector<DrillingFactor> factors{DrillingFactor::Diameter, DrillingFactor::Feed,
                                        DrillingFactor::CuttingSpeed};
    if (base.Mode == Enlarging) factors.push_back(DrillingFactor::DepthOfCut);
    return factors;
}

// Fields in order: symbol, name, unit, control units per physical unit, low, high, step and
// allowed levels. Feed counts hundredths (100 per mm/rev) and depth of cut counts half millimetres
// (2 per mm).
cutsim::lab::FactorDefinition DrillingLab::Definition(DrillingFactor factor,
                                                      const DrillingRegime& /*base*/) {
    switch (factor) {
        case DrillingFactor::Diameter: {
            cutsim::lab::FactorDefinition d{"D", "prečnik burgije", "mm", 1, 5, 35, 5, {}};
            // Only the table's diameters, truncated to whole mm, become allowed levels, so a plan
            // can name only drills that exist.
            for (const DrillSize& size : kDrillSizes) {
                d.Allowed.push_back(static_cast<std::int32_t>(size.Diameter));
            }
            return d;
        }
        case DrillingFactor::Feed:
            return {"s", "korak", "mm/o", 100, 5, 100, 5, {}};
        case DrillingFactor::CuttingSpeed:
            return {"v", "brzina rezanja", "m/min", 1, 5, 80, 1, {}};
        case DrillingFactor::DepthOfCut:
            return {"t", "dubina rezanja", "mm", 2, 1, 35, 1, {}};
    }
    // Reached only for a value outside the enum, which gets a default-constructed definition.
    return {};
}

std::vector<cutsim::lab::Response> DrillingLab::Responses() {
    return {{"F", "aksijalna sila", "N", true}, {"M", "obrtni moment", "N·m", true}};
}

std::string DrillingLab::FactorProblem(DrillingFactor factor, const DrillingRegime& base) {
    // t may be varied in enlarging only; any other factor, or t in enlarging, gets an empty
    // string, meaning no problem.
    if (factor == DrillingFactor::DepthOfCut && base.Mode != Enlarging) {
        return "t: dubina rezanja se menja samo pri proširivanju";
    }
    return {};
}

cutsim::Result<DrillingRegime> DrillingLab::RegimeForRow(const DrillingExperimentSetup& setup,
                                                         const cutsim::lab::PlanRow& row) {
    // Starting from the base means every factor the plan does not vary keeps its base value.
    DrillingRegime regime = setup.Base;
    // t in half millimetres: the base's own unless t is varied.
    std::int32_t depthUnits = static_cast<std::int32_t>(DrillDiameterOf(setup.Base.DrillSize)) -
                              setup.Base.PreHoleDiameter;
    // Levels pair with factors by position; surplus entries on either side are ignored.
    for (std::size_t i = 0; i < setup.Factors.size() && i < row.Units.size(); ++i) {
        const std::int32_t units = row.Units[i];
        switch (setup.Factors[i].Factor) {
            case DrillingFactor::Diameter:
                // Looks for the table size whose diameter equals the level; with no match, the
                // base drill stays.
                for (std::size_t size = 0; size < kDrillSizes.size(); ++size) {
                    if (kDrillSizes[size].Diameter == units) {
                        regime.DrillSize = static_cast<std::int32_t>(size + 1);
                    }
                }
                break;
            case DrillingFactor::Feed:
                regime.FeedHundredths = units;
                break;
            case DrillingFactor::CuttingSpeed:
                regime.CuttingSpeed = units;
                break;
            case DrillingFactor::DepthOfCut:
                depthUnits = units;
                break;
        }
    }
    // The pre-hole follows from the row's drill and depth. D 25 with the base's 15 units (as from
    // Enlarging25(10)) keeps 10 mm, and D 20 with the same 15 units gives 5 mm. D 35 with level 1
    // gives 34 mm, which is over kMaxPreHole, so that row fails. Outside enlarging, the base
    // pre-hole is kept.
    if (regime.Mode == Enlarging) {
        const std::int32_t preHole =
            static_cast<std::int32_t>(DrillDiameterOf(regime.DrillSize)) - depthUnits;
        if (preHole < 0 || preHole > kMaxPreHole) {
            return cutsim::Failure{"predbušeni otvor d0 = " + std::to_string(preHole) +
                                   " mm je van opsega 0..30 mm"};
        }
        regime.PreHoleDiameter = preHole;
    }
    return regime;
}

// Returns what the run had at the measuring point, such as the engaged diameter, rather than the
// planned level, so the fit uses the values the model ran with.
double DrillingLab::ValueOf(DrillingFactor factor, const DrillingMeasurement& measurement) {
    switch (factor) {
        case DrillingFactor::Diameter:
            return measurement.EngagedDiameter;
        case DrillingFactor::Feed:
            return measurement.Feed;
        case DrillingFactor::CuttingSpeed:
            return measurement.CuttingSpeed;
        case DrillingFactor::DepthOfCut:
            return measurement.DepthOfCut;
    }
    return 0.0;
}

// Same order as Responses: F first, then M.
std::vector<double> DrillingLab::ResponseValues(const DrillingMeasurement& measurement) {
    return {measurement.AxialForce, measurement.Torque};
}

std::string DrillingLab::EndText(const DrillingMeasurement& measurement) {
    return DrillingRunEndText(measurement);
}

DrillingMeasurement DrillingLab::Measure(const DrillingRegime& regime) {
    return MeasureDrilling(regime);
}

DrillingRegime DrillingLab::RegimeOf(const DrillingSimulation& model) {
    return DrillingRegimeOf(model);
}

// Every field that RegimeForRow can change is compared. PreHoleDiameter counts only when a is in
// enlarging, and then b is too, since Mode must already match.
bool DrillingLab::SameRun(const DrillingRegime& a, const DrillingRegime& b) {
    return a.Mode == b.Mode && a.DrillSize == b.DrillSize && a.CuttingSpeed == b.CuttingSpeed &&
           a.FeedHundredths == b.FeedHundredths && a.ToolMaterial == b.ToolMaterial &&
           a.WorkMaterial == b.WorkMaterial &&
           (a.Mode != Enlarging || a.PreHoleDiameter == b.PreHoleDiameter);
}

// Unknown work materials fall back to default-constructed coefficients. Response 0 selects the
// force exponents and any other value the torque ones. The speed exponent is shared by both laws
// and both modes, while t always takes the enlarging exponents. The result has one entry per setup
// factor, in the setup's order.
std::vector<std::optional<double>> DrillingLab::ModelExponents(const DrillingExperimentSetup& setup,
                                                               int response) {
    const std::int32_t work = setup.Base.WorkMaterial;
    const CuttingCoefficients c =
        work >= 0 && work < static_cast<std::int32_t>(kWorkMaterials.size())
            ? kWorkMaterials[static_cast<std::size_t>(work)].Coefficients
            : CuttingCoefficients{};
    const bool enlarging = setup.Base.Mode == Enlarging;
    const bool force = response == 0;
    std::vector<std::optional<double>> exponents;
    for (const DrillingFactorLevels& levels : setup.Factors) {
        double exponent = 0.0;
        switch (levels.Factor) {
            case DrillingFactor::Diameter:
                exponent = enlarging ? (force ? 0.0 : c.EnlargingTorqueDiameterExponent)
                                     : (force ? c.DrillingForceDiameterExponent
                                              : c.DrillingTorqueDiameterExponent);
                break;
            case DrillingFactor::Feed:
                exponent =
                    enlarging
                        ? (force ? c.EnlargingForceFeedExponent : c.EnlargingTorqueFeedExponent)
                        : (force ? c.DrillingForceFeedExponent : c.DrillingTorqueFeedExponent);
                break;
            case DrillingFactor::CuttingSpeed:
                exponent = c.SpeedExponent;
                break;
            case DrillingFactor::DepthOfCut:
                exponent = force ? c.EnlargingForceDepthExponent : c.EnlargingTorqueDepthExponent;
                break;
        }
        exponents.push_back(exponent);
    }
    return exponents;
}

// Heading values come from the base. Feed hundredths are divided by 100 and written with two
// decimals, so 20 gives 0.20. t is (D − d0)/2 with one decimal, so D 25 and d0 10 give 7.5. D is
// the table diameter truncated to whole mm.
std::vector<cutsim::lab::ReportHeading> DrillingLab::Headings(const DrillingExperimentSetup& setup,
                                                              char decimalSeparator) {
    const DrillingRegime& base = setup.Base;
    std::vector<std::string> workNames;
    for (const WorkpieceMaterial& material : kWorkMaterials) {
        workNames.emplace_back(material.Name);
    }
    // Whether the plan varies the factor; a varied factor appears per row in the table instead of
    // in the headings.
    const auto varied = [&setup](DrillingFactor factor) {
        return cutsim::lab::Varies(setup, factor);
    };
    std::vector<cutsim::lab::ReportHeading> headings{
        {"Program", "drillsim"},
        {"Obrada", base.Mode == Enlarging ? "proširivanje" : "bušenje"},
        {"Materijal alata", cutsim::lab::NameAt(kToolMaterialNames, base.ToolMaterial)},
        {"Materijal obratka", cutsim::lab::NameAt(workNames, base.WorkMaterial)},
    };
    // The values the plan does not vary.
    const std::int32_t diameter = static_cast<std::int32_t>(DrillDiameterOf(base.DrillSize));
    if (!varied(DrillingFactor::Diameter)) {
        headings.push_back({"D, mm", std::to_string(diameter)});
    }
    if (!varied(DrillingFactor::Feed)) {
        headings.push_back(
            {"s, mm/o", cutsim::lab::FixedText(base.FeedHundredths / 100.0, 2, decimalSeparator)});
    }
    if (!varied(DrillingFactor::CuttingSpeed)) {
        headings.push_back({"v, m/min", std::to_string(base.CuttingSpeed)});
    }
    if (base.Mode == Enlarging && !varied(DrillingFactor::DepthOfCut)) {
        headings.push_back({"t, mm", cutsim::lab::FixedText((diameter - base.PreHoleDiameter) / 2.0,
                                                            1, decimalSeparator)});
    }
    return headings;
}

}  // namespace drillsim
