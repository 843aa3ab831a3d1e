// The plan window over the drilling main window, on the offscreen platform: the 2² plan of D
// and s in C1540 with C7680, run at once and row by row through the main window's controls,
// with the logic's own results as the reference. Messages are recorded instead of shown; the
// run is driven by calling the main window's timer handler.

#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "common/chart/Oscilloscope.h"
#include "common/form/tests/FullDisk.h"
#include "common/form/tests/ModalAnswers.h"
#include "common/frame/Translation.h"
#include "common/plan/PlanPlot.h"
#include "common/plan/PlanWindow.h"
#include "common/plan/tests/PlanFileChecks.h"
#include "common/plan/tests/PlanWindowChecks.h"
#include "common/plan/tests/ReportChecks.h"
#include "common/widgets/SpinEdit.h"
#include "drillsim/batch/DrillingBatch.h"
#include "drillsim/model/DrillingExperiment.h"
#include "drillsim/window/DrillingFormExperiment.h"
#include "drillsim/window/Unit1.h"

using cutsim::Language;
using cutsim::desktop::MessageKind;
using cutsim::desktop::PlanWindow;
using drillsim::DrillingExperimentSetup;
using drillsim::DrillingFactor;
using drillsim::DrillingFormExperiment;
using drillsim::TForm1;

namespace {

constexpr int kC7680 = 0;
constexpr int kC1540 = 0;
constexpr int kDiameter = 0;  // the factor rows of drilling: D, s, v
constexpr int kFeed = 1;
constexpr int kTickLimit = 5000;  // far more ticks than a run to the measuring point takes

// The 2² plan of the issue: D 10 / 20 mm, s 0.10 / 0.20 mm/rev, four centre runs.
DrillingExperimentSetup TwoByTwo(std::int32_t highDiameter = 20, std::int32_t highFeed = 20) {
    DrillingExperimentSetup setup;
    setup.Base.ToolMaterial = kC7680;
    setup.Base.WorkMaterial = kC1540;
    setup.Factors = {{DrillingFactor::Diameter, 10, highDiameter},
                     {DrillingFactor::Feed, 10, highFeed}};
    return setup;
}

cutsim::lab::ExperimentPlan PlanOf(const DrillingExperimentSetup& setup) {
    const cutsim::Result<cutsim::lab::ExperimentPlan> plan = MakeDrillingPlan(setup);
    if (!plan) qFatal("the reference plan: %s", plan.Why().c_str());
    return *plan;
}

}  // namespace

class PlanWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void OpensFromTheMainWindowAsOneInstance();
    void FillsThePlanTableOfATwoByTwoPlan();
    void RunAllGivesTheFitOfTheLogic();
    void ARowThatBreaksTheDrillShowsItsReasonAndIsLeftOut();
    void SetRegimePutsTheLevelsIntoTheMainWindowAndRecordsTheReading();
    void SetRegimeOfABreakingRowRecordsTheBreakage();
    void SetRegimeScalesTheChartToTheRowAndMarksItsReading();
    void ARegimeChangedAfterSetRegimeIsNotTakenForTheRow();
    void WithReadingsAChangedMainWindowIsShownAndTakenOverWhenConfirmed();
    void TheScatterOfASeedIsReproducible();
    void CompareWithModelShowsTheTableExponents();
    void CsvExportWritesTheReportOfTheLogic();
    void AFailedSaveSaysWhyAndWritesNothing();
    void ThePlotSavesAsPngAndPdf();
    void ASavedPlanOpensToTheSamePlanInAFreshWindow();
    void ABadPlanFileSaysItsLineAndChangesNothing();
    void OpeningWithUnsavedReadingsAsksFirst();
    void AFailedPlanSaveSaysWhy();
    void TheReportHoldsTheSessionInEveryLanguage();
    void TheReportDrawsTheChosenRun();
    void AFailedReportSaveSaysWhy();

    void SetRegimeAtStartKeepsTheDepthTheBoxShows();
    void SavesOnAFullDiskKeepTheOldFile_data();
    void SavesOnAFullDiskKeepTheOldFile();

    void TheTablesShowEveryColumnWholeInEveryLanguage_data();
    void TheTablesShowEveryColumnWholeInEveryLanguage();
    void TheFactorRowsStayStillWhileFactorsAreTicked();
    void ASessionWarnsOfNothing();

  private:
    void RunARowInTheMainWindow();
    void SetTwoByTwo(std::int32_t highDiameter = 20, std::int32_t highFeed = 20);
    // Calls the main window's timer handler while its timer is on.
    void RunWhileTimerIsOn();
    QString Cell(int row, int column) const {
        const QTableWidgetItem* item = Window->PlanTable->item(row, column);
        return item ? item->text() : QString();
    }
    // The table's column with the given header.
    int Column(const QString& header) const;

    std::vector<QString> Messages;
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<DrillingFormExperiment> Program;
    std::unique_ptr<PlanWindow> Window;
};

void PlanWindowTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    cutsim::desktop::UseCatalogues({QStringLiteral("cutsim"), QStringLiteral("drillsim")});
}

void PlanWindowTest::init() {
    Messages.clear();
    const auto record = [this](const QString& text, MessageKind) { Messages.push_back(text); };
    Form = std::make_unique<TForm1>(record);
    Form->ComboBox1->setCurrentIndex(kC7680);
    Form->ComboBox2->setCurrentIndex(kC1540);
    Program = std::make_unique<DrillingFormExperiment>(*Form);
    Window = std::make_unique<PlanWindow>(*Program, record);
}

void PlanWindowTest::cleanup() {
    cutsim::desktop::SetLanguage(Language::SerbianLatin);
    Window.reset();
    Program.reset();
    Form.reset();
}

void PlanWindowTest::SetTwoByTwo(std::int32_t highDiameter, std::int32_t highFeed) {
    for (std::size_t i = 0; i < Window->FactorRows.size(); ++i) {
        Window->FactorRows[i].Chosen->setChecked(i == kDiameter || i == kFeed);
    }
    Window->SetLevels(kDiameter, 10, highDiameter);
    Window->SetLevels(kFeed, 10, highFeed);
    Window->CentreRunsBox->setValue(4);
}

void PlanWindowTest::RunWhileTimerIsOn() {
    for (int ticks = 0; Form->Timer1->isActive() && ticks < kTickLimit; ++ticks) {
        Form->Timer1Timer();
    }
}

int PlanWindowTest::Column(const QString& header) const {
    for (int c = 0; c < Window->PlanTable->columnCount(); ++c) {
        if (Window->PlanTable->horizontalHeaderItem(c)->text() == header) return c;
    }
    return -1;
}

void PlanWindowTest::OpensFromTheMainWindowAsOneInstance() {
    Form->ShowPlanWindow();
    PlanWindow* first = Form->PlanWindow();
    QVERIFY(first != nullptr);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), QStringLiteral("Plan eksperimenta — drillsim"));
    QCOMPARE(first->FactorRows.size(), std::size_t{3});
    first->close();
    // Opened again, it is the same window; a plan without readings has followed the main
    // window meanwhile: enlarging adds the depth of cut to the factors.
    Form->RadioButton2->click();
    Form->ShowPlanWindow();
    QCOMPARE(Form->PlanWindow(), first);
    QCOMPARE(first->FactorRows.size(), std::size_t{4});
    QVERIFY(first->FactorRows[3].Chosen->text().startsWith(QStringLiteral("t — ")));
    QVERIFY(Messages.empty());
}

