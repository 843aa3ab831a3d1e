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

#include "common/frame/FormMessages.h"
#include "common/lab/Experiment.h"
#include "common/lab/LabReport.h"
#include "common/lab/PlanSession.h"
#include "common/plan/PlanPlot.h"
#include "common/plan/ReportDialog.h"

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

class Oscilloscope;
using lab::ExperimentProgram;
using lab::PlanChoice;

// The plan window. It owns nothing of the program's model; `program` must outlive it.
class PlanWindow : public QWidget {
    Q_OBJECT

  public:
    // `presenter`, when given, shows the window's messages in place of the modal boxes (tests).
    explicit PlanWindow(ExperimentProgram& program, MessagePresenter presenter = {},
                        QWidget* parent = nullptr);
    ~PlanWindow() override;

    // Takes the main window's regime as the base anew and rebuilds the plan; a plan with
    // readings asks first, since they are dropped. While the plan has no readings its base
    // follows the main window by itself; once it has, a changed main window is shown above
    // the button.
    void TakeBase();
    // Before the program closes: a plan with readings not saved asks whether to save the
    // table (as "Sačuvaj tabelu" does), discard them or stay. True when the program may close:
    // nothing unsaved, the table saved, or the readings discarded; false when the user stayed
    // or the save failed or was cancelled.
    bool MayClose();

    // The choices as the controls hold them; the plan and its report (absent while the
    // choices make no plan).
    PlanChoice Choice() const;
    const std::optional<lab::ExperimentReport>& Report() const { return Session_.Report(); }
    // The response whose fit, fitted values and residuals are shown (0: the first).
    int ShownResponse() const;

    // The handlers of the buttons.
    void RunAll();
    void SetSelectedRegime();
    // True when the table was saved.
    bool SaveTable();
    void SavePlot();
    // "Sačuvaj plan…" and "Otvori plan…": the plan as a plan file of the batch runner.
    void SavePlan();
    void OpenPlan();
    // "Izveštaj o vežbi…": the student's report as a PDF, after the header is filled in (or
    // looked over) and the run of the oscillogram chosen.
    void SaveReport();

    // The saves to a given file, as the buttons do after asking for it; false, after a box
    // saying why, when the file could not be written.
    bool SaveTableTo(const QString& path);
    bool SavePlotTo(const QString& path);
    bool SavePlanTo(const QString& path);
    // The report draws `runs` of the main window's chart as its oscillogram; by default what
    // the chart shows.
    bool SaveReportTo(const QString& path);
    bool SaveReportTo(const QString& path, ReportDialog::Oscillogram runs);
    // Opens the plan file `path` as "Otvori plan…" does after asking for it, having first asked
    // what becomes of readings not saved; false, after a box saying why, when the file could not
    // be read (nothing changes then), or when the user stayed.
    bool OpenPlanFrom(const QString& path);

    // The text of the fitted law of the shown response, or why there is none.
    QString LawText() const;
    // What a saved plot carries above it: the window's title, the view, the base with the
    // materials, the plan's levels, the fitted law and its quality, as the window shows them.
    PlotCaption SavedPlotCaption() const;
    // What the report says, with the header kept for the session, in the language in use.
    lab::LabReport StudentReport(const lab::StudentHeader& student,
                                 ReportDialog::Oscillogram runs) const;
    // The runs the main window's chart shows now.
    ReportDialog::Oscillogram ChartRuns() const;
    // The main window's chart, whose run the report draws as its oscillogram.
    void SetOscilloscope(Oscilloscope* chart) { Oscillogram_ = chart; }

    // The controls, for the tests and the keyboard.
    struct FactorControls {
        QCheckBox* Chosen = nullptr;
        QWidget* Low = nullptr;   // QDoubleSpinBox, or QComboBox for a discrete factor
        QWidget* High = nullptr;  // the same
        QLabel* Centre = nullptr;
    };
    QLabel* BaseLabel;
    QLabel* BaseChangedLabel;  // shown while the main window differs from the plan's base
    QPushButton* TakeBaseButton;
    std::vector<FactorControls> FactorRows;
    QSpinBox* CentreRunsBox;
    QCheckBox* ScatterBox;
    QDoubleSpinBox* SigmaBox;
    QSpinBox* SeedBox;  // 0 .. 2147483647, as a plan file of the batch runners takes it
    QPushButton* NewSeedButton;
    QTableWidget* PlanTable;
    QLabel* NoteLabel;  // the note of the chosen row of the plan table, whole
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
    QPushButton* OpenPlanButton;
    QPushButton* SavePlanButton;
    QPushButton* ReportButton;
    QPushButton* CloseButton;

    // Sets a factor's levels in control units, through its controls.
    void SetLevels(int factor, std::int32_t low, std::int32_t high);

  signals:
    // F1: the help page is asked for, at its section on the plan.
    void HelpRequested();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void CreateControls();
    void RetranslateUi();
    void BuildFactorRows();
    // The base was taken anew: the factor rows, the responses and the plan follow it.
    void FollowBase();
    // What a look at the main window found.
    void ShowBaseChange(lab::PlanSession::BaseChange change);
    // The line and the button of a main window that differs from the plan's base.
    void ShowBaseState();
    void Rebuild();
    void ApplyScatter();
    // A row's run was recorded: says so, and shows the report.
    void ShowRowRecorded(int run, const lab::RunOutcome& outcome);
    void ShowReport();
    void ShowRowNote();
    void ShowFit();
    // The status line, worded anew in the language in use on every change of language.
    void ShowStatus(std::function<QString()> text);
    std::int32_t LevelOf(int factor, const QWidget* control) const;
    bool WriteFile(const QString& path, const QByteArray& bytes);
    void Fail(const QString& text);
    // Before readings not saved are dropped: asks whether to save the table first, discard
    // them or stay (`question`: "... before closing?"). True when the readings may go.
    bool MayDropReadings(const QString& question, QWidget* over);
    bool OpenFrom(const QString& path);
    // Puts an opened plan's choices into the controls and makes the plan anew.
    void ShowChoice(const PlanChoice& choice);

    lab::LabReportTexts ReportTexts() const;

    lab::PlanSession Session_;
    Oscilloscope* Oscillogram_ = nullptr;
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
    bool Building_ = false;
};

}  // namespace cutsim::desktop
