// The face-milling simulator's side of the plan window: the plan over a, s_z, v, B and D
// of millsim's experiment logic, run headless or row by row in the main window.
#pragma once

#include <QObject>
#include <optional>
#include <string>

#include "common/desktop/PlanWindow.h"
#include "millsim/model/MillingExperiment.h"

namespace millsim {

class TForm1;

class MillingPlan : public QObject, public cutsim::desktop::PlanProgram {
    Q_OBJECT

  public:
    // `form` must outlive this object.
    explicit MillingPlan(TForm1& form);

    MillingPlanSetup Setup(const cutsim::desktop::PlanChoice& choice) const;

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
    void AfterSubStep();
    void AfterTick();
    void Alerted(const QString& text, cutsim::AlertKind kind);

    TForm1& Form_;
    MillingRegime Base_;
    // The row whose run is watched: its number (0 for none), the plan it belongs to, the
    // warnings the run raised so far and the measuring point that watches its sub-steps.
    int WatchedRun_ = 0;
    cutsim::lab::ExperimentPlan WatchedPlan_;
    MillingRegime WatchedRegime_;
    std::vector<std::string> Warnings_;
    MillingMeasuringPoint Point_;
    std::optional<RevolutionReading> Reading_;
};

}  // namespace millsim
