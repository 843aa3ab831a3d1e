#pragma once

#include <QString>
#include <QList>
#include <QPointF>
#include <QWidget>

#include "common/desktop/Bitmap.h"
#include "common/desktop/Dialogs.h"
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
class Oscilloscope;
class SpinEdit;
}  // namespace cutsim::desktop

namespace millsim {

class TForm2;

// The main window of the face-milling simulator. It owns the model and the process view's
// frame bitmap, forwards every control event to exactly one model operation, and shows what
// the model asks for through MillingDisplay. Its own handlers only set the chart's scales,
// show the help window and close the program.
class TForm1 : public QWidget, public MillingDisplay {
    Q_OBJECT

  public:
    // Builds the window with its controls and runs FormCreate. `presenter`, when given, shows
    // the alerts and error reports instead of the modal boxes (tests record them).
    explicit TForm1(cutsim::desktop::MessagePresenter presenter = nullptr);
    ~TForm1() override;

    // The instructions window that "Help" shows; it must outlive this window.
    void SetHelpWindow(TForm2& helpWindow);

    // MillingDisplay.
    void ShowToothCount(const std::string& text) override;
    void ShowAllowance(const std::string& text) override;
    void SetAllowanceLimit(std::int32_t tenths) override;
    void RedrawView() override;
    void RefreshOscilloscope() override;
    void Alert(std::string_view text, cutsim::AlertKind kind) override;
    void SetRunning(bool running) override;

    // The handlers, named after control and event.
    void FormCreate();
    void SpinEdit1Change(const QString& text);
    void SpinEdit2Change(const QString& text);
    void SpinEdit3Change(const QString& text);
    void SpinEdit4Change(const QString& text);
    void SpinEdit5Change(const QString& text);
    void SpinEdit6Change(const QString& text);
    void ComboBox1Change();
    void ComboBox2Change();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Timer1Timer();
    void SpinEdit7Change(const QString& text);
    void SpinEdit8Change(const QString& text);
    void Button1Click();
    void Button2Click();

    // The model and the process view's frame bitmap, for the life of the window.
    MillingSimulation Simulation;
    cutsim::desktop::Bitmap FrameBitmap;
    // The alerts and the default error report of every handler.
    cutsim::desktop::Dialogs Messages;

    // The controls, by their form names.
    cutsim::desktop::Image* Image1;
    QFrame* Panel1;
    QLabel* Label1;
    QGroupBox* GroupBox2;
    QLabel* Label2;
    cutsim::desktop::SpinEdit* SpinEdit1;
    QLabel* Label3;
    QLineEdit* Edit1;
    cutsim::desktop::SpinEdit* SpinEdit2;
    QGroupBox* GroupBox1;
    QLabel* Label4;
    cutsim::desktop::SpinEdit* SpinEdit3;
    QLabel* Label5;
    QLabel* Label8;
    cutsim::desktop::SpinEdit* SpinEdit4;
    QLabel* Label6;
    QLineEdit* Edit2;
    cutsim::desktop::SpinEdit* SpinEdit5;
    QLabel* Label7;
    cutsim::desktop::SpinEdit* SpinEdit6;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button1;
    QPushButton* Button2;
    QFrame* Panel2;
    QLabel* Label9;
    cutsim::desktop::SpinEdit* SpinEdit7;
    QLabel* Label10;
    cutsim::desktop::SpinEdit* SpinEdit8;
    cutsim::desktop::Oscilloscope* Chart1;
    QTimer* Timer1;
    // Series1 (force), Series2 (depth sum) and Series3 (mean force) of Chart1.
    int Series1;
    int Series2;
    int Series3;

  private:
    void CreateControls();
    void ConnectEvents();
    // Hands the points taken at the last refresh to the chart's series.
    void RefillChart();
    // Ends holding back the chart refills and makes the one still owed.
    void ReleaseChartRefill();

    TForm2* HelpWindow_ = nullptr;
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
