#include "drillsim/model/DrillingSimulation.h"

#include <cmath>
#include <optional>

#include "common/core/Int32.h"
#include "common/core/NumberText.h"
#include "common/core/Power.h"
#include "common/core/RoundHalfEven.h"

namespace drillsim {
namespace {

using cutsim::AlertKind;
using cutsim::FitsInt32;
using cutsim::RoundHalfEven;
using cutsim::Saturated;

// Geometry of the process view, in px.
constexpr double kSurfaceY = kSurfaceYPx;  // top surface of the workpiece
constexpr double kStartTopY = -300.0;      // top edge of the drill picture at the start
constexpr double kTouchTopY = -295.0;      // beyond it the drill point is in the material
constexpr long double kConeSlope = 1.75L;  // px of cone radius per px of depth
constexpr std::int64_t kPxPerMm = 2;       // vertical scale
constexpr std::int64_t kApproachPx = 5;    // travel before the point touches the workpiece

constexpr double kMaxSpindleSpeed = 2000.0;  // rev/min, above it the user is warned

// Spindle speed n = 318.3 · v / D, rev/min for v in m/min and D in mm (1000 / π, rounded).
constexpr long double kSpindleSpeedFactor = 318.3L;  // (rev/min) · mm / (m/min)
// Time of one revolution T = D / (5.3 · v), s for D in mm and v in m/min (318.3 / 60, rounded).
constexpr long double kRevolutionPeriodDivisor = 5.3L;  // mm / (s · m/min)
// Section modulus of the drill W = 0.02 · D³, with D in m.
constexpr long double kSectionModulusFactor = 0.02L;  // –
constexpr long double kMmPerM = 1000.0L;              // mm/m
// Depth factor K = 1 + k · (h / D)² of the force laws.
constexpr long double kDrillingDepthCoefficient = 0.005L;   // –, k when drilling
constexpr long double kEnlargingDepthCoefficient = 0.003L;  // –, k when enlarging
// A pre-hole that leaves less than this much to a drill above kCoreDrillFromMm calls for a core
// drill: the pre-hole's half-width in px (its diameter in mm plus 1) is compared with D − 6.
constexpr double kCoreDrillMarginMm = 6.0;  // mm
constexpr double kCoreDrillFromMm = 15.0;   // mm

constexpr char kSpindleSpeedWarning[] = "Broj obrta vretena prelazi 2000 \u043E/min!";
constexpr char kUseCoreDrillWarning[] = "Otvor obraditi prosirivacem!";
constexpr char kNotFeasibleError[] = "Modeliranje nije izvodljivo!";
constexpr char kNoMaterialsWarning[] = "Izaberite materijal alata i obratka!";
constexpr char kNoToolMaterialWarning[] = "Materijal alata nije zadat!";
constexpr char kNoWorkMaterialWarning[] = "Materijal obratka nije zadat!";
constexpr char kMaterialsMismatchError[] = "Izabrani materijali ne odgovaraju zadatim varijantama!";
constexpr char kBreakageError[] = "Nastaje lom burgije!";

// base ^ exponent when it is a real number: a negative base has one only for a whole
// exponent, and a zero base only for an exponent of zero or above.
std::optional<long double> RealPower(long double base, long double exponent) {
    const bool whole = exponent == std::trunc(exponent);
    if (base < 0.0L && !whole) return std::nullopt;
    if (base == 0.0L && exponent < 0.0L) return std::nullopt;
    return cutsim::Power(base, exponent);
}

struct PowerTerm {
    long double base;
    long double exponent;
};

// coefficient · base1^e1 · base2^e2 ... · speedFactor · depthFactor · correction, multiplied
// left to right; the product before the speed factor is stored as a double on the way.
// Empty when a power has no real value or the result is no finite double.
std::optional<double> PowerLaw(double coefficient, std::initializer_list<PowerTerm> terms,
                               long double speedFactor, long double depthFactor,
                               double correction) {
    long double product = coefficient;
    for (const PowerTerm& term : terms) {
        const std::optional<long double> power = RealPower(term.base, term.exponent);
        if (!power) return std::nullopt;
        product *= *power;
    }
    const double beforeSpeed = static_cast<double>(product);
    const double result = static_cast<double>(beforeSpeed * speedFactor * depthFactor * correction);
    if (!std::isfinite(beforeSpeed) || !std::isfinite(result)) return std::nullopt;
    return result;
}

}  // namespace

DrillingSimulation::DrillingSimulation(char decimalSeparator)
    : decimalSeparator_(decimalSeparator) {}

void DrillingSimulation::Initialize(DrillingDisplay& display) {
    // Every field not set below starts at zero.
    *this = DrillingSimulation(decimalSeparator_);
    display_ = &display;

    DrillSizeIndex = 4;
    Mode = Drilling;
    DrillHalfWidthPx = 22;
    TipHalfWidthPx = 2;
    DrillTopY = kStartTopY;
    Feed = 0.2;
    // The point cone is left out of this start value (TipLengthPx is 0 until the first
    // SetDrillSize), so a run started at once ends 10 px short of the depth shown.
    TravelLimitPx = 48;
    HoleDepth = 20;
    TipY = kSurfaceY;
    ShoulderY = kSurfaceY;
    TipYPx = kSurfaceYPx;
    ShoulderYPx = kSurfaceYPx;
    CuttingSpeed = 30.0;
    DrillDiameter = 20.0;
    UpdateSpindleSpeed();
    SectionModulus = 1.6e-7;    // m³, 0.02 · (0.020 m)³
    StressLimit = 888888889.0;  // Pa
    UpdateRevolutionPeriod();
    BuildTimeAxis();
    display_->RedrawView();
}

void DrillingSimulation::SetDrillSize(std::int32_t index, std::int32_t holeDepth) {
    SetDrillSize(index, [holeDepth] { return holeDepth; });
}

void DrillingSimulation::SetDrillSize(std::int32_t index,
                                      const std::function<std::int32_t()>& holeDepth) {
    DrillSizeIndex = index;
    if (index >= 1 && index <= static_cast<std::int32_t>(kDrillSizes.size())) {
        const DrillSize& size = kDrillSizes[static_cast<std::size_t>(index - 1)];
        DrillDiameter = size.Diameter;
        DrillHalfWidthPx = size.HalfWidthPx;
        TipHalfWidthPx = size.TipHalfWidthPx;
        TipLengthPx = size.TipLengthPx;
    }
    if (Mode == Enlarging) PreHoleTooLarge = PreHoleHalfWidthPx > DrillDiameter ? 1 : 0;
    SectionModulus =
        static_cast<double>(kSectionModulusFactor * cutsim::Power(DrillDiameter / kMmPerM, 3.0L));
    SetTravelLimit(holeDepth());
    UpdateSpindleSpeed();
    UpdateRevolutionPeriod();
    BuildTimeAxis();
    display_->ShowDrillDiameter(cutsim::GeneralNumberText(DrillDiameter, decimalSeparator_));
    display_->RedrawView();
    WarnAboutSpindleSpeed();
}

void DrillingSimulation::SetCuttingSpeed(std::int32_t speed) {
    CuttingSpeed = speed;
    UpdateSpindleSpeed();
    UpdateRevolutionPeriod();
    WarnAboutSpindleSpeed();
}

void DrillingSimulation::SetFeed(std::int32_t hundredths) {
    Feed = hundredths / 100.0;
    display_->ShowFeed(cutsim::GeneralNumberText(Feed, decimalSeparator_));
}

void DrillingSimulation::SetHoleDepth(std::int32_t depth) {
    SetTravelLimit(depth);
}

void DrillingSimulation::SetPreHoleDiameter(std::int32_t diameter) {
    const std::int64_t halfWidth = std::int64_t{diameter} + 1;
    // A typed diameter whose half-width has no 32-bit value changes nothing.
    if (!FitsInt32(halfWidth)) return;
    PreHoleHalfWidthPx = static_cast<std::int32_t>(halfWidth);
    if (DrillDiameter - kCoreDrillMarginMm < PreHoleHalfWidthPx &&
        DrillDiameter > kCoreDrillFromMm) {
        display_->Alert(kUseCoreDrillWarning, AlertKind::Warning);
        return;
    }
    PreHoleTooLarge = PreHoleHalfWidthPx > DrillDiameter ? 1 : 0;
    display_->RedrawView();
}

void DrillingSimulation::SelectDrilling() {
    Mode = Drilling;
    PreHoleTooLarge = 0;
}

void DrillingSimulation::SelectEnlarging() {
    Mode = Enlarging;
}

void DrillingSimulation::SelectToolMaterial(std::int32_t listIndex) {
    if (listIndex >= 0 && listIndex < static_cast<std::int32_t>(kToolMaterialNames.size())) {
        ToolMaterial = listIndex + 1;
    }
}

void DrillingSimulation::SelectWorkMaterial(std::int32_t listIndex) {
    if (listIndex >= 0 && listIndex < static_cast<std::int32_t>(kWorkMaterials.size())) {
        WorkMaterial = listIndex + 1;
    }
}

void DrillingSimulation::Start() {
    if (PreHoleTooLarge == 1) {
        display_->Alert(kNotFeasibleError, AlertKind::Error);
        return;
    }
    if (ToolMaterial == 0 && WorkMaterial == 0) {
        display_->Alert(kNoMaterialsWarning, AlertKind::Warning);
        return;
    }
    if (ToolMaterial == 0) {
        display_->Alert(kNoToolMaterialWarning, AlertKind::Warning);
        return;
    }
    if (WorkMaterial == 0) {
        display_->Alert(kNoWorkMaterialWarning, AlertKind::Warning);
        return;
    }
    const WorkpieceMaterial& work = kWorkMaterials[static_cast<std::size_t>(WorkMaterial - 1)];
    if (work.RequiredToolMaterial != 0 && work.RequiredToolMaterial != ToolMaterial) {
        display_->Alert(kMaterialsMismatchError, AlertKind::Error);
        return;
    }
    Coefficients = work.Coefficients;
    display_->SetRunning(true);
}

void DrillingSimulation::ComputeForceAndTorque() {
    const CuttingCoefficients& c = Coefficients;
    const long double engaged = EngagedDiameter;  // D, mm
    const long double depthOfCut = DepthOfCut;    // t, mm
    const long double feed = Feed;                // s, mm/rev
    // The depth factor divides by the engaged diameter: without engagement there is nothing
    // to compute (in enlarging this happens while the pre-hole has never been set).
    if (engaged == 0.0L) return;

    const std::optional<long double> speedFactor = RealPower(CuttingSpeed, c.SpeedExponent);
    if (!speedFactor) return;
    const long double k =
        Mode == Enlarging ? kEnlargingDepthCoefficient : kDrillingDepthCoefficient;
    const long double depthRatio = TravelDepth / engaged;  // h / D
    const long double depthFactor = 1.0L + k * (depthRatio * depthRatio);

    std::optional<double> force;
    std::optional<double> torque;
    if (Mode == Enlarging) {
        force = PowerLaw(
            c.EnlargingForceCoefficient,
            {{depthOfCut, c.EnlargingForceDepthExponent}, {feed, c.EnlargingForceFeedExponent}},
            *speedFactor, depthFactor, c.ForceFactor);
        torque = PowerLaw(c.EnlargingTorqueCoefficient,
                          {{engaged, c.EnlargingTorqueDiameterExponent},
                           {depthOfCut, c.EnlargingTorqueDepthExponent},
                           {feed, c.EnlargingTorqueFeedExponent}},
                          *speedFactor, depthFactor, c.TorqueFactor);
    } else {
        force = PowerLaw(
            c.DrillingForceCoefficient,
            {{engaged, c.DrillingForceDiameterExponent}, {feed, c.DrillingForceFeedExponent}},
            *speedFactor, depthFactor, c.ForceFactor);
        torque = PowerLaw(
            c.DrillingTorqueCoefficient,
            {{engaged, c.DrillingTorqueDiameterExponent}, {feed, c.DrillingTorqueFeedExponent}},
            *speedFactor, depthFactor, c.TorqueFactor);
    }
    if (!force || !torque) return;
    const double stress = *torque / SectionModulus;
    if (!std::isfinite(stress)) return;

    ForceTrace.back() = *force;
    TorqueTrace.back() = *torque;
    DrillStress = stress;
}

void DrillingSimulation::Tick() {
    FrameIndex = FrameIndex >= kFrameCount - 1 ? 0 : FrameIndex + 1;

    if (DrillTopY <= static_cast<double>(TravelLimitPx) + kStartTopY) {
        DrillTopY = DrillTopY + Feed;
    } else if (FrameIndex == 0) {
        // End of travel: the run stops on a tick that shows frame 0.
        display_->SetRunning(false);
    }

    if (DrillTopY > kTouchTopY) {
        TipY = TipY + Feed;
        TipYPx = RoundHalfEven(TipY);
        const long double tipDepth = TipY - static_cast<long double>(kSurfaceY);
        if (tipDepth > DrillHalfWidthPx / kConeSlope) {
            // The whole point cone is in the material: the full diameter goes down.
            CutRadiusPx = DrillHalfWidthPx;
            ShoulderY = ShoulderY + Feed;
            ShoulderYPx = RoundHalfEven(ShoulderY);
        } else {
            CutRadiusPx = RoundHalfEven(tipDepth * kConeSlope);
        }
    }

    const long double tipDepth = TipY - static_cast<long double>(kSurfaceY);
    const long double preHoleConeDepth = PreHoleHalfWidthPx / kConeSlope;
    if (tipDepth > preHoleConeDepth) {
        PreHoleCutYPx = Saturated(std::int64_t{TipYPx} - RoundHalfEven(preHoleConeDepth));
    } else {
        PreHoleCutYPx = kSurfaceYPx;
    }

    EngagedDiameter = CutRadiusPx < DrillDiameter ? CutRadiusPx : DrillDiameter;
    TravelDepth = static_cast<double>((-kStartTopY + static_cast<long double>(DrillTopY)) /
                                      static_cast<long double>(kPxPerMm));

    if (Mode == Enlarging) {
        EnlargingCut = 1;
        // (D - d0) / 2 for a pre-hole of d0 mm.
        DepthOfCut = static_cast<double>(
            (static_cast<long double>(EngagedDiameter) - PreHoleHalfWidthPx + 1.0L) / 2.0L);
        if (DepthOfCut > 0.0) ComputeForceAndTorque();
    } else if (EngagedDiameter != 0.0) {
        ComputeForceAndTorque();
    }

    if (DrillBroken()) {
        // The run is off before the message opens, so no tick comes while it is shown; the
        // view keeps the picture of the previous tick.
        display_->SetRunning(false);
        display_->Alert(kBreakageError, AlertKind::Error);
        return;
    }

    AdvanceTimeAxis();
    display_->RefreshOscilloscope();
    ShiftTraces();
    display_->RedrawView();
}

void DrillingSimulation::Pause() {
    display_->SetRunning(false);
}

void DrillingSimulation::Reset() {
    display_->SetRunning(false);
    DrillTopY = kStartTopY;
    DrillStress = 0.0;
    TipY = kSurfaceY;
    ShoulderY = kSurfaceY;
    TipYPx = kSurfaceYPx;
    ShoulderYPx = kSurfaceYPx;
    PreHoleCutYPx = kSurfaceYPx;
    TravelDepth = 0.0;
    CutRadiusPx = 0;
    EngagedDiameter = 0.0;
    DepthOfCut = 0.0;
    BuildTimeAxis();
    ClearTraces();
    display_->RefreshOscilloscope();
    display_->RedrawView();
}

void DrillingSimulation::UpdateSpindleSpeed() {
    SpindleSpeed = static_cast<double>(kSpindleSpeedFactor * CuttingSpeed / DrillDiameter);
}

void DrillingSimulation::UpdateRevolutionPeriod() {
    // A cutting speed of 0 has no revolution time: the previous time step stays.
    if (CuttingSpeed == 0.0) return;
    RevolutionPeriod =
        static_cast<double>(DrillDiameter / (kRevolutionPeriodDivisor * CuttingSpeed));
}

void DrillingSimulation::WarnAboutSpindleSpeed() {
    if (SpindleSpeed > kMaxSpindleSpeed) {
        display_->Alert(kSpindleSpeedWarning, AlertKind::Warning);
    }
}

void DrillingSimulation::SetTravelLimit(std::int64_t holeDepth) {
    // 2 px per mm of depth, the approach before the point touches, and the point cone, so
    // that the full diameter ends about 2 · depth px below the surface. A typed depth whose
    // travel has no 32-bit value leaves the previous limit.
    const std::int64_t limit = kPxPerMm * holeDepth + kApproachPx + TipLengthPx;
    if (!FitsInt32(limit)) return;
    TravelLimitPx = static_cast<std::int32_t>(limit);
    HoleDepth = static_cast<std::int32_t>(holeDepth);
}

void DrillingSimulation::BuildTimeAxis() {
    for (int i = 0; i < TraceLength; ++i) {
        TimeAxis[static_cast<std::size_t>(i)] = (i + 1 - TraceLength) * RevolutionPeriod;
    }
}

void DrillingSimulation::AdvanceTimeAxis() {
    for (double& time : TimeAxis) time = time + RevolutionPeriod;
}

void DrillingSimulation::ShiftTraces() {
    for (std::size_t i = 0; i + 1 < ForceTrace.size(); ++i) {
        ForceTrace[i] = ForceTrace[i + 1];
        TorqueTrace[i] = TorqueTrace[i + 1];
    }
}

void DrillingSimulation::ClearTraces() {
    for (std::size_t i = 0; i < ForceTrace.size(); ++i) {
        ForceTrace[i] = 0.0;
        TorqueTrace[i] = 0.0;
    }
}

}  // namespace drillsim
