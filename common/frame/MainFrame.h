#pragma once

#include <QMainWindow>
#include <QRgb>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/chart/AxisSide.h"
#include "common/core/Language.h"
#include "common/lab/Readout.h"
#include "common/lab/RunSamples.h"

class QAction;
class QActionGroup;
class QCloseEvent;
class QEvent;
class QShowEvent;
class QIODevice;
class QKeySequence;
class QLabel;
class QMenu;
class QWidget;

namespace cutsim::desktop {

class FormMessages;
class Oscilloscope;

// What a program hands to the frame around its main form.
struct FrameProgram {
    QString Name;  // the program's name, for the about box
    // One line on what the program models, for the about box, in the language in use.
    std::function<QString()> ModelLine;
    QWidget* Form;           // the described client area, shown untouched
    Oscilloscope* Chart;     // the form's chart
    QWidget* ProcessView;    // the form's process view
    FormMessages* Messages;  // the form's alerts and error report; the menus' handlers run in it
    // The form's handlers behind "Proces", "Pauza", "Polazno stanje" and "Help".
    std::function<void()> Start;
    std::function<void()> Pause;
    std::function<void()> Reset;
    std::function<void()> Help;
    // Opens the exercise's help page ("Uputstvo za vežbu").
    std::function<void()> HelpPage;
    // Opens the experiment plan window of the program.
    std::function<void()> Plan;
    // Asks, before the window closes, what becomes of work not saved; false keeps it open.
    // None: nothing to ask.
    std::function<bool()> MayClose;
    // The recorded traces: the CSV header (time first) and, per trace, its axis and colour on
    // the chart.
    std::span<const std::string_view> RunHeader;
    std::vector<std::pair<AxisSide, QRgb>> TraceLooks;
    // Queries of the model: the readouts, the file name stem of the regime, one line naming
    // the regime.
    std::function<std::vector<lab::Readout>()> Readouts;
    std::function<std::string()> RunFileStem;
    std::function<std::string()> RegimeText;
};

// The main window of a simulator: the described form as its central widget, untouched, a menu
// bar above it and a status bar of live readouts below it, so the window grows by their
// heights and nothing of the form moves. Its "Jezik" menu puts the program into another
// language at once; every text of the frame follows, the readouts too. It keeps the whole run since
// the last "Polazno stanje" (every sample the form hands it) and, on request, a reference run that
// the chart draws under the live traces. Nothing is written anywhere unless the user saves a file;
// a save that fails says why in a box and loses nothing.
class MainFrame : public QMainWindow {
    Q_OBJECT

  public:
    // Samples kept per run: far more than the longest run at any regime (a few thousand).
    static constexpr std::size_t RunCapacity = 200000;

    explicit MainFrame(FrameProgram program, QWidget* parent = nullptr);
    ~MainFrame() override;

    // The form's events: a sample taken by a tick, the run back at its start position, and
    // any handler done (the readouts follow).
    void RecordSample(double time, std::span<const double> values);
    void ClearRun();
    void RefreshReadouts();

    const lab::RunSamples& Run() const { return Run_; }
    const std::optional<lab::RunSamples>& Reference() const { return Reference_; }

    // Menu handlers. KeepReference keeps the current run (a run without samples is refused
    // with a warning) in place of any reference kept before.
    void SaveChart();
    void SaveProcessView();
    void ExportRun();
    void KeepReference();
    void RemoveReference();
    void ShowAbout();

    // The saves to a given file, as the menu items do after asking for it. A chart saved to a
    // ".pdf" file is a PDF page of the chart's size in points, otherwise a PNG at `scale` times
    // the chart's size. False, after a message saying why, when the file could not be written.
    bool SaveChartTo(const QString& path, int scale);
    bool SaveProcessViewTo(const QString& path);
    bool ExportRunTo(const QString& path);

    // The suggested file name of an export or save: the program and the regime, then `what`
    // the file shows when given ("oscilogram", "proces"), then `extension` ("csv", "png").
    QString SuggestedFileName(const QString& extension, const QString& what = {}) const;

    // The actions of the menus, by object name ("ActionStart", ...), and the readout labels.
    QList<QAction*> MenuActions() const;
    QList<QLabel*> ReadoutLabels() const { return ReadoutLabels_; }

    // The about box's text.
    QString AboutText() const;

    // The "Jezik" menu's choice: the program in `language` at once; a language whose
    // catalogues cannot be read leaves the texts in Serbian, Latin script, after a warning.
    void ChooseLanguage(Language language);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // "Izlaz", Ctrl+Q, the form's "Exit" and the window's close button all come here: the
    // program asks about work not saved first.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateMenus();
    void RetranslateUi();
    QAction* AddAction(QMenu* menu, const QString& text, const char* name,
                       const QKeySequence& shortcut, std::function<void()> handler);
    bool WriteFile(const QString& path, const std::function<bool(QIODevice&)>& write);
    void ShowReferenceOnChart();

    FrameProgram Program_;
    lab::RunSamples Run_;
    std::optional<lab::RunSamples> Reference_;
    std::string ReferenceRegime_;  // as the model words it; shown in the language in use
    QList<QLabel*> ReadoutLabels_;
    QAction* RemoveReferenceAction_ = nullptr;
    QMenu* FileMenu_ = nullptr;
    QMenu* SimulationMenu_ = nullptr;
    QMenu* LanguageMenu_ = nullptr;
    QMenu* HelpMenu_ = nullptr;
    QActionGroup* Languages_ = nullptr;
    bool PlacedOnScreen_ = false;
};

// Moves a window that opens partly off its screen (a large scale factor, a small screen) onto
// it, and makes one larger than the screen's free area as large as that area allows.
void KeepOnScreen(QWidget& window);

}  // namespace cutsim::desktop
