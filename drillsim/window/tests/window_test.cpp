// The drilling main window on the offscreen platform, with every message recorded instead of
// shown. The tests run in the program's own folder, where the frame pictures lie, and drive the
// run by calling the timer's handler directly.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "common/chart/Oscilloscope.h"
#include "common/frame/FormMessages.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Image.h"
#include "common/widgets/SpinEdit.h"
#include "drillsim/window/MainWindow.h"
#include "drillsim/window/Unit1.h"
#include "drillsim/window/Unit2.h"

using cutsim::desktop::AxisSide;
using cutsim::desktop::MessageKind;
using cutsim::desktop::SpinEdit;
using drillsim::DrillingSimulation;
using drillsim::TForm1;
using drillsim::TForm2;

namespace {

// One message caught by the presenter: its text, its kind, and whether Timer1 was active at that
// moment. The breakage test expects false here, while a tick's report expects true.
struct Message {
    QString Text;
    MessageKind Kind;
    bool TimerRunning;  // the run's timer at the moment the message was shown
};

// RunWhileTimerIsOn gives up at this count, so a run that never stops ends the loop instead of
// hanging. RunToTheEndOfTravel then checks that ticks stayed below it, which shows the run stopped
// on its own.
constexpr int TickLimit = 2000;  // far more ticks than the longest run at the start regime

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. That happens
// once per data row for slots that have a matching _data slot.
class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ControlGeometry_data();
    void ControlGeometry();
    void Captions_data();
    void Captions();
    void SpinEditSettings_data();
    void SpinEditSettings();
    void StartState();
    void FocusAndTabOrder();
    void StartWithoutMaterials();
    void RunToTheEndOfTravel();
    void BreakageStopsTheTimerBeforeTheMessage();
    void ResetDuringARun();
    void PreHoleInputFollowsTheMode();
    void AxisBoxes_data();
    void AxisBoxes();
    void HelpWindowIsOneInstance();
    void MaterialTextThatIsNoItemGivesWayToTheChoice();
    void TypedValueOutOfRangeReachesTheModelUntilFocusLeaves();
    void TextThatIsNoIntegerChangesNothing_data();
    void TextThatIsNoIntegerChangesNothing();
    void DrillSizeWithTheDepthBoxEmptiedTakesTheRowButNotTheTravel();
    void MissingFrameDuringARunIsReportedOncePerStreak();
    void MissingStartFrameIsReportedOnceInTheProgramsRun();
    void TicksGoOnWhileATickReportIsOpen();

  private:
    // Read-only view of the form's simulation state, which the tests compare against the controls.
    const DrillingSimulation& Model() const { return Form->Simulation(); }
    template <class Control>
    Control* Find(const QString& name) const {
        // findChild searches all descendants by object name, so a control nested in a panel or
        // group box is still found; it returns null when no child has that name.
        return Form->findChild<Control*>(name);
    }
    void ChooseMaterials(int tool, int workpiece);
    // Calls the timer's handler while the timer is on; returns the number of ticks.
    int RunWhileTimerIsOn();
    void FocusOut(QWidget* control);

    QString ProgramFolder;
    std::vector<Message> Messages;
    // The form inside its main window, as the program shows it.
    std::unique_ptr<drillsim::MainWindow> Window;
    TForm1* Form = nullptr;
    std::unique_ptr<TForm2> Help;
};

// Runs once before all tests. Expected texts such as Edit2's "0,2" and the rejected "2,5" are
// written for this Serbian Latin default locale.
void WindowTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    ProgramFolder = QCoreApplication::applicationDirPath();
    // Relative picture names such as "20_6.BMP" resolve against the current directory, so it must
    // be the program folder before any form loads its frames.
    QVERIFY(QDir::setCurrent(ProgramFolder));
    QVERIFY2(QFile::exists("20_6.BMP"), "the frame pictures lie beside the program");
}

void WindowTest::init() {
    // Restored here as well as in cleanup, so every test and data row starts in the program folder
    // even after a missing-frame test switched away.
    QVERIFY(QDir::setCurrent(ProgramFolder));
    Messages.clear();
    // Form is cleared before the window is built because the presenter lambda reads it. A report
    // raised inside the constructor then records TimerRunning as false instead of touching an
    // unset pointer.
    Form = nullptr;
    Window = std::make_unique<drillsim::MainWindow>([this](const QString& text, MessageKind kind) {
        Messages.push_back({text, kind, Form && Form->Timer1->isActive()});
    });
    Form = &Window->Form();
    // The help window is owned by the test, not by the main window, and is handed to the form by
    // reference.
    Help = std::make_unique<TForm2>();
    Form->SetHelpWindow(*Help);
}

