/*
 * Connects the main form to the shared plan-window experiment logic. Plan files are written and
 * read through millsim's plan-file functions, and a row's regime is typed into the form's
 * controls. AfterSample feeds each sub-step to the measuring point until it gives a reading and
 * notes that sub-step's time. RunWasReset clears both, so the next run is measured afresh.
 * RunEnded turns the reading into a measurement, or reports the end of travel once the timer has
 * stopped without one.
 */
#include "millsim/window/MillingFormExperiment.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QtGlobal>

#include "common/widgets/SpinEdit.h"
#include "millsim/batch/MillingBatch.h"
#include "millsim/model/MillingReadouts.h"
#include "millsim/window/Unit1.h"

namespace millsim {

// Shown in the plan window through the translation of model texts, like the model's notes.
constexpr const char* kRegimeChangedNote = QT_TRANSLATE_NOOP(
    "millsim::Model", "Režim u glavnom prozoru je izmenjen posle „Postavi režim“");

MillingFormExperiment::MillingFormExperiment(TForm1& form)
    : FormExperiment(form, "millsim", kRegimeChangedNote) {}

std::string MillingFormExperiment::WritePlanFile(const MillingExperimentSetup& setup) const {
    return MillingPlanFileText(setup);
}

cutsim::Result<MillingExperimentSetup> MillingFormExperiment::ReadPlanFile(
    std::string_view text) const {
    return ReadMillingPlanFile(text);
}

void MillingFormExperiment::PutRegime(const MillingRegime& regime) {
    // The reset button is clicked first, as in MillingPlan::SetRegime, so the run returns to its
    // start position before the new values go in.
    Form_.Button5->click();
    Form_.SpinEdit1->SetText(QString::number(regime.CutterDiameter));
    Form_.SpinEdit2->SetText(QString::number(regime.CutterSize));
    Form_.SpinEdit3->SetText(QString::number(regime.CuttingSpeed));
    Form_.SpinEdit4->SetText(QString::number(regime.FeedRate));
    Form_.SpinEdit5->SetText(QString::number(regime.AllowanceTenths));
    Form_.SpinEdit6->SetText(QString::number(regime.WorkpieceWidth));
    Form_.ComboBox1->setCurrentIndex(regime.ToolMaterial);
    Form_.ComboBox2->setCurrentIndex(regime.WorkMaterial);
}

void MillingFormExperiment::PutScales(const std::vector<double>& responses) {
    constexpr std::size_t kPeakForce = 1;  // F_max, N
    // A response list without index 1 leaves the force axis as it is.
    if (responses.size() > kPeakForce) {
        cutsim::desktop::MainWindowRow::ShowOnScale(*Form_.SpinEdit7, responses[kPeakForce]);
    }
}

void MillingFormExperiment::AfterSample() {
    // Once a reading is held, later sub-steps are ignored until RunWasReset, so the first
    // revolution the point completes is the one measured.
    if (Reading_) return;
    Reading_ = Point_.AfterSubStep(Form_.Simulation());
    if (Reading_) ReadingTime_ = NewestSample(Form_.Simulation()).Time;
}

void MillingFormExperiment::RunWasReset() {
    Point_.Restart();
    Reading_.reset();
}

std::optional<MillingMeasurement> MillingFormExperiment::RunEnded() {
    if (Reading_) return ReadMillingMeasurement(Form_.Simulation(), *Reading_);
    // With no reading and the timer still running, the run has not ended yet; nullopt tells the
    // caller to wait.
    if (Form_.Timer1->isActive()) return std::nullopt;
    MillingMeasurement measurement;
    measurement.End = MillingRunEnd::EndOfTravel;
    return measurement;
}

}  // namespace millsim
