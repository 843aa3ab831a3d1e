// The plan window over the face-milling main window, on the offscreen platform: a 2² plan of
// the allowance a and the feed per tooth s_z in SL 200 with K40, run at once and row by row
// through the main window's controls, with the logic's own results as the reference. Messages
// are recorded instead of shown; the run is driven by calling the main window's timer handler.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "common/chart/Oscilloscope.h"
#include "common/form/tests/FullDisk.h"
#include "common/frame/Translation.h"
#include "common/plan/PlanWindow.h"
#include "common/plan/tests/PlanFileChecks.h"
#include "common/plan/tests/PlanWindowChecks.h"
#include "common/plan/tests/ReportChecks.h"
#include "common/widgets/Controls.h"
#include "common/widgets/SpinEdit.h"
#include "millsim/batch/MillingBatch.h"
#include "millsim/model/MillingExperiment.h"
#include "millsim/window/MillingFormExperiment.h"
#include "millsim/window/Unit1.h"
#include "millsim/window/Unit2.h"

using cutsim::Language;
using cutsim::desktop::MessageKind;
using cutsim::desktop::PlanWindow;
using millsim::MillingExperimentSetup;
using millsim::MillingFactor;
using millsim::MillingFormExperiment;
using millsim::TForm1;

namespace {

// Indices into the main window's tool and workpiece lists. The same numbers go into the reference
// setup's Base, so the window and the logic measure one material pair.
constexpr int kToolK40 = 1;
constexpr int kWorkSL200 = 0;
constexpr int kAllowance = 0;  // the factor rows of milling: a, s_z, v, B, D
constexpr int kFeedPerTooth = 1;
// An upper bound only. If a run never records its reading, the tick loops below still end, and the
// test then fails on the missing record.
constexpr int kTickLimit = 20000;  // far more ticks than a run to the measuring point takes

// a 1.0 / 5.9 mm, s_z 0.05 / 0.2 mm, four centre runs, on the main window's start regime.
MillingExperimentSetup TwoByTwo() {
    // Only the materials and two factors are set here. Every other field keeps its default, which
    // the overview's comment calls the main window's start regime.
    MillingExperimentSetup setup;
    setup.Base.ToolMaterial = kToolK40;
    setup.Base.WorkMaterial = kWorkSL200;
    // Levels are integers in the units the plan table shows. For a they are tenths of a millimetre
    // (10 is 1,0 and 59 is 5,9). For s_z they are thousandths (200 is 0,200). SetTwoByTwo passes
    // the same numbers to the window, so both sides describe one plan.
    setup.Factors = {{MillingFactor::Allowance, 10, 59}, {MillingFactor::FeedPerTooth, 50, 200}};
    return setup;
}

cutsim::lab::ExperimentPlan PlanOf(const MillingExperimentSetup& setup) {
    // Every comparison rests on this reference plan, so a plan the logic refuses stops the whole
    // test run through qFatal, with its reason.
    const cutsim::Result<cutsim::lab::ExperimentPlan> plan = MakeMillingPlan(setup);
    if (!plan) qFatal("the reference plan: %s", plan.Why().c_str());
    return *plan;
}

}  // namespace