void WindowTest::cleanup() {
    // Cleared first so the recording lambda does not read a form that is being destroyed.
    Form = nullptr;
    // Window goes before Help, the window given to the form by SetHelpWindow in init.
    Window.reset();
    Help.reset();
    // The missing-frame tests switch to a QTemporaryDir that is removed when the test returns, so
    // the directory is put back here.
    QDir::setCurrent(ProgramFolder);
}

// Sets the combo indexes directly. The model stores one more than the index, so index 3 becomes
// ToolMaterial 4 (see RunToTheEndOfTravel).
void WindowTest::ChooseMaterials(int tool, int workpiece) {
    Form->ComboBox1->setCurrentIndex(tool);
    Form->ComboBox2->setCurrentIndex(workpiece);
}

// Calls the tick handler synchronously with no event loop, so the QTimer itself never fires. The
// run ends when the handler stops the timer or when TickLimit is reached.
int WindowTest::RunWhileTimerIsOn() {
    int ticks = 0;
    while (Form->Timer1->isActive() && ticks < TickLimit) {
        Form->Timer1Timer();
        ++ticks;
    }
    return ticks;
}

void WindowTest::FocusOut(QWidget* control) {
    // A synthetic focus-out sent straight to the control runs its leave-the-box handling without
    // showing the window or moving real focus.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &focusOut);
}

// One row per control: its object name and its expected geometry, which is relative to the
// control's own parent widget rather than the form.
void WindowTest::ControlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    const std::pair<const char*, QRect> rows[]{
        {"Image1", {232, 0, 369, 353}},    {"Panel1", {8, 8, 217, 281}},
        {"Edit1", {128, 32, 33, 21}},      {"SpinEdit1", {160, 32, 17, 22}},
        {"RadioButton1", {8, 64, 17, 17}}, {"RadioButton2", {8, 88, 17, 17}},
        {"SpinEdit5", {128, 120, 49, 22}}, {"GroupBox2", {8, 152, 201, 113}},
        {"SpinEdit2", {144, 16, 49, 22}},  {"Edit2", {144, 48, 33, 21}},
        {"SpinEdit3", {176, 48, 17, 22}},  {"SpinEdit4", {144, 80, 49, 22}},
        {"ComboBox1", {8, 296, 217, 21}},  {"ComboBox2", {8, 328, 217, 21}},
        {"Button3", {8, 384, 57, 25}},     {"Button4", {72, 384, 57, 25}},
        {"Button5", {8, 424, 121, 25}},    {"Button1", {8, 464, 57, 25}},
        {"Button2", {72, 464, 57, 25}},    {"Panel2", {136, 360, 89, 137}},
        {"SpinEdit6", {16, 40, 49, 22}},   {"SpinEdit7", {16, 104, 49, 22}},
        {"Chart1", {232, 360, 369, 137}},
    };
    // The name serves both as the row tag and as the looked-up object name.
    for (const auto& [name, geometry] : rows) QTest::newRow(name) << name << geometry;
}

void WindowTest::ControlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* control = Find<QWidget>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
}

// Each row gives a label's name, the object name of its parent, its position inside that parent
// and its exact caption.
void WindowTest::Captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label1") << "Label1"
                            << "Panel1" << QPoint(48, 8) << "POLAZNI PODACI";
    QTest::newRow("Label2") << "Label2"
                            << "Panel1" << QPoint(16, 40) << "Prečnik burgije, mm";
    QTest::newRow("Label12") << "Label12"
                             << "Panel1" << QPoint(32, 64) << "Bušenje";
    QTest::newRow("Label13") << "Label13"
                             << "Panel1" << QPoint(32, 88) << "Proširivanje";
    QTest::newRow("Label6") << "Label6"
                            << "Panel1" << QPoint(24, 112) << "Prečnik otvora";
    QTest::newRow("Label7") << "Label7"
                            << "Panel1" << QPoint(24, 128) << "obratka, mm";
    QTest::newRow("Label3") << "Label3"
                            << "GroupBox2" << QPoint(8, 24) << "Brzina rezanja, m/min";
    QTest::newRow("Label4") << "Label4"
                            << "GroupBox2" << QPoint(8, 56) << "Korak, mm/o";
    QTest::newRow("Label5") << "Label5"
                            << "GroupBox2" << QPoint(8, 88) << "Dubina otvora, mm";
    QTest::newRow("Label8") << "Label8"
                            << "Panel2" << QPoint(16, 8) << "Maksimalna";
    QTest::newRow("Label9") << "Label9"
                            << "Panel2" << QPoint(18, 24) << "sila, kN";
    QTest::newRow("Label11") << "Label11"
                             << "Panel2" << QPoint(16, 72) << "Maksimalni";
    QTest::newRow("Label10") << "Label10"
                             << "Panel2" << QPoint(10, 88) << "moment, Nm";
}

