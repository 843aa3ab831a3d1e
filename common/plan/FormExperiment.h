// A program's side of the plan window, written once over its lab traits (see
// common/lab/ProgramExperiment.h): the plan over the main window's regime, run headless or row
// by row in the main window. A program derives from it and gives only how a row's regime and
// the scales of its run are put into its controls, how its run ends after a tick and when it
// was read.
#pragma once

#include <QObject>
#include <QString>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/chart/Oscilloscope.h"
#include "common/core/Alert.h"
#include "common/lab/LabChoice.h"
#include "common/lab/ProgramExperiment.h"
#include "common/plan/MainWindowRow.h"
#include "common/plan/PlanWindow.h"
#include "common/widgets/Controls.h"

namespace cutsim::desktop {

// `Form` is the program's main form: it gives Simulation(), its chart Chart1 and the signals
// Ticked, Alerted, RunReset, SampleTaken and Handled, and must outlive this object.
template <class Lab, class Form>
class FormExperiment : public QObject, public ExperimentProgram {
  public:
    using Regime = typename Lab::Regime;
    using Measurement = typename Lab::Measurement;

    // `changedNote`: the note of a row whose regime was changed in the main window after
    // "Postavi režim", in the model's words (translated as the model's notes are).
    FormExperiment(Form& form, std::string name, std::string changedNote)
        : Form_(form), Name_(std::move(name)), ChangedNote_(std::move(changedNote)) {
        connect(&form, &Form::Ticked, this, [this] { AfterTick(); });
        connect(&form, &Form::Alerted, this, [this](const QString& text, AlertKind kind) {
            Watch_.Alert(text.toStdString(), kind);
        });
        connect(&form, &Form::RunReset, this, [this] {
            Watch_.RunReset();
            RunWasReset();
            // The run's traces are gone, and the instant it was read with them.
            Form_.Chart1->HideMark();
        });
        connect(&form, &Form::SampleTaken, this, [this] {
            if (Watch_.Watching()) AfterSample();
        });
        connect(&form, &Form::Handled, this, [this] { EditedMainWindow(); });
    }

    // The setup of the student's choices over the base taken last.
    lab::SetupOf<Lab> Setup(const PlanChoice& choice) const {
        return lab::SetupOfChoice<Lab>(Base_, choice, DecimalSeparator());
    }

    // ExperimentProgram.
    std::string ProgramName() const override { return Name_; }
    void TakeBase() override {
        Base_ = Lab::RegimeOf(Form_.Simulation());
        Known_ = Base_;
    }
    bool MainWindowChanged() const override {
        return !(Lab::RegimeOf(Form_.Simulation()) == Known_);
    }
    std::vector<lab::FactorDefinition> Factors() const override {
        return lab::OfferedFactors<Lab>(Base_);
    }
    std::vector<lab::Response> Responses() const override { return Lab::Responses(); }
    Result<lab::ExperimentPlan> MakePlan(const PlanChoice& choice) const override {
        return lab::MakeLabPlan<Lab>(Setup(choice));
    }
    lab::ExperimentReport NewReport(const PlanChoice& choice,
                                    const lab::ExperimentPlan& plan) const override {
        return lab::NewLabReport<Lab>(Setup(choice), plan);
    }
    lab::ExperimentReport RunPlan(const PlanChoice& choice,
                                  const lab::ExperimentPlan& plan) const override {
        return lab::RunLabPlan<Lab>(Setup(choice), plan);
    }
    Result<Done> SetRegime(const PlanChoice& choice, const lab::PlanRow& row) override {
        StopWatching();
        const lab::SetupOf<Lab> setup = Setup(choice);
        const Result<Regime> regime = Lab::RegimeForRow(setup, row);
        if (!regime) return Failure{regime.Why()};
        PutRegime(*regime);
        // The chart's scales show the run as the same run headless reads it.
        const lab::RunOutcome expected = lab::LabOutcomeOf<Lab>(Lab::Measure(*regime), setup);
        if (expected.Measured) PutScales(expected.ModelValues);
        Known_ = Lab::RegimeOf(Form_.Simulation());
        Watch_.Watch(setup, row, *regime);
        RunWasReset();
        MainWindowRow::BringForward(Form_);
        return Done{};
    }
    void StopWatching() override { Watch_.Stop(); }
    std::vector<std::optional<double>> ModelExponents(const PlanChoice& choice,
                                                      int response) const override {
        return Lab::ModelExponents(Setup(choice), response);
    }
    std::vector<lab::ReportHeading> Headings(const PlanChoice& choice,
                                             char decimalSeparator) const override {
        return Lab::Headings(Setup(choice), decimalSeparator);
    }

    std::string PlanFileText(const PlanChoice& choice) const override {
        return WritePlanFile(Setup(choice));
    }
    Result<PlanChoice> OpenPlanFile(std::string_view text) override {
        const Result<lab::SetupOf<Lab>> read = ReadPlanFile(text);
        if (!read) return Failure{read.Why()};
        StopWatching();
        PutRegime(read->Base);
        // The factors as the window offers them over what the main window took.
        return lab::ChoiceOfSetup<Lab>(*read, Lab::RegimeOf(Form_.Simulation()));
    }

  protected:
    // The text of the plan file of `setup`, and a plan file read, as the batch runner writes
    // and reads them.
    virtual std::string WritePlanFile(const lab::SetupOf<Lab>& setup) const = 0;
    virtual Result<lab::SetupOf<Lab>> ReadPlanFile(std::string_view text) const = 0;
    // Puts a row's regime into the main window's controls, as the user would, in the order of
    // a headless run, after "Polazno stanje", so that the run starts afresh.
    virtual void PutRegime(const Regime& regime) = 0;
    // Sets the chart's axis boxes, as the user would, to show a run whose responses at the
    // measuring point are `responses` (in the order of Lab::Responses()).
    virtual void PutScales(const std::vector<double>& responses) = 0;
    // After a tick of the watched run: what it gave when it reached its measuring point or
    // ended before it; nothing while it goes on.
    virtual std::optional<Measurement> RunEnded() = 0;
    // The time, on the chart's time axis, of the sample at which the watched run was read.
    virtual double ReadingTime() const = 0;
    // A sample of the watched run was taken; the run went back to its start.
    virtual void AfterSample() {}
    virtual void RunWasReset() {}

    Form& Form_;
    lab::RowWatch<Lab> Watch_;

  private:
    void AfterTick() {
        if (!Watch_.Watching()) return;
        auto ended = Watch_.AfterTick(RunEnded(), Lab::RegimeOf(Form_.Simulation()), ChangedNote_);
        if (!ended) return;
        const auto& [run, outcome] = *ended;
        if (outcome.Measured) {
            MainWindowRow::ShowMeasured(
                Form_, *Form_.Chart1, run, ReadingTime(),
                lab::MeasuredText(Lab::Responses(), outcome.ModelValues, DecimalSeparator()));
        }
        EndRun(run, std::move(ended->second));
    }

    std::string Name_;
    std::string ChangedNote_;
    Regime Base_;
    // The main window's regime as the plan took it or put it there last.
    Regime Known_;
};

}  // namespace cutsim::desktop
