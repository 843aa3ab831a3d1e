#include "millsim/model/MillingSimulation.h"

#include <cmath>
#include <limits>

#include "common/core/Int32.h"
#include "common/core/NumberText.h"
#include "common/core/Power.h"
#include "common/core/RoundHalfEven.h"

namespace millsim {
namespace {

constexpr std::int32_t kLastFrameIndex = kFrameCount - 1;  // frames run 1..5, 0
constexpr std::int32_t kTravelEndPx = MillingSimulation::TravelEndPx;
constexpr std::int64_t kRampEndE = 11;    // px, the entry ramp is followed below this
constexpr std::int32_t kMaxDepthPx = 16;  // px, deepest allowance the view draws
constexpr int kSubStepsPerTick = 2;

constexpr char kNoMaterialsWarning[] = "Izaberite materijal alata i obratka!";
constexpr char kNoToolMaterialWarning[] = "Materijal alata nije zadat!";
constexpr char kNoWorkMaterialWarning[] = "Materijal obratka nije zadat!";
constexpr char kUnsuitedPairWarning[] = "Izabrani materijal alata ne odgovara!";
constexpr int kNewest = MillingSimulation::TraceLength - 1;  // index of sample 280

// Scale of the view: the cutter is drawn 270 px wide whatever its diameter.
constexpr long double kCutterWidthPx = 270.0L;  // px; PixelsPerMm = 270 / D
// Ten times the deepest drawn allowance: over PixelsPerMm it gives the allowance limit in
// tenths of mm.
constexpr long double kMaxDepthTenthsPx = 160.0L;  // px · 10
// Slope of the entry ramp the teeth cut into the workpiece edge.
constexpr long double kRampSlope = 1.6L;  // px of depth per px of travel
// Angles as the formulas write them.
constexpr long double kQuarterTurn = 1.5708L;  // rad, π / 2
constexpr double kHalfTurn = 3.141592;         // rad, π
constexpr long double kFullTurn = 6.283185L;   // rad, 2π
// Spindle speed n = 318.3 · v / D, rev/min for v in m/min and D in mm (1000 / π, rounded).
constexpr long double kSpindleSpeedFactor = 318.3L;  // (rev/min) · mm / (m/min)
// Time of one revolution T = 0.1885 · D / v, s for D in mm and v in m/min (60 π / 1000).
constexpr long double kRevolutionPeriodFactor = 0.1885L;  // s · (m/min) / mm
// Time of one sub-step TimeStep = D · TimeStepFactor / (v · 3816), s for D in mm and v in
// m/min: the time the cutter takes to turn one AngleStep.
constexpr std::int64_t kTimeStepDivisor = 3816;  // (m/min) / (mm · s)
// Advance of the workpiece per tick TravelStepPx = FeedRate · TimeStep / 30: two sub-steps of
// TimeStep at FeedRate mm/min, 1 px per mm of travel.
constexpr long double kTravelDivisor = 30.0L;  // s/min per tick: 60 s/min over 2 sub-steps
// Share of a tooth's reach into the workpiece that it takes as depth of cut.
constexpr long double kToothDepthShare = 0.8L;  // –

// numerator / denominator stored in `field` when it can be formed: a zero denominator (a
// diameter or cutting speed typed as 0) or a quotient beyond the range of a double leaves the
// field at its previous value.
void StoreQuotient(double& field, long double numerator, long double denominator) {
    if (denominator == 0.0L) return;
    const long double quotient = numerator / denominator;
    if (!(std::fabs(quotient) <= std::numeric_limits<double>::max())) return;
    field = static_cast<double>(quotient);
}

}  // namespace

long double MillingSimulation::SpindleSpeedOf(std::int32_t cuttingSpeed, std::int32_t diameter) {
    return diameter > 0 ? cuttingSpeed * kSpindleSpeedFactor / diameter : 0.0L;
}

std::int32_t MillingSimulation::AllowanceLimitOf(std::int32_t diameter) {
    const double pixelsPerMm = static_cast<double>(kCutterWidthPx / diameter);
    return cutsim::RoundHalfEven(kMaxDepthTenthsPx / pixelsPerMm);
}

MillingSimulation::MillingSimulation(char decimalSeparator) : decimalSeparator_(decimalSeparator) {}

void MillingSimulation::Initialize(MillingDisplay& display) {
    // Every field not set below starts at zero.
    *this = MillingSimulation(decimalSeparator_);
    display_ = &display;

    CutterSizeIndex = 1;
    ToothCount = 8;
    // Deliberately not what the formula gives for the start values (0.0262): the workpiece
    // moves six times faster until the first SetFeedRate.
    TravelStepPx = 0.1572;
    Allowance = 5.9;
    DepthPx = 16;
    Diameter = 100.0;
    FeedRate = 400;
    TimeStepFactor = 7.5;
    CuttingSpeed = 100;
    TimeStep = 0.001965;
    WorkpieceWidth = 50;
    PixelsPerMm = static_cast<double>(kCutterWidthPx / Diameter);
    AngleStep = 0.06545;
    AngleSlotCount = 5;
    WrapAngle = static_cast<double>(kFullTurn / ToothCount);
    SpindleSpeed = static_cast<double>(CuttingSpeed * kSpindleSpeedFactor / Diameter);
    UpdateFeedPerTooth();
    RevolutionPeriod = static_cast<double>(kRevolutionPeriodFactor * Diameter / CuttingSpeed);
    UpdateEngagementArc();
    ResetToothAngles();
    BuildTimeAxis();
    display_->RedrawView();
}

void MillingSimulation::SetCutterDiameter(std::int32_t diameter) {
    Diameter = diameter;
    UpdateTimeStep();
    StoreQuotient(PixelsPerMm, kCutterWidthPx, Diameter);
    StoreQuotient(SpindleSpeed, CuttingSpeed * kSpindleSpeedFactor, Diameter);
    UpdateFeedPerTooth();
    BuildTimeAxis();
    StoreQuotient(RevolutionPeriod, kRevolutionPeriodFactor * Diameter, CuttingSpeed);
    display_->SetAllowanceLimit(cutsim::RoundHalfEven(kMaxDepthTenthsPx / PixelsPerMm));
    if (UpdateDepth()) display_->ShowAllowance(NumberText(Allowance));
    UpdateProfileFromDepth();
    // The arc of cutting teeth follows the new diameter at once.
    UpdateEngagementArc();
    display_->RedrawView();
}

void MillingSimulation::SetCutterSize(std::int32_t size) {
    CutterSizeIndex = size;
    if (size >= 1 && size <= static_cast<std::int32_t>(kCutterSizes.size())) {
        const CutterSize& row = kCutterSizes[size - 1];
        ToothCount = row.ToothCount;
        TimeStepFactor = row.TimeStepFactor;
        AngleStep = row.AngleStep;
        AngleSlotCount = row.AngleSlotCount;
    }
    WrapAngle = static_cast<double>(kFullTurn / ToothCount);
    UpdateFeedPerTooth();
    // The time step follows the new factor at once, so that one sub-step stays the time of
    // one AngleStep and the mean window stays one revolution.
    UpdateTimeStep();
    BuildTimeAxis();
    display_->ShowToothCount(NumberText(ToothCount));
    display_->RedrawView();
}

void MillingSimulation::SetCuttingSpeed(std::int32_t speed) {
    CuttingSpeed = speed;
    UpdateTimeStep();
    StoreQuotient(SpindleSpeed, CuttingSpeed * kSpindleSpeedFactor, Diameter);
    UpdateFeedPerTooth();
    StoreQuotient(RevolutionPeriod, kRevolutionPeriodFactor * Diameter, CuttingSpeed);
    BuildTimeAxis();
}

void MillingSimulation::SetFeedRate(std::int32_t feedRate) {
    FeedRate = feedRate;
    TravelStepPx =
        static_cast<double>(FeedRate * static_cast<long double>(TimeStep) / kTravelDivisor);
    UpdateFeedPerTooth();
}

void MillingSimulation::SetAllowance(std::int32_t tenths) {
    display_->SetAllowanceLimit(cutsim::RoundHalfEven(kMaxDepthTenthsPx / PixelsPerMm));
    Allowance = static_cast<double>(tenths / 10.0L);
    UpdateDepth();
    UpdateProfileFromDepth();
    display_->ShowAllowance(NumberText(Allowance));
    display_->RedrawView();
}

void MillingSimulation::SetWorkpieceWidth(std::int32_t width) {
    WorkpieceWidth = width;
    UpdateEngagementArc();
}

void MillingSimulation::SelectToolMaterial(std::int32_t position) {
    if (position >= 0 && position < static_cast<std::int32_t>(kToolMaterialNames.size())) {
        ToolMaterial = position + 1;
    }
}

void MillingSimulation::SelectWorkMaterial(std::int32_t position) {
    if (position >= 0 && position < static_cast<std::int32_t>(kWorkMaterials.size())) {
        WorkMaterial = position + 1;
    }
}

void MillingSimulation::Start() {
    if (ToolMaterial == 0 && WorkMaterial == 0) {
        display_->Alert(kNoMaterialsWarning, cutsim::AlertKind::Warning);
        return;
    }
    if (ToolMaterial == 0) {
        display_->Alert(kNoToolMaterialWarning, cutsim::AlertKind::Warning);
        return;
    }
    if (WorkMaterial == 0) {
        display_->Alert(kNoWorkMaterialWarning, cutsim::AlertKind::Warning);
        return;
    }
    const WorkpieceMaterial& material = kWorkMaterials[WorkMaterial - 1];
    ForceCoefficient = material.ForceCoefficient;
    FeedExponent = material.FeedExponent;
    DepthExponent = material.DepthExponent;
    MaterialFactor = 1.0;
    if (IsUnsuitedPair(ToolMaterial, WorkMaterial)) {
        // The factor is in force before the warning shows: ticks may come while it is open.
        MaterialFactor = kUnsuitedPairForceFactor;
        display_->Alert(kUnsuitedPairWarning, cutsim::AlertKind::Warning);
    }
    display_->SetRunning(true);
}

void MillingSimulation::Tick() {
    FrameIndex = FrameIndex >= kLastFrameIndex ? 0 : FrameIndex + 1;

    if (TravelPx < kTravelEndPx) {
        TravelPxExact = static_cast<double>(TravelPxExact + static_cast<long double>(TravelStepPx));
        TravelPx = cutsim::RoundHalfEven(TravelPxExact);
    } else if (FrameIndex == 0) {
        display_->SetRunning(false);
    }

    // Entry profile: a vertical face until the edge passes RampStartX, then a ramp of slope
    // kRampSlope that the teeth cut into the edge; from e = 11 on it keeps its last values.
    const std::int64_t e = std::int64_t{TravelPx} - kCuttingStartPx;
    if (e <= RampStartX) {
        ProfileTopEndX = cutsim::Saturated(e);
        ProfileRampEndX = cutsim::Saturated(e);
        ProfileRampEndDepthPx = DepthPx;
    }
    if (RampStartX < e && e < kRampEndE) {
        ProfileRampEndX = cutsim::Saturated(e);
        ProfileRampEndDepthPx = cutsim::Saturated(
            std::int64_t{DepthPx} -
            cutsim::RoundHalfEven(static_cast<long double>(e - RampStartX) * kRampSlope));
    }

    for (int subStep = 0; subStep < kSubStepsPerTick; ++subStep) SubStep();
    display_->RedrawView();
}

void MillingSimulation::SubStep() {
    for (std::int32_t i = 0; i < AngleSlotCount; ++i) {
        ToothAngles[i] = static_cast<double>(ToothAngles[i] + static_cast<long double>(AngleStep));
    }
    if (ToothAngles[0] > WrapAngle) ResetToothAngles();

    if (TravelPx > kCuttingStartPx) {
        SumEngagedTeeth();
        ForceTrace[kNewest] = EngagedForceSum;
        DepthTrace[kNewest] = EngagedDepthSum;
        ToothForce = 0.0;
        EngagedForceSum = 0.0;
        EngagedDepthSum = 0.0;
    }

    if (ForceTrace[kNewest] > 0.0) {
        RevolutionForceSum =
            static_cast<double>(RevolutionForceSum + static_cast<long double>(ForceTrace[kNewest]));
    }
    ++RevolutionSampleCount;
    RevolutionElapsed = static_cast<double>(RevolutionElapsed + static_cast<long double>(TimeStep));
    if (RevolutionElapsed >= RevolutionPeriod) {
        RevolutionElapsed = 0.0;
        MeanForceTrace[kNewest] = static_cast<double>(
            RevolutionForceSum / static_cast<long double>(RevolutionSampleCount));
        RevolutionSampleCount = 0;
        RevolutionForceSum = 0.0;
    }

    AdvanceTimeAxis();
    display_->RefreshOscilloscope();
    ShiftTraces();
}

void MillingSimulation::Pause() {
    display_->SetRunning(false);
}

void MillingSimulation::Reset() {
    display_->SetRunning(false);
    TravelPxExact = 0.0;
    TravelPx = 0;
    FrameIndex = 0;
    RevolutionElapsed = 0.0;
    RevolutionSampleCount = 0;
    RevolutionForceSum = 0.0;
    EngagedTeethCount = 0;
    ClearTraces();
    display_->RefreshOscilloscope();
    display_->RedrawView();
}

void MillingSimulation::BuildTimeAxis() {
    for (int i = 1; i <= TraceLength; ++i) {
        TimeAxis[i - 1] =
            static_cast<double>((i - TraceLength) * static_cast<long double>(TimeStep));
    }
}

void MillingSimulation::ResetToothAngles() {
    for (std::int32_t i = 1; i <= AngleSlotCount; ++i) {
        ToothAngles[i - 1] = static_cast<double>((i - 1) * kFullTurn / ToothCount);
    }
}

void MillingSimulation::UpdateEngagementArc() {
    if (WorkpieceWidth >= Diameter) {
        EntryAngle = 0.0;
        ExitAngle = kHalfTurn;
        return;
    }
    // Only a diameter or width typed far outside the controls' ranges leaves no real arc
    // sine (a zero diameter, or a ratio beyond −1); the arc then stays as it was.
    if (Diameter == 0.0) return;
    const long double r = WorkpieceWidth / static_cast<long double>(Diameter);
    if (!(r * r <= 1.0L)) return;
    const long double arcSine = std::atan2(r, std::sqrt(1.0L - r * r));
    EntryAngle = static_cast<double>(kQuarterTurn - arcSine);
    ExitAngle = static_cast<double>(arcSine + kQuarterTurn);
}

MillingSimulation::ToothCut MillingSimulation::CutOfTooth(double phi) const {
    ToothCut cut;
    cut.ComplementAngle = static_cast<double>(kQuarterTurn - phi);
    const long double c = std::cos(static_cast<long double>(cut.ComplementAngle));
    const long double pixelsPerMm = PixelsPerMm;
    cut.Reach =
        static_cast<double>(((c - 1.0L) * Diameter / 2.0L +
                             (static_cast<long double>(TravelPx) - kCuttingStartPx) / pixelsPerMm) /
                            c);
    cut.Depth = static_cast<double>((cut.Reach - RampStartX / pixelsPerMm) * kToothDepthShare);
    if (cut.Depth > Allowance) cut.Depth = Allowance;
    if (cut.Depth < 0.0) cut.Depth = 0.0;
    return cut;
}

void MillingSimulation::SumEngagedTeeth() {
    EngagedTeethCount = 0;
    for (std::int32_t i = 0; i < AngleSlotCount; ++i) {
        const double phi = ToothAngles[i];
        if (!(EntryAngle < phi && phi < ExitAngle)) continue;

        const ToothCut cut = CutOfTooth(phi);
        ToothComplementAngle = cut.ComplementAngle;
        ToothReach = cut.Reach;
        ToothDepth = cut.Depth;
        if (cut.Depth > 0.0) ++EngagedTeethCount;
        ToothSine = static_cast<double>(std::sin(static_cast<long double>(phi)));
        ComputeToothForce();
        EngagedDepthSum =
            static_cast<double>(EngagedDepthSum + static_cast<long double>(ToothDepth));
        EngagedForceSum =
            static_cast<double>(EngagedForceSum + static_cast<long double>(ToothForce));
    }
}

void MillingSimulation::ComputeToothForce() {
    // A chip thickness s_z · sin φ below zero, which only a feed, speed or diameter typed
    // below zero gives, has no real power: such a tooth cuts no chip and carries no force.
    if (FeedPerTooth < 0.0 || ToothSine < 0.0) {
        ToothForce = 0.0;
        return;
    }
    const long double depthPower = cutsim::Power(ToothDepth, DepthExponent);
    const long double feedPower = FeedPower();
    const long double sinePower = cutsim::Power(ToothSine, FeedExponent);
    ToothForce =
        static_cast<double>(depthPower * ForceCoefficient * feedPower * sinePower * MaterialFactor);
}

long double MillingSimulation::FeedPower() const {
    if (!raisedFeed_ || raisedFeed_->Feed != FeedPerTooth ||
        raisedFeed_->Exponent != FeedExponent) {
        raisedFeed_ =
            RaisedFeed{FeedPerTooth, FeedExponent, cutsim::Power(FeedPerTooth, FeedExponent)};
    }
    return raisedFeed_->Power;
}

void MillingSimulation::AdvanceTimeAxis() {
    for (double& time : TimeAxis) {
        time = static_cast<double>(time + static_cast<long double>(TimeStep));
    }
}

void MillingSimulation::ShiftTraces() {
    for (int i = 1; i < TraceLength; ++i) {
        ForceTrace[i - 1] = ForceTrace[i];
        DepthTrace[i - 1] = DepthTrace[i];
        MeanForceTrace[i - 1] = MeanForceTrace[i];
    }
}

void MillingSimulation::ClearTraces() {
    BuildTimeAxis();
    ForceTrace.fill(0.0);
    DepthTrace.fill(0.0);
    MeanForceTrace.fill(0.0);
}

bool MillingSimulation::UpdateDepth() {
    DepthPx = cutsim::RoundHalfEven(Allowance * static_cast<long double>(PixelsPerMm));
    if (DepthPx <= kMaxDepthPx) return false;
    DepthPx = kMaxDepthPx;
    Allowance = static_cast<double>(cutsim::RoundHalfEven(kMaxDepthTenthsPx / PixelsPerMm) / 10.0L);
    return true;
}

void MillingSimulation::UpdateProfileFromDepth() {
    // In extended precision: a depth typed far below zero must not overflow the differences.
    RampStartX =
        cutsim::RoundHalfEven((kMaxDepthPx - static_cast<long double>(DepthPx)) / kRampSlope);
    // The uncut top ends 10 px further left for every 16 px of depth, from x = 11 at none.
    ProfileTopEndX = cutsim::RoundHalfEven(static_cast<long double>(kRampEndE) -
                                           static_cast<long double>(DepthPx) * 10 / 16);
}

void MillingSimulation::UpdateTimeStep() {
    // The product CuttingSpeed · 3816 is formed in integer arithmetic, wide enough for any
    // typed speed.
    StoreQuotient(TimeStep, Diameter * static_cast<long double>(TimeStepFactor),
                  static_cast<long double>(std::int64_t{CuttingSpeed} * kTimeStepDivisor));
}

void MillingSimulation::UpdateFeedPerTooth() {
    StoreQuotient(FeedPerTooth, FeedRate,
                  static_cast<long double>(ToothCount) * static_cast<long double>(SpindleSpeed));
}

std::string MillingSimulation::NumberText(double value) const {
    return cutsim::GeneralNumberText(value, decimalSeparator_);
}

}  // namespace millsim