// Checks where each caption sits and what it says, then whether it is drawn in full.
void WindowTest::Captions() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QPoint, position);
    QFETCH(QString, caption);
    auto* label = Find<QLabel>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->parentWidget()->objectName(), parent);
    QCOMPARE(label->pos(), position);
    QCOMPARE(label->text(), caption);
    // The caption fits its label and stays inside its parent.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));
    // right() is x + width − 1. For Label1 at x 48 in Panel1 (217 wide), the label's last column
    // must be at most 216.
    QVERIFY(label->geometry().right() < label->parentWidget()->width());
}

// Each row gives a SpinEdit's bounds, its step and its text at start. Only the feed box steps by
// 5.
void WindowTest::SpinEditSettings_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("start");
    QTest::newRow("drill size") << "SpinEdit1" << 1 << 7 << 1 << "4";
    QTest::newRow("cutting speed") << "SpinEdit2" << 5 << 80 << 1 << "30";
    QTest::newRow("feed") << "SpinEdit3" << 5 << 100 << 5 << "20";
    QTest::newRow("hole depth") << "SpinEdit4" << 1 << 130 << 1 << "20";
    QTest::newRow("pre-hole") << "SpinEdit5" << 0 << 30 << 1 << "0";
    QTest::newRow("force maximum") << "SpinEdit6" << 1 << 20 << 1 << "6";
    QTest::newRow("torque maximum") << "SpinEdit7" << 1 << 200 << 1 << "60";
}

void WindowTest::SpinEditSettings() {
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(QString, start);
    auto* box = Find<SpinEdit>(name);
    QVERIFY(box != nullptr);
    QCOMPARE(box->MinValue(), minimum);
    QCOMPARE(box->MaxValue(), maximum);
    QCOMPARE(box->Increment(), step);
    // The start value is compared as text, as the box shows it.
    QCOMPARE(box->Text(), start);
}

// Checks the freshly built form before any input.
void WindowTest::StartState() {
    QCOMPARE(Form->windowTitle(), "Odredjivanje otpora rezanja pri busenju i prosirivanju");
    QVERIFY(!Form->windowIcon().isNull());
    // With every picture in place, building the window raises no report; compare
    // MissingStartFrameIsReportedOnceInTheProgramsRun.
    QVERIFY(Messages.empty());
    QCOMPARE(Form->Edit1->text(), "20");
    QCOMPARE(Form->Edit2->text(), "0,2");
    QVERIFY(Form->Edit1->isReadOnly() && Form->Edit2->isReadOnly());
    QCOMPARE(Form->GroupBox2->title(), "Režim rezanja");
    QVERIFY(Form->RadioButton1->isChecked());
    QVERIFY(!Form->RadioButton2->isChecked());
    QVERIFY(Form->RadioButton1->text().isEmpty() && Form->RadioButton2->text().isEmpty());
    QVERIFY(Form->Label6->isHidden() && Form->Label7->isHidden() && Form->SpinEdit5->isHidden());
    QVERIFY(Form->Label1->font().bold());

    // No item is selected: the shown text is edit text acting as a prompt, not one of the 5 items.
    QCOMPARE(Form->ComboBox1->currentIndex(), -1);
    QCOMPARE(Form->ComboBox1->currentText(), "Materijal alata");
    QCOMPARE(Form->ComboBox1->count(), 5);
    QCOMPARE(Form->ComboBox1->itemText(4), "C9683");
    QCOMPARE(Form->ComboBox2->currentIndex(), -1);
    QCOMPARE(Form->ComboBox2->currentText(), "Materijal obratka");
    QCOMPARE(Form->ComboBox2->count(), 10);
    QCOMPARE(Form->ComboBox2->itemText(2), "NL 800-2");
    QCOMPARE(Form->ComboBox2->itemText(9), "AlMg8");

    const std::pair<QPushButton*, const char*> buttons[]{{Form->Button3, "Proces"},
                                                         {Form->Button4, "Pauza"},
                                                         {Form->Button5, "Polazno stanje"},
                                                         {Form->Button1, "Exit"},
                                                         {Form->Button2, "Help"}};
    for (const auto& [button, caption] : buttons) QCOMPARE(button->text(), caption);

    // The axis maxima follow the start values of SpinEdit6 and SpinEdit7. The force box is scaled
    // by 1000 (6 → 6000) and the torque box is taken as is (60 → 60), as AxisBoxes shows.
    QCOMPARE(Form->Chart1->Maximum(AxisSide::Left), 6000.0);
    QCOMPARE(Form->Chart1->Maximum(AxisSide::Right), 60.0);
    QCOMPARE(Form->Chart1->Minimum(AxisSide::Left), 0.0);
    QCOMPARE(Form->Chart1->Minimum(AxisSide::Right), 0.0);
    QCOMPARE(Form->Chart1->SeriesCount(), 2);
    QCOMPARE(Form->Chart1->PointCount(Form->Series1), 0);
    QCOMPARE(Form->Chart1->PointCount(Form->Series2), 0);

    QVERIFY(!Form->Timer1->isActive());
    // The run's tick period in milliseconds. The tests mostly call the handler themselves instead
    // of waiting for it.
    QCOMPARE(Form->Timer1->interval(), 50);

    // The process view is drawn: the workpiece, and the drill frame at its start position.
    const QImage& view = Form->Image1->Picture();
    // Pixels at fixed points of the process picture are compared against the shared colour
    // constants, to show the view was drawn at construction.
    QCOMPARE(view.pixel(130, 200), cutsim::desktop::Colors::Silver);
    QCOMPARE(view.pixel(60, 200), cutsim::desktop::Colors::White);
    QCOMPARE(view.pixel(130, 74), cutsim::desktop::Colors::Black);
    QVERIFY(Help->isHidden());
}

