#include "common/lab/PlanSession.h"

#include <algorithm>
#include <cmath>

namespace cutsim::lab {
namespace {

std::int32_t RoundedToStep(const FactorDefinition& d, double units) {
    const double steps = std::round((units - d.Min) / d.Step);
    return std::clamp(d.Min + static_cast<std::int32_t>(steps) * d.Step, d.Min, d.Max);
}

}  // namespace

std::pair<std::int32_t, std::int32_t> DefaultLevels(const FactorDefinition& d) {
    if (d.IsDiscrete()) {
        const std::size_t n = d.Allowed.size();
        return {d.Allowed[n >= 4 ? 1 : 0], d.Allowed[n >= 4 ? 3 : n - 1]};
    }
    return {RoundedToStep(d, d.Min + (d.Max - d.Min) * d.DefaultLowShare),
            RoundedToStep(d, d.Min + (d.Max - d.Min) * d.DefaultHighShare)};
}

PlanSession::PlanSession(ExperimentProgram& program) : Program_(program) {
    Program_.SetRunEnded(
        [this](int run, RunOutcome outcome) { RecordRow(run, std::move(outcome)); });
}

PlanSession::~PlanSession() {
    Program_.SetRunEnded({});
    Program_.StopWatching();
}

void PlanSession::StopWatching() {
    Program_.StopWatching();
    WatchedRun_ = 0;
}

void PlanSession::TakeBase() {
    StopWatching();
    Program_.TakeBase();
}

const Result<ExperimentPlan>& PlanSession::Rebuild(const PlanChoice& choice) {
    StopWatching();
    Plan_ = Program_.MakePlan(choice);
    if (Plan_) {
        Report_ = Program_.NewReport(choice, *Plan_);
    } else {
        Report_.reset();
    }
    return Plan_;
}

void PlanSession::Rescatter(const PlanChoice& choice) {
    if (!Plan_ || !Report_) return;
    // The runs keep what the model gave; only the scatter on the readings is drawn anew.
    ExperimentReport report = Program_.NewReport(choice, *Plan_);
    for (std::size_t r = 0; r < Report_->Runs.size(); ++r) {
        if (Report_->Runs[r]) RecordRun(report, static_cast<int>(r) + 1, Report_->Runs[r]->Outcome);
    }
    Report_ = std::move(report);
}

int PlanSession::RunAll(const PlanChoice& choice) {
    if (!Plan_) return 0;
    StopWatching();
    Report_ = Program_.RunPlan(choice, *Plan_);
    return static_cast<int>(std::count_if(
        Report_->Runs.begin(), Report_->Runs.end(),
        [](const std::optional<RunRecord>& run) { return !run || !run->Outcome.Measured; }));
}

PlanSession::RowSetting PlanSession::SetRegime(const PlanChoice& choice, int index) {
    if (!Plan_ || !Report_) return RowSetting::NoPlan;
    if (index < 0 || index >= static_cast<int>(Plan_->Rows.size())) return RowSetting::NoSuchRow;
    const PlanRow& row = Plan_->Rows[static_cast<std::size_t>(index)];
    WatchedRun_ = 0;
    if (const Result<Done> set = Program_.SetRegime(choice, row); !set) {
        // A level the controls cannot take is the row's result, as in a headless run.
        RunOutcome outcome;
        outcome.Note = set.Why();
        outcome.FactorValues = row.Levels;
        RecordRow(row.Run, std::move(outcome));
        return RowSetting::NotSettable;
    }
    WatchedRun_ = row.Run;
    return RowSetting::Watched;
}

bool PlanSession::RecordRow(int run, RunOutcome outcome) {
    if (!Report_ || run < 1 || run > static_cast<int>(Report_->Runs.size())) return false;
    if (run == WatchedRun_) WatchedRun_ = 0;
    RecordRun(*Report_, run, outcome);
    if (RowRecorded_) RowRecorded_(run, outcome);
    return true;
}

}  // namespace cutsim::lab