void PlanWindowTest::FillsThePlanTableOfATwoByTwoPlan() {
    SetTwoByTwo();
    const cutsim::lab::ExperimentPlan plan = PlanOf(TwoByTwo());
    QVERIFY(Window->Report().has_value());
    QCOMPARE(Window->PlanTable->rowCount(), 8);
    const int d = Column(QStringLiteral("D, mm"));
    const int s = Column(QStringLiteral("s, mm/o"));
    QVERIFY(d >= 0 && s >= 0);
    // Standard order: D alternates fastest, then s; the centre at the geometric means (D: the
    // allowed 15 nearest to 14.1; s: 0.141 rounded to the step, 0.15).
    const QStringList diameters{"10  (−1)", "20  (+1)", "10  (−1)", "20  (+1)", "15  (0)"};
    const QStringList feeds{"0,10  (−1)", "0,10  (−1)", "0,20  (+1)", "0,20  (+1)", "0,15  (0)"};
    for (int row = 0; row < 8; ++row) {
        const int i = std::min(row, 4);
        QCOMPARE(Cell(row, 0), QString::number(row + 1));
        QCOMPARE(Cell(row, d), diameters[i]);
        QCOMPARE(Cell(row, s), feeds[i]);
        QCOMPARE(Cell(row, 1), row < 4 ? QStringLiteral("faktorski") : QStringLiteral("centar"));
    }
    QCOMPARE(Window->Report()->Plan.Rows.size(), plan.Rows.size());
    QCOMPARE(Window->FactorRows[kDiameter].Centre->text(), QStringLiteral("15"));
    QCOMPARE(Window->FactorRows[kFeed].Centre->text(), QStringLiteral("0,15"));
    QCOMPARE(Window->LawLabel->text(), QStringLiteral("Plan još nije izveden."));

    // Four factors at most: with three chosen (and D, s, v are all of drilling) none is left.
    Window->FactorRows[2].Chosen->setChecked(true);
    QCOMPARE(Window->PlanTable->rowCount(), 12);
    // A low level above the high one makes no plan, and says why.
    Window->SetLevels(kFeed, 30, 20);
    QVERIFY(!Window->Report().has_value());
    QCOMPARE(Window->PlanTable->rowCount(), 0);
    QVERIFY(!Window->StatusLabel->text().isEmpty());
    QVERIFY(!Window->RunAllButton->isEnabled());
}

void PlanWindowTest::RunAllGivesTheFitOfTheLogic() {
    SetTwoByTwo();
    Window->RunAllButton->click();
    const DrillingExperimentSetup setup = TwoByTwo();
    const cutsim::lab::ExperimentReport expected = RunDrillingPlan(setup, PlanOf(setup));
    const cutsim::lab::ExperimentReport& report = *Window->Report();
    for (std::size_t q = 0; q < 2; ++q) {
        const cutsim::lab::PowerLawFit& fit = report.Fits[q];
        QVERIFY(fit.Ok);
        QCOMPARE(fit.Constant, expected.Fits[q].Constant);
        QCOMPARE(fit.Exponents, expected.Fits[q].Exponents);
        QCOMPARE(fit.ExponentStandardErrors, expected.Fits[q].ExponentStandardErrors);
        QCOMPARE(fit.RSquared, expected.Fits[q].RSquared);
    }
    const QString law =
        QString::fromStdString(cutsim::lab::LawText("F", {"D", "s"}, expected.Fits[0], ','));
    QCOMPARE(Window->LawLabel->text(), law);
    QVERIFY(law.startsWith(QStringLiteral("F = ")) && law.contains(QStringLiteral(" · D^")));
    QVERIFY(Window->QualityLabel->text().startsWith(QStringLiteral("R² = ")));
    // The first reading in the table is the logic's, written with the decimal comma.
    const int f = Column(QStringLiteral("F, N"));
    QCOMPARE(Cell(0, f),
             QString::fromStdString(cutsim::lab::FixedText(expected.Runs[0]->Readings[0], 1, ',')));
    // Another response shows its own law.
    Window->ResponseBox->setCurrentIndex(1);
    QVERIFY(Window->LawLabel->text().startsWith(QStringLiteral("M = ")));
    QVERIFY(Messages.empty());
}

void PlanWindowTest::ARowThatBreaksTheDrillShowsItsReasonAndIsLeftOut() {
    // The 10 mm drill at 0.4 mm/rev in C1540 breaks before its full diameter is engaged: run 3.
    SetTwoByTwo(30, 40);
    Window->RunAllButton->click();
    const cutsim::lab::ExperimentReport& report = *Window->Report();
    QVERIFY(!report.Runs[2]->Outcome.Measured);
    QCOMPARE(report.Fits[0].Runs, 7);
    QVERIFY(!report.Fits[0].Fitted[2].has_value());
    const QString note = Cell(2, Window->PlanTable->columnCount() - 1);
    QVERIFY2(note.contains(QStringLiteral("Nastaje lom burgije!")), qPrintable(note));
    QCOMPARE(Cell(2, Column(QStringLiteral("F, N"))), QString());
    QCOMPARE(Cell(2, Column(QStringLiteral("F regresija, N"))), QString());
    QVERIFY(!Cell(1, Column(QStringLiteral("F regresija, N"))).isEmpty());
}

