#pragma once

#include <QComboBox>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "common/core/Alert.h"
#include "common/frame/FormMessages.h"
#include "common/frame/MainFrame.h"
#include "common/widgets/Controls.h"

class QEvent;
class QResizeEvent;
class QPushButton;
class QTimer;

namespace cutsim::lab {
class ExperimentProgram;
}  // namespace cutsim::lab

namespace cutsim::desktop {

class HelpPageWindow;
class Image;
class Oscilloscope;
class PlanWindow;

// Where a form window stands and how it looks before its controls are made: its object name,
// its own window icon (a resource; empty: the program's icon), its place on the screen, its
// client size and the pixel size of its lettering (0: the lettering it inherits).
struct FormLook {
    QString ObjectName;
    QString Icon;
    QPoint Position;
    QSize Size;
    int FontPixelSize = 0;
};

// Gives a window the look it is described with: object name, icon, lettering and place; its
// size is left to the caller, which may fix it.
void SetFormLook(QWidget& window, const FormLook& look);

// What the main form of both simulators has in common, whatever its model: the messages and
// error report of its handlers, the controls every form has (the process view, the material
// lists, the five buttons, the chart and the run's timer, switched on and off by the model), the
// model's alerts, the help and plan windows, and the signals the main window and the plan window
// follow. The program's form makes every control, owns its model and answers the model's display
// with them.
class SimulatorForm : public QWidget {
    Q_OBJECT

  public:
    ~SimulatorForm() override;

    // The help window that "Help" shows; it must outlive this window.
    void SetHelpWindow(QWidget& helpWindow);
    // Runs after every handler of the form, before Handled, as FormMessages runs its
    // after-handler: the main window's readouts follow every event.
    void SetAfterHandler(std::function<void()> after) { AfterHandler_ = std::move(after); }

    // The model's run switched on or off. Every switch, even to the state the run is already
    // in, ends the streak of a failing tick, so that the next run reports its failures again.
    void SetRunning(bool running);
    // The model's alert: Alerted with the model's own words, then the box in the language in use.
    void Alert(std::string_view text, AlertKind kind);

    // The handlers of the buttons every form has: "Proces" (Button3), "Pauza" (Button4) and
    // "Polazno stanje" (Button5) are the model's; "Exit" (Button1) closes the window around the
    // form and "Help" (Button2) shows the help window.
    virtual void Button3Click() = 0;
    virtual void Button4Click() = 0;
    virtual void Button5Click() = 0;
    void Button1Click();
    void Button2Click();

    // Opens the window of the experiment plan, made on first use with this window's regime as
    // the plan's base; opened again it shows the plan and readings as they were.
    void ShowPlanWindow();
    // Before the program closes: asks what becomes of the plan's readings not saved (see
    // PlanWindow::MayClose). False keeps the program open.
    bool MayClose();
    cutsim::desktop::PlanWindow* PlanWindow() const { return PlanWindow_; }

    // Opens the exercise's help page ("Pomoć → Uputstvo za vežbu"), made on first use, at the
    // section `anchor` when given (F1 in the plan window opens it at the plan).
    void ShowHelpPage(const QString& anchor = {});
    HelpPageWindow* HelpPage() const { return HelpPage_; }

    // The alerts and the error report of every handler.
    FormMessages Messages;

    // The controls every form has, under their form names; the program's form makes them among
    // its own.
    Image* Image1 = nullptr;         // the process view
    QComboBox* ComboBox1 = nullptr;  // tool material
    QComboBox* ComboBox2 = nullptr;  // workpiece material
    QPushButton* Button3 = nullptr;  // "Proces": start the run
    QPushButton* Button4 = nullptr;  // "Pauza": pause it
    QPushButton* Button5 = nullptr;  // "Polazno stanje": back to the start position
    QPushButton* Button1 = nullptr;  // "Exit"
    QPushButton* Button2 = nullptr;  // "Help": the instructions window
    Oscilloscope* Chart1 = nullptr;  // the oscilloscope: the model's traces against time
    QTimer* Timer1 = nullptr;        // the run: one Tick every 50 ms

  signals:
    // A tick has added a sample to the traces; the newest sample of the model is that sample.
    void SampleTaken();
    // A tick of the run is over (the model may have stopped the run in it).
    void Ticked();
    // The model raised an alert; emitted before its box opens.
    void Alerted(const QString& text, cutsim::AlertKind kind);
    // "Polazno stanje" has put the run back to its start position.
    void RunReset();
    // A handler of the form (a control, a menu item, a tick) is over: the regime or the
    // materials may have changed.
    void Handled();

  protected:
    // Gives the form its look; `presenter`, when given, shows every message in place of the
    // modal boxes from the start (tests record them).
    SimulatorForm(MessagePresenter presenter, const FormLook& look, QWidget* parent);

