#pragma once

#include <QList>
#include <QPointF>
#include <memory>
#include <string>

#include "common/form/SimulatorForm.h"
#include "common/frame/FormMessages.h"
#include "common/raster/Bitmap.h"
#include "drillsim/model/DrillingSimulation.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace drillsim {

// The main window of the drilling simulator. It owns the one DrillingSimulation of the program
// and the view's frame bitmap, forwards every control event to one model operation, and shows
// what the model asks for through DrillingDisplay. Its own handlers only set the chart's
// scales and show or hide the pre-hole input; "Exit", "Help" and the plan window are the
// shared form's.
//
// Every handler runs inside the error report of Messages: an error that escapes it (a spin box
// text that is no integer, a frame file that cannot be read, an axis maximum below its minimum)
// is shown in a modal box and the program goes on with the next event.
class TForm1 : public cutsim::desktop::ModelForm<DrillingSimulation>, public DrillingDisplay {
    Q_OBJECT

  public:
    // Builds the window and runs FormCreate. `presenter`, when given, shows every message in
    // place of the modal boxes from the start, FormCreate included (tests record them).
    explicit TForm1(cutsim::desktop::MessagePresenter presenter = {}, QWidget* parent = nullptr);

    // DrillingDisplay.
    void ShowDrillDiameter(const std::string& text) override;
    void ShowFeed(const std::string& text) override;
    void RedrawView() override;
    void RefreshOscilloscope() override;
    void Alert(std::string_view text, cutsim::AlertKind kind) override;
    void SetRunning(bool running) override;

    // Handlers, named after control and event; those of the material lists, of "Proces",
    // "Pauza", "Polazno stanje", "Exit" and "Help" and of the run's timer are the shared form's.
    void FormCreate();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    void SpinEdit4Change();
    void SpinEdit5Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void SpinEdit6Change();
    void SpinEdit7Change();

    // The controls, under their form names, with what each holds. The shared form's are the
    // process view (Image1, 369 × 353 px), the material lists, the buttons, the chart (Chart1:
    // force and torque against time) and the run's timer.
    QFrame* Panel1;                        // the input data
    QLabel* Label1;                        // "POLAZNI PODACI"
    QLabel* Label2;                        // caption of the drill diameter
    QLineEdit* Edit1;                      // drill diameter, mm, shown by the model
    cutsim::desktop::SpinEdit* SpinEdit1;  // drill size, row 1..7 of the drill set
    QRadioButton* RadioButton1;            // drilling into full material
    QLabel* Label12;                       // "Bušenje"
    QRadioButton* RadioButton2;            // enlarging a pre-drilled hole
    QLabel* Label13;                       // "Proširivanje"
    QLabel* Label6;                        // caption of the pre-hole diameter, first line
    QLabel* Label7;                        // caption of the pre-hole diameter, second line
    cutsim::desktop::SpinEdit* SpinEdit5;  // pre-hole diameter, mm; shown when enlarging
    QGroupBox* GroupBox2;                  // the cutting regime
    QLabel* Label3;                        // caption of the cutting speed
    cutsim::desktop::SpinEdit* SpinEdit2;  // cutting speed, m/min
    QLabel* Label4;                        // caption of the feed
    QLineEdit* Edit2;                      // feed, mm/rev, shown by the model
    cutsim::desktop::SpinEdit* SpinEdit3;  // feed, 0.01 mm/rev
    QLabel* Label5;                        // caption of the hole depth
    cutsim::desktop::SpinEdit* SpinEdit4;  // hole depth, mm
    QFrame* Panel2;                        // the chart's scales
    QLabel* Label8;                        // caption of the force maximum, first line
    QLabel* Label9;                        // caption of the force maximum, second line
    cutsim::desktop::SpinEdit* SpinEdit6;  // top of the force axis, kN
    QLabel* Label11;                       // caption of the torque maximum, first line
    QLabel* Label10;                       // caption of the torque maximum, second line
    cutsim::desktop::SpinEdit* SpinEdit7;  // top of the torque axis, N·m
    int Series1 = -1;                      // axial force, N, on the left axis
    int Series2 = -1;                      // torque, N·m, on the right axis

  protected:
    std::unique_ptr<cutsim::lab::ExperimentProgram> MakeExperimentProgram() override;
    // The program's parts of the exercise's help page (help/exercise*.html), compiled in.
    QString HelpPageFolder() const override { return QStringLiteral(":/drillsim/help"); }

  private:
    void CreateControls();
    // Sets every text of the window in the language in use; the texts that follow the run are
    // set from its state.
    void RetranslateUi() override;
    void SetUpChart();
    void SetTabOrder();
    void ConnectHandlers();

    // The process view's frame bitmap, for the life of the window.
    cutsim::raster::Bitmap FrameBitmap;
    // The traces as they stood at the last RefreshOscilloscope: axial force and torque.
    QList<QPointF> ForcePoints_;
    QList<QPointF> TorquePoints_;
};

}  // namespace drillsim
