// The main form both simulators build on: the run switched by the model, the tick guard and
// the model's alerts.
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "common/core/PlatformError.h"
#include "common/form/SimulatorForm.h"
#include "common/plan/PlanWindow.h"

using namespace cutsim::desktop;

namespace {

// The smallest form: a run timer, a tick that fails while Failing is set, and a record of
// every message and of the order of the tick's end, its report and Ticked.
class RunForm : public SimulatorForm {
  public:
    RunForm()
        : SimulatorForm(
              [this](const QString& text, MessageKind) { Events.push_back("shown: " + text); },
              {.ObjectName = QStringLiteral("Form1"),
               .Icon = QString(),
               .Position = {10, 20},
               .Size = {300, 200},
               .FontPixelSize = 0},
              nullptr) {
        Timer1 = new QTimer(this);
        connect(this, &SimulatorForm::Ticked, this, [this] { Events.push_back("ticked"); });
    }

    void Button3Click() override {}
    void Button4Click() override {}
    void Button5Click() override {}

    // One tick of the run; a failing one throws as a missing frame picture does.
    void Timer1Timer() {
        RunTick([this] {
            SampleTakenInTick = Ticking();
            if (Failing) throw cutsim::PlatformError("Bitmap image is not valid");
        });
    }

    bool Failing = false;
    bool SampleTakenInTick = false;
    QStringList Events;

  protected:
    std::unique_ptr<cutsim::lab::ExperimentProgram> MakeExperimentProgram() override {
        return nullptr;
    }
    QString HelpPageFolder() const override { return {}; }
    void RetranslateUi() override {}
    void TickEnded() override { Events.push_back("tick ended"); }
};

}  // namespace

class SimulatorFormTest : public QObject {
    Q_OBJECT

  private slots:
    void EverySwitchOfTheRunEndsTheFailureStreak_data();
    void EverySwitchOfTheRunEndsTheFailureStreak();
    void TickEndsBeforeItsFailureIsReported();
};

// A failing tick is reported once per streak; the model's switch of the run, even to the state
// the run is already in ("Proces" while it runs), ends the streak, so the next failure is
// reported again.
void SimulatorFormTest::EverySwitchOfTheRunEndsTheFailureStreak_data() {
    QTest::addColumn<bool>("runningBefore");
    QTest::addColumn<bool>("switchedTo");
    QTest::newRow("started while running") << true << true;
    QTest::newRow("stopped while running") << true << false;
    QTest::newRow("stopped while stopped") << false << false;
    QTest::newRow("started while stopped") << false << true;
}

void SimulatorFormTest::EverySwitchOfTheRunEndsTheFailureStreak() {
    QFETCH(bool, runningBefore);
    QFETCH(bool, switchedTo);
    RunForm form;
    form.SetRunning(runningBefore);
    QCOMPARE(form.Timer1->isActive(), runningBefore);
    form.Failing = true;
    for (int tick = 0; tick < 3; ++tick) form.Timer1Timer();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form.Events.count("shown: Bitmap image is not valid"), 1);

    form.SetRunning(switchedTo);
    QCOMPARE(form.Timer1->isActive(), switchedTo);
    form.Timer1Timer();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form.Events.count("shown: Bitmap image is not valid"), 2);
}

// The tick's samples end (a form that holds back its chart refill makes it then) whether the
// tick returns or throws, before its failure is reported; Ticked comes last.
void SimulatorFormTest::TickEndsBeforeItsFailureIsReported() {
    RunForm form;
    form.Timer1Timer();
    QVERIFY(form.SampleTakenInTick);
    form.Failing = true;
    form.Timer1Timer();
    QVERIFY(form.SampleTakenInTick);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form.Events, (QStringList{"tick ended", "ticked", "tick ended", "ticked",
                                       "shown: Bitmap image is not valid"}));

    // The model's alert: Alerted with its own words, then its box.
    form.Events.clear();
    QSignalSpy alerted(&form, &SimulatorForm::Alerted);
    form.Alert("Izaberite materijal alata i obratka!", cutsim::AlertKind::Warning);
    QCOMPARE(alerted.size(), 1);
    QCOMPARE(alerted[0][0].toString(), "Izaberite materijal alata i obratka!");
    QCOMPARE(form.Events, QStringList{"shown: Izaberite materijal alata i obratka!"});
}

QTEST_MAIN(SimulatorFormTest)
#include "simulator_form_test.moc"
