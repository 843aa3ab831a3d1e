// The window of the lab exercise, shared by both programs: an experiment plan over 1..4 factors
// of the main window's regime, its runs (all at once headless, or row by row in the main
// window), the simulated scatter on the readings, the fitted power law and its export. The
// plan, the runs, the scatter and the fit are the Qt-free logic of common/lab and of each
// program's model; the window only shows them and takes the student's choices.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/desktop/Dialogs.h"
#include "common/lab/Experiment.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QEvent;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace cutsim::desktop {

class PlanPlot;

// The student's choices: which of the program's factors vary (positions in
// PlanProgram::Factors()) with their levels in control units, the centre runs and the scatter.
struct PlanChoice {
    struct Factor {
        int Index = 0;
        std::int32_t Low = 0;
        std::int32_t High = 0;
    };
    std::vector<Factor> Factors;
    int CentreRuns = lab::kDefaultCentreRuns;
    double SigmaPercent = 0.0;  // 0: no scatter
    std::uint64_t Seed = 1;
};

// What a program gives the plan window: its factors and responses, the plan's runs through its
// model, and the main window's controls for the row-by-row way. The base regime (materials,
// mode, everything not varied) is taken from the main window by TakeBase.
class PlanProgram {
  public:
    // A row run in the main window has ended: measured at the measuring point, or not, with
    // the reason.
    using RunEnded = std::function<void(int run, lab::RunOutcome outcome)>;

    virtual ~PlanProgram() = default;

    // The program's name, for the title and the file names: "drillsim".
    virtual QString ProgramName() const = 0;
    // Takes the main window's regime and materials as the base of the plan.
    virtual void TakeBase() = 0;
    // The factors that may vary from the base, and the responses read at the measuring point.
    virtual std::vector<lab::FactorDefinition> Factors() const = 0;
    virtual std::vector<lab::Response> Responses() const = 0;

    virtual std::optional<lab::ExperimentPlan> MakePlan(const PlanChoice& choice,
                                                        std::string* problem) const = 0;
    virtual lab::ExperimentReport NewReport(const PlanChoice& choice,
                                            const lab::ExperimentPlan& plan) const = 0;
    // Every row run headless, and the fit.
    virtual lab::ExperimentReport RunPlan(const PlanChoice& choice,
                                          const lab::ExperimentPlan& plan) const = 0;

    // "Postavi režim": puts the row's regime into the main window's controls after "Polazno
    // stanje", as the user would, and watches the run that the user then starts: RunEnded is
    // called once, when it reaches the measuring point or ends before it. Returns why the row
    // cannot be set, or nothing.
    virtual std::optional<std::string> SetRegime(const PlanChoice& choice,
                                                 const lab::ExperimentPlan& plan,
                                                 const lab::PlanRow& row) = 0;
    // The run set up last is no longer watched.
    virtual void StopWatching() = 0;

    // The material table's own exponents of the plan's factors in the law of `response`.
    virtual std::vector<std::optional<double>> ModelExponents(const PlanChoice& choice,
                                                              int response) const = 0;
    // The base regime as name–value lines: shown above the plan and written into the CSV.
    virtual std::vector<lab::ReportHeading> Headings(const PlanChoice& choice,
                                                     char decimalSeparator) const = 0;

    void SetRunEnded(RunEnded handler) { RunEnded_ = std::move(handler); }

  protected:
    void EndRun(int run, lab::RunOutcome outcome) const {
        if (RunEnded_) RunEnded_(run, std::move(outcome));
    }

  private:
    RunEnded RunEnded_;
};

// The plan window. It owns nothing of the program's model; `program` must outlive it.
class PlanWindow : public QWidget {
    Q_OBJECT

  public:
    // `presenter`, when given, shows the window's messages in place of the modal boxes (tests).
    explicit PlanWindow(PlanProgram& program, MessagePresenter presenter = {},
                        QWidget* parent = nullptr);
    ~PlanWindow() override;

    // Takes the main window's regime as the base anew and rebuilds the plan.
    void TakeBase();

    // The choices as the controls hold them; the plan and its report (absent while the
    // choices make no plan).
    PlanChoice Choice() const;
    const std::optional<lab::ExperimentReport>& Report() const { return Report_; }
    // The response whose fit, fitted values and residuals are shown (0: the first).
    int ShownResponse() const;

    // The handlers of the buttons.
    void RunAll();
    void SetSelectedRegime();
    void SaveTable();
    void SavePlot();

    // The saves to a given file, as the buttons do after asking for it; false, after a box
    // saying why, when the file could not be written.
    bool SaveTableTo(const QString& path);
    bool SavePlotTo(const QString& path);

    // The text of the fitted law of the shown response, or why there is none.
    QString LawText() const;

    // The controls, for the tests and the keyboard.
    struct FactorControls {
        QCheckBox* Chosen = nullptr;
        QWidget* Low = nullptr;   // QDoubleSpinBox, or QComboBox for a discrete factor
        QWidget* High = nullptr;  // the same
        QLabel* Centre = nullptr;
    };
    QLabel* BaseLabel;
    QPushButton* TakeBaseButton;
    std::vector<FactorControls> FactorRows;
    QSpinBox* CentreRunsBox;
    QCheckBox* ScatterBox;
    QDoubleSpinBox* SigmaBox;
    QSpinBox* SeedBox;  // 0 .. 2147483647, as a plan file of the batch runners takes it
    QPushButton* NewSeedButton;
    QTableWidget* PlanTable;
    QComboBox* ResponseBox;
    QLabel* LawLabel;
    QTableWidget* FitTable;
    QLabel* QualityLabel;
    QCheckBox* CompareBox;
    PlanPlot* Plot;
    QLabel* StatusLabel;
    QPushButton* RunAllButton;
    QPushButton* SetRegimeButton;
    QPushButton* SaveTableButton;
    QPushButton* SavePlotButton;
    QPushButton* CloseButton;

    // Sets a factor's levels in control units, through its controls.
    void SetLevels(int factor, std::int32_t low, std::int32_t high);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void CreateControls();
    void RetranslateUi();
    void BuildFactorRows();
    void Rebuild();
    void ApplyScatter();
    void RecordRow(int run, lab::RunOutcome outcome);
    void ShowReport();
    void ShowFit();
    // The status line, worded anew in the language in use on every change of language.
    void ShowStatus(std::function<QString()> text);
    std::int32_t LevelOf(int factor, const QWidget* control) const;
    bool WriteFile(const QString& path, const QByteArray& bytes);
    void Fail(const QString& text);

    PlanProgram& Program_;
    MessagePresenter Presenter_;
    std::vector<lab::FactorDefinition> Definitions_;
    QGridLayout* FactorGrid_ = nullptr;
    QGroupBox* BaseGroup_ = nullptr;
    QGroupBox* FactorGroup_ = nullptr;
    QGroupBox* ScatterGroup_ = nullptr;
    QGroupBox* FitGroup_ = nullptr;
    QLabel* FactorHeader_ = nullptr;
    QLabel* LowHeader_ = nullptr;
    QLabel* HighHeader_ = nullptr;
    QLabel* CentreHeader_ = nullptr;
    QLabel* CentreRunsLabel_ = nullptr;
    QLabel* SeedLabel_ = nullptr;
    QLabel* ResponseLabel_ = nullptr;
    std::function<QString()> Status_;
    std::optional<lab::ExperimentPlan> Plan_;
    std::optional<lab::ExperimentReport> Report_;
    int WatchedRun_ = 0;  // the row put into the main window, 0 for none
    bool Building_ = false;
};

}  // namespace cutsim::desktop
