// The drilling simulator's side of the plan window: the plan over D, s, v (and t in enlarging)
// of drillsim's experiment logic, run headless or row by row in the main window.
#pragma once

#include <QObject>
#include <optional>
#include <string>

#include "common/desktop/PlanWindow.h"
#include "drillsim/model/DrillingExperiment.h"

namespace drillsim {

class TForm1;

class DrillingPlan : public QObject, public cutsim::desktop::PlanProgram {
    Q_OBJECT

  public:
    // `form` must outlive this object.
    explicit DrillingPlan(TForm1& form);

    DrillingPlanSetup Setup(const cutsim::desktop::PlanChoice& choice) const;

    // PlanProgram.
    QString ProgramName() const override;
    void TakeBase() override;
    std::vector<cutsim::lab::FactorDefinition> Factors() const override;
    std::vector<cutsim::lab::Response> Responses() const override;
    std::optional<cutsim::lab::ExperimentPlan> MakePlan(const cutsim::desktop::PlanChoice& choice,
                                                        std::string* problem) const override;
    cutsim::lab::ExperimentReport NewReport(const cutsim::desktop::PlanChoice& choice,
                                            const cutsim::lab::ExperimentPlan& plan) const override;
    cutsim::lab::ExperimentReport RunPlan(const cutsim::desktop::PlanChoice& choice,
                                          const cutsim::lab::ExperimentPlan& plan) const override;
    std::optional<std::string> SetRegime(const cutsim::desktop::PlanChoice& choice,
                                         const cutsim::lab::ExperimentPlan& plan,
                                         const cutsim::lab::PlanRow& row) override;
    void StopWatching() override;
    std::vector<std::optional<double>> ModelExponents(const cutsim::desktop::PlanChoice& choice,
                                                      int response) const override;
    std::vector<cutsim::lab::ReportHeading> Headings(const cutsim::desktop::PlanChoice& choice,
                                                     char decimalSeparator) const override;

  private:
    // The main window's events while a row is watched.
    void AfterTick();
    void Alerted(const QString& text, cutsim::AlertKind kind);

    TForm1& Form_;
    DrillingRegime Base_;
    // The row whose run is watched: its number (0 for none), the plan it belongs to, and the
    // warnings and last error the run raised so far.
    int WatchedRun_ = 0;
    cutsim::lab::ExperimentPlan WatchedPlan_;
    DrillingRegime WatchedRegime_;
    std::vector<std::string> Warnings_;
    std::string LastError_;
};

}  // namespace drillsim