// Each test starts from init's fresh form, form adapter and plan window. Messages of both windows
// land in Messages instead of being shown.
class PlanWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void OpensFromTheMainWindow();
    void FillsThePlanTable();
    void RunAllGivesTheFitOfTheLogic();
    void SetRegimePutsTheLevelsIntoTheMainWindowAndRecordsTheReading();
    void APlanOpenedBeforeTheMaterialsTakesThemWhenChosen();
    void ASavedPlanOpensToTheSamePlanInAFreshWindow();
    void ABadPlanFileSaysItsLineAndChangesNothing();
    void OpeningWithUnsavedReadingsAsksFirst();
    void AFailedPlanSaveSaysWhy();
    void TheReportHoldsTheSessionInEveryLanguage();
    void TheReportDrawsTheChosenRun();
    void AFailedReportSaveSaysWhy();

    void SavesOnAFullDiskKeepTheOldFile_data();
    void SavesOnAFullDiskKeepTheOldFile();

    void TheTablesShowEveryColumnWholeInEveryLanguage();
    void TheFactorRowsStayStillWhileFactorsAreTicked();
    void ASessionWarnsOfNothing();

  private:
    void RunARowInTheMainWindow();
    void SetTwoByTwo();

    // The members are destroyed in reverse order of declaration. So the plan window goes before
    // the program it was built on, and the program before the form; cleanup resets them in the
    // same order.
    std::vector<QString> Messages;
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<MillingFormExperiment> Program;
    std::unique_ptr<PlanWindow> Window;
};

void PlanWindowTest::initTestCase() {
    // Serbian Latin gives ',' as the decimal separator, which the expected texts below contain,
    // such as "1,0  (−1)".
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    // The tests run in the program's own folder, as the program does when it starts there.
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    cutsim::desktop::UseCatalogues({QStringLiteral("cutsim"), QStringLiteral("millsim")});
    // The lettering the program sets at its start.
    QApplication::setFont(cutsim::desktop::FormFont(millsim::FontPixelSize));
}

void PlanWindowTest::init() {
    Messages.clear();
    // The kind of a message is dropped, so tests check only texts and their count.
    const auto record = [this](const QString& text, MessageKind) { Messages.push_back(text); };
    Form = std::make_unique<TForm1>(record);
    // The materials are chosen before the plan window is built, so it starts on K40 and SL 200,
    // the same pair as TwoByTwo's Base.
    Form->ComboBox1->setCurrentIndex(kToolK40);
    Form->ComboBox2->setCurrentIndex(kWorkSL200);
    Program = std::make_unique<MillingFormExperiment>(*Form);
    Window = std::make_unique<PlanWindow>(*Program, record);
}

void PlanWindowTest::cleanup() {
    // Some tests switch the language. Resetting it here keeps the next test's expected texts in
    // Serbian Latin.
    cutsim::desktop::SetLanguage(Language::SerbianLatin);
    Window.reset();
    Program.reset();
    Form.reset();
}

void PlanWindowTest::SetTwoByTwo() {
    // Unticks every row except a and s_z, so exactly two factors make up the plan.
    for (std::size_t i = 0; i < Window->FactorRows.size(); ++i) {
        Window->FactorRows[i].Chosen->setChecked(i == kAllowance || i == kFeedPerTooth);
    }
    Window->SetLevels(kAllowance, 10, 59);
    Window->SetLevels(kFeedPerTooth, 50, 200);
    // Four centre runs on top of the 2² corner runs give the eight table rows that
    // FillsThePlanTable expects.
    Window->CentreRunsBox->setValue(4);
}

void PlanWindowTest::OpensFromTheMainWindow() {
    Form->ShowPlanWindow();
    QVERIFY(Form->PlanWindow() != nullptr);
    QCOMPARE(Form->PlanWindow()->windowTitle(), QStringLiteral("Plan eksperimenta — millsim"));
    // One row for each factor that milling offers: a, s_z, v, B and D.
    QCOMPARE(Form->PlanWindow()->FactorRows.size(), std::size_t{5});
}

void PlanWindowTest::FillsThePlanTable() {
    SetTwoByTwo();
    const cutsim::lab::ExperimentPlan plan = PlanOf(TwoByTwo());
    QCOMPARE(Window->PlanTable->rowCount(), 8);
    // Column 2 holds a and column 3 holds s_z. Row 0 is a at its low level 10, shown as "1,0" with
    // code −1. Row 3 is s_z at its high level 200, shown as "0,200  (+1)".
    QCOMPARE(Window->PlanTable->item(0, 2)->text(), QStringLiteral("1,0  (−1)"));
    QCOMPARE(Window->PlanTable->item(3, 3)->text(), QStringLiteral("0,200  (+1)"));
    // Row 4 is the first centre run. Its a is in tenths of a millimetre and is split into whole
    // and tenth with ','; a value of 35 would read "3,5".
    const std::int32_t centre = plan.Rows[4].Units[0];
    QCOMPARE(Window->FactorRows[kAllowance].Centre->text(),
             QString::number(centre / 10) + QLatin1Char(',') + QString::number(centre % 10));
}

