// The lab exercise as the plan window holds it, without the window: what a program gives (its
// factors, responses, runs and the row-by-row way through its main window), the student's
// choices, and the session over them (the plan of the choices, its readings, the row watched
// in the main window). The window only shows the session and takes the choices.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/core/Result.h"
#include "common/lab/Experiment.h"
#include "common/lab/ExperimentPlan.h"

namespace cutsim::lab {

// The student's choices: which of the program's factors vary (positions in
// ExperimentProgram::Factors()) with their levels in control units, the centre runs and the
// scatter.
struct PlanChoice {
    struct Factor {
        int Index = 0;
        std::int32_t Low = 0;
        std::int32_t High = 0;
    };
    std::vector<Factor> Factors;
    int CentreRuns = kDefaultCentreRuns;
    double SigmaPercent = 0.0;  // 0: no scatter
    std::uint64_t Seed = 1;
};

// What a program gives the plan window: its factors and responses, the plan's runs through its
// model, and the main window's controls for the row-by-row way. The base regime (materials,
// mode, everything not varied) is taken from the main window by TakeBase.
class ExperimentProgram {
  public:
    // A row run in the main window has ended: measured at the measuring point, or not, with
    // the reason.
    using RunEnded = std::function<void(int run, RunOutcome outcome)>;
    // A handler of the main window is over: its controls or materials may have changed.
    using MainWindowEdited = std::function<void()>;

    virtual ~ExperimentProgram() = default;

    // The program's name, for the title and the file names: "drillsim".
    virtual std::string ProgramName() const = 0;
    // Takes the main window's regime and materials as the base of the plan.
    virtual void TakeBase() = 0;
    // True when the main window's regime and materials are no longer those the plan took as
    // its base or put there with SetRegime last.
    virtual bool MainWindowChanged() const = 0;
    // The factors that may vary from the base, and the responses read at the measuring point.
    virtual std::vector<FactorDefinition> Factors() const = 0;
    virtual std::vector<Response> Responses() const = 0;

    virtual Result<ExperimentPlan> MakePlan(const PlanChoice& choice) const = 0;
    virtual ExperimentReport NewReport(const PlanChoice& choice,
                                       const ExperimentPlan& plan) const = 0;
    // Every row run headless, and the fit.
    virtual ExperimentReport RunPlan(const PlanChoice& choice,
                                     const ExperimentPlan& plan) const = 0;

    // "Postavi režim": puts the row's regime into the main window's controls after "Polazno
    // stanje", as the user would, and watches the run that the user then starts: RunEnded is
    // called once, when it reaches the measuring point or ends before it. Fails, saying why,
    // when the controls cannot take the row's levels.
    virtual Result<Done> SetRegime(const PlanChoice& choice, const PlanRow& row) = 0;
    // The run set up last is no longer watched.
    virtual void StopWatching() = 0;

    // The material table's own exponents of the plan's factors in the law of `response`.
    virtual std::vector<std::optional<double>> ModelExponents(const PlanChoice& choice,
                                                              int response) const = 0;
    // The base regime as name–value lines: shown above the plan and written into the CSV.
    virtual std::vector<ReportHeading> Headings(const PlanChoice& choice,
                                                char decimalSeparator) const = 0;

    // The plan file of `choice` over the base taken last, in the words the program's batch
    // runner reads (`--plan`); empty for a program without one.
    virtual std::string PlanFileText(const PlanChoice& /*choice*/) const { return {}; }
    // Reads a plan file as the program's batch runner does. A file that reads has its regime
    // and materials put into the main window through its controls, as the user would, and
    // gives the choices of its factors, levels, centre runs and scatter over the factors the
    // main window then offers; a file that does not read changes nothing and fails with the
    // runner's words ("line L: ...").
    virtual Result<PlanChoice> OpenPlanFile(std::string_view /*text*/) {
        return Failure{"the program reads no plan files"};
    }

    void SetRunEnded(RunEnded handler) { RunEnded_ = std::move(handler); }
    void SetMainWindowEdited(MainWindowEdited handler) { Edited_ = std::move(handler); }

  protected:
    void EndRun(int run, RunOutcome outcome) const {
        if (RunEnded_) RunEnded_(run, std::move(outcome));
    }
    // Called after every handler of the main window, whatever it changed.
    void EditedMainWindow() const {
        if (Edited_) Edited_();
    }

