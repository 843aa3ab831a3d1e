#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "common/desktop/Dialogs.h"
#include "common/raster/Bitmap.h"
#include "millsim/model/MillingDisplay.h"
#include "millsim/model/MillingSimulation.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace cutsim::desktop {
class Image;
class PlanWindow;
class Oscilloscope;
class SpinEdit;
}  // namespace cutsim::desktop

namespace millsim {

class TForm2;
class MillingFormExperiment;

// The main window of the face-milling simulator. It owns the one MillingSimulation of the
// program and the view's frame bitmap, forwards every control event to one model operation,
// and shows what the model asks for through MillingDisplay. Its own handlers only set the
// chart's scales, show the help window and close the program.
//
// Every handler runs inside the error report of Messages: an error that escapes it (a spin box
// text that is no integer, a frame file that cannot be read, an axis maximum below its minimum)
// is shown in a modal box and the program goes on with the next event.
class TForm1 : public QWidget, public MillingDisplay {
    Q_OBJECT

  public:
    // Builds the window and runs FormCreate. `presenter`, when given, shows every message in
    // place of the modal boxes from the start, FormCreate included (tests record them).
    explicit TForm1(cutsim::desktop::MessagePresenter presenter = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The instructions window that "Help" shows; it must outlive this window.
    void SetHelpWindow(TForm2& helpWindow);

    const MillingSimulation& Simulation() const { return Simulation_; }

    // MillingDisplay.
    void ShowToothCount(const std::string& text) override;
    void ShowAllowance(const std::string& text) override;
    void SetAllowanceLimit(std::int32_t tenths) override;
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
    void SpinEdit6Change();
    void ComboBox1Change();
    void ComboBox2Change();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Timer1Timer();
    void SpinEdit7Change();
    void SpinEdit8Change();
    void Button1Click();
    void Button2Click();

    // Opens the window of the experiment plan, made on first use with this window's regime as
    // the plan's base; opened again it shows the plan and readings as they were.
    void ShowPlanWindow();
    cutsim::desktop::PlanWindow* PlanWindow() const { return PlanWindow_; }

    // The alerts and the error report of every handler.
    cutsim::desktop::Dialogs Messages;

    // The controls, under their form names, with what each holds.
    cutsim::desktop::Image* Image1;         // the process view, 369 × 281 px
    QFrame* Panel1;                         // the input data
    QLabel* Label1;                         // "POLAZNI PODACI"
    QGroupBox* GroupBox2;                   // the cutter
    QLabel* Label2;                         // caption of the cutter diameter
    cutsim::desktop::SpinEdit* SpinEdit1;   // cutter diameter, mm
    QLabel* Label3;                         // caption of the tooth count
    QLineEdit* Edit1;                       // tooth count, shown by the model
    cutsim::desktop::SpinEdit* SpinEdit2;   // cutter size, row 1..4 of the cutter table
    QGroupBox* GroupBox1;                   // the cutting regime
    QLabel* Label4;                         // caption of the cutting speed
    cutsim::desktop::SpinEdit* SpinEdit3;   // cutting speed, m/min
    QLabel* Label5;                         // caption of the table feed, first line
    QLabel* Label8;                         // caption of the table feed, second line
    cutsim::desktop::SpinEdit* SpinEdit4;   // table feed, mm/min
    QLabel* Label6;                         // caption of the allowance
    QLineEdit* Edit2;                       // machining allowance, mm, shown by the model
    cutsim::desktop::SpinEdit* SpinEdit5;   // machining allowance, 0.1 mm
    QLabel* Label7;                         // caption of the workpiece width
    cutsim::desktop::SpinEdit* SpinEdit6;   // workpiece width, mm
    QComboBox* ComboBox1;                   // tool material
    QComboBox* ComboBox2;                   // workpiece material
    QPushButton* Button3;                   // "Proces": start the run
    QPushButton* Button4;                   // "Pauza": pause it
    QPushButton* Button5;                   // "Polazno stanje": back to the start position
    QPushButton* Button1;                   // "Exit"
    QPushButton* Button2;                   // "Help": the instructions window
    QFrame* Panel2;                         // the chart's scales
    QLabel* Label9;                         // caption of the force maximum
    cutsim::desktop::SpinEdit* SpinEdit7;   // top of the force axis, N
    QLabel* Label10;                        // caption of the depth maximum
    cutsim::desktop::SpinEdit* SpinEdit8;   // top of the depth axis, mm
    cutsim::desktop::Oscilloscope* Chart1;  // the oscilloscope: forces and depth against time
    int Series1 = -1;                       // total force of the engaged teeth, N, left axis
    int Series2 = -1;                       // sum of their depths of cut, mm, right axis
    int Series3 = -1;                       // mean force over a revolution, N, left axis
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
    // Sets every text of the window in the language in use.
    void RetranslateUi();
    QString ToolMaterialPrompt() const;
    QString WorkMaterialPrompt() const;
    void SetUpChart();
    void SetTabOrder();
    void ConnectHandlers();
    // Hands the points taken at the last refresh to the chart's series.
    void RefillChart();
    // Ends holding back the chart refills and makes the one still owed.
    void ReleaseChartRefill();

    // The model and the process view's frame bitmap, for the life of the window.
    MillingSimulation Simulation_;
    cutsim::raster::Bitmap FrameBitmap;
    TForm2* HelpWindow_ = nullptr;
    // The experiment plan over this window's regime, and its window (a child of this one).
    std::unique_ptr<MillingFormExperiment> Plan_;
    cutsim::desktop::PlanWindow* PlanWindow_ = nullptr;
    // The traces as they stood at the last RefreshOscilloscope: force, depth sum, mean force.
    QList<QPointF> ForcePoints_;
    QList<QPointF> DepthPoints_;
    QList<QPointF> MeanForcePoints_;
    // While a timer tick runs, RefreshOscilloscope takes the points but leaves the chart's
    // costly refill to the end of the tick.
    bool ChartRefillHeld_ = false;
    bool ChartRefillPending_ = false;
};

}  // namespace millsim