void PlanWindowTest::RunAllGivesTheFitOfTheLogic() {
    SetTwoByTwo();
    // RunAll measures every row without the main window. The reference runs the same setup and
    // plan through the logic alone, and both fitted quantities must agree.
    Window->RunAllButton->click();
    const MillingExperimentSetup setup = TwoByTwo();
    const cutsim::lab::ExperimentReport expected = RunMillingPlan(setup, PlanOf(setup));
    for (std::size_t q = 0; q < 2; ++q) {
        QVERIFY(Window->Report()->Fits[q].Ok);
        QCOMPARE(Window->Report()->Fits[q].Exponents, expected.Fits[q].Exponents);
        QCOMPARE(Window->Report()->Fits[q].Constant, expected.Fits[q].Constant);
    }
    // Fits[0] is the quantity the law label names F_sr, written with ',' as the separator.
    QCOMPARE(Window->LawLabel->text(), QString::fromStdString(cutsim::lab::LawText(
                                           "F_sr", {"a", "s_z"}, expected.Fits[0], ',')));
}

void PlanWindowTest::SetRegimePutsTheLevelsIntoTheMainWindowAndRecordsTheReading() {
    SetTwoByTwo();
    // Run 2: a = 5.9 mm, s_z = 0.05 mm, which the table feed of 127 mm/min gives.
    Window->PlanTable->selectRow(1);
    // SetRegime writes the selected row's levels into the main window: a in tenths into SpinEdit5,
    // s_z as table feed into SpinEdit4.
    Window->SetRegimeButton->click();
    QCOMPARE(Form->SpinEdit5->Text(), QStringLiteral("59"));
    QCOMPARE(Form->SpinEdit4->Text(), QStringLiteral("127"));
    // The tool stays as chosen in init; setting the regime does not touch the materials.
    QCOMPARE(Form->ComboBox1->currentIndex(), kToolK40);

    Form->Button3Click();
    // The run is driven by hand. It stops when the timer goes off, when the reading for row 1 is
    // recorded, or at kTickLimit.
    for (int ticks = 0;
         Form->Timer1->isActive() && !Window->Report()->Runs[1] && ticks < kTickLimit; ++ticks) {
        Form->Timer1Timer();
    }
    // The reading is filed under the index of the selected row, 1, and must match what
    // MeasureMillingRow gives for that row of the same plan.
    const std::optional<cutsim::lab::RunRecord>& run = Window->Report()->Runs[1];
    QVERIFY(run.has_value());
    QVERIFY2(run->Outcome.Measured, run->Outcome.Note.c_str());
    const MillingExperimentSetup setup = TwoByTwo();
    const cutsim::lab::ExperimentPlan plan = PlanOf(setup);
    const cutsim::lab::RunOutcome expected = MeasureMillingRow(setup, plan.Rows[1]);
    QCOMPARE(run->Outcome.ModelValues, expected.ModelValues);
    QCOMPARE(run->Outcome.FactorValues, expected.FactorValues);
    // K40 with SL 200 draws no unsuited-pair warning, and the run reports nothing else.
    QVERIFY(Messages.empty());
}