void PlanWindowTest::SetRegimePutsTheLevelsIntoTheMainWindowAndRecordsTheReading() {
    SetTwoByTwo();
    // Run 4: D = 20 mm (drill size 4), s = 0.20 mm/rev.
    Window->PlanTable->selectRow(3);
    Window->SetRegimeButton->click();
    QCOMPARE(Form->SpinEdit1->Text(), QStringLiteral("4"));
    QCOMPARE(Form->SpinEdit3->Text(), QStringLiteral("20"));
    QCOMPARE(Form->Edit1->text(), QStringLiteral("20"));
    QCOMPARE(Form->Edit2->text(), QStringLiteral("0,2"));
    QCOMPARE(Form->ComboBox2->currentIndex(), kC1540);
    QVERIFY(!Window->Report()->Runs[3].has_value());
    QVERIFY(Cell(3, Window->PlanTable->columnCount() - 1).contains(QStringLiteral("čeka")));

    Form->Button3Click();
    RunWhileTimerIsOn();
    // The reading is taken at the measuring point while the run goes on to its end.
    const std::optional<cutsim::lab::RunRecord>& run = Window->Report()->Runs[3];
    QVERIFY(run.has_value());
    QVERIFY(run->Outcome.Measured);
    const DrillingExperimentSetup setup = TwoByTwo();
    const cutsim::lab::ExperimentPlan plan = PlanOf(setup);
    const cutsim::lab::RunOutcome expected = MeasureDrillingRow(setup, plan.Rows[3]);
    QCOMPARE(run->Outcome.ModelValues, expected.ModelValues);
    QCOMPARE(run->Outcome.FactorValues, expected.FactorValues);
    QVERIFY(!Cell(3, Column(QStringLiteral("F, N"))).isEmpty());
    // Only the row that was set up is recorded.
    for (std::size_t r = 0; r < 8; ++r) {
        if (r != 3) QVERIFY(!Window->Report()->Runs[r].has_value());
    }
    // A second run of the main window records nothing more.
    Form->Button5Click();
    Form->Button3Click();
    RunWhileTimerIsOn();
    QVERIFY(!Window->Report()->Runs[0].has_value());
    QVERIFY(Messages.empty());
}

void PlanWindowTest::SetRegimeOfABreakingRowRecordsTheBreakage() {
    SetTwoByTwo(30, 40);
    Window->PlanTable->selectRow(2);
    Window->SetRegimeButton->click();
    Form->Button3Click();
    RunWhileTimerIsOn();
    // The main window showed the breakage; the plan marks the row with it.
    QCOMPARE(Messages.size(), std::size_t{1});
    QCOMPARE(Messages[0], QStringLiteral("Nastaje lom burgije!"));
    const std::optional<cutsim::lab::RunRecord>& run = Window->Report()->Runs[2];
    QVERIFY(run.has_value());
    QVERIFY(!run->Outcome.Measured);
    QCOMPARE(QString::fromStdString(run->Outcome.Note),
             QStringLiteral("Burgija se lomi pre mernog mesta: Nastaje lom burgije!"));
    // A row not measured has no instant to mark.
    QVERIFY(!Form->Chart1->MarkShown());
}

