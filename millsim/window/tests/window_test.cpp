// The face-milling main window on the offscreen platform, with every message recorded instead of
// shown. The tests run in the program's own folder, where the frame pictures lie, and drive the
// run by calling the timer's handler directly.

#include <qcustomplot.h>

#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "common/chart/Oscilloscope.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Image.h"
#include "common/widgets/SpinEdit.h"
#include "millsim/window/MainWindow.h"
#include "millsim/window/Unit1.h"
#include "millsim/window/Unit2.h"

using cutsim::desktop::AxisSide;
using cutsim::desktop::MessageKind;
using cutsim::desktop::SpinEdit;
namespace Colors = cutsim::desktop::Colors;

namespace {

// One record for each message box the window asked to show.
struct Message {
    QString Text;
    MessageKind Kind;
    bool TimerRunning;  // whether the run's timer was on while the box was open
};

// The longest run from the start values: travel 369 is reached on tick 2345, the run ends on
// tick 2346. Any loop over ticks stops here at the latest.
constexpr int TickLimit = 3000;

}  // namespace

// Each test gets a fresh main window from init. Message boxes go into Messages_ through the
// presenter given to the window, so no test waits on a dialog.
class WindowTest : public QObject {
    Q_OBJECT

  private:
    // The form inside its main window, as the program shows it.
    std::unique_ptr<millsim::MainWindow> Window_;
    std::vector<Message> Messages_;

    // Valid only while Window_ holds a window, which init ensures for every test.
    millsim::TForm1& Form() { return Window_->Form(); }
    // Lets the focus leave a spin box, as clicking elsewhere does.
    static void LoseFocus(SpinEdit* box) {
        // A focus-out event sent straight to the box does what a focus change would, without
        // showing the window.
        QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(box, &event);
    }
    // Ticks as the timer would, until the run stops; returns the number of ticks.
    int RunToTheEnd() {
        int ticks = 0;
        // Counts only the ticks taken while the timer was on. A run from the start values gives
        // 2346, as RunFromProcesToItsEnd checks.
        while (Form().Timer1->isActive() && ticks < TickLimit) {
            Form().Timer1Timer();
            ++ticks;
        }
        return ticks;
    }
    void ChooseMaterials(int tool, int work) {
        Form().ComboBox1->setCurrentIndex(tool);
        Form().ComboBox2->setCurrentIndex(work);
    }
    QList<QPointF> Points(int series) { return Form().Chart1->Points(series); }
    // A control of the main window by its form name.
    template <class Control>
    Control* Find(const QString& name) {
        // Found by object name anywhere under the form; null if no control of that type has the
        // name.
        return Form().findChild<Control*>(name);
    }

  private slots:
    void initTestCase() {
        // The texts of the model use the user's decimal separator; a Serbian user's is ','.
        QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
        // The frame files are read from the current directory, as when the program starts in
        // its own folder.
        QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
        // A frame file must be present here. Otherwise the picture tests would only see
        // missing-file reports.
        QVERIFY(QFile::exists(QStringLiteral("8_1.BMP")));
    }

    void init() {
        Messages_.clear();
        Window_ =
            std::make_unique<millsim::MainWindow>([this](const QString& text, MessageKind kind) {
                // The presenter can be called while make_unique is still building the window and
                // Window_ is null. The check then records the timer as off instead of reaching
                // into an unset pointer.
                Messages_.push_back({text, kind, Window_ && Form().Timer1->isActive()});
            });
    }
    void cleanup() { Window_.reset(); }