// F8 opened before the materials are chosen: choosing P10 and C35 in the main window afterwards
// is taken over at once, and the plan is measured in them.
void PlanWindowTest::APlanOpenedBeforeTheMaterialsTakesThemWhenChosen() {
    // This is the test's own form, without init's choices. The plan window opened from it starts
    // with no materials.
    TForm1 form([this](const QString& text, MessageKind) { Messages.push_back(text); });
    form.ShowPlanWindow();
    PlanWindow& window = *form.PlanWindow();
    QVERIFY(!window.BaseLabel->text().contains(QStringLiteral("P10")));
    form.ComboBox1->setCurrentIndex(0);  // P10
    form.ComboBox2->setCurrentIndex(8);  // C35
    QVERIFY2(window.BaseLabel->text().contains(QStringLiteral("Materijal alata: P10")),
             qPrintable(window.BaseLabel->text()));
    QVERIFY(window.BaseLabel->text().contains(QStringLiteral("Materijal obratka: C35")));
    // A choice made after opening is taken over without being flagged as a change of the base.
    QVERIFY(!window.BaseChangedLabel->isVisibleTo(&window));
    window.RunAllButton->click();
    // Every row, corner and centre, must have been measured in the chosen materials.
    for (const std::optional<cutsim::lab::RunRecord>& run : window.Report()->Runs) {
        QVERIFY(run.has_value());
        QVERIFY2(run->Outcome.Measured, run->Outcome.Note.c_str());
    }
    QVERIFY(Messages.empty());
}

// The table and the plot saved on a disk that fills up: each fails with a message and the file
// that was there stays as it was.
void PlanWindowTest::SavesOnAFullDiskKeepTheOldFile_data() {
    // The rows come from a shared helper and supply the columns kind and extension.
    cutsim::desktop::testing::AddPlanWindowSaveRows();
}

void PlanWindowTest::SavesOnAFullDiskKeepTheOldFile() {
    QFETCH(QString, kind);
    QFETCH(QString, extension);
    SetTwoByTwo();
    Window->RunAllButton->click();
    // Cleared after the run, so that the counter below sees only the messages that the save gives.
    Messages.clear();
    cutsim::desktop::testing::CheckSaveOnFullDisk(
        cutsim::desktop::testing::PlanWindowSave(*Window, kind), extension,
        [this] { return static_cast<qsizetype>(Messages.size()); },
        [this] { return Messages.empty() ? QString() : Messages.back(); });
}

// Four factors of five, the most a plan takes, with the model's exponents beside the fitted ones.
void PlanWindowTest::TheTablesShowEveryColumnWholeInEveryLanguage() {
    // Ticks the first four rows and leaves the fifth, D, unticked.
    for (std::size_t i = 0; i < Window->FactorRows.size(); ++i) {
        Window->FactorRows[i].Chosen->setChecked(i < 4);
    }
    cutsim::desktop::testing::CheckRunTablesShowWhole(
        *Window, {Language::SerbianLatin, Language::SerbianCyrillic, Language::English});
}

void PlanWindowTest::TheFactorRowsStayStillWhileFactorsAreTicked() {
    cutsim::desktop::testing::CheckFactorRowsStayStill(*Window);
}

void PlanWindowTest::ASessionWarnsOfNothing() {
    cutsim::desktop::testing::CheckQuietSession(*Form, [this] {
        // Reaches the plan window through the form, not through the fixture's Window.
        PlanWindow& window = *Form->PlanWindow();
        window.SetLevels(kAllowance, 10, 59);
        window.SetLevels(kFeedPerTooth, 50, 200);
    });
    QVERIFY(Messages.empty());
}

