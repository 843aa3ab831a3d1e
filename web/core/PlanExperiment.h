// The plan window's state for the web core: a program's side of the plan (ExperimentProgram)
// over a session's model and the program's lab traits, and the PlanSession over it. The base
// regime is taken from the session; every row is run headless, as "Izvedi plan" runs it (the
// row-by-row way through the main window is the desktop's).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    PlanExperiment(const Session& session, std::string name, ReadFile read, WriteFile write)
        : Session_(session), Name_(std::move(name)), Read_(read), Write_(write) {
        TakeBase();
    }

    Setup SetupOf(const lab::PlanChoice& choice) const {
        return lab::SetupOfChoice<Lab>(Base_, choice, Session_.DecimalSeparator());
    }

    std::string ProgramName() const override { return Name_; }
    void TakeBase() override { Base_ = Lab::RegimeOf(Session_.Model()); }
    bool MainWindowChanged() const override { return !(Lab::RegimeOf(Session_.Model()) == Base_); }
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
    // The controls' values of a row of the plan of `choice`, as "Postavi režim" puts them into
    // the main window, or why the row cannot be set: the page puts them into its controls.
    Result<typename Lab::Regime> RowRegime(const lab::PlanChoice& choice,
                                           const lab::PlanRow& row) const {
        return Lab::RegimeForRow(SetupOf(choice), row);
    }
    // The base regime the plan was made over: the session's, or an opened plan file's.
    const typename Lab::Regime& Base() const { return Base_; }
    Result<Done> SetRegime(const lab::PlanChoice&, const lab::PlanRow&) override {
        return Failure{"the web core runs the plan's rows headless only"};
    }
    void StopWatching() override {}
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
    const Session& Session_;
    std::string Name_;
    ReadFile Read_;
    WriteFile Write_;
    typename Lab::Regime Base_{};
};

// A plan over a session: the program's side and the PlanSession that holds its state.
template <class Lab, class Session>
struct WebPlan {
    WebPlan(const Session& session, std::string name,
            typename PlanExperiment<Lab, Session>::ReadFile read,
            typename PlanExperiment<Lab, Session>::WriteFile write)
        : Program(session, std::move(name), read, write), State(Program) {}
    PlanExperiment<Lab, Session> Program;
    lab::PlanSession State;
    std::string ReportText;  // the report's CSV handed out last, kept for its bytes
};

}  // namespace cutsim::web
