/*
 * Adapts the generic form-driven experiment to the drilling simulator. It turns plan files to and
 * from text, and puts a plan row's regime into the main window's controls. It shows a row's force
 * and torque on the main window's scales, and tells the generic code when a run has ended and what
 * time its reading has. The form reference given to the constructor is used by every method.
 */
#include "drillsim/window/DrillingFormExperiment.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtGlobal>

#include "common/widgets/SpinEdit.h"
#include "drillsim/batch/DrillingBatch.h"
#include "drillsim/model/DrillingReadouts.h"
#include "drillsim/window/Unit1.h"

namespace drillsim {

// Shown in the plan window through the translation of model texts, like the model's notes.
constexpr const char* kRegimeChangedNote = QT_TRANSLATE_NOOP(
    "drillsim::Model", "Režim u glavnom prozoru je izmenjen posle „Postavi režim“");

DrillingFormExperiment::DrillingFormExperiment(TForm1& form)
    : FormExperiment(form, "drillsim", kRegimeChangedNote) {}

std::string DrillingFormExperiment::WritePlanFile(const DrillingExperimentSetup& setup) const {
    return DrillingPlanFileText(setup);
}

cutsim::Result<DrillingExperimentSetup> DrillingFormExperiment::ReadPlanFile(
    std::string_view text) const {
    return ReadDrillingPlanFile(text);
}

void DrillingFormExperiment::PutRegime(const DrillingRegime& regime) {
    // The regime goes in through the controls in the same order as DrillingPlan::SetRegime:
    // Button5 first, then the mode, so that the spin edits set afterwards act on the chosen mode.
    Form_.Button5->click();
    (regime.Mode == Enlarging ? Form_.RadioButton2 : Form_.RadioButton1)->click();
    Form_.SpinEdit1->SetText(QString::number(regime.DrillSize));
    Form_.SpinEdit2->SetText(QString::number(regime.CuttingSpeed));
    Form_.SpinEdit3->SetText(QString::number(regime.FeedHundredths));
    Form_.SpinEdit4->SetText(QString::number(regime.HoleDepth));
    // The pre-hole box only counts in enlarging, so in drilling mode it keeps whatever it last
    // held.
    if (regime.Mode == Enlarging) Form_.SpinEdit5->SetText(QString::number(regime.PreHoleDiameter));
    Form_.ComboBox1->setCurrentIndex(regime.ToolMaterial);
    Form_.ComboBox2->setCurrentIndex(regime.WorkMaterial);
}

void DrillingFormExperiment::PutScales(const std::vector<double>& responses) {
    constexpr std::size_t kForce = 0;   // F, N; its box is in kN
    constexpr std::size_t kTorque = 1;  // M, N·m
    constexpr double kNewtonsPerBoxUnit = 1000.0;
    // Fewer than two responses leave both scales as they were. Both indices must be valid before
    // either scale is touched.
    if (responses.size() <= kTorque) return;
    // The force arrives in newtons but its box is in kN. For example, 2500 N shows as 2.5.
    cutsim::desktop::MainWindowRow::ShowOnScale(*Form_.SpinEdit6,
                                                responses[kForce] / kNewtonsPerBoxUnit);
    cutsim::desktop::MainWindowRow::ShowOnScale(*Form_.SpinEdit7, responses[kTorque]);
}

double DrillingFormExperiment::ReadingTime() const {
    return NewestSample(Form_.Simulation()).Time;
}

std::optional<DrillingMeasurement> DrillingFormExperiment::RunEnded() {
    // Passes whether the timer still runs and the watch's last error, so the shared end check can
    // tell a stopped run from one still in progress.
    return WatchedRunEnd(Form_.Simulation(), Form_.Timer1->isActive(), Watch_.LastError());
}

}  // namespace drillsim