void WindowTest::FocusAndTabOrder() {
    // Focus only settles once the window is shown and exposed, so the first focused widget can be
    // checked.
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    QCOMPARE(Form->focusWidget(), Form->Button1);

    const QList<QWidget*> expected{
        Form->Button1,   Form->Button2,   Form->SpinEdit2, Form->SpinEdit3,    Form->Edit2,
        Form->SpinEdit4, Form->Edit1,     Form->SpinEdit1, Form->RadioButton1, Form->RadioButton2,
        Form->SpinEdit5, Form->ComboBox1, Form->ComboBox2, Form->Chart1,       Form->Button3,
        Form->Button4,   Form->Button5,   Form->SpinEdit6, Form->SpinEdit7};
    // The focus chain also holds widgets outside the list; those are skipped, and only the order
    // of the listed ones is compared.
    QList<QWidget*> chain;
    QWidget* widget = Form->Button1;
    do {
        if (expected.contains(widget)) chain.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != Form->Button1 && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
}

// With both combos still at index −1, "Proces" gives one warning and does not start the timer.
void WindowTest::StartWithoutMaterials() {
    Form->Button3->click();
    QCOMPARE(Messages.size(), 1u);
    QCOMPARE(Messages[0].Text, "Izaberite materijal alata i obratka!");
    QCOMPARE(Messages[0].Kind, MessageKind::Warning);
    QVERIFY(!Form->Timer1->isActive());
}

void WindowTest::RunToTheEndOfTravel() {
    ChooseMaterials(3, 4);  // K50 in C4730
    // The model's material numbers are the combo indexes plus one.
    QCOMPARE(Model().ToolMaterial, 4);
    QCOMPARE(Model().WorkMaterial, 5);
    Form->Button3->click();
    QVERIFY(Form->Timer1->isActive());

    const int ticks = RunWhileTimerIsOn();
    QVERIFY(Messages.empty());
    QVERIFY(!Form->Timer1->isActive());
    // More than 200 ticks shows the run actually progressed. Fewer than TickLimit shows the
    // handler stopped the timer itself.
    QVERIFY(ticks > 200 && ticks < TickLimit);
    // The run ends with the drill top within 300 px of the travel limit.
    QVERIFY(Model().DrillTopY > Model().TravelLimitPx - 300);
    QCOMPARE(Model().FrameIndex, 0);

    // The chart holds the 277 samples of each trace as they stood at the last refresh: the
    // newest sample is the one still in the last place after the shift.
    const QList<QPointF> force = Form->Chart1->Points(Form->Series1);
    const QList<QPointF> torque = Form->Chart1->Points(Form->Series2);
    QCOMPARE(force.size(), DrillingSimulation::TraceLength);
    QCOMPARE(torque.size(), DrillingSimulation::TraceLength);
    const int last = DrillingSimulation::TraceLength - 1;
    // The chart's last point takes its x from the model's time axis and its y from the traces, so
    // chart and model agree at the newest sample.
    QCOMPARE(force.at(last).x(), Model().TimeAxis[last]);
    QCOMPARE(force.at(last).y(), Model().ForceTrace[last]);
    QCOMPARE(torque.at(last).y(), Model().TorqueTrace[last]);
    // The thresholds show that real cutting values were plotted, not the zeros left by a reset.
    QVERIFY(force.at(last).y() > 1000.0);
    QVERIFY(torque.at(last).y() > 10.0);

    // "Proces" once more ticks on for at most six ticks and stops again.
    Form->Button3->click();
    QVERIFY(RunWhileTimerIsOn() <= 6);
}

void WindowTest::BreakageStopsTheTimerBeforeTheMessage() {
    // Index 1 of the drill-size box shows 5 in Edit1.
    Form->SpinEdit1->SetValue(1);  // 5 mm drill
    QCOMPARE(Form->Edit1->text(), "5");
    ChooseMaterials(0, 0);  // C7680 in C1540
    Form->Button3->click();
    RunWhileTimerIsOn();

    QCOMPARE(Messages.size(), 1u);
    QCOMPARE(Messages[0].Text, "Nastaje lom burgije!");
    QCOMPARE(Messages[0].Kind, MessageKind::Error);
    // TimerRunning false proves the timer was stopped before the error was presented, so no tick
    // can run while the box is open.
    QVERIFY(!Messages[0].TimerRunning);
    // The chart still shows the tick before the breakage: the breaking tick's larger force sits
    // in the trace but was never shown.
    const int last = DrillingSimulation::TraceLength - 1;
    QVERIFY(Form->Chart1->Points(Form->Series1).at(last).y() < Model().ForceTrace[last]);
}

// A reset in the middle of a run must stop the timer, return the drill and clear both traces.
void WindowTest::ResetDuringARun() {
    ChooseMaterials(3, 4);
    Form->Button3->click();
    // Sixty direct ticks move the drill off its start position without finishing the run.
    for (int tick = 0; tick < 60; ++tick) Form->Timer1Timer();
    QVERIFY(Model().DrillTopY > -300.0);

    Form->Button5->click();
    QVERIFY(!Form->Timer1->isActive());
    QCOMPARE(Model().DrillTopY, -300.0);
    const QList<QPointF> force = Form->Chart1->Points(Form->Series1);
    const QList<QPointF> torque = Form->Chart1->Points(Form->Series2);
    QCOMPARE(force.size(), DrillingSimulation::TraceLength);
    for (int i = 0; i < DrillingSimulation::TraceLength; ++i) {
        QCOMPARE(force.at(i).y(), 0.0);
        QCOMPARE(torque.at(i).y(), 0.0);
    }
    // After the reset the time axis ends at zero, and its first point lies 276 revolution periods
    // earlier, across the 277 points of the trace.
    QCOMPARE(force.at(0).x(), -276.0 * Model().RevolutionPeriod);
    QCOMPARE(force.at(DrillingSimulation::TraceLength - 1).x(), 0.0);

    // Pause and "Proces" again after the reset continue from the start position.
    Form->Button3->click();
    QVERIFY(Form->Timer1->isActive());
    // "Pauza" stops the timer that "Proces" started.
    Form->Button4->click();
    QVERIFY(!Form->Timer1->isActive());
}

void WindowTest::PreHoleInputFollowsTheMode() {
    // A click on the "Proširivanje" caption does not switch modes; only the radio button does.
    QTest::mouseClick(Form->Label13, Qt::LeftButton);
    QCOMPARE(Model().Mode, drillsim::Drilling);
    QVERIFY(Form->SpinEdit5->isHidden());

    Form->RadioButton2->click();
    QCOMPARE(Model().Mode, drillsim::Enlarging);
    QVERIFY(!Form->Label6->isHidden() && !Form->Label7->isHidden());
    QVERIFY(!Form->SpinEdit5->isHidden());

    // Setting the pre-hole box to 10 gives a pre-hole half width of 11 px in the model.
    Form->SpinEdit5->SetValue(10);
    QCOMPARE(Model().PreHoleHalfWidthPx, 11);
    Form->RadioButton1->click();
    QCOMPARE(Model().Mode, drillsim::Drilling);
    QVERIFY(Form->Label6->isHidden() && Form->Label7->isHidden() && Form->SpinEdit5->isHidden());
    // Leaving the enlarging mode hides the pre-hole box but keeps its text.
    QCOMPARE(Form->SpinEdit5->Text(), "10");
}

// Each row types a text into an axis box and gives both expected axis maxima and the expected
// error text, or "" when no report is wanted.
void WindowTest::AxisBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("leftMaximum");
    QTest::addColumn<double>("rightMaximum");
    QTest::addColumn<QString>("error");
    QTest::newRow("force 20 kN") << "SpinEdit6"
                                 << "20" << 20000.0 << 60.0 << "";
    QTest::newRow("torque 1 Nm") << "SpinEdit7"
                                 << "1" << 6000.0 << 1.0 << "";
    QTest::newRow("force typed 0") << "SpinEdit6"
                                   << "0" << 0.0 << 60.0 << "";
    // A negative value is refused by the chart with an error report, and both maxima keep their
    // previous values.
    QTest::newRow("force typed negative")
        << "SpinEdit6"
        << "-3" << 6000.0 << 60.0 << "Axis Maximum Value must be >= Minimum";
    QTest::newRow("torque typed negative")
        << "SpinEdit7"
        << "-1" << 6000.0 << 60.0 << "Axis Maximum Value must be >= Minimum";
    // 2147483647 × 1000 gives 2147483647000; the product must come out as that finite double.
    QTest::newRow("huge force stays finite") << "SpinEdit6"
                                             << "2147483647" << 2147483647000.0 << 60.0 << "";
}