    void WindowAtStart() {
        QCOMPARE(Form().windowTitle(),
                 QStringLiteral("Odredjivanje otpora rezanja pri ceonom glodanju"));
        // The form keeps the fixed size and control places the program lays out.
        QCOMPARE(Form().size(), QSize(591, 448));
        QCOMPARE(Form().Image1->geometry(), QRect(216, 8, 369, 281));
        QCOMPARE(Form().Chart1->geometry(), QRect(216, 296, 369, 145));
        QCOMPARE(Form().Edit1->text(), QStringLiteral("8"));
        QCOMPARE(Form().Edit2->text(), QStringLiteral("5,9"));
        // No item is chosen at start. The box shows its caption text instead of a material.
        QCOMPARE(Form().ComboBox1->currentIndex(), -1);
        QCOMPARE(Form().ComboBox1->currentText(), QStringLiteral("Materijal alata"));
        QCOMPARE(Form().ComboBox1->count(), 5);
        QCOMPARE(Form().ComboBox1->itemText(4), QStringLiteral("C7680"));
        QCOMPARE(Form().ComboBox2->currentIndex(), -1);
        QCOMPARE(Form().ComboBox2->currentText(), QStringLiteral("Materijal obratka"));
        QCOMPARE(Form().ComboBox2->count(), 10);
        QCOMPARE(Form().ComboBox2->itemText(0), QStringLiteral("SL 200"));
        QCOMPARE(Form().ComboBox2->itemText(9), QStringLiteral("12HNT"));
        QCOMPARE(Form().Label3->text(), QStringLiteral("Broj  zuba"));
        QVERIFY(Form().Label1->font().bold());
        // Axis maxima 4000 N and 20 mm, an empty chart, the timer off.
        QCOMPARE(Form().Chart1->Maximum(AxisSide::Left), 4000.0);
        QCOMPARE(Form().Chart1->Maximum(AxisSide::Right), 20.0);
        QCOMPARE(Form().Chart1->Minimum(AxisSide::Left), 0.0);
        QCOMPARE(Form().Chart1->SeriesCount(), 3);
        for (int series : {Form().Series1, Form().Series2, Form().Series3}) {
            QCOMPARE(Form().Chart1->PointCount(series), 0);
        }
        QVERIFY(!Form().Timer1->isActive());
        // A tick every 50 ms when the timer runs for real; the tests mostly call the handler
        // themselves.
        QCOMPARE(Form().Timer1->interval(), 50);
        // The process view is drawn: the workpiece band and the first frame of 8 teeth.
        const QImage& view = Form().Image1->Picture();
        // The workpiece band at y 250 is silver; the tooth picture above it is not plain white.
        QCOMPARE(view.pixel(40, 250), Colors::Silver);
        QCOMPARE(view.pixel(40, 205), Colors::Black);
        QVERIFY(view.pixel(225, 100) != Colors::White);
        QVERIFY(Messages_.empty());
        // No control is disabled.
        for (QWidget* control : Form().findChildren<QWidget*>()) {
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        }
    }

