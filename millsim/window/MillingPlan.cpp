/*
 * Supplies the plan window's program for millsim. Plan setups are built from the user's choice
 * over the base regime taken from the form, and making, running and reporting plans go to
 * millsim's experiment functions. For a row run in the main window, SetRegime types the row's
 * regime into the form and starts watching it. The form's signals then drive the watch: sub-steps
 * feed the measuring point, warnings are gathered, and each tick checks whether the run has a
 * reading or has stopped. The tick then ends the row with its outcome. WatchedRun_ at 0 turns all
 * three handlers off.
 */
#include "millsim/window/MillingPlan.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QtGlobal>

#include "common/desktop/Controls.h"
#include "common/desktop/SpinEdit.h"
#include "millsim/window/Unit1.h"

namespace millsim {

using cutsim::desktop::PlanChoice;

// Shown in the plan window through the translation of model texts, like the model's notes.
constexpr const char* kRegimeChangedNote = QT_TRANSLATE_NOOP(
    "millsim::Model", "Režim u glavnom prozoru je izmenjen posle „Postavi režim“");

namespace {

// Whether the model still runs the regime that "Postavi režim" set: a control changed in the
// main window in between would give a reading of another run than the plan's row. The
// allowance is left out: the model caps it to what the view can draw, as a headless run does.
bool SameRegime(const MillingRegime& a, const MillingRegime& b) {
    return a.CutterDiameter == b.CutterDiameter && a.CutterSize == b.CutterSize &&
           a.CuttingSpeed == b.CuttingSpeed && a.FeedRate == b.FeedRate &&
           a.WorkpieceWidth == b.WorkpieceWidth && a.ToolMaterial == b.ToolMaterial &&
           a.WorkMaterial == b.WorkMaterial;
}

}  // namespace

MillingPlan::MillingPlan(TForm1& form) : Form_(form) {
    connect(&Form_, &TForm1::SampleTaken, this, &MillingPlan::AfterSubStep);
    connect(&Form_, &TForm1::Ticked, this, &MillingPlan::AfterTick);
    connect(&Form_, &TForm1::Alerted, this, &MillingPlan::Alerted);
    // A reset in the main window discards the warnings and the reading so far but keeps
    // WatchedRun_, so a watched row is measured again from the restarted run.
    connect(&Form_, &TForm1::RunReset, this, [this] {
        Warnings_.clear();
        Point_.Restart();
        Reading_.reset();
    });
}

MillingPlanSetup MillingPlan::Setup(const PlanChoice& choice) const {
    MillingPlanSetup setup;
    // The base comes from the last TakeBase; before any call it is a default-constructed regime.
    setup.Base = Base_;
    const std::vector<MillingFactor> factors = MillingFactors();
    for (const PlanChoice::Factor& f : choice.Factors) {
        // Each f.Index must be a position in MillingFactors(), the same list and order that
        // Factors() describes to the plan window.
        setup.Factors.push_back({factors[static_cast<std::size_t>(f.Index)], f.Low, f.High});
    }
    setup.CentreRuns = choice.CentreRuns;
    setup.SigmaPercent = choice.SigmaPercent;
    setup.Seed = choice.Seed;
    // Read on every call, so a setup uses the separator in force when it is built.
    setup.DecimalSeparator = cutsim::desktop::DecimalSeparator();
    return setup;
}

QString MillingPlan::ProgramName() const {
    return QStringLiteral("millsim");
}

void MillingPlan::TakeBase() {
    Base_ = MillingRegimeOf(Form_.Simulation());
}

std::vector<cutsim::lab::FactorDefinition> MillingPlan::Factors() const {
    std::vector<cutsim::lab::FactorDefinition> definitions;
    for (MillingFactor factor : MillingFactors()) {
        definitions.push_back(MillingFactorDefinition(factor, Base_));
    }
    return definitions;
}

std::vector<cutsim::lab::Response> MillingPlan::Responses() const {
    return MillingResponses();
}

std::optional<cutsim::lab::ExperimentPlan> MillingPlan::MakePlan(const PlanChoice& choice,
                                                                 std::string* problem) const {
    return MakeMillingPlan(Setup(choice), problem);
}

cutsim::lab::ExperimentReport MillingPlan::NewReport(
    const PlanChoice& choice, const cutsim::lab::ExperimentPlan& plan) const {
    return NewMillingReport(Setup(choice), plan);
}

cutsim::lab::ExperimentReport MillingPlan::RunPlan(const PlanChoice& choice,
                                                   const cutsim::lab::ExperimentPlan& plan) const {
    return RunMillingPlan(Setup(choice), plan);
}

std::optional<std::string> MillingPlan::SetRegime(const PlanChoice& choice,
                                                  const cutsim::lab::ExperimentPlan& plan,
                                                  const cutsim::lab::PlanRow& row) {
    // The previous watch is dropped first. If this row's regime cannot be made, no earlier row
    // stays watched, and the problem text goes back to the caller.
    StopWatching();
    std::string problem;
    const std::optional<MillingRegime> regime = MillingRegimeForRow(Setup(choice), row, &problem);
    if (!regime) return problem;

    // Through the controls, as the user would set them, in the order of a headless run: the
    // run goes back to its start position first, so it starts afresh.
    Form_.Button5->click();
    Form_.SpinEdit1->SetText(QString::number(regime->CutterDiameter));
    Form_.SpinEdit2->SetText(QString::number(regime->CutterSize));
    Form_.SpinEdit3->SetText(QString::number(regime->CuttingSpeed));
    Form_.SpinEdit4->SetText(QString::number(regime->FeedRate));
    Form_.SpinEdit5->SetText(QString::number(regime->AllowanceTenths));
    Form_.SpinEdit6->SetText(QString::number(regime->WorkpieceWidth));
    Form_.ComboBox1->setCurrentIndex(regime->ToolMaterial);
    Form_.ComboBox2->setCurrentIndex(regime->WorkMaterial);

    // The watch starts only after the controls are set. While they change, WatchedRun_ is 0, so
    // alerts and ticks from those changes are not charged to this row. The plan and regime are
    // kept in members for the later comparison and row lookup.
    WatchedRun_ = row.Run;
    WatchedPlan_ = plan;
    WatchedRegime_ = *regime;
    // Cleared again after the controls, so nothing left by the settings counts toward this run's
    // measurement.
    Warnings_.clear();
    Point_.Restart();
    Reading_.reset();
    return std::nullopt;
}

void MillingPlan::StopWatching() {
    WatchedRun_ = 0;
}

void MillingPlan::Alerted(const QString& text, cutsim::AlertKind kind) {
    // Only warnings, and only while a row is watched, go into the row's measurement.
    if (WatchedRun_ != 0 && kind == cutsim::AlertKind::Warning) {
        Warnings_.push_back(text.toStdString());
    }
}

void MillingPlan::AfterSubStep() {
    // After the first reading, later sub-steps leave it unchanged until a reset or a new
    // SetRegime.
    if (WatchedRun_ == 0 || Reading_) return;
    Reading_ = Point_.AfterSubStep(Form_.Simulation());
}

void MillingPlan::AfterTick() {
    if (WatchedRun_ == 0) return;
    MillingMeasurement measurement;
    // There are three cases. A reading gives a full measurement. No reading with the timer stopped
    // gives an end-of-travel measurement. Otherwise the run goes on and the next tick decides.
    if (Reading_) {
        measurement = ReadMillingMeasurement(Form_.Simulation(), *Reading_);
    } else if (!Form_.Timer1->isActive()) {
        measurement.End = MillingRunEnd::EndOfTravel;
    } else {
        return;
    }
    measurement.Warnings = Warnings_;
    cutsim::lab::RunOutcome outcome = MillingOutcomeOf(measurement, WatchedPlan_);
    // If a control changed after SetRegime, the outcome is discarded and replaced by an empty one
    // that carries only the note.
    if (!SameRegime(MillingRegimeOf(Form_.Simulation()), WatchedRegime_)) {
        outcome = {};
        outcome.Note = kRegimeChangedNote;
    }
    const int run = WatchedRun_;
    if (!outcome.Measured) {
        // An unmeasured outcome still carries the planned levels; runs are numbered from 1, so run
        // 3 takes Rows[2].
        outcome.FactorValues = WatchedPlan_.Rows[static_cast<std::size_t>(run - 1)].Levels;
    }
    // Cleared before EndRun, so no sub-step, tick or alert that EndRun brings about is taken as
    // part of the finished row.
    WatchedRun_ = 0;
    EndRun(run, std::move(outcome));
}

std::vector<std::optional<double>> MillingPlan::ModelExponents(const PlanChoice& choice,
                                                               int response) const {
    return MillingModelExponents(Setup(choice), response);
}

std::vector<cutsim::lab::ReportHeading> MillingPlan::Headings(const PlanChoice& choice,
                                                              char decimalSeparator) const {
    return MillingReportHeadings(Setup(choice), decimalSeparator);
}

}  // namespace millsim