    // The plan over this form's regime, made when the plan window is first opened.
    virtual std::unique_ptr<lab::ExperimentProgram> MakeExperimentProgram() = 0;
    // The resource folder of the program's parts of the help page (":/drillsim/help").
    virtual QString HelpPageFolder() const = 0;
    // The plan window goes, then the plan it shows, while the form's model still stands.
    void ClosePlan();
    // Sets every text of the window in the language in use.
    virtual void RetranslateUi() = 0;
    // Sets the texts of the controls every form has, in the language in use: the material
    // lists' prompts, the buttons', and the chart's title and time axis.
    void RetranslateControls();
    // The prompts the material lists show until a material is chosen.
    static QString ToolMaterialPrompt();
    static QString WorkMaterialPrompt();

    // One tick of the run: `tick` inside the repeating error report, with Ticking() true until
    // it ends, whether it returns or throws (before its error is reported); then Ticked.
    template <class Tick>
    void RunTick(Tick&& tick) {
        Messages.GuardRepeating([this, &tick] {
            Ticking_ = true;
            try {
                std::forward<Tick>(tick)();
            } catch (...) {
                EndTick();
                throw;
            }
            EndTick();
        });
        emit Ticked();
    }
    // True while a tick of the run is taking its samples.
    bool Ticking() const { return Ticking_; }
    // Ends the taking of the tick's samples, before the tick itself may be over; then
    // TickEnded. Outside a tick it only calls TickEnded.
    void EndTick();
    // What the form does when a tick's samples are taken: nothing unless it holds something
    // back while a tick runs.
    virtual void TickEnded() {}

    void changeEvent(QEvent* event) override;
    // A form made larger than its opening size gives the extra width and height to its chart,
    // which stands in the bottom right corner; every other control keeps its place and size.
    void resizeEvent(QResizeEvent* event) override;

  private:
    QSize OpeningSize_;     // the form's size as it opens
    QRect ChartAtOpening_;  // the chart's place and size at that size
    QWidget* HelpWindow_ = nullptr;
    std::function<void()> AfterHandler_;
    // The experiment plan over this window's regime, and its window (a child of this one).
    std::unique_ptr<lab::ExperimentProgram> Plan_;
    cutsim::desktop::PlanWindow* PlanWindow_ = nullptr;
    HelpPageWindow* HelpPage_ = nullptr;  // a child window of this one
    bool Ticking_ = false;
};

// The form over a program's model, made with the user's decimal separator: it owns
// the model for the life of the window and forwards to it the events of the common controls
// that are nothing but a model operation (the material lists, "Proces", "Pauza", "Polazno
// stanje" and the run's timer).
template <class Model>
class ModelForm : public SimulatorForm {
  public:
    const Model& Simulation() const { return Simulation_; }

    void ComboBox1Change() {
        Messages.Guard([this] { Simulation_.SelectToolMaterial(ComboBox1->currentIndex()); });
    }
    void ComboBox2Change() {
        Messages.Guard([this] { Simulation_.SelectWorkMaterial(ComboBox2->currentIndex()); });
    }
    void Button3Click() override {
        Messages.Guard([this] { Simulation_.Start(); });
    }
    void Button4Click() override {
        Messages.Guard([this] { Simulation_.Pause(); });
    }
    void Button5Click() override {
        Messages.Guard([this] {
            Simulation_.Reset();
            emit RunReset();
        });
    }
    void Timer1Timer() {
        RunTick([this] { Simulation_.Tick(); });
    }

  protected:
    ModelForm(MessagePresenter presenter, const FormLook& look, QWidget* parent)
        : SimulatorForm(std::move(presenter), look, parent), Simulation_(DecimalSeparator()) {}
    ~ModelForm() override { ClosePlan(); }

    Model Simulation_;
};

// The instructions window of both simulators, made hidden at program start: "Help" shows it,
// its close button hides it again, and it never keeps the program alive on its own. The
// program's window shows its pictures in it and sets their texts.
class HelpForm : public QWidget {
    Q_OBJECT

  protected:
    // Gives the window its look and its fixed size.
    HelpForm(const FormLook& look, QWidget* parent);

    // Sets every text and picture of the window in the language in use.
    virtual void RetranslateUi() = 0;

    void changeEvent(QEvent* event) override;
};

// The frame's fields that every form fills alike: the form, its chart, process view and
// messages, and the menus' "Proces", "Pauza", "Polazno stanje", "Help", help page and plan bound
// to the form's handlers. The program adds what its model gives.
FrameProgram FormProgram(SimulatorForm& form);

// The main window around a program's form, which it makes its central widget: every sample a
// tick takes is recorded (the program says how), "Polazno stanje" clears the run kept, and the
// readouts follow every handler.
template <class ProgramForm>
class FormWindow : public MainFrame {
  public:
    ProgramForm& Form() const { return *Form_; }

  protected:
    // `form` is made for this window; `program` fills the frame's fields around it.
    FormWindow(ProgramForm* form, FrameProgram (*program)(ProgramForm&))
        : MainFrame(program(*form)), Form_(form) {
        connect(Form_, &SimulatorForm::RunReset, this, &MainFrame::ClearRun);
        Form_->SetAfterHandler([this] { RefreshReadouts(); });
    }

  private:
    ProgramForm* Form_;
};

}  // namespace cutsim::desktop