// The axis boxes take the tops that show the row's force (in kN) and torque with a fifth to
// spare, and the chart follows them; the reading is marked on the chart at its run's time.
void PlanWindowTest::SetRegimeScalesTheChartToTheRowAndMarksItsReading() {
    SetTwoByTwo();
    Window->PlanTable->selectRow(3);
    Window->SetRegimeButton->click();
    const DrillingExperimentSetup setup = TwoByTwo();
    const cutsim::lab::RunOutcome expected = MeasureDrillingRow(setup, PlanOf(setup).Rows[3]);
    const int force = cutsim::lab::ScaleMaximumFor(expected.ModelValues[0] / 1000.0, 1, 20, 1);
    const int torque = cutsim::lab::ScaleMaximumFor(expected.ModelValues[1], 1, 200, 1);
    QCOMPARE(Form->SpinEdit6->Text(), QString::number(force));
    QCOMPARE(Form->SpinEdit7->Text(), QString::number(torque));
    QCOMPARE(Form->Chart1->Maximum(cutsim::desktop::AxisSide::Left), force * 1000.0);
    QCOMPARE(Form->Chart1->Maximum(cutsim::desktop::AxisSide::Right), double(torque));
    QVERIFY(torque != 60);

    Form->Button3Click();
    for (int ticks = 0; Form->Timer1->isActive() && !Window->Report()->Runs[3] && ticks < 20000;
         ++ticks) {
        Form->Timer1Timer();
    }
    QVERIFY(Window->Report()->Runs[3].has_value());
    QVERIFY(Form->Chart1->MarkShown());
    QCOMPARE(Form->Chart1->MarkLabel(), QStringLiteral("Opit 4"));
    QCOMPARE(Form->Chart1->MarkTime(), Form->Chart1->Points(0).last().x());
    QVERIFY(Messages.empty());
}

void PlanWindowTest::ARegimeChangedAfterSetRegimeIsNotTakenForTheRow() {
    SetTwoByTwo();
    // A plan with a reading keeps its base when the main window is changed.
    Window->PlanTable->selectRow(1);
    Window->SetRegimeButton->click();
    Form->Button3Click();
    RunWhileTimerIsOn();
    QVERIFY(Window->Report()->Runs[1]->Outcome.Measured);
    Window->PlanTable->selectRow(0);
    Window->SetRegimeButton->click();
    Form->SpinEdit2->SetText(QStringLiteral("40"));  // another cutting speed than the base's 30
    Form->Button3Click();
    RunWhileTimerIsOn();
    const std::optional<cutsim::lab::RunRecord>& run = Window->Report()->Runs[0];
    QVERIFY(run.has_value());
    QVERIFY(!run->Outcome.Measured);
    QCOMPARE(QString::fromStdString(run->Outcome.Note),
             QStringLiteral("Režim u glavnom prozoru je izmenjen posle „Postavi režim“"));
}

// Without readings the base follows the main window; with readings a change of it is shown, and
// taken over only when confirmed, since the readings go. "Postavi režim" is no change of it.
void PlanWindowTest::WithReadingsAChangedMainWindowIsShownAndTakenOverWhenConfirmed() {
    using cutsim::desktop::testing::ModalAnswers;
    const auto changeShown = [this] { return Window->BaseChangedLabel->isVisibleTo(Window.get()); };
    SetTwoByTwo();
    Form->SpinEdit2->SetText(QStringLiteral("40"));
    QVERIFY(Window->BaseLabel->text().contains(QStringLiteral("v, m/min: 40")));
    QVERIFY(!changeShown());
    QVERIFY(!Window->TakeBaseButton->isEnabled());
    QCOMPARE(Window->PlanTable->rowCount(), 8);  // the choices stay

    Window->RunAllButton->click();
    const QString base = Window->BaseLabel->text();
    Window->PlanTable->selectRow(3);
    Window->SetRegimeButton->click();
    QVERIFY(!changeShown());
    QVERIFY(Window->Report()->Runs[0].has_value());

    Form->SpinEdit2->SetText(QStringLiteral("50"));
    QVERIFY(changeShown());
    QVERIFY(Window->TakeBaseButton->isEnabled());
    QCOMPARE(Window->BaseLabel->text(), base);
    QVERIFY(Window->Report()->Runs[0].has_value());

    ModalAnswers stay({ModalAnswers::Press(QStringLiteral("Otkaži"))});
    stay.Run([this] { Window->TakeBaseButton->click(); });
    QCOMPARE(stay.Shown().size(), 1);
    QVERIFY2(stay.Shown()[0].endsWith(
                 QStringLiteral("očitavanja se odbacuju. Očitavanja nisu sačuvana.")),
             qPrintable(stay.Shown()[0]));
    QCOMPARE(Window->BaseLabel->text(), base);
    QVERIFY(Window->Report()->Runs[0].has_value());

    ModalAnswers take({ModalAnswers::Press(QStringLiteral("Preuzmi"))});
    take.Run([this] { Window->TakeBaseButton->click(); });
    QCOMPARE(take.Unused(), std::size_t{0});
    QVERIFY(Window->BaseLabel->text().contains(QStringLiteral("v, m/min: 50")));
    QVERIFY(!Window->Report()->Runs[0].has_value());
    QVERIFY(!changeShown());
    QVERIFY(!Window->TakeBaseButton->isEnabled());

    // A new plan drops the readings: a main window that differed is followed then.
    Window->RunAllButton->click();
    Form->SpinEdit2->SetText(QStringLiteral("60"));
    QVERIFY(changeShown());
    Window->CentreRunsBox->setValue(3);
    QTRY_VERIFY(Window->BaseLabel->text().contains(QStringLiteral("v, m/min: 60")));
    QVERIFY(!changeShown());
    QCOMPARE(Window->PlanTable->rowCount(), 7);
    QVERIFY(Messages.empty());
}