void WindowTest::AxisBoxes() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(double, leftMaximum);
    QFETCH(double, rightMaximum);
    QFETCH(QString, error);
    // SetText goes through the same handling as typed input, including the parsing that can report
    // an error.
    Find<SpinEdit>(box)->SetText(text);
    QCOMPARE(Form->Chart1->Maximum(AxisSide::Left), leftMaximum);
    QCOMPARE(Form->Chart1->Maximum(AxisSide::Right), rightMaximum);
    if (error.isEmpty()) {
        QVERIFY(Messages.empty());
    } else {
        QCOMPARE(Messages.size(), 1u);
        QCOMPARE(Messages[0].Kind, MessageKind::ErrorReport);
        QCOMPARE(Messages[0].Text, error);
    }
}

// Opening the help window repeatedly must show the one instance handed over in init.
void WindowTest::HelpWindowIsOneInstance() {
    Form->show();
    Form->Button2->click();
    QVERIFY(Help->isVisible());
    QCOMPARE(Help->windowTitle(), "Instrukcije");
    Help->close();
    QVERIFY(!Help->isVisible());
    Form->Button2->click();
    Form->Button2->click();
    QVERIFY(Help->isVisible());
    int helpWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Every top-level TForm2 is counted, so a second help window created by a click would make
        // the count 2.
        helpWindows += qobject_cast<TForm2*>(window) != nullptr;
    }
    QCOMPARE(helpWindows, 1);
    // The instruction page is shown unscaled from its top-left corner.
    QCOMPARE(Help->Image1->geometry(), QRect(8, 8, 401, 393));
    QCOMPARE(Help->Image1->pixmap().size(), QSize(404, 391));
    // Without Qt::WA_QuitOnClose, closing the help window cannot end the application.
    QVERIFY(!Help->testAttribute(Qt::WA_QuitOnClose));
}

