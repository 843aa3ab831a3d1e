// The plan window's state for the web core: a program's side of the plan (ExperimentProgram)
// over a session's model and the program's lab traits, and the PlanSession over it. The base
// regime is taken from the session; the rows are run headless, as "Izvedi plan" runs them, or
// one by one in the session: "Postavi režim" gives the row's regime for the page to put into
// its controls, and the run the student then starts is watched until its measuring point.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/core/Alert.h"
#include "common/core/Result.h"
#include "common/lab/LabChoice.h"
#include "common/lab/PlanSession.h"
#include "common/lab/ProgramExperiment.h"

namespace cutsim::web {

template <class Lab, class Session>
class PlanExperiment final : public lab::ExperimentProgram {
  public:
    using Setup = lab::SetupOf<Lab>;
    using ReadFile = Result<Setup> (*)(std::string_view);
    using WriteFile = std::string (*)(const Setup&);

    // `session` must outlive this object; `read` and `write` are the batch runner's plan files.
    PlanExperiment(Session& session, std::string name, ReadFile read, WriteFile write)
        : Session_(session), Name_(std::move(name)), Read_(read), Write_(write) {
        TakeBase();
        session.SetRunObserver({[this] { AfterTick(); },
                                [this] {
                                    if (Watch_.Watching()) End_.AfterSample(Session_.Model());
                                },
                                [this] {
                                    Watch_.RunReset();
                                    End_.Restart();
                                },
                                [this](std::string_view text, AlertKind kind) {
                                    Watch_.Alert(std::string(text), kind);
                                }});
    }
    ~PlanExperiment() override { Session_.SetRunObserver({}); }
    PlanExperiment(const PlanExperiment&) = delete;
    PlanExperiment& operator=(const PlanExperiment&) = delete;

    Setup SetupOf(const lab::PlanChoice& choice) const {
        return lab::SetupOfChoice<Lab>(Base_, choice, Session_.DecimalSeparator());
    }

    std::string ProgramName() const override { return Name_; }
    void TakeBase() override {
        Base_ = Lab::RegimeOf(Session_.Model());
        Known_ = Base_;
    }
    bool MainWindowChanged() const override { return !(Lab::RegimeOf(Session_.Model()) == Known_); }
    std::vector<lab::FactorDefinition> Factors() const override {
        return lab::OfferedFactors<Lab>(Base_);
    }
    std::vector<lab::Response> Responses() const override { return Lab::Responses(); }
    Result<lab::ExperimentPlan> MakePlan(const lab::PlanChoice& choice) const override {
        return lab::MakeLabPlan<Lab>(SetupOf(choice));
    }
    lab::ExperimentReport NewReport(const lab::PlanChoice& choice,
                                    const lab::ExperimentPlan& plan) const override {
        return lab::NewLabReport<Lab>(SetupOf(choice), plan);
    }
    lab::ExperimentReport RunPlan(const lab::PlanChoice& choice,
                                  const lab::ExperimentPlan& plan) const override {
        return lab::RunLabPlan<Lab>(SetupOf(choice), plan);
    }
    // The base regime the plan was made over: the session's, or an opened plan file's.
    const typename Lab::Regime& Base() const { return Base_; }
    // "Postavi režim": the row's regime is kept for the page to put into its controls (after
    // "Polazno stanje", as the desktop does), with the readings a headless run of it gives
    // (for the chart's scales), and the run the student then starts is watched.
    Result<Done> SetRegime(const lab::PlanChoice& choice, const lab::PlanRow& row) override {
        StopWatching();
        const Setup setup = SetupOf(choice);
        const Result<typename Lab::Regime> regime = Lab::RegimeForRow(setup, row);
        if (!regime) return Failure{regime.Why()};
        const lab::RunOutcome expected = lab::LabOutcomeOf<Lab>(Lab::Measure(*regime), setup);
        Put_ = *regime;
        Expected_ = expected.Measured ? expected.ModelValues : std::vector<double>{};
        Watch_.Watch(setup, row, *regime);
        End_.Restart();
        return Done{};
    }
    void StopWatching() override { Watch_.Stop(); }
    // The regime "Postavi režim" gave last, and the readings expected of it (none when a
    // headless run of it is not measured).
    const typename Lab::Regime& PutRegime() const { return Put_; }
    const std::vector<double>& ExpectedReadings() const { return Expected_; }
    // The page has put the row's regime into its controls: what the session holds now is the
    // plan's own, no change of the main window.
    void RegimePut() { Known_ = Lab::RegimeOf(Session_.Model()); }
    std::vector<std::optional<double>> ModelExponents(const lab::PlanChoice& choice,
                                                      int response) const override {
        return Lab::ModelExponents(SetupOf(choice), response);
    }
    std::vector<lab::ReportHeading> Headings(const lab::PlanChoice& choice,
                                             char decimalSeparator) const override {
        return Lab::Headings(SetupOf(choice), decimalSeparator);
    }
    std::string PlanFileText(const lab::PlanChoice& choice) const override {
        return Write_(SetupOf(choice));
    }
    // A plan file read as the runner reads it becomes the base (the session itself is left as
    // it is) and gives the choices over the factors offered there.
    Result<lab::PlanChoice> OpenPlanFile(std::string_view text) override {
        const Result<Setup> read = Read_(text);
        if (!read) return Failure{read.Why()};
        Base_ = read->Base;
        return lab::ChoiceOfSetup<Lab>(*read, Base_);
    }

  private:
    // After a tick of the session: the watched row's run ended, at its measuring point or
    // before it, gives the row's outcome.
    void AfterTick() {
        if (!Watch_.Watching()) return;
        auto ended =
            Watch_.AfterTick(End_.Ended(Session_.Model(), Session_.IsRunning(), Watch_.LastError()),
                             Lab::RegimeOf(Session_.Model()), kRegimeChangedNote);
        if (ended) EndRun(ended->first, std::move(ended->second));
    }

    // The note of a row whose regime was changed in the controls after "Postavi režim", in the
    // model's words (the model's texts translate it).
    static constexpr const char* kRegimeChangedNote =
        "Režim u glavnom prozoru je izmenjen posle „Postavi režim“";

    Session& Session_;
    std::string Name_;
    ReadFile Read_;
    WriteFile Write_;
    typename Lab::Regime Base_{};
    // The session's regime as the plan took it or put it there last.
    typename Lab::Regime Known_{};
    typename Lab::Regime Put_{};
    std::vector<double> Expected_;
    lab::RowWatch<Lab> Watch_;
    typename Session::RowEnd End_;
};

// A plan over a session: the program's side and the PlanSession that holds its state.
template <class Lab, class Session>
struct WebPlan {
    WebPlan(Session& session, std::string name,
            typename PlanExperiment<Lab, Session>::ReadFile read,
            typename PlanExperiment<Lab, Session>::WriteFile write)
        : Program(session, std::move(name), read, write), State(Program) {}
    PlanExperiment<Lab, Session> Program;
    lab::PlanSession State;
    std::string ReportText;  // the report's CSV handed out last, kept for its bytes
};

}  // namespace cutsim::web