void PlanWindowTest::TheScatterOfASeedIsReproducible() {
    SetTwoByTwo();
    Window->ScatterBox->setChecked(true);
    Window->SigmaBox->setValue(5.0);
    Window->SeedBox->setValue(1234);
    Window->RunAllButton->click();
    const cutsim::lab::ExperimentReport first = *Window->Report();

    DrillingExperimentSetup setup = TwoByTwo();
    setup.SigmaPercent = 5.0;
    setup.Seed = 1234;
    const cutsim::lab::ExperimentReport expected = RunDrillingPlan(setup, PlanOf(setup));
    for (std::size_t r = 0; r < 8; ++r) {
        QCOMPARE(first.Runs[r]->Readings, expected.Runs[r]->Readings);
    }
    // Another seed scatters the same model values otherwise, without running anew; the first
    // seed typed again gives the first readings again.
    Window->SeedBox->setValue(99);
    QVERIFY(Window->Report()->Runs[0]->Readings != first.Runs[0]->Readings);
    QCOMPARE(Window->Report()->Runs[0]->Outcome.ModelValues, first.Runs[0]->Outcome.ModelValues);
    Window->SeedBox->setValue(1234);
    for (std::size_t r = 0; r < 8; ++r) {
        QCOMPARE(Window->Report()->Runs[r]->Readings, first.Runs[r]->Readings);
    }
    // Scatter off: the readings are the model's values.
    Window->ScatterBox->setChecked(false);
    QCOMPARE(Window->Report()->Runs[0]->Readings, first.Runs[0]->Outcome.ModelValues);
}

void PlanWindowTest::CompareWithModelShowsTheTableExponents() {
    SetTwoByTwo();
    Window->RunAllButton->click();
    QVERIFY(Window->FitTable->isColumnHidden(3));
    Window->CompareBox->setChecked(true);
    QVERIFY(!Window->FitTable->isColumnHidden(3));
    // C1540 in drilling: F ~ D^1.0 · s^0.7.
    QCOMPARE(Window->FitTable->item(1, 3)->text(), QStringLiteral("1,000"));
    QCOMPARE(Window->FitTable->item(2, 3)->text(), QStringLiteral("0,700"));
}

void PlanWindowTest::CsvExportWritesTheReportOfTheLogic() {
    SetTwoByTwo();
    Window->RunAllButton->click();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.csv"));
    QVERIFY(Window->SaveTableTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const DrillingExperimentSetup setup = TwoByTwo();
    const std::string expected =
        cutsim::lab::ReportCsv(RunDrillingPlan(setup, PlanOf(setup)),
                               drillsim::DrillingReportHeadings(setup, ','), {',', true});
    QCOMPARE(file.readAll(), QByteArray::fromStdString(expected));
    QVERIFY(Messages.empty());
}

void PlanWindowTest::AFailedSaveSaysWhyAndWritesNothing() {
    SetTwoByTwo();
    Window->RunAllButton->click();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nema/plan.csv"));
    QVERIFY(!Window->SaveTableTo(path));
    QCOMPARE(Messages.size(), std::size_t{1});
    QVERIFY2(Messages[0].startsWith(QStringLiteral("Datoteka „") + path +
                                    QStringLiteral("“ nije sačuvana: ")),
             qPrintable(Messages[0]));
    QVERIFY(!QFile::exists(path));
    // Nothing is lost: the readings are still there and a save elsewhere works.
    QVERIFY(Window->Report()->Runs[0].has_value());
    QVERIFY(Window->SaveTableTo(folder.filePath(QStringLiteral("plan.csv"))));
}

void PlanWindowTest::ThePlotSavesAsPngAndPdf() {
    SetTwoByTwo();
    Window->RunAllButton->click();
    QCOMPARE(Window->Plot->ViewBox->count(), 3);  // measured against fitted, against D, against s
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("grafik.png"));
    QVERIFY(Window->SavePlotTo(png));
    QImage picture(png);
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() > Window->Plot->Chart->width());
    const QString pdf = folder.filePath(QStringLiteral("grafik.pdf"));
    QVERIFY(Window->SavePlotTo(pdf));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(Messages.empty());
}