void WindowTest::MaterialTextThatIsNoItemGivesWayToTheChoice() {
    // Typed "xyz": no item, so the model keeps K40; leaving the box shows K40 again.
    ChooseMaterials(2, 4);
    Form->ComboBox1->setEditText("xyz");
    FocusOut(Form->ComboBox1);
    QCOMPARE(Form->ComboBox1->currentText(), "K40");
    QCOMPARE(Model().ToolMaterial, 3);
    // Nothing chosen yet: the prompt comes back.
    TForm1 fresh([](const QString&, MessageKind) {});
    fresh.ComboBox2->setEditText("xyz");
    FocusOut(fresh.ComboBox2);
    QCOMPARE(fresh.ComboBox2->currentText(), "Materijal obratka");
    // Messages only records the main window's presenter; the check shows that Form raised no
    // report for the unknown material text.
    QVERIFY(Messages.empty());
}

void WindowTest::TypedValueOutOfRangeReachesTheModelUntilFocusLeaves() {
    // 90 is above the box's maximum of 80, yet it reaches the model immediately.
    Form->SpinEdit2->SetText("90");
    QCOMPARE(Model().CuttingSpeed, 90.0);
    FocusOut(Form->SpinEdit2);
    // Leaving the box clamps its text to the maximum, and the model follows without any report.
    QCOMPARE(Form->SpinEdit2->Text(), "80");
    QCOMPARE(Model().CuttingSpeed, 80.0);
    QVERIFY(Messages.empty());
}

