// The face-milling main window around its form on the offscreen platform: the form unmoved
// between the menu bar and the status bar, the menus, the live readouts, the whole-run record
// (two samples a tick), the export, the reference run of three traces and a plan's row run in
// it from the plan window. The parts the two
// programs share are tested at length with the drilling window.

#include <qcustomplot.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "common/chart/Oscilloscope.h"
#include "common/form/tests/FullDisk.h"
#include "common/frame/FormMessages.h"
#include "common/lab/PlanSession.h"
#include "common/plan/PlanWindow.h"
#include "common/widgets/Controls.h"
#include "common/widgets/SpinEdit.h"
#include "millsim/model/MillingExperiment.h"
#include "millsim/model/MillingReadouts.h"
#include "millsim/window/MainWindow.h"
#include "millsim/window/Unit1.h"
#include "millsim/window/Unit2.h"

using cutsim::desktop::MessageKind;
using millsim::MainWindow;
using millsim::TForm1;

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
        QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
        QVERIFY(QFile::exists("8_1.BMP"));
    }

    void init() {
        Messages.clear();
        Window = std::make_unique<MainWindow>(
            [this](const QString& text, MessageKind) { Messages.push_back(text); });
        Help = std::make_unique<millsim::TForm2>();
        Form().SetHelpWindow(*Help);
    }

    void cleanup() {
        Window.reset();
        Help.reset();
    }

    void FormSitsUnmovedBetweenTheBars() {
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        const int menuHeight = Window->menuBar()->height();
        QCOMPARE(QRect(Form().mapTo(Window.get(), QPoint(0, 0)), Form().size()),
                 QRect(0, menuHeight, 591, 448));
        QCOMPARE(Window->size(), QSize(591, menuHeight + 448 + Window->statusBar()->height()));
        QCOMPARE(Form().Chart1->mapTo(Window.get(), QPoint(0, 0)), QPoint(216, menuHeight + 296));
    }

    void MenuActionsReachTheButtonsHandlers() {
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        ChooseMaterials();
        Action("ActionStart")->trigger();
        QVERIFY(Form().Timer1->isActive());
        Tick(100);
        Action("ActionPause")->trigger();
        QVERIFY(!Form().Timer1->isActive());
        Action("ActionReset")->trigger();
        QCOMPARE(Form().Simulation().TravelPx, 0);
        QVERIFY(Window->Run().Empty());
        Action("ActionHelp")->trigger();
        QVERIFY(Help->isVisible());
        Action("ActionExit")->trigger();
        QVERIFY(!Window->isVisible());
        QVERIFY(Messages.empty());
    }

    // Seven readouts from the model's query, refreshed by the ticks; two samples a tick are
    // recorded, across a pause, and exported under a header with units.
    void ReadoutsRunRecordAndExport() {
        QCOMPARE(Window->ReadoutLabels().size(), 7);
        ChooseMaterials();
        Form().Button3->click();
        Tick(300);
        Form().Button4->click();
        Form().Button3->click();
        Tick(100);
        const auto expected = millsim::ReadoutTexts(millsim::ReadMilling(Form().Simulation()),
                                                    cutsim::desktop::DecimalSeparator());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(Window->ReadoutLabels()[static_cast<qsizetype>(i)]->text(),
                     QString::fromStdString(expected[i].Text));
        }
        QVERIFY(Form().Simulation().TeethInCut() > 0);
        QCOMPARE(Window->Run().Size(), std::size_t{800});
        QCOMPARE(Window->Run().Value(0, 799), Form().Simulation().ForceTrace.back());

        QVERIFY(Window->SuggestedFileName("csv").startsWith("glodanje_D"));
        QTemporaryDir folder;
        const QString path = folder.filePath("tok.csv");
        QVERIFY(Window->ExportRunTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 801);
        QCOMPARE(lines[0], QByteArray("\xEF\xBB\xBFt (s);F (N);F_sr (N);suma dubina (mm)"));
        Form().Button5->click();
        QVERIFY(Window->Run().Empty());
    }

    void ReferenceRunOfThreeTracesSurvivesReset() {
        ChooseMaterials();
        Form().Button3->click();
        Tick(400);
        Action("ActionKeepReference")->trigger();
        Form().Button5->click();
        Form().Button3->click();
        Tick(200);
        QVERIFY(Form().Chart1->ReferenceShown());
        QVERIFY(Form().Chart1->ReferenceNote().startsWith("Referenca: glodanje D"));
        for (int trace = 0; trace < 3; ++trace) {
            QVERIFY(!Form().Chart1->ReferencePoints(trace).isEmpty());
        }
        QCOMPARE(Form().Chart1->SeriesCount(), 3);
        // The live traces still set the time axis and are drawn.
        QCOMPARE(Form().Chart1->BottomAxis()->range().upper, Form().Simulation().TimeAxis.back());
        QCOMPARE(Form().Chart1->PointCount(Form().Series1), 280);
        QCOMPARE(Form().Chart1->Points(Form().Series1).last().x(),
                 Form().Simulation().TimeAxis.back());
    }

    // "Postavi režim" for the default plan's first row: the main window comes to the front with
    // the force axis scaled to the row's forces (not their 4000 N); when the run reaches its
    // measuring point the chart marks it and the status bar says what was read, in the user's
    // decimal comma; "Polazno stanje" takes the mark away.
    void PlanRowRunsInTheFrontWindowAndIsMarkedWhereItIsRead() {
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        ChooseMaterials();
        Form().ShowPlanWindow();
        cutsim::desktop::PlanWindow* plan = Form().PlanWindow();
        QVERIFY(QTest::qWaitForWindowExposed(plan));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(plan));

        plan->PlanTable->selectRow(0);
        plan->SetRegimeButton->click();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Window.get()));

        // The row headless, as the plan window's default levels of a and s_z give it.
        millsim::MillingExperimentSetup setup;
        setup.Base = millsim::MillingRegimeOf(Form().Simulation());
        for (const auto factor :
             {millsim::MillingFactor::Allowance, millsim::MillingFactor::FeedPerTooth}) {
            const auto [low, high] =
                cutsim::lab::DefaultLevels(millsim::MillingFactorDefinition(factor, setup.Base));
            setup.Factors.push_back({factor, low, high});
        }
        const cutsim::lab::ExperimentPlan rows = *millsim::MakeMillingPlan(setup);
        const cutsim::lab::RunOutcome expected = millsim::MeasureMillingRow(setup, rows.Rows[0]);
        QVERIFY(expected.Measured);
        const double peak = expected.ModelValues[1];
        QVERIFY(peak < 1000.0);
        const int top = cutsim::lab::ScaleMaximumFor(peak, 100, 9000, 100);
        QCOMPARE(Form().SpinEdit7->Text(), QString::number(top));
        QCOMPARE(Form().Chart1->Maximum(cutsim::desktop::AxisSide::Left), double(top));
        QVERIFY(!Form().Chart1->MarkShown());

        Form().Button3->click();
        for (int ticks = 0; Form().Timer1->isActive() && !plan->Report()->Runs[0] && ticks < 20000;
             ++ticks) {
            Form().Timer1Timer();
        }
        QVERIFY(plan->Report()->Runs[0] && plan->Report()->Runs[0]->Outcome.Measured);
        QVERIFY(Form().Chart1->MarkShown());
        QCOMPARE(Form().Chart1->MarkLabel(), QStringLiteral("Opit 1"));
        // At the sample that completed the measured revolution: within the time shown.
        const QCPRange shown = Form().Chart1->BottomAxis()->range();
        QVERIFY(Form().Chart1->MarkTime() >= shown.lower);
        QVERIFY(Form().Chart1->MarkTime() <= shown.upper);
        Form().Chart1->Plot().replot();
        QVERIFY(!Form().Chart1->MarkRect().isEmpty());
        const QString said = Window->statusBar()->currentMessage();
        QCOMPARE(said, QStringLiteral("Opit 1 izmeren: ") +
                           QString::fromStdString(cutsim::lab::MeasuredText(
                               millsim::MillingResponses(), expected.ModelValues, ',')));
        QVERIFY(said.contains(QStringLiteral("F_sr = ")) && said.contains(','));

        Form().Button5->click();
        QVERIFY(!Form().Chart1->MarkShown());
        QVERIFY(Messages.empty());
    }

    // Every save of the window on a disk that fills up: it fails with a message, and the file
    // that was there stays as it was.
    void SavesOnAFullDiskKeepTheOldFile_data() {
        cutsim::desktop::testing::AddMainWindowSaveRows();
    }
    void SavesOnAFullDiskKeepTheOldFile() {
        QFETCH(QString, kind);
        QFETCH(QString, extension);
        ChooseMaterials();
        Form().Button3->click();
        Tick(200);
        cutsim::desktop::testing::CheckSaveOnFullDisk(
            cutsim::desktop::testing::MainWindowSave(*Window, kind), extension,
            [this] { return static_cast<qsizetype>(Messages.size()); },
            [this] { return Messages.empty() ? QString() : Messages.back(); });
    }

  private:
    TForm1& Form() const { return Window->Form(); }
    QAction* Action(const QString& name) const {
        for (QAction* action : Window->MenuActions()) {
            if (action->objectName() == name) return action;
        }
        return nullptr;
    }
    void ChooseMaterials() {
        Form().ComboBox1->setCurrentIndex(0);  // P10
        Form().ComboBox2->setCurrentIndex(8);  // C35
    }
    void Tick(int count) {
        for (int i = 0; i < count && Form().Timer1->isActive(); ++i) Form().Timer1Timer();
    }

    std::vector<QString> Messages;
    std::unique_ptr<MainWindow> Window;
    std::unique_ptr<millsim::TForm2> Help;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