// The table and the plot saved on a disk that fills up: each fails with a message and the file
// that was there stays as it was.
// A plan window opened before any depth was typed takes the depth the box shows as its base,
// and "Postavi režim" writes that depth back.
void PlanWindowTest::SetRegimeAtStartKeepsTheDepthTheBoxShows() {
    QCOMPARE(Form->SpinEdit4->Text(), QStringLiteral("20"));
    SetTwoByTwo();
    Window->PlanTable->selectRow(0);
    Window->SetRegimeButton->click();
    QCOMPARE(Form->SpinEdit4->Text(), QStringLiteral("20"));
}

void PlanWindowTest::SavesOnAFullDiskKeepTheOldFile_data() {
    cutsim::desktop::testing::AddPlanWindowSaveRows();
}

void PlanWindowTest::SavesOnAFullDiskKeepTheOldFile() {
    QFETCH(QString, kind);
    QFETCH(QString, extension);
    SetTwoByTwo();
    Window->RunAllButton->click();
    Messages.clear();
    cutsim::desktop::testing::CheckSaveOnFullDisk(
        cutsim::desktop::testing::PlanWindowSave(*Window, kind), extension,
        [this] { return static_cast<qsizetype>(Messages.size()); },
        [this] { return Messages.empty() ? QString() : Messages.back(); });
}

// The plans that fill the tables most: two factors with a drill that breaks (the longest note),
// and all four factors of enlarging. With all four, the Cyrillic headings leave the notes'
// column narrower than its own heading; its notes show whole under the table.
void PlanWindowTest::TheTablesShowEveryColumnWholeInEveryLanguage_data() {
    using Languages = std::vector<Language>;
    QTest::addColumn<bool>("enlarging");
    QTest::addColumn<Languages>("languages");
    QTest::newRow("D and s, a row breaks the drill")
        << false << Languages{Language::SerbianLatin, Language::SerbianCyrillic, Language::English};
    QTest::newRow("enlarging, four factors")
        << true << Languages{Language::SerbianLatin, Language::English};
}

void PlanWindowTest::TheTablesShowEveryColumnWholeInEveryLanguage() {
    QFETCH(bool, enlarging);
    QFETCH(std::vector<Language>, languages);
    if (enlarging) {
        Form->RadioButton2->click();
        Window->TakeBase();
        for (const PlanWindow::FactorControls& row : Window->FactorRows) {
            row.Chosen->setChecked(true);
        }
        QCOMPARE(Window->Choice().Factors.size(), std::size_t{4});
    } else {
        SetTwoByTwo(30, 40);
    }
    cutsim::desktop::testing::CheckRunTablesShowWhole(*Window, languages);
}

// In drilling and in enlarging, whose base holds one line more.
void PlanWindowTest::TheFactorRowsStayStillWhileFactorsAreTicked() {
    cutsim::desktop::testing::CheckFactorRowsStayStill(*Window);
    if (QTest::currentTestFailed()) return;
    Form->RadioButton2->click();
    Window->TakeBase();
    QCOMPARE(Window->FactorRows.size(), std::size_t{4});
    cutsim::desktop::testing::CheckFactorRowsStayStill(*Window);
}

void PlanWindowTest::ASessionWarnsOfNothing() {
    cutsim::desktop::testing::CheckQuietSession(*Form, [this] {
        PlanWindow& window = *Form->PlanWindow();
        window.SetLevels(kDiameter, 10, 20);
        window.SetLevels(kFeed, 10, 20);
    });
    QVERIFY(Messages.empty());
}

