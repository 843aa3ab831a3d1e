/*
 * Keeps the plan window's state over an ExperimentProgram: the plan built from the choices, its
 * report of readings, the row watched in the main window, and flags for a differing base and
 * unsaved readings. The constructor routes the program's run-ended and main-window-edited
 * callbacks into RecordRow and FollowMainWindow, and the destructor empties them again. Rebuild,
 * RunAll and TakeBase stop any watch before they act. SetRegime raises SettingRegime_ around the
 * program's call so that the edits it causes are not taken as the user's. Results reach the window
 * through the RowRecorded and BaseChanged handlers.
 */
#include "common/lab/PlanSession.h"

#include <algorithm>
#include <cmath>

namespace cutsim::lab {
namespace {

// Snaps a value to the nearest step counted from Min, then clamps it into [Min, Max]; e.g. Min 10,
// Step 5, units 23.4 gives round(2.68) = 3 steps, so 25.
std::int32_t RoundedToStep(const FactorDefinition& d, double units) {
    const double steps = std::round((units - d.Min) / d.Step);
    return std::clamp(d.Min + static_cast<std::int32_t>(steps) * d.Step, d.Min, d.Max);
}

}  // namespace

std::pair<std::int32_t, std::int32_t> DefaultLevels(const FactorDefinition& d) {
    if (d.IsDiscrete()) {
        const std::size_t n = d.Allowed.size();
        // With four or more allowed values this picks those at places 1 and 3; with fewer it picks
        // the first and the last, e.g. {a, b, c} gives a and c, and a single value gives the same
        // level twice.
        return {d.Allowed[n >= 4 ? 1 : 0], d.Allowed[n >= 4 ? 3 : n - 1]};
    }
    // E.g. Min 0, Max 200 and shares 0.05 and 0.15 give 10 and 30, each then put on the step grid.
    return {RoundedToStep(d, d.Min + (d.Max - d.Min) * d.DefaultLowShare),
            RoundedToStep(d, d.Min + (d.Max - d.Min) * d.DefaultHighShare)};
}

PlanSession::PlanSession(ExperimentProgram& program) : Program_(program) {
    // Both lambdas capture this, which is why copying is deleted and the destructor clears them.
    Program_.SetRunEnded(
        [this](int run, RunOutcome outcome) { RecordRow(run, std::move(outcome)); });
    Program_.SetMainWindowEdited([this] { FollowMainWindow(); });
}

PlanSession::~PlanSession() {
    // The handlers are emptied before StopWatching, so nothing the program does afterwards calls
    // into this session.
    Program_.SetRunEnded({});
    Program_.SetMainWindowEdited({});
    Program_.StopWatching();
}

void PlanSession::StopWatching() {
    Program_.StopWatching();
    // 0 is the "no row watched" value that WatchedRun reports.
    WatchedRun_ = 0;
}

void PlanSession::TakeBase() {
    StopWatching();
    Program_.TakeBase();
    // The base now equals the main window; no BaseChanged note is sent from here.
    BaseDiffers_ = false;
}

void PlanSession::FollowMainWindow() {
    // The row's regime that "Postavi režim" puts into the main window is the plan's own.
    if (SettingRegime_) return;
    // The window matches the base again, so a reported difference is withdrawn once with Same.
    if (!Program_.MainWindowChanged()) {
        if (BaseDiffers_) {
            BaseDiffers_ = false;
            NoteBase(BaseChange::Same);
        }
        return;
    }
    // Without measured rows nothing is lost by following the window; Followed tells the window to
    // rebuild the plan on the new base.
    if (!HasReadings()) {
        TakeBase();
        NoteBase(BaseChange::Followed);
        return;
    }
    // Differs is sent only on the change from equal to differing, so repeated edits give one note.
    if (!BaseDiffers_) {
        BaseDiffers_ = true;
        NoteBase(BaseChange::Differs);
    }
}

void PlanSession::NoteBase(BaseChange change) {
    if (BaseChanged_) BaseChanged_(change);
}

bool PlanSession::HasReadings() const {
    return Report_ && std::any_of(Report_->Runs.begin(), Report_->Runs.end(),
                                  [](const std::optional<RunRecord>& run) {
                                      // Rows recorded only with a reason do not count, so they
                                      // never stop the base from following the window.
                                      return run && run->Outcome.Measured;
                                  });
}

const Result<ExperimentPlan>& PlanSession::Rebuild(const PlanChoice& choice) {
    StopWatching();
    Unsaved_ = false;  // the readings go with the plan they were taken in
    // On failure the report is dropped too, so HasReadings is false and Rescatter and SetRegime
    // return early.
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
    // Run numbers are 1-based, place r is run r + 1; rows never run stay empty. The free RecordRun
    // is used, so RowRecorded_ is not called and Unsaved_ keeps its value.
    for (std::size_t r = 0; r < Report_->Runs.size(); ++r) {
        if (Report_->Runs[r]) RecordRun(report, static_cast<int>(r) + 1, Report_->Runs[r]->Outcome);
    }
    Report_ = std::move(report);
}

int PlanSession::RunAll(const PlanChoice& choice) {
    if (!Plan_) return 0;
    StopWatching();
    Report_ = Program_.RunPlan(choice, *Plan_);
    // Unsaved only when at least one row was measured.
    Unsaved_ = HasReadings();
    // Counts rows left empty or ended without a reading; e.g. 12 rows with 2 failing gives 2.
    return static_cast<int>(std::count_if(
        Report_->Runs.begin(), Report_->Runs.end(),
        [](const std::optional<RunRecord>& run) { return !run || !run->Outcome.Measured; }));
}

PlanSession::RowSetting PlanSession::SetRegime(const PlanChoice& choice, int index) {
    if (!Plan_ || !Report_) return RowSetting::NoPlan;
    if (index < 0 || index >= static_cast<int>(Plan_->Rows.size())) return RowSetting::NoSuchRow;
    const PlanRow& row = Plan_->Rows[static_cast<std::size_t>(index)];
    // Cleared first so that a failed setting leaves no row watched.
    WatchedRun_ = 0;
    Result<Done> set = Failure{};
    {
        // The handlers that putting the regime runs in the main window are no change of it.
        struct Setting {
            // The guard restores SettingRegime_ to false when the block is left, even by an
            // exception from the program.
            bool& Flag;
            explicit Setting(bool& flag) : Flag(flag) { Flag = true; }
            ~Setting() { Flag = false; }
            Setting(const Setting&) = delete;
            Setting& operator=(const Setting&) = delete;
        } setting(SettingRegime_);
        set = Program_.SetRegime(choice, row);
    }
    // The main window now holds the plan's regime, whatever was changed in it before.
    FollowMainWindow();
    // The outcome is not Measured, so Unsaved_ stays as it was; RecordRow still notifies
    // RowRecorded_.
    if (!set) {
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
    // run is 1-based: valid runs are 1 to Runs.size().
    if (!Report_ || run < 1 || run > static_cast<int>(Report_->Runs.size())) return false;
    // The watched row has ended, whatever the outcome.
    if (run == WatchedRun_) WatchedRun_ = 0;
    if (outcome.Measured) Unsaved_ = true;
    RecordRun(*Report_, run, outcome);
    if (RowRecorded_) RowRecorded_(run, outcome);
    return true;
}

}  // namespace cutsim::lab
