#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "common/desktop/Bitmap.h"
#include "common/desktop/Dialogs.h"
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
class Oscilloscope;
class SpinEdit;
}  // namespace cutsim::desktop

namespace drillsim {

class TForm2;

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
    void SetHelpWindow(TForm2& form2) { Form2 = &form2; }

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

    // The controls, under their form names.
    cutsim::desktop::Image* Image1;
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    cutsim::desktop::SpinEdit* SpinEdit1;
    QRadioButton* RadioButton1;
    QLabel* Label12;
    QRadioButton* RadioButton2;
    QLabel* Label13;
    QLabel* Label6;
    QLabel* Label7;
    cutsim::desktop::SpinEdit* SpinEdit5;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    cutsim::desktop::SpinEdit* SpinEdit2;
    QLabel* Label4;
    QLineEdit* Edit2;
    cutsim::desktop::SpinEdit* SpinEdit3;
    QLabel* Label5;
    cutsim::desktop::SpinEdit* SpinEdit4;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button1;
    QPushButton* Button2;
    QFrame* Panel2;
    QLabel* Label8;
    QLabel* Label9;
    cutsim::desktop::SpinEdit* SpinEdit6;
    QLabel* Label11;
    QLabel* Label10;
    cutsim::desktop::SpinEdit* SpinEdit7;
    cutsim::desktop::Oscilloscope* Chart1;
    int Series1 = -1;  // axial force, N, on the left axis
    int Series2 = -1;  // torque, N·m, on the right axis
    QTimer* Timer1;

    cutsim::desktop::Dialogs Messages;

  private:
    void CreateControls();
    void SetUpChart();
    void SetTabOrder();
    void ConnectHandlers();

    DrillingSimulation Simulation_;
    std::unique_ptr<cutsim::desktop::Bitmap> FrameBitmap;
    TForm2* Form2 = nullptr;
};

}  // namespace drillsim