// Enlarging with a pre-hole in other materials, three factors and scatter: saved, and opened
// in a fresh pair of windows, it is the same plan there, in the main window too.
void PlanWindowTest::ASavedPlanOpensToTheSamePlanInAFreshWindow() {
    Form->RadioButton2->click();
    Form->SpinEdit5->SetText(QStringLiteral("10"));
    Form->ComboBox1->setCurrentIndex(2);
    Form->ComboBox2->setCurrentIndex(4);
    constexpr int kDepthOfCut = 3;
    for (const int factor : {kDiameter, kFeed, kDepthOfCut}) {
        Window->FactorRows[static_cast<std::size_t>(factor)].Chosen->setChecked(true);
    }
    Window->SetLevels(kDiameter, 20, 30);
    Window->SetLevels(kFeed, 10, 30);
    Window->SetLevels(kDepthOfCut, 2, 6);
    Window->CentreRunsBox->setValue(3);
    Window->ScatterBox->setChecked(true);
    Window->SigmaBox->setValue(1.5);
    Window->SeedBox->setValue(4242);
    QVERIFY(Window->Report().has_value());

    std::vector<QString> freshMessages;
    const auto record = [&freshMessages](const QString& text, MessageKind) {
        freshMessages.push_back(text);
    };
    TForm1 form(record);
    DrillingFormExperiment program(form);
    PlanWindow fresh(program, record);
    cutsim::desktop::testing::CheckSavedPlanOpensTheSame(
        *Window, fresh,
        [](const std::string& text) {
            const cutsim::Result<DrillingExperimentSetup> read =
                drillsim::ReadDrillingPlanFile(text);
            return read ? std::string() : read.Why();
        },
        [&] { return static_cast<int>(Messages.size() + freshMessages.size()); });
    QVERIFY(form.RadioButton2->isChecked());
    QCOMPARE(form.SpinEdit5->Text(), QStringLiteral("10"));
    QCOMPARE(form.ComboBox1->currentIndex(), 2);
    QCOMPARE(form.ComboBox2->currentIndex(), 4);
}

void PlanWindowTest::ABadPlanFileSaysItsLineAndChangesNothing() {
    SetTwoByTwo();
    cutsim::desktop::testing::CheckBadPlanFilesChangeNothing(
        *Window,
        [this] {
            return Form->ComboBox1->currentText() + Form->ComboBox2->currentText() +
                   Form->SpinEdit3->Text();
        },
        Messages);
}

void PlanWindowTest::OpeningWithUnsavedReadingsAsksFirst() {
    SetTwoByTwo();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.txt"));
    cutsim::desktop::testing::WriteText(
        path, "SelectDrilling\nSelectToolMaterial 0\nSelectWorkMaterial 0\nVaryFeed 10 40\n");
    cutsim::desktop::testing::CheckOpeningAsksForUnsavedReadings(
        *Window, path, [this] { Window->RunAllButton->click(); });
}

void PlanWindowTest::AFailedPlanSaveSaysWhy() {
    SetTwoByTwo();
    cutsim::desktop::testing::CheckFailedPlanSaveSaysWhy(*Window, Messages);
}

// One row of the plan set in the main window and run there, for the report's oscillogram.
void PlanWindowTest::RunARowInTheMainWindow() {
    Window->PlanTable->selectRow(3);
    Window->SetRegimeButton->click();
    Form->Button3Click();
    RunWhileTimerIsOn();
}

void PlanWindowTest::TheReportHoldsTheSessionInEveryLanguage() {
    SetTwoByTwo();
    cutsim::desktop::testing::CheckReportHoldsTheSession(
        *Window, *Form->Chart1, [this] { RunARowInTheMainWindow(); }, Messages);
}

void PlanWindowTest::TheReportDrawsTheChosenRun() {
    SetTwoByTwo();
    cutsim::desktop::testing::CheckReportDrawsTheChosenRun(*Window, *Form->Chart1,
                                                           [this] { RunARowInTheMainWindow(); });
}

void PlanWindowTest::AFailedReportSaveSaysWhy() {
    SetTwoByTwo();
    cutsim::desktop::testing::CheckFailedReportSaveSaysWhy(*Window, Messages);
}

QTEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