  private:
    RunEnded RunEnded_;
    MainWindowEdited Edited_;
};

// The levels a factor's controls start at: for a discrete factor the second and the fourth
// allowed value (the first and the last of fewer than four), for a continuous one the
// definition's default shares of the control's range (5 % and 15 % unless the program says
// otherwise), on its step.
std::pair<std::int32_t, std::int32_t> DefaultLevels(const FactorDefinition& definition);

// The plan of the student's choices and its readings. Every change of the choices makes the
// plan anew and drops the readings, except a change of the scatter, which draws it anew on the
// same readings. A row put into the main window is watched until its run ends; any other step
// stops watching it.
//
// The readings are the rows measured. While the plan has none, its base follows the main
// window: every change of the main window's regime or materials is taken over at once. Once it
// has readings, a changed main window is only reported (BaseDiffers), since taking it over
// drops them; what "Postavi režim" itself puts into the main window is no change. The readings
// are unsaved from a new reading until the table is saved.
class PlanSession {
  public:
    // What a look at the main window found.
    enum class BaseChange {
        Followed,  // the plan had no readings: its base was taken anew, the plan is to be rebuilt
        Differs,   // the main window now differs from the plan's base, which has readings
        Same,      // the main window holds the plan's regime again
    };

    // What became of "Postavi režim" for a row.
    enum class RowSetting {
        NoPlan,       // the choices make no plan
        NoSuchRow,    // no row at that place
        NotSettable,  // the controls cannot take a level: recorded as the row's reason
        Watched,      // set in the main window; its run is watched
    };

    // `program` must outlive the session; the session takes the rows it ends.
    explicit PlanSession(ExperimentProgram& program);
    ~PlanSession();
    PlanSession(const PlanSession&) = delete;
    PlanSession& operator=(const PlanSession&) = delete;

    // Called after a row was recorded, from a run ended in the main window or a row that
    // could not be set.
    void SetRowRecorded(std::function<void(int run, const RunOutcome& outcome)> handler) {
        RowRecorded_ = std::move(handler);
    }

    // Called when a look at the main window changed what the plan shows (see BaseChange).
    void SetBaseChanged(std::function<void(BaseChange)> handler) {
        BaseChanged_ = std::move(handler);
    }

    ExperimentProgram& Program() const { return Program_; }
    // Takes the main window's regime as the base anew.
    void TakeBase();
    // Looks at the main window after a change of it: takes its regime as the base while the
    // plan has no readings, else notes that it differs. Does nothing while "Postavi režim"
    // puts a row's regime there.
    void FollowMainWindow();
    // Makes the plan of `choice` anew, with no row run, or says why the choice makes none.
    const Result<ExperimentPlan>& Rebuild(const PlanChoice& choice);
    // Draws the scatter of `choice` anew on the readings so far.
    void Rescatter(const PlanChoice& choice);
    // Runs every row headless; the number of rows not measured.
    int RunAll(const PlanChoice& choice);
    // "Postavi režim" for the row at place `index` (0-based) of the plan.
    RowSetting SetRegime(const PlanChoice& choice, int index);
    // Records what row `run` gave; false for a run that is not a row of the plan.
    bool RecordRow(int run, RunOutcome outcome);

    // The plan, or why the choice makes none.
    const Result<ExperimentPlan>& Plan() const { return Plan_; }
    const std::optional<ExperimentReport>& Report() const { return Report_; }
    // The row whose run is watched in the main window, 0 for none.
    int WatchedRun() const { return WatchedRun_; }
    // True when a row of the plan has been measured.
    bool HasReadings() const;
    // True when the main window's regime differs from the plan's base, not taken over since.
    bool BaseDiffers() const { return BaseDiffers_; }
    // True from a new reading until the table is saved.
    bool UnsavedReadings() const { return Unsaved_; }
    // The table of the readings so far was saved.
    void TableSaved() { Unsaved_ = false; }

  private:
    void StopWatching();
    void NoteBase(BaseChange change);

    ExperimentProgram& Program_;
    std::function<void(int, const RunOutcome&)> RowRecorded_;
    std::function<void(BaseChange)> BaseChanged_;
    Result<ExperimentPlan> Plan_ = Failure{};
    std::optional<ExperimentReport> Report_;
    int WatchedRun_ = 0;
    bool SettingRegime_ = false;
    bool BaseDiffers_ = false;
    bool Unsaved_ = false;
};

}  // namespace cutsim::lab