// Texts that do not parse as an integer: empty, a lone sign, and a decimal.
void WindowTest::TextThatIsNoIntegerChangesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("speed emptied") << "SpinEdit2"
                                   << "";
    QTest::newRow("feed lone sign") << "SpinEdit3"
                                    << "-";
    QTest::newRow("depth decimal") << "SpinEdit4"
                                   << "2,5";
    QTest::newRow("pre-hole emptied") << "SpinEdit5"
                                      << "";
    QTest::newRow("drill size emptied") << "SpinEdit1"
                                        << "";
}

void WindowTest::TextThatIsNoIntegerChangesNothing() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    // A copy of the model taken before the edit, to show that none of these fields change.
    const DrillingSimulation before = Model();
    Find<SpinEdit>(box)->SetText(text);
    QCOMPARE(Messages.size(), 1u);
    QCOMPARE(Messages[0].Kind, MessageKind::ErrorReport);
    // The report quotes the rejected text, e.g. '-' for the lone sign.
    QCOMPARE(Messages[0].Text, QString("'%1' is not a valid integer value").arg(text));
    QCOMPARE(Model().CuttingSpeed, before.CuttingSpeed);
    QCOMPARE(Model().Feed, before.Feed);
    QCOMPARE(Model().TravelLimitPx, before.TravelLimitPx);
    QCOMPARE(Model().PreHoleHalfWidthPx, before.PreHoleHalfWidthPx);
    QCOMPARE(Model().DrillSizeIndex, before.DrillSizeIndex);
    QCOMPARE(Model().DrillDiameter, before.DrillDiameter);
    // Both read-only fields keep their start texts, so nothing derived from the boxes was
    // refreshed either.
    QCOMPARE(Form->Edit1->text(), "20");
    QCOMPARE(Form->Edit2->text(), "0,2");
}

void WindowTest::DrillSizeWithTheDepthBoxEmptiedTakesTheRowButNotTheTravel() {
    const DrillingSimulation before = Model();
    // Emptying the depth box raises its own report, which is cleared so only reports raised by the
    // drill-size change are counted.
    Form->SpinEdit4->SetText("");
    Messages.clear();
    Form->SpinEdit1->SetValue(7);
    // The new row, the pre-hole flag and the section modulus stand...
    QCOMPARE(Model().DrillSizeIndex, 7);
    // Index 7 gives a diameter of 35 and a half width of 36 px.
    QCOMPARE(Model().DrillDiameter, 35.0);
    QCOMPARE(Model().DrillHalfWidthPx, 36);
    QVERIFY(Model().SectionModulus != before.SectionModulus);
    // ...while the travel, the spindle speed, the time step, the text and the view do not.
    QCOMPARE(Model().TravelLimitPx, before.TravelLimitPx);
    QCOMPARE(Model().SpindleSpeed, before.SpindleSpeed);
    QCOMPARE(Model().RevolutionPeriod, before.RevolutionPeriod);
    QCOMPARE(Form->Edit1->text(), "20");
    // The single report quotes the empty text, the only empty box being the depth box.
    QCOMPARE(Messages.size(), 1u);
    QCOMPARE(Messages[0].Kind, MessageKind::ErrorReport);
    QCOMPARE(Messages[0].Text, QString("'' is not a valid integer value"));
}

void WindowTest::MissingFrameDuringARunIsReportedOncePerStreak() {
    // A folder holding every frame but one.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The copy reads the pictures by their relative names while the current directory is still the
    // program folder.
    for (const QString& name : QDir(ProgramFolder).entryList({"*.BMP"}, QDir::Files)) {
        if (name != "20_3.BMP") QVERIFY(QFile::copy(name, folder.filePath(name)));
    }
    // From here on the form loads its frames from the copy, which lacks 20_3.BMP.
    QVERIFY(QDir::setCurrent(folder.path()));

    ChooseMaterials(3, 4);
    Form->Button3->click();
    for (int tick = 0; tick < 20; ++tick) Form->Timer1Timer();
    QCoreApplication::sendPostedEvents();  // a tick's report opens once the tick is over
    // Frame index 3 failed on ticks 3, 9 and 15: one report, and the run goes on.
    QCOMPARE(Messages.size(), 1u);
    QCOMPARE(Messages[0].Kind, MessageKind::ErrorReport);
    QVERIFY2(Messages[0].Text.contains("20_3.BMP"), qPrintable(Messages[0].Text));
    QVERIFY(Form->Timer1->isActive());
    // The lower bound allows for 19 steps of 0.2 px from −300 over the 20 ticks, with a small
    // tolerance for rounding.
    QVERIFY(Model().DrillTopY > -300.0 + 19 * 0.2 - 1e-9);

    // The program stays usable: "Pauza" stops the run; a new run goes on without a second
    // report of the same file.
    Form->Button4->click();
    QVERIFY(!Form->Timer1->isActive());
    Form->Button3->click();
    // Six more ticks pass the missing frame again, yet no second report appears.
    for (int tick = 0; tick < 6; ++tick) Form->Timer1Timer();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Messages.size(), 1u);
    QVERIFY(Form->Timer1->isActive());
}

