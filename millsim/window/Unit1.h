#pragma once

#include <QList>
#include <QPointF>
#include <memory>
#include <string>
#include <string_view>

#include "common/form/SimulatorForm.h"
#include "common/frame/FormMessages.h"
#include "common/raster/Bitmap.h"
#include "millsim/model/MillingDisplay.h"
#include "millsim/model/MillingSimulation.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace millsim {

// The main window of the face-milling simulator. It owns the one MillingSimulation of the
// program and the view's frame bitmap, forwards every control event to one model operation,
// and shows what the model asks for through MillingDisplay. Its own handlers only set the
// chart's scales; "Exit", "Help" and the plan window are the shared form's.
//
// Every handler runs inside the error report of Messages: an error that escapes it (a spin box
// text that is no integer, a frame file that cannot be read, an axis maximum below its minimum)
// is shown in a modal box and the program goes on with the next event.
class TForm1 : public cutsim::desktop::ModelForm<MillingSimulation>, public MillingDisplay {
    Q_OBJECT

  public:
    // Builds the window and runs FormCreate. `presenter`, when given, shows every message in
    // place of the modal boxes from the start, FormCreate included (tests record them).
    explicit TForm1(cutsim::desktop::MessagePresenter presenter = {}, QWidget* parent = nullptr);

    // MillingDisplay.
    void ShowToothCount(const std::string& text) override;
    void ShowAllowance(const std::string& text) override;
    void SetAllowanceLimit(std::int32_t tenths) override;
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
    void SpinEdit6Change();
    void SpinEdit7Change();
    void SpinEdit8Change();

    // The controls, under their form names, with what each holds. The shared form's are the
    // process view (Image1, 369 × 281 px), the material lists, the buttons, the chart (Chart1:
    // forces and depth against time) and the run's timer.
    QFrame* Panel1;                        // the input data
    QLabel* Label1;                        // "POLAZNI PODACI"
    QGroupBox* GroupBox2;                  // the cutter
    QLabel* Label2;                        // caption of the cutter diameter
    cutsim::desktop::SpinEdit* SpinEdit1;  // cutter diameter, mm
    QLabel* Label3;                        // caption of the tooth count
    QLineEdit* Edit1;                      // tooth count, shown by the model
    cutsim::desktop::SpinEdit* SpinEdit2;  // cutter size, row 1..4 of the cutter table
    QGroupBox* GroupBox1;                  // the cutting regime
    QLabel* Label4;                        // caption of the cutting speed
    cutsim::desktop::SpinEdit* SpinEdit3;  // cutting speed, m/min
    QLabel* Label5;                        // caption of the table feed, first line
    QLabel* Label8;                        // caption of the table feed, second line
    cutsim::desktop::SpinEdit* SpinEdit4;  // table feed, mm/min
    QLabel* Label6;                        // caption of the allowance
    QLineEdit* Edit2;                      // machining allowance, mm, shown by the model
    cutsim::desktop::SpinEdit* SpinEdit5;  // machining allowance, 0.1 mm
    QLabel* Label7;                        // caption of the workpiece width
    cutsim::desktop::SpinEdit* SpinEdit6;  // workpiece width, mm
    QFrame* Panel2;                        // the chart's scales
    QLabel* Label9;                        // caption of the force maximum
    cutsim::desktop::SpinEdit* SpinEdit7;  // top of the force axis, N
    QLabel* Label10;                       // caption of the depth maximum
    cutsim::desktop::SpinEdit* SpinEdit8;  // top of the depth axis, mm
    int Series1 = -1;                      // total force of the engaged teeth, N, left axis
    int Series2 = -1;                      // sum of their depths of cut, mm, right axis
    int Series3 = -1;                      // mean force over a revolution, N, left axis

  protected:
    std::unique_ptr<cutsim::lab::ExperimentProgram> MakeExperimentProgram() override;
    // The program's parts of the exercise's help page (help/exercise*.html), compiled in.
    QString HelpPageFolder() const override { return QStringLiteral(":/millsim/help"); }
    // The refill held back while a tick ran is made now.
    void TickEnded() override;

  private:
    void CreateControls();
    // Sets every text of the window in the language in use.
    void RetranslateUi() override;
    void SetUpChart();
    void SetTabOrder();
    void ConnectHandlers();
    // Hands the points taken at the last refresh to the chart's series.
    void RefillChart();

    // The process view's frame bitmap, for the life of the window.
    cutsim::raster::Bitmap FrameBitmap;
    // The traces as they stood at the last RefreshOscilloscope: force, depth sum, mean force.
    QList<QPointF> ForcePoints_;
    QList<QPointF> DepthPoints_;
    QList<QPointF> MeanForcePoints_;
    // While a tick takes its samples, RefreshOscilloscope takes the points but leaves the
    // chart's costly refill to the end of the tick.
    bool ChartRefillPending_ = false;
};

}  // namespace millsim
