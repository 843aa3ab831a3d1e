#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>
#include <memory>
#include <string>

#include "common/desktop/Dialogs.h"
#include "common/raster/Bitmap.h"
#include "drillsim/model/DrillingSimulation.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace cutsim::desktop {
class Image;
class PlanWindow;
class Oscilloscope;
class SpinEdit;
}  // namespace cutsim::desktop

namespace drillsim {

class TForm2;
class DrillingFormExperiment;

// The main window of the drilling simulator. It owns the one DrillingSimulation of the program
// and the view's frame bitmap, forwards every control event to one model operation, and shows
// what the model asks for through DrillingDisplay. Its own handlers only set the chart's
// scales, show or hide the pre-hole input, show the help window and close the program.
//
// Every handler runs inside the error report of Messages: an error that escapes it (a spin box
// text that is no integer, a frame file that cannot be read, an axis maximum below its minimum)
// is shown in a modal box and the program goes on with the next event.
class TForm1 : public QWidget, public DrillingDisplay {
    Q_OBJECT

  public:
    // Builds the window and runs FormCreate. `presenter`, when given, shows every message in
    // place of the modal boxes from the start, FormCreate included (tests record them).
    explicit TForm1(cutsim::desktop::MessagePresenter presenter = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The help window that "Help" shows; it must outlive this window.
    void SetHelpWindow(TForm2& helpWindow);

    const DrillingSimulation& Simulation() const { return Simulation_; }

    // DrillingDisplay.
    void ShowDrillDiameter(const std::string& text) override;
    void ShowFeed(const std::string& text) override;
    void RedrawView() override;
    void RefreshOscilloscope() override;
    void Alert(std::string_view text, cutsim::AlertKind kind) override;
    void SetRunning(bool running) override;

    // Handlers, named after control and event.
    void FormCreate();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    void SpinEdit4Change();
    void SpinEdit5Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Timer1Timer();
    void SpinEdit6Change();
    void SpinEdit7Change();
    void Button1Click();
    void Button2Click();

    // Opens the window of the experiment plan, made on first use with this window's regime as
    // the plan's base; opened again it shows the plan and readings as they were.
    void ShowPlanWindow();
    cutsim::desktop::PlanWindow* PlanWindow() const { return PlanWindow_; }

    // The alerts and the error report of every handler.
    cutsim::desktop::Dialogs Messages;

    // The controls, under their form names, with what each holds.
    cutsim::desktop::Image* Image1;         // the process view, 369 × 353 px
    QFrame* Panel1;                         // the input data
    QLabel* Label1;                         // "POLAZNI PODACI"
    QLabel* Label2;                         // caption of the drill diameter
    QLineEdit* Edit1;                       // drill diameter, mm, shown by the model
    cutsim::desktop::SpinEdit* SpinEdit1;   // drill size, row 1..7 of the drill set
    QRadioButton* RadioButton1;             // drilling into full material
    QLabel* Label12;                        // "Bušenje"
    QRadioButton* RadioButton2;             // enlarging a pre-drilled hole
    QLabel* Label13;                        // "Proširivanje"
    QLabel* Label6;                         // caption of the pre-hole diameter, first line
    QLabel* Label7;                         // caption of the pre-hole diameter, second line
    cutsim::desktop::SpinEdit* SpinEdit5;   // pre-hole diameter, mm; shown when enlarging
    QGroupBox* GroupBox2;                   // the cutting regime
    QLabel* Label3;                         // caption of the cutting speed
    cutsim::desktop::SpinEdit* SpinEdit2;   // cutting speed, m/min
    QLabel* Label4;                         // caption of the feed
    QLineEdit* Edit2;                       // feed, mm/rev, shown by the model
    cutsim::desktop::SpinEdit* SpinEdit3;   // feed, 0.01 mm/rev
    QLabel* Label5;                         // caption of the hole depth
    cutsim::desktop::SpinEdit* SpinEdit4;   // hole depth, mm
    QComboBox* ComboBox1;                   // tool material
    QComboBox* ComboBox2;                   // workpiece material
    QPushButton* Button3;                   // "Proces": start the run
    QPushButton* Button4;                   // "Pauza": pause it
    QPushButton* Button5;                   // "Polazno stanje": back to the start position
    QPushButton* Button1;                   // "Exit"
    QPushButton* Button2;                   // "Help": the instructions window
    QFrame* Panel2;                         // the chart's scales
    QLabel* Label8;                         // caption of the force maximum, first line
    QLabel* Label9;                         // caption of the force maximum, second line
    cutsim::desktop::SpinEdit* SpinEdit6;   // top of the force axis, kN
    QLabel* Label11;                        // caption of the torque maximum, first line
    QLabel* Label10;                        // caption of the torque maximum, second line
    cutsim::desktop::SpinEdit* SpinEdit7;   // top of the torque axis, N·m
    cutsim::desktop::Oscilloscope* Chart1;  // the oscilloscope: force and torque against time
    int Series1 = -1;                       // axial force, N, on the left axis
    int Series2 = -1;                       // torque, N·m, on the right axis
    QTimer* Timer1;                         // the run: one Tick every 50 ms

  signals:
    // A tick has added a sample to the traces; the newest sample of the model is that sample.
    void SampleTaken();
    // A tick of the run is over (the model may have stopped the run in it).
    void Ticked();
    // The model raised an alert; emitted before its box opens.
    void Alerted(const QString& text, cutsim::AlertKind kind);
    // "Polazno stanje" has put the run back to its start position.
    void RunReset();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void CreateControls();
    // Sets every text of the window in the language in use; the texts that follow the run are
    // set from its state.
    void RetranslateUi();
    QString ToolMaterialPrompt() const;
    QString WorkMaterialPrompt() const;
    void SetUpChart();
    void SetTabOrder();
    void ConnectHandlers();

    // The model and the process view's frame bitmap, for the life of the window.
    DrillingSimulation Simulation_;
    cutsim::raster::Bitmap FrameBitmap;
    TForm2* HelpWindow_ = nullptr;
    // The experiment plan over this window's regime, and its window (a child of this one).
    std::unique_ptr<DrillingFormExperiment> Plan_;
    cutsim::desktop::PlanWindow* PlanWindow_ = nullptr;
    // The traces as they stood at the last RefreshOscilloscope: axial force and torque.
    QList<QPointF> ForcePoints_;
    QList<QPointF> TorquePoints_;
    // True while a timer tick runs: a refresh of the chart then comes with a new sample.
    bool Ticking_ = false;
};

}  // namespace drillsim