    void SpinBoxesAtStart_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("increment");
        QTest::addColumn<QString>("text");
        // Places are relative to each control's parent. SpinEdit1 and SpinEdit3 share a rectangle,
        // and so do SpinEdit4 and Edit1, which only works if they sit in different parents.
        QTest::newRow("SpinEdit1 diameter")
            << "SpinEdit1" << QRect(128, 16, 49, 22) << 50 << 240 << 10 << "100";
        QTest::newRow("SpinEdit2 size")
            << "SpinEdit2" << QRect(160, 40, 17, 22) << 1 << 4 << 1 << "1";
        QTest::newRow("SpinEdit3 speed")
            << "SpinEdit3" << QRect(128, 16, 49, 22) << 60 << 250 << 10 << "100";
        QTest::newRow("SpinEdit4 feed")
            << "SpinEdit4" << QRect(128, 40, 49, 22) << 50 << 600 << 10 << "400";
        QTest::newRow("SpinEdit5 allowance")
            << "SpinEdit5" << QRect(160, 64, 17, 22) << 5 << 80 << 1 << "59";
        QTest::newRow("SpinEdit6 width")
            << "SpinEdit6" << QRect(136, 216, 49, 22) << 10 << 250 << 1 << "50";
        QTest::newRow("SpinEdit7 force axis")
            << "SpinEdit7" << QRect(8, 24, 49, 22) << 100 << 9000 << 100 << "4000";
        QTest::newRow("SpinEdit8 depth axis")
            << "SpinEdit8" << QRect(8, 72, 49, 22) << 1 << 100 << 1 << "20";
    }
    void SpinBoxesAtStart() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, increment);
        QFETCH(QString, text);
        auto* box = Find<SpinEdit>(name);
        QVERIFY(box != nullptr);
        QCOMPARE(box->geometry(), place);
        QCOMPARE(box->MinValue(), minimum);
        QCOMPARE(box->MaxValue(), maximum);
        QCOMPARE(box->Increment(), increment);
        QCOMPARE(box->Text(), text);
    }

    void OtherControlsAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        // An empty caption means nothing is compared: panels and combo boxes have no caption
        // checked.
        QTest::newRow("Panel1") << "Panel1" << QRect(8, 8, 201, 249) << "";
        QTest::newRow("GroupBox2")
            << "GroupBox2" << QRect(8, 32, 185, 73) << "Karakteristike alata";
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(8, 112, 185, 97) << "Režim rezanja";
        QTest::newRow("Edit1") << "Edit1" << QRect(128, 40, 33, 21) << "8";
        QTest::newRow("Edit2") << "Edit2" << QRect(128, 64, 33, 21) << "5,9";
        QTest::newRow("ComboBox1") << "ComboBox1" << QRect(8, 272, 201, 21) << "";
        QTest::newRow("ComboBox2") << "ComboBox2" << QRect(8, 304, 201, 21) << "";
        QTest::newRow("Button3") << "Button3" << QRect(8, 344, 57, 25) << "Proces";
        QTest::newRow("Button4") << "Button4" << QRect(72, 344, 57, 25) << "Pauza";
        QTest::newRow("Button5") << "Button5" << QRect(8, 376, 121, 25) << "Polazno stanje";
        QTest::newRow("Button1") << "Button1" << QRect(8, 416, 57, 25) << "Exit";
        QTest::newRow("Button2") << "Button2" << QRect(72, 416, 57, 25) << "Help";
        QTest::newRow("Panel2") << "Panel2" << QRect(136, 336, 73, 105) << "";
        QTest::newRow("Label1") << "Label1" << QRect(48, 8, 0, 0) << "POLAZNI PODACI";
        QTest::newRow("Label2") << "Label2" << QRect(8, 24, 0, 0) << "Prečnik glodana, mm";
        QTest::newRow("Label4") << "Label4" << QRect(8, 24, 0, 0) << "Brzina, m/min";
        QTest::newRow("Label5") << "Label5" << QRect(8, 39, 0, 0) << "Brizina pomoćnog";
        QTest::newRow("Label8") << "Label8" << QRect(8, 52, 0, 0) << "kretanja, mm/min";
        QTest::newRow("Label6") << "Label6" << QRect(8, 72, 0, 0) << "Dodatak za obradu, mm";
        QTest::newRow("Label7") << "Label7" << QRect(8, 224, 0, 0) << "Širina obratka, mm";
        QTest::newRow("Label9") << "Label9" << QRect(8, 8, 0, 0) << "F max, N";
        QTest::newRow("Label10") << "Label10" << QRect(4, 56, 0, 0) << "Dubina, mm";
    }
    // Labels size themselves to their text: only their corner is checked for them (a place
    // of size 0 × 0).
    void OtherControlsAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        auto* control = Find<QWidget>(name);
        QVERIFY(control != nullptr);
        // A 0 × 0 rectangle is empty, so only the corner of a label is compared.
        if (place.isEmpty()) {
            QCOMPARE(control->pos(), place.topLeft());
        } else {
            QCOMPARE(control->geometry(), place);
        }
        // Only the cast that fits the control's type applies, so each control has at most one
        // caption compared.
        if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), caption);
        }
        if (auto* group = qobject_cast<QGroupBox*>(control)) QCOMPARE(group->title(), caption);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) QCOMPARE(edit->text(), caption);
    }

    // Every caption fits beside the control to its right, or inside its parent.
    void CaptionsFit() {
        // Each limit is the x of the control to the label's right, or the width of its parent. For
        // Label7, at x 8, the text may be at most 128 pixels wide before it reaches SpinEdit6 at
        // 136.
        const std::vector<std::pair<QLabel*, int>> labels{
            {Form().Label2, 128}, {Form().Label3, 128}, {Form().Label4, 128}, {Form().Label5, 128},
            {Form().Label8, 128}, {Form().Label6, 128}, {Form().Label7, 136}, {Form().Label1, 201},
            {Form().Label9, 73},  {Form().Label10, 73},
        };
        for (const auto& [label, limit] : labels) {
            QVERIFY2(label->x() + label->sizeHint().width() <= limit, qPrintable(label->text()));
        }
    }

    void TabOrderAndFocusOnExit() {
        // Shown and activated, because focus and Tab keys only move in an active window.
        Window_->show();
        QVERIFY(QTest::qWaitForWindowActive(Window_.get()));
        // The first widget to get the focus is Button1, Exit.
        QCOMPARE(QApplication::focusWidget(), Form().Button1);
        const std::vector<QWidget*> expected{
            Form().Button2,   Form().SpinEdit3, Form().SpinEdit4, Form().SpinEdit5,
            Form().Edit2,     Form().SpinEdit1, Form().SpinEdit2, Form().Edit1,
            Form().SpinEdit6, Form().Button3,   Form().Button4,   Form().Button5,
            Form().ComboBox1, Form().ComboBox2, Form().SpinEdit7, Form().SpinEdit8,
            Form().Button1,
        };
        for (QWidget* next : expected) {
            // Each Tab goes from whatever has the focus now, so one wrong step breaks every
            // comparison after it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // The edit inside a spin box or a drop-down list stands for its box.
            while (focus != nullptr && focus != next && focus->parentWidget() != &Form() &&
                   !qobject_cast<QLineEdit*>(focus)) {
                focus = focus->parentWidget();
            }
            // An inner line edit of a SpinEdit or a combo box is replaced by its box. Edit1 and
            // Edit2 are line edits themselves and stay as they are.
            if (focus != next && focus != nullptr && focus->parentWidget() != nullptr &&
                (qobject_cast<SpinEdit*>(focus->parentWidget()) ||
                 qobject_cast<QComboBox*>(focus->parentWidget()))) {
                focus = focus->parentWidget();
            }
            QCOMPARE(focus, next);
        }
    }

    void RefusalsKeepTheTimerOff_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("work");
        QTest::addColumn<QString>("text");
        // -1 leaves a box on its caption, with no material chosen.
        QTest::newRow("no material") << -1 << -1 << "Izaberite materijal alata i obratka!";
        QTest::newRow("no tool") << -1 << 3 << "Materijal alata nije zadat!";
        QTest::newRow("no workpiece") << 2 << -1 << "Materijal obratka nije zadat!";
    }
    void RefusalsKeepTheTimerOff() {
        QFETCH(int, tool);
        QFETCH(int, work);
        QFETCH(QString, text);
        ChooseMaterials(tool, work);
        Form().Button3->click();
        // Exactly one warning, and the run does not start.
        QCOMPARE(Messages_.size(), 1u);
        QCOMPARE(Messages_[0].Text, text);
        QCOMPARE(Messages_[0].Kind, MessageKind::Warning);
        QVERIFY(!Form().Timer1->isActive());
    }

    void UnsuitedPairWarnsBeforeTheRunStarts() {
        // An unsuited pair warns but still runs. The warning is shown before the timer starts, and
        // the model takes the pair's material factor.
        ChooseMaterials(0, 0);  // "P10" with "SL 200"
        Form().Button3->click();
        QCOMPARE(Messages_.size(), 1u);
        QCOMPARE(Messages_[0].Text, QStringLiteral("Izabrani materijal alata ne odgovara!"));
        QCOMPARE(Messages_[0].Kind, MessageKind::Warning);
        QVERIFY(!Messages_[0].TimerRunning);
        QVERIFY(Form().Timer1->isActive());
        QCOMPARE(Form().Simulation().MaterialFactor, 1.08);
    }

    void RunFromProcesToItsEnd() {
        // With a suited pair the run starts without any message.
        ChooseMaterials(0, 8);  // "P10" with "C35": suited
        Form().Button3->click();
        QVERIFY(Messages_.empty());
        QVERIFY(Form().Timer1->isActive());
        QCOMPARE(RunToTheEnd(), 2346);
        QVERIFY(Messages_.empty());
        // The travel ends at 369, the width of Image1. Frame 0 is the frame shown at that point.
        QCOMPARE(Form().Simulation().TravelPx, 369);
        QCOMPARE(Form().Simulation().FrameIndex, 0);
        for (int series : {Form().Series1, Form().Series2, Form().Series3}) {
            // Each trace holds 280 points, indices 0 to 279 of the model's time axis.
            QCOMPARE(Points(series).size(), 280);
        }
        // The newest points are the model's newest samples, against its time axis.
        const QList<QPointF> force = Points(Form().Series1);
        QCOMPARE(force.last().x(), Form().Simulation().TimeAxis[279]);
        QVERIFY(force.last().y() > 0.0);
        QVERIFY(Points(Form().Series3).last().y() > 0.0);
        // The workpiece has travelled to the right edge of the view.
        QCOMPARE(Form().Image1->Picture().pixel(368, 250), Colors::Silver);
    }

    void ChartShowsTheTracesAsTheyStoodAtTheLastRefresh() {
        ChooseMaterials(0, 8);
        Form().Button3->click();
        for (int tick = 0; tick < 150; ++tick) Form().Timer1Timer();  // well into the cut
        // After its last refresh the model shifted the traces one place towards their start
        // but not the time axis: point i shows the sample that now stands at i - 1.
        const millsim::MillingSimulation& model = Form().Simulation();
        const QList<QPointF> force = Points(Form().Series1);
        const QList<QPointF> depth = Points(Form().Series2);
        bool varies = false;
        // Starts at 1, because point 0 has no earlier sample to compare with.
        for (qsizetype i = 1; i < force.size(); ++i) {
            const auto at = static_cast<std::size_t>(i);
            QCOMPARE(force[i].x(), model.TimeAxis[at]);
            QCOMPARE(force[i].y(), model.ForceTrace[at - 1]);
            QCOMPARE(depth[i].y(), model.DepthTrace[at - 1]);
            // A flat trace would pass the comparisons trivially; at least one change between
            // neighbours is required.
            varies = varies || force[i].y() != force[i - 1].y();
        }
        QVERIFY(varies);
    }

    void PauseContinueAndReset() {
        ChooseMaterials(0, 8);
        Form().Button3->click();
        for (int tick = 0; tick < 100; ++tick) Form().Timer1Timer();
        // Pause stops the timer but leaves the travel, so Proces continues from the same place.
        Form().Button4->click();
        QVERIFY(!Form().Timer1->isActive());
        const double travel = Form().Simulation().TravelPxExact;
        Form().Button3->click();
        QVERIFY(Form().Timer1->isActive());
        QCOMPARE(Form().Simulation().TravelPxExact, travel);
        Form().Timer1Timer();
        QVERIFY(Form().Simulation().TravelPxExact > travel);
        QVERIFY(Points(Form().Series1).last().y() > 0.0);

        // Polazno stanje stops the run and puts the travel back to 0.
        Form().Button5->click();
        QVERIFY(!Form().Timer1->isActive());
        QCOMPARE(Form().Simulation().TravelPx, 0);
        // Flat lines at 0 over the whole time axis.
        for (int series : {Form().Series1, Form().Series2, Form().Series3}) {
            const QList<QPointF> points = Points(series);
            QCOMPARE(points.size(), 280);
            // The axis runs from −279 time steps to 0, for 280 points.
            QCOMPARE(points.first().x(), -279 * Form().Simulation().TimeStep);
            QCOMPARE(points.last().x(), 0.0);
            for (const QPointF& point : points) QCOMPARE(point.y(), 0.0);
        }
        // The workpiece is back at its start.
        QCOMPARE(Form().Image1->Picture().pixel(79, 250), Colors::Black);
        QCOMPARE(Form().Image1->Picture().pixel(100, 250), Colors::White);
        QVERIFY(Messages_.empty());
    }

    void AllowanceLimitFromTheModel() {
        SpinEdit* box = Form().SpinEdit5;
        // SpinEdit5 counts tenths of a millimetre. The box's own maximum, 80, lets the first step
        // through to 60.
        QCOMPARE(box->MaxValue(), 80);
        box->stepBy(1);
        QCOMPARE(box->Text(), QStringLiteral("60"));
        // At 6,0 mm the model lowers the box's maximum to 59, so the next step is clamped at 59
        // and Edit2 shows 5,9.
        QCOMPARE(Form().Simulation().Allowance, 6.0);
        QCOMPARE(Form().Edit2->text(), QStringLiteral("6"));
        QCOMPARE(box->MaxValue(), 59);
        box->stepBy(1);
        QCOMPARE(box->Text(), QStringLiteral("59"));
        QCOMPARE(Form().Edit2->text(), QStringLiteral("5,9"));
        box->stepBy(1);
        QCOMPARE(box->Text(), QStringLiteral("59"));
        QCOMPARE(Form().Simulation().Allowance, 5.9);
        // A smaller cutter lowers the limit; the box's text stays until it is next stepped.
        Form().SpinEdit1->SetText(QStringLiteral("50"));
        QCOMPARE(box->MaxValue(), 30);
        QCOMPARE(box->Text(), QStringLiteral("59"));
        QCOMPARE(Form().Edit2->text(), QStringLiteral("3"));
        box->stepBy(-1);
        QCOMPARE(box->Text(), QStringLiteral("30"));
        QVERIFY(Messages_.empty());
    }

    void CutterSizeShowsItsTeeth() {
        // Size 1 stepped by 3 is size 4, the 24-tooth cutter.
        Form().SpinEdit2->stepBy(3);
        QCOMPARE(Form().Edit1->text(), QStringLiteral("24"));
        QCOMPARE(Form().Simulation().CutterSizeIndex, 4);
        // A typed size without a frame family draws the last picture again, without an error.
        Form().SpinEdit2->SetText(QStringLiteral("5"));
        QCOMPARE(Form().Simulation().CutterSizeIndex, 5);
        QCOMPARE(Form().Edit1->text(), QStringLiteral("24"));
        QVERIFY(Messages_.empty());
    }

    void DisplayBoxesRefuseTyping() {
        // Edit1 and Edit2 show what the model wrote; typed keys change nothing.
        for (QLineEdit* edit : {Form().Edit1, Form().Edit2}) {
            const QString before = edit->text();
            // The cursor is put at the end, so any typed key that was accepted would change the
            // text.
            edit->setCursorPosition(static_cast<int>(before.size()));
            QTest::keyClicks(edit, QStringLiteral("99"));
            QTest::keyClick(edit, Qt::Key_Backspace);
            QCOMPARE(edit->text(), before);
        }
        QCOMPARE(Form().Edit1->text(), QStringLiteral("8"));
        QCOMPARE(Form().Edit2->text(), QStringLiteral("5,9"));
        // The model still writes them.
        Form().SpinEdit2->SetValue(4);
        QCOMPARE(Form().Edit1->text(), QStringLiteral("24"));
    }

    void AxisBoxesSetTheScales() {
        Form().SpinEdit7->SetValue(9000);
        QCOMPARE(Form().Chart1->Maximum(AxisSide::Left), 9000.0);
        // The maximum reaches the plot's own axis range as well.
        QCOMPARE(Form().Chart1->VerticalAxis(AxisSide::Left)->range().upper, 9000.0);
        Form().SpinEdit8->SetValue(1);
        QCOMPARE(Form().Chart1->Maximum(AxisSide::Right), 1.0);
        QVERIFY(Messages_.empty());
        // A typed negative maximum is refused by the chart and reported; the axis keeps 1.
        Form().SpinEdit8->SetText(QStringLiteral("-5"));
        QCOMPARE(Messages_.size(), 1u);
        QCOMPARE(Messages_[0].Text, QStringLiteral("Axis Maximum Value must be >= Minimum"));
        QCOMPARE(Messages_[0].Kind, MessageKind::ErrorReport);
        QCOMPARE(Form().Chart1->Maximum(AxisSide::Right), 1.0);
    }

    void TypedValues() {
        SpinEdit* speed = Form().SpinEdit3;
        // Out of range: passed as typed until the box loses the focus, then clamped.
        speed->SetText(QStringLiteral("300"));
        // While typing, the model takes the value as it stands, 300, before the clamp to 250 on
        // focus loss.
        QCOMPARE(Form().Simulation().CuttingSpeed, 300);
        LoseFocus(speed);
        QCOMPARE(speed->Text(), QStringLiteral("250"));
        QCOMPARE(Form().Simulation().CuttingSpeed, 250);
        QVERIFY(Messages_.empty());
        // Not an integer: the conversion error is reported and the model keeps its value.
        speed->SetText(QString());
        QCOMPARE(Messages_.size(), 1u);
        QCOMPARE(Messages_[0].Text, QStringLiteral("'' is not a valid integer value"));
        QCOMPARE(Messages_[0].Kind, MessageKind::ErrorReport);
        QCOMPARE(Form().Simulation().CuttingSpeed, 250);
        speed->SetText(QStringLiteral("-"));
        QCOMPARE(Messages_.size(), 2u);
        QCOMPARE(Messages_[1].Text, QStringLiteral("'-' is not a valid integer value"));
        QCOMPARE(Form().Simulation().CuttingSpeed, 250);
        // The window stays usable: the next step starts from the minimum.
        speed->SetText(QString());
        LoseFocus(speed);
        QCOMPARE(speed->Text(), QString());
        speed->stepBy(1);
        QCOMPARE(speed->Text(), QStringLiteral("70"));
        QCOMPARE(Form().Simulation().CuttingSpeed, 70);
    }

    void MaterialTextThatIsNoItemGivesWayToTheChoice() {
        QCOMPARE(Form().ComboBox2->currentText(), QStringLiteral("Materijal obratka"));
        // A text that is no item gives way on focus loss, to the caption when nothing is chosen,
        // or to the chosen item, K40 at index 1.
        Form().ComboBox2->setEditText(QStringLiteral("xyz"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Form().ComboBox2, &out);
        QCOMPARE(Form().ComboBox2->currentText(), QStringLiteral("Materijal obratka"));
        ChooseMaterials(1, 8);
        Form().ComboBox1->setEditText(QStringLiteral("xyz"));
        QApplication::sendEvent(Form().ComboBox1, &out);
        QCOMPARE(Form().ComboBox1->currentText(), QStringLiteral("K40"));
        QCOMPARE(Form().ComboBox1->currentIndex(), 1);
    }

    void MissingFramesDuringARunAreReportedOnce() {
        ChooseMaterials(0, 8);
        Form().Button3->click();
        // An empty folder as the current directory leaves every frame file unreadable during these
        // ticks.
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        const QString folder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(empty.path()));
        for (int tick = 0; tick < 20; ++tick) Form().Timer1Timer();
        QVERIFY(QDir::setCurrent(folder));
        // The report is posted and opens only after the tick. Delivering the posted events here
        // brings it to the presenter.
        QCoreApplication::sendPostedEvents();  // a tick's report opens once the tick is over
        // Twenty failing ticks give a single report.
        QCOMPARE(Messages_.size(), 1u);
        QCOMPARE(Messages_[0].Kind, MessageKind::ErrorReport);
        QVERIFY(Messages_[0].Text.startsWith(QStringLiteral("Cannot open file ")));
        // The ticks went on and the program stays usable.
        QVERIFY(Form().Simulation().TravelPx > 0);
        QVERIFY(Form().Timer1->isActive());
        Form().Button4->click();
        QVERIFY(!Form().Timer1->isActive());
        Form().Button3->click();
        Form().Timer1Timer();
        QCoreApplication::sendPostedEvents();
        // Pausing and running again adds no second report for the same missing frames.
        QCOMPARE(Messages_.size(), 1u);
    }

    void TicksGoOnWhileATickReportIsOpen() {
        // A copy of the program folder without one frame of the 12-tooth cutter.
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        const QString folder = QDir::currentPath();
        // Copies every frame but one, so only the 12-tooth cutter's run meets a missing file.
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.BMP")})) {
            if (name != QStringLiteral("12_3.BMP")) QVERIFY(QFile::copy(name, copy.filePath(name)));
        }
        QVERIFY(QDir::setCurrent(copy.path()));
        // Size 2 is the 12-tooth cutter, as Edit1 confirms.
        Form().SpinEdit2->SetValue(2);
        QCOMPARE(Form().Edit1->text(), QStringLiteral("12"));

        // The report stays open for half a second, its event loop running as the real box's.
        double travelWhenShown = 0.0;
        double travelWhenClosed = 0.0;
        QList<QPointF> chartWhenShown;
        QList<QPointF> chartWhenClosed;
        // Replaces the recording presenter. qWait runs an event loop for half a second, as a real
        // box would, so the timer's real ticks can go on while the report is open.
        Form().Messages.SetPresenter([&](const QString& text, MessageKind kind) {
            Messages_.push_back({text, kind, Form().Timer1->isActive()});
            travelWhenShown = Form().Simulation().TravelPxExact;
            chartWhenShown = Points(Form().Series1);
            QTest::qWait(500);
            travelWhenClosed = Form().Simulation().TravelPxExact;
            chartWhenClosed = Points(Form().Series1);
        });
        ChooseMaterials(0, 8);
        Form().Button3->click();
        // Waits up to three seconds of real ticks for the missing frame to be reported.
        QTRY_COMPARE_WITH_TIMEOUT(Messages_.size(), 1u, 3000);
        // Paused before the folder is put back, so no tick runs with the full folder before the
        // checks.
        Form().Button4->click();
        QVERIFY(QDir::setCurrent(folder));
        QVERIFY2(Messages_[0].Text.contains(QStringLiteral("12_3.BMP")),
                 qPrintable(Messages_[0].Text));
        // The timer stayed on while the report was open, and the travel and the chart moved
        // meanwhile.
        QVERIFY(Messages_[0].TimerRunning);
        QVERIFY2(travelWhenClosed > travelWhenShown,
                 qPrintable(QString("travel %1 -> %2").arg(travelWhenShown).arg(travelWhenClosed)));
        QVERIFY(chartWhenClosed != chartWhenShown);
    }

    void HelpWindowIsOne() {
        millsim::TForm2 help;
        // The help window is handed to the form; Button2 shows it rather than making a new one.
        Form().SetHelpWindow(help);
        QVERIFY(!help.isVisible());
        QCOMPARE(help.windowTitle(), QStringLiteral("Instrukcije"));
        QCOMPARE(help.Image2->geometry(), QRect(0, 0, 378, 447));
        QCOMPARE(help.Image1->geometry(), QRect(384, 32, 273, 377));
        QCOMPARE(help.Image2->pixmap().size(), QSize(378, 447));
        QCOMPARE(help.Image1->pixmap().size(), QSize(324, 374));
        Form().Button2->click();
        QVERIFY(help.isVisible());
        // A second click leaves exactly one help window among the top-level widgets.
        Form().Button2->click();
        QVERIFY(help.isVisible());
        int helpWindows = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<millsim::TForm2*>(window)) ++helpWindows;
        }
        QCOMPARE(helpWindows, 1);
        // A closed help window opens again on the next click.
        help.close();
        QVERIFY(!help.isVisible());
        Form().Button2->click();
        QVERIFY(help.isVisible());
    }

    void ExitClosesTheWindow() {
        Window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window_.get()));
        // Exit hides the main window that holds the form.
        Form().Button1->click();
        QVERIFY(!Window_->isVisible());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
