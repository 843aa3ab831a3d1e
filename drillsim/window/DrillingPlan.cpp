/*
 * Builds the drilling experiment plan from the plan window's choice and the base regime taken from
 * the main window. Making, reporting and running the plan headless are handed to the drilling
 * experiment functions. For a row run in the main window, SetRegime sets the controls and records
 * which row is watched. AfterTick and Alerted are connected to the form's signals. They collect
 * warnings and the last error, decide when the watched run has ended and pass its outcome to
 * EndRun. WatchedRun_ being 0 means no row is watched, and every handler then does nothing.
 */
#include "drillsim/window/DrillingPlan.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtGlobal>

#include "common/desktop/SpinEdit.h"
#include "drillsim/window/Unit1.h"

namespace drillsim {

using cutsim::desktop::PlanChoice;

// Shown in the plan window through the translation of model texts, like the model's notes.
constexpr const char* kRegimeChangedNote = QT_TRANSLATE_NOOP(
    "drillsim::Model", "Režim u glavnom prozoru je izmenjen posle „Postavi režim“");

namespace {

// Whether the model still runs the regime that "Postavi režim" set: a control changed in the
// main window in between would give a reading of another run than the plan's row. The hole
// depth only decides whether the point is reached, and the pre-hole counts in enlarging only.
bool SameRegime(const DrillingRegime& a, const DrillingRegime& b) {
    return a.Mode == b.Mode && a.DrillSize == b.DrillSize && a.CuttingSpeed == b.CuttingSpeed &&
           a.FeedHundredths == b.FeedHundredths && a.ToolMaterial == b.ToolMaterial &&
           a.WorkMaterial == b.WorkMaterial &&
           (a.Mode != Enlarging || a.PreHoleDiameter == b.PreHoleDiameter);
}

}  // namespace

DrillingPlan::DrillingPlan(TForm1& form) : Form_(form) {
    connect(&Form_, &TForm1::Ticked, this, &DrillingPlan::AfterTick);
    connect(&Form_, &TForm1::Alerted, this, &DrillingPlan::Alerted);
    // A reset in the main window drops the messages of the run before it, so they are not attached
    // to the next reading.
    connect(&Form_, &TForm1::RunReset, this, [this] {
        Warnings_.clear();
        LastError_.clear();
    });
}

// Each chosen factor's Index is a position in DrillingFactors for Base_'s mode, the same list that
// Factors() offers. A choice therefore maps back to the same factors only while Base_.Mode is
// unchanged.
DrillingPlanSetup DrillingPlan::Setup(const PlanChoice& choice) const {
    DrillingPlanSetup setup;
    setup.Base = Base_;
    const std::vector<DrillingFactor> factors = DrillingFactors(Base_.Mode);
    for (const PlanChoice::Factor& f : choice.Factors) {
        setup.Factors.push_back({factors[static_cast<std::size_t>(f.Index)], f.Low, f.High});
    }
    setup.CentreRuns = choice.CentreRuns;
    setup.SigmaPercent = choice.SigmaPercent;
    setup.Seed = choice.Seed;
    return setup;
}

QString DrillingPlan::ProgramName() const {
    return QStringLiteral("drillsim");
}

void DrillingPlan::TakeBase() {
    // Base_.Mode decides which factors Factors() and Setup use. Each row's regime in SetRegime is
    // built from the Setup that carries this base.
    Base_ = DrillingRegimeOf(Form_.Simulation());
}

std::vector<cutsim::lab::FactorDefinition> DrillingPlan::Factors() const {
    std::vector<cutsim::lab::FactorDefinition> definitions;
    for (DrillingFactor factor : DrillingFactors(Base_.Mode)) {
        definitions.push_back(DrillingFactorDefinition(factor));
    }
    return definitions;
}

std::vector<cutsim::lab::Response> DrillingPlan::Responses() const {
    return DrillingResponses();
}

std::optional<cutsim::lab::ExperimentPlan> DrillingPlan::MakePlan(const PlanChoice& choice,
                                                                  std::string* problem) const {
    return MakeDrillingPlan(Setup(choice), problem);
}

cutsim::lab::ExperimentReport DrillingPlan::NewReport(
    const PlanChoice& choice, const cutsim::lab::ExperimentPlan& plan) const {
    return NewDrillingReport(Setup(choice), plan);
}

cutsim::lab::ExperimentReport DrillingPlan::RunPlan(const PlanChoice& choice,
                                                    const cutsim::lab::ExperimentPlan& plan) const {
    return RunDrillingPlan(Setup(choice), plan);
}

std::optional<std::string> DrillingPlan::SetRegime(const PlanChoice& choice,
                                                   const cutsim::lab::ExperimentPlan& plan,
                                                   const cutsim::lab::PlanRow& row) {
    // Watching stops before the controls change. Alerts and ticks caused by setting them find
    // WatchedRun_ at 0 and are ignored. If the row gives no regime, the problem text is returned
    // and nothing stays watched.
    StopWatching();
    std::string problem;
    const std::optional<DrillingRegime> regime = DrillingRegimeForRow(Setup(choice), row, &problem);
    if (!regime) return problem;

    // Through the controls, as the user would set them, in the order of a headless run: the
    // run goes back to its start position first, so it starts afresh.
    Form_.Button5->click();
    (regime->Mode == Enlarging ? Form_.RadioButton2 : Form_.RadioButton1)->click();
    Form_.SpinEdit1->SetText(QString::number(regime->DrillSize));
    Form_.SpinEdit2->SetText(QString::number(regime->CuttingSpeed));
    Form_.SpinEdit3->SetText(QString::number(regime->FeedHundredths));
    Form_.SpinEdit4->SetText(QString::number(regime->HoleDepth));
    if (regime->Mode == Enlarging) {
        Form_.SpinEdit5->SetText(QString::number(regime->PreHoleDiameter));
    }
    Form_.ComboBox1->setCurrentIndex(regime->ToolMaterial);
    Form_.ComboBox2->setCurrentIndex(regime->WorkMaterial);

    // The watch is set only after all controls hold the row's regime. The warnings and error are
    // cleared, so only messages of this row's run are collected.
    WatchedRun_ = row.Run;
    WatchedPlan_ = plan;
    WatchedRegime_ = *regime;
    Warnings_.clear();
    LastError_.clear();
    return std::nullopt;
}

void DrillingPlan::StopWatching() {
    // Only the run number is cleared. The stored plan and regime stay, but every handler checks
    // the number first.
    WatchedRun_ = 0;
}

void DrillingPlan::Alerted(const QString& text, cutsim::AlertKind kind) {
    if (WatchedRun_ == 0) return;
    // Only the newest error is kept, while warnings accumulate in the order raised.
    if (kind == cutsim::AlertKind::Error) {
        LastError_ = text.toStdString();
    } else {
        Warnings_.push_back(text.toStdString());
    }
}

void DrillingPlan::AfterTick() {
    if (WatchedRun_ == 0) return;
    const DrillingSimulation& model = Form_.Simulation();
    const bool running = Form_.Timer1->isActive();
    DrillingMeasurement measurement;
    // The order of checks matters. A stopped timer with stress over the limit is a broken drill,
    // read as it stands. Otherwise reaching the measuring point gives a reading. A stopped timer
    // without the point is the end of travel, with no reading. Anything else is a run still going,
    // so the tick is ignored.
    if (!running && model.DrillStress > model.StressLimit) {
        measurement = ReadMeasurement(model);
        measurement.End = DrillingRunEnd::DrillBroken;
        measurement.Message = LastError_;
    } else if (AtMeasuringPoint(model)) {
        measurement = ReadMeasurement(model);
    } else if (!running) {
        measurement.End = DrillingRunEnd::EndOfTravel;
    } else {
        return;
    }
    measurement.Warnings = Warnings_;
    cutsim::lab::RunOutcome outcome = DrillingOutcomeOf(measurement, WatchedPlan_);
    // If any control was changed in the main window after the regime was set, the reading belongs
    // to another run. The outcome is emptied and carries only the note.
    if (!SameRegime(DrillingRegimeOf(model), WatchedRegime_)) {
        outcome = {};
        outcome.Note = kRegimeChangedNote;
    }
    const int run = WatchedRun_;
    // Row numbers start at 1, so run 3 takes the levels of Rows[2]. An outcome without a
    // measurement still shows its row's factor values.
    if (!outcome.Measured) {
        outcome.FactorValues = WatchedPlan_.Rows[static_cast<std::size_t>(run - 1)].Levels;
    }
    // Cleared before EndRun, so a tick or alert that comes during or after the report does not end
    // the same row a second time.
    WatchedRun_ = 0;
    EndRun(run, std::move(outcome));
}

std::vector<std::optional<double>> DrillingPlan::ModelExponents(const PlanChoice& choice,
                                                                int response) const {
    return DrillingModelExponents(Setup(choice), response);
}

std::vector<cutsim::lab::ReportHeading> DrillingPlan::Headings(const PlanChoice& choice,
                                                               char decimalSeparator) const {
    return DrillingReportHeadings(Setup(choice), decimalSeparator);
}

}  // namespace drillsim