void WindowTest::MissingStartFrameIsReportedOnceInTheProgramsRun() {
    // The frame shown at start is missing: the window reports it as it opens, and neither the
    // run that shows it again nor a reset and a second run report it once more.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& name : QDir(ProgramFolder).entryList({"*.BMP"}, QDir::Files)) {
        if (name != "20_6.BMP") QVERIFY(QFile::copy(name, folder.filePath(name)));
    }
    QVERIFY(QDir::setCurrent(folder.path()));
    // The window from init was built in the full folder. It is rebuilt here so its constructor
    // meets the missing start frame.
    Messages.clear();
    // Cleared before construction so the lambda records TimerRunning as false for the report
    // raised inside the constructor.
    Form = nullptr;
    Window = std::make_unique<drillsim::MainWindow>([this](const QString& text, MessageKind kind) {
        Messages.push_back({text, kind, Form && Form->Timer1->isActive()});
    });
    Form = &Window->Form();
    // Building the window raised exactly one report, for 20_6.BMP.
    QCOMPARE(Messages.size(), 1u);
    QVERIFY2(Messages[0].Text.contains("20_6.BMP"), qPrintable(Messages[0].Text));

    ChooseMaterials(3, 4);
    // Two complete runs, each followed by a reset with "Polazno stanje".
    for (int run = 0; run < 2; ++run) {
        Form->Button3->click();
        const int ticks = RunWhileTimerIsOn();
        QCoreApplication::sendPostedEvents();
        // Each run must make real progress, not end at once.
        QVERIFY(ticks > 100);
        Form->Button5->click();
    }
    QCoreApplication::sendPostedEvents();
    // Still only the report from construction.
    QCOMPARE(Messages.size(), 1u);
}

void WindowTest::TicksGoOnWhileATickReportIsOpen() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& name : QDir(ProgramFolder).entryList({"*.BMP"}, QDir::Files)) {
        if (name != "20_3.BMP") QVERIFY(QFile::copy(name, folder.filePath(name)));
    }
    QVERIFY(QDir::setCurrent(folder.path()));

    // The report stays open for half a second, its event loop running as the real box's does.
    double topWhenShown = 0.0;
    double topWhenClosed = 0.0;
    QList<QPointF> chartWhenShown;
    QList<QPointF> chartWhenClosed;
    // This presenter blocks for half a second inside qWait, which spins the event loop, so the
    // real QTimer fires during that time. The drill position and chart are captured before and
    // after the wait.
    Form->Messages.SetPresenter([&](const QString& text, MessageKind kind) {
        Messages.push_back({text, kind, Form->Timer1->isActive()});
        topWhenShown = Model().DrillTopY;
        chartWhenShown = Form->Chart1->Points(Form->Series1);
        QTest::qWait(500);
        topWhenClosed = Model().DrillTopY;
        chartWhenClosed = Form->Chart1->Points(Form->Series1);
    });
    ChooseMaterials(3, 4);
    Form->Button3->click();
    // QTRY_COMPARE_WITH_TIMEOUT also processes events while it waits up to 3 s, so here the real
    // timer drives the run until the missing frame is reported.
    QTRY_COMPARE_WITH_TIMEOUT(Messages.size(), 1u, 3000);
    // Pausing stops the run before the test ends, so the timer stops ticking and stops reaching
    // the captures.
    Form->Button4->click();
    QVERIFY2(Messages[0].Text.contains("20_3.BMP"), qPrintable(Messages[0].Text));
    // The report opened while the run's timer was still on, unlike the breakage error.
    QVERIFY(Messages[0].TimerRunning);
    // About ten ticks of 0.2 px each while the box was open (fewer in a slow sanitizer build;
    // two at least).
    QVERIFY2(topWhenClosed > topWhenShown + 0.4 - 1e-9,
             qPrintable(QString("drill top %1 -> %2").arg(topWhenShown).arg(topWhenClosed)));
    // The chart was refreshed during the wait as well, not only the model.
    QVERIFY(chartWhenClosed != chartWhenShown);
}

// QTEST_MAIN supplies main and creates the application object the widgets need. The moc include is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