// A 24-tooth cutter in other materials, three factors, no scatter: saved, and opened in a fresh
// pair of windows, it is the same plan there, in the main window too.
void PlanWindowTest::ASavedPlanOpensToTheSamePlanInAFreshWindow() {
    // Size 4 is the 24-tooth cutter. Tools 4 and 9 are C7680 and 12HNT in the main window's lists.
    Form->SpinEdit2->SetText(QStringLiteral("4"));
    Form->ComboBox1->setCurrentIndex(4);
    Form->ComboBox2->setCurrentIndex(9);
    // Row 3 is B, the fourth of the factor rows a, s_z, v, B, D.
    constexpr int kWidth = 3;
    for (const int factor : {kAllowance, kFeedPerTooth, kWidth}) {
        Window->FactorRows[static_cast<std::size_t>(factor)].Chosen->setChecked(true);
    }
    Window->SetLevels(kAllowance, 5, 30);
    Window->SetLevels(kFeedPerTooth, 20, 60);
    Window->SetLevels(kWidth, 10, 250);
    Window->CentreRunsBox->setValue(0);
    Window->ScatterBox->setChecked(false);
    // The largest int32 seed, carried through the file and back.
    Window->SeedBox->setValue(2147483647);
    // A report must exist here for there to be something to save.
    QVERIFY(Window->Report().has_value());

    // The fresh pair records into its own list. The counter passed below sums both lists, so a
    // message from either window is seen.
    std::vector<QString> freshMessages;
    const auto record = [&freshMessages](const QString& text, MessageKind) {
        freshMessages.push_back(text);
    };
    TForm1 form(record);
    MillingFormExperiment program(form);
    PlanWindow fresh(program, record);
    cutsim::desktop::testing::CheckSavedPlanOpensTheSame(
        *Window, fresh,
        [](const std::string& text) {
            // The saved text must read back through the logic's parser. An empty string means it
            // was read; otherwise the parser's reason is returned.
            const cutsim::Result<MillingExperimentSetup> read = millsim::ReadMillingPlanFile(text);
            return read ? std::string() : read.Why();
        },
        [&] { return static_cast<int>(Messages.size() + freshMessages.size()); });
    // Opening the plan also set the fresh main window's cutter size and materials.
    QCOMPARE(form.SpinEdit2->Text(), QStringLiteral("4"));
    QCOMPARE(form.ComboBox1->currentIndex(), 4);
    QCOMPARE(form.ComboBox2->currentIndex(), 9);
}

void PlanWindowTest::ABadPlanFileSaysItsLineAndChangesNothing() {
    SetTwoByTwo();
    cutsim::desktop::testing::CheckBadPlanFilesChangeNothing(
        *Window,
        [this] {
            // A snapshot of the tool, the workpiece and the feed. If a bad file changed any of
            // them, the snapshot would differ.
            return Form->ComboBox1->currentText() + Form->ComboBox2->currentText() +
                   Form->SpinEdit4->Text();
        },
        Messages);
}

void PlanWindowTest::OpeningWithUnsavedReadingsAsksFirst() {
    SetTwoByTwo();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.txt"));
    // A valid plan file that varies the cutting speed, different from the ticked 2² plan.
    cutsim::desktop::testing::WriteText(
        path, "SelectToolMaterial 1\nSelectWorkMaterial 0\nVaryCuttingSpeed 80 160\n");
    cutsim::desktop::testing::CheckOpeningAsksForUnsavedReadings(
        *Window, path, [this] { Window->RunAllButton->click(); });
}

void PlanWindowTest::AFailedPlanSaveSaysWhy() {
    SetTwoByTwo();
    cutsim::desktop::testing::CheckFailedPlanSaveSaysWhy(*Window, Messages);
}

// One row of the plan set in the main window and run there, for the report's oscillogram.
void PlanWindowTest::RunARowInTheMainWindow() {
    // Row 1 is set in the main window and run there until its reading is recorded or kTickLimit is
    // reached, the same loop as in SetRegimePutsTheLevelsIntoTheMainWindowAndRecordsTheReading.
    Window->PlanTable->selectRow(1);
    Window->SetRegimeButton->click();
    Form->Button3Click();
    for (int ticks = 0;
         Form->Timer1->isActive() && !Window->Report()->Runs[1] && ticks < kTickLimit; ++ticks) {
        Form->Timer1Timer();
    }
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
