// The drilling main window around its form on the offscreen platform: the form unmoved between
// the menu bar and the status bar, the menus, the live readouts, the whole-run record, the
// saves and the reference run. Messages are recorded instead of shown.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "common/chart/Oscilloscope.h"
#include "common/core/ProgramInfo.h"
#include "common/form/tests/FullDisk.h"
#include "common/form/tests/ModalAnswers.h"
#include "common/frame/FormMessages.h"
#include "common/plan/PlanWindow.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Image.h"
#include "common/widgets/SpinEdit.h"
#include "drillsim/model/DrillingReadouts.h"
#include "drillsim/window/MainWindow.h"
#include "drillsim/window/Unit1.h"
#include "drillsim/window/Unit2.h"

using cutsim::desktop::MessageKind;
using cutsim::desktop::testing::ModalAnswers;
using drillsim::MainWindow;
using drillsim::TForm1;

namespace {

struct Message {
    QString Text;
    MessageKind Kind;
    QStringList Readouts;  // the status bar while the message is shown
};

constexpr int TickLimit = 2000;

// The address sanitizer holds freed memory in quarantine: resident memory then grows with every
// allocation, whatever the program keeps.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// Resident memory of this process, kB, from /proc/self/status; -1 when it cannot be read.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
        QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
        QVERIFY(QFile::exists("20_6.BMP"));
    }

    void init() {
        Messages.clear();
        Window = std::make_unique<MainWindow>([this](const QString& text, MessageKind kind) {
            Messages.push_back({text, kind, Window ? ReadoutTexts() : QStringList{}});
        });
        Help = std::make_unique<drillsim::TForm2>();
        Form().SetHelpWindow(*Help);
    }

    void cleanup() {
        Window.reset();
        Help.reset();
    }

    // The form keeps its size and every control its place in it; the window grows by the
    // bars' heights only.
    void FormSitsUnmovedBetweenTheBars() {
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        const int menuHeight = Window->menuBar()->height();
        QVERIFY(menuHeight > 0);
        QCOMPARE(QRect(Form().mapTo(Window.get(), QPoint(0, 0)), Form().size()),
                 QRect(0, menuHeight, 606, 502));
        QCOMPARE(Window->statusBar()->y(), menuHeight + 502);
        QCOMPARE(Window->size(), QSize(606, menuHeight + 502 + Window->statusBar()->height()));
        QCOMPARE(Form().Button3->mapTo(Window.get(), QPoint(0, 0)), QPoint(8, menuHeight + 384));
        QCOMPARE(Form().Chart1->mapTo(Window.get(), QPoint(0, 0)), QPoint(232, menuHeight + 360));
        QCOMPARE(Window->windowTitle(), Form().windowTitle());
    }

    // Made larger, the window gives the room to the chart alone; made smaller than it opens,
    // the form keeps its size and scrolls.
    void TheChartTakesTheRoomOfALargerWindowAndASmallerOneScrolls() {
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        const QSize opening = Window->size();
        const QRect chart = Form().Chart1->geometry();
        const QPoint button = Form().Button3->mapTo(Window.get(), QPoint(0, 0));
        const QRect view = Form().Image1->geometry();
        Window->resize(opening + QSize(200, 120));
        QTRY_COMPARE(Form().Chart1->geometry(), chart.adjusted(0, 0, 200, 120));
        QCOMPARE(Form().Button3->mapTo(Window.get(), QPoint(0, 0)), button);
        QCOMPARE(Form().Image1->geometry(), view);
        auto* area = Window->findChild<QScrollArea*>(QStringLiteral("FormArea"));
        QVERIFY(area != nullptr);
        QVERIFY(!area->horizontalScrollBar()->isVisible());

        // The readouts keep the window as wide as they are, whatever the user asks for.
        Window->resize(opening - QSize(150, 100));
        QTRY_COMPARE(Form().size(), QSize(606, 502));
        QCOMPARE(Form().Chart1->geometry(), chart);
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QCOMPARE(area->horizontalScrollBar()->isVisible(), area->viewport()->width() < 606);
        QCOMPARE(Window->ReadoutLabels().size(), 5);
        for (int i = 1; i < Window->ReadoutLabels().size(); ++i) {  // side by side, never over
            QVERIFY(Window->ReadoutLabels()[i]->x() >=
                    Window->ReadoutLabels()[i - 1]->geometry().right());
        }
    }

    void MenusNameTheirItemsWithMnemonicsAndShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        const struct {
            const char* name;
            const char* text;
            QKeySequence shortcut;
        } rows[] = {
            {"ActionSaveChart", "Sačuvaj &oscilogram kao sliku…", QKeySequence("Ctrl+S")},
            {"ActionSaveProcessView", "Sačuvaj sliku &procesa…", QKeySequence("Ctrl+Shift+S")},
            {"ActionExportRun", "&Izvezi tok procesa (CSV)…", QKeySequence("Ctrl+T")},
            {"ActionExit", "I&zlaz", QKeySequence("Ctrl+Q")},
            {"ActionStart", "&Proces", QKeySequence("F5")},
            {"ActionPause", "P&auza", QKeySequence("F6")},
            {"ActionReset", "Po&lazno stanje", QKeySequence("F7")},
            {"ActionKeepReference", "&Zadrži kao referencu", QKeySequence("Ctrl+R")},
            {"ActionRemoveReference", "&Ukloni referencu", QKeySequence("Ctrl+Shift+R")},
            {"ActionPlan", "Plan &eksperimenta…", QKeySequence("F8")},
            {"ActionHelp", "&Uputstvo", QKeySequence("F1")},
            {"ActionHelpPage", "Uputstvo za &vežbu", QKeySequence()},
            {"ActionAbout", "&O programu", QKeySequence()},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name) << row.name << QString::fromUtf8(row.text) << row.shortcut;
        }
    }
    void MenusNameTheirItemsWithMnemonicsAndShortcuts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QAction* action = Action(name);
        QVERIFY(action != nullptr);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), shortcut);
        QStringList menus;
        for (QAction* menu : Window->menuBar()->actions()) menus << menu->text();
        QCOMPARE(menus, (QStringList{"&Datoteka", "&Simulacija", "&Jezik", "&Pomoć"}));
    }

    // "Plan eksperimenta…" opens the form's plan window.
    void PlanMenuOpensThePlanWindow() {
        QVERIFY(Form().PlanWindow() == nullptr || !Form().PlanWindow()->isVisible());
        Action("ActionPlan")->trigger();
        QVERIFY(Form().PlanWindow() != nullptr);
        QVERIFY(Form().PlanWindow()->isVisible());
        Form().PlanWindow()->close();
    }

    // "Proces", "Pauza", "Polazno stanje", "Uputstvo" and "Izlaz" do what the buttons do.
    void MenuActionsReachTheButtonsHandlers() {
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        ChooseMaterials();
        Action("ActionStart")->trigger();
        QVERIFY(Form().Timer1->isActive());
        Tick(20);
        Action("ActionPause")->trigger();
        QVERIFY(!Form().Timer1->isActive());
        QVERIFY(Form().Simulation().TravelDepth > 0.0);
        Action("ActionReset")->trigger();
        QCOMPARE(Form().Simulation().TravelDepth, 0.0);
        QVERIFY(Window->Run().Empty());
        Action("ActionHelp")->trigger();
        QVERIFY(Help->isVisible());
        Action("ActionExit")->trigger();
        QVERIFY(!Window->isVisible());
        QVERIFY(Messages.empty());
    }

    void ReadoutsFollowTicksAndParameterChanges() {
        QCOMPARE(ReadoutTexts(), (QStringList{"F = 0,0 N", "M = 0,00 N·m", "n = 477 o/min",
                                              "σ = 0 % loma", "h = 0,0 mm"}));
        Form().SpinEdit2->SetText("60");  // 60 m/min: n doubles
        QCOMPARE(ReadoutTexts()[2], QStringLiteral("n = 955 o/min"));
        Form().SpinEdit2->SetText("30");
        ChooseMaterials();
        Form().Button3->click();
        Tick(200);  // h = 20 mm
        const auto expected = drillsim::ReadoutTexts(drillsim::ReadDrilling(Form().Simulation()),
                                                     cutsim::desktop::DecimalSeparator());
        QCOMPARE(ReadoutTexts()[0], QString::fromStdString(expected[0].Text));
        QCOMPARE(ReadoutTexts()[1], QStringLiteral("M = 41,00 N·m"));
        QCOMPARE(ReadoutTexts()[4], QStringLiteral("h = 20,0 mm"));
        QVERIFY(Window->ReadoutLabels()[3]->styleSheet().isEmpty());
        Form().RadioButton2->click();  // enlarging adds the depth of cut
        QCOMPARE(ReadoutTexts().size(), 6);
    }

    void TheStressTurnsToTheWarningColourWhenTheDrillBreaks() {
        Form().SpinEdit1->SetText("1");  // the 5 mm drill breaks at feed 0.2
        ChooseMaterials();
        Form().Button3->click();
        Tick(TickLimit);
        QCOMPARE(Messages.size(), std::size_t{1});
        QVERIFY(Window->ReadoutLabels()[3]->styleSheet().contains("color"));
        QVERIFY(ReadoutTexts()[3].startsWith("σ = 1"));  // above 100 %
        // The box that says the drill breaks opens over the breaking tick's readouts.
        QCOMPARE(Messages[0].Readouts, ReadoutTexts());
    }

    // Every tick's sample since the last reset, across a pause, in order.
    void RunRecordIsCompleteAcrossPauseAndClearedOnReset() {
        Form().SpinEdit4->SetText("60");  // a hole deep enough for the ticks below
        ChooseMaterials();
        Form().Button3->click();
        Tick(300);
        Form().Button4->click();
        QCOMPARE(Window->Run().Size(), std::size_t{300});
        Form().Button3->click();
        Tick(100);
        const cutsim::lab::RunSamples& run = Window->Run();
        QCOMPARE(run.Size(), std::size_t{400});
        for (std::size_t i = 1; i < run.Size(); ++i) QVERIFY(run.Time(i) > run.Time(i - 1));
        const drillsim::DrillingSample newest = drillsim::NewestSample(Form().Simulation());
        QCOMPARE(run.Time(399), newest.Time);
        QCOMPARE(run.Value(0, 399), newest.Values[0]);
        QCOMPARE(run.Value(1, 399), newest.Values[1]);
        // The chart's oldest point is the run's 124th sample: the run goes further back.
        QCOMPARE(Form().Chart1->Points(Form().Series1).first().x(), run.Time(123));
        Form().Button5->click();
        QVERIFY(Window->Run().Empty());
    }

    void ExportWritesEverySampleUnderAHeaderWithUnits() {
        Form().SpinEdit4->SetText("60");  // a hole deep enough for the ticks below
        ChooseMaterials();
        Form().Button3->click();
        Tick(350);
        QCOMPARE(Window->SuggestedFileName("csv"),
                 QStringLiteral("busenje_D20_s0,20_v30_C1540.csv"));
        QTemporaryDir folder;
        const QString path = folder.filePath(Window->SuggestedFileName("csv"));
        QVERIFY(Window->ExportRunTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("\xEF\xBB\xBFt (s);F (N);M (N\xC2\xB7m)\n"));
        const QList<QByteArray> lines = text.trimmed().split('\n');
        QCOMPARE(lines.size(), 351);
        const QList<QByteArray> last = lines.last().split(';');
        QCOMPARE(last.size(), 3);
        const QLocale serbian;
        QCOMPARE(serbian.toDouble(QString::fromUtf8(last[0])), Window->Run().Time(349));
        QCOMPARE(serbian.toDouble(QString::fromUtf8(last[1])), Window->Run().Value(0, 349));
        QVERIFY(Messages.empty());
    }

    // A save that cannot be written says why and loses nothing: the run stays, the file that
    // was there stays as it was.
    void FailedSaveSaysWhyAndLosesNothing() {
        ChooseMaterials();
        Form().Button3->click();
        Tick(10);
        QTemporaryDir folder;
        QVERIFY(!Window->ExportRunTo(folder.filePath("nema/tok.csv")));
        QVERIFY(!Window->SaveChartTo(folder.path(), 1));  // a folder of that name
        QCOMPARE(Messages.size(), std::size_t{2});
        QCOMPARE(Messages[0].Kind, MessageKind::Error);
        QVERIFY(Messages[0].Text.contains("nije sačuvana: fascikla ne postoji"));
        QVERIFY(!Messages[0].Text.contains("oslobodite prostor"));  // a full disk is not why
        QVERIFY(Messages[1].Text.contains("pod tim imenom već postoji fascikla"));
        QCOMPARE(Window->Run().Size(), std::size_t{10});
        QVERIFY(Form().Timer1->isActive());
    }

    void PicturesOfTheChartAndTheProcessView() {
        QTemporaryDir folder;
        QVERIFY(Window->SaveChartTo(folder.filePath("chart.png"), 1));
        QVERIFY(Window->SaveChartTo(folder.filePath("chart2.png"), 2));
        QVERIFY(Window->SaveChartTo(folder.filePath("chart.pdf"), 1));
        QVERIFY(Window->SaveProcessViewTo(folder.filePath("view.png")));
        QCOMPARE(QImage(folder.filePath("chart.png")).size(), QSize(369, 137));
        QCOMPARE(QImage(folder.filePath("chart2.png")).size(), QSize(738, 274));
        const QImage view(folder.filePath("view.png"));
        QCOMPARE(view.size(), QSize(369, 353));
        QCOMPARE(view.pixel(130, 74), Form().Image1->Picture().pixel(130, 74));
        QFile pdf(folder.filePath("chart.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

    // Kept at feed 0.2, the reference stays through a reset and a new feed, under the live
    // traces at its own times, until removed.
    void ReferenceRunSurvivesResetAndParameterChanges() {
        cutsim::desktop::Oscilloscope* chart = Form().Chart1;
        QVERIFY(!Action("ActionRemoveReference")->isEnabled());
        Action("ActionKeepReference")->trigger();  // nothing run yet: nothing to keep
        QCOMPARE(Messages.size(), std::size_t{1});
        QCOMPARE(Messages[0].Kind, MessageKind::Warning);
        QVERIFY(!chart->ReferenceShown());
        Form().SpinEdit4->SetText("60");  // a hole deep enough for the ticks below
        ChooseMaterials();
        Form().Button3->click();
        Tick(400);
        Action("ActionKeepReference")->trigger();
        QVERIFY(chart->ReferenceShown());
        QCOMPARE(chart->ReferenceNote(), QStringLiteral("Referenca: bušenje D20 s0,20 v30 C1540"));
        QCOMPARE(Window->Reference()->Size(), std::size_t{400});
        QVERIFY(Action("ActionRemoveReference")->isEnabled());
        QCOMPARE(chart->SeriesCount(), 2);

        Form().Button5->click();
        Form().SpinEdit3->SetText("30");  // feed 0.3
        Form().Button3->click();
        Tick(100);
        QVERIFY(chart->ReferenceShown());
        QCOMPARE(Window->Reference()->Size(), std::size_t{400});
        QCOMPARE(Window->Run().Size(), std::size_t{100});
        // The reference's points handed to the chart lie at the times now shown, with the
        // values the reference run had there.
        const QList<QPointF> force = chart->ReferencePoints(0);
        QVERIFY(!force.isEmpty());
        const cutsim::lab::RunSamples& reference = *Window->Reference();
        const double shownTo = Form().Simulation().TimeAxis.back();
        for (const QPointF& point : force) {
            QVERIFY(point.x() <= shownTo + 2 * Form().Simulation().RevolutionPeriod);
        }
        QCOMPARE(force.last().y(), reference.Value(0, static_cast<std::size_t>(force.size() - 1)));
        QCOMPARE(chart->ReferenceColor(0),
                 cutsim::desktop::Oscilloscope::Dimmed(cutsim::desktop::Colors::LightRed));

        Action("ActionRemoveReference")->trigger();
        QVERIFY(!chart->ReferenceShown());
        QVERIFY(!Window->Reference().has_value());
        QVERIFY(!Action("ActionRemoveReference")->isEnabled());
    }

    void AboutNamesProgramVersionLicenceAndModel() {
        const QString text = Window->AboutText();
        QVERIFY(text.contains("drillsim"));
        QVERIFY(text.contains(
            "Verzija " + QString::fromUtf8(cutsim::Version().data(), cutsim::Version().size())));
        QVERIFY(text.contains("GPL-3.0-or-later"));
        QVERIFY(text.contains("aksijalni otpor i moment"));
    }

    // Opening a save dialog and cancelling it, again and again, keeps memory flat.
    void SaveDialogsKeepMemoryFlat() {
        if (kUnderAddressSanitizer) {
            QSKIP("resident memory says nothing while freed memory is held in quarantine");
        }
        int cancelled = 0;
        const auto openAndCancel = [this, &cancelled](int times) {
            for (int i = 0; i < times; ++i) {
                QTimer::singleShot(40, [&cancelled] {
                    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                        dialog->reject();
                        ++cancelled;
                    }
                });
                if (i % 3 == 0) Window->SaveChart();
                if (i % 3 == 1) Window->SaveProcessView();
                if (i % 3 == 2) Window->ExportRun();
            }
        };
        openAndCancel(30);  // what is made once (fonts, icons, the file system's first look)
        const long before = ResidentKb();
        openAndCancel(200);
        const long after = ResidentKb();
        qInfo("resident memory %ld kB before 200 save dialogs, %ld kB after", before, after);
        QCOMPARE(cancelled, 230);
        QVERIFY(before > 0 && after > 0);
        QVERIFY2(after - before < 1024,
                 qPrintable(QStringLiteral("%1 kB more after 200 dialogs").arg(after - before)));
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
            [this] { return Messages.empty() ? QString() : Messages.back().Text; });
        QVERIFY(Messages.empty() || Messages.back().Kind == MessageKind::Error);
    }

    // Closing the program with readings of the plan not saved asks first, whichever way it is
    // closed: staying keeps the program and the readings; discarding closes it.
    void ClosingAsksAboutReadingsNotSaved_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Datoteka → Izlaz, Ctrl+Q") << QStringLiteral("menu");
        QTest::newRow("the form's Exit") << QStringLiteral("button");
        QTest::newRow("the window's close button") << QStringLiteral("window");
    }
    void ClosingAsksAboutReadingsNotSaved() {
        QFETCH(QString, way);
        const std::function<void()> close = [this, way] {
            if (way == "menu") Action("ActionExit")->trigger();
            if (way == "button") Form().Button1->click();
            if (way == "window") Window->close();
        };
        RunPlanShown();
        ModalAnswers stay({ModalAnswers::Press("Otkaži")});
        stay.Run(close);
        QCOMPARE(stay.Shown(), QStringList{kUnsavedQuestion});
        QVERIFY(Window->isVisible());
        QVERIFY(Form().PlanWindow()->Report()->Runs[0].has_value());

        ModalAnswers discard({ModalAnswers::Press("Odbaci")});
        discard.Run(close);
        QCOMPARE(discard.Shown(), QStringList{kUnsavedQuestion});
        QVERIFY(!Window->isVisible());
        QVERIFY(Messages.empty());
    }

    // "Sačuvaj tabelu" in the question saves the table as its button does; the program closes
    // only when the table was saved, not when the save was cancelled or failed.
    void ClosingSavesTheTableWhenAsked() {
        RunPlanShown();
        QTemporaryDir folder;
        ModalAnswers cancelled({ModalAnswers::Press("Sačuvaj tabelu…"), ModalAnswers::Cancel()});
        cancelled.Run([this] { Window->close(); });
        QCOMPARE(cancelled.Shown(), (QStringList{kUnsavedQuestion, "Sačuvaj tabelu plana"}));
        QVERIFY(Window->isVisible());

        const QString path = folder.filePath("plan.csv");
        ModalAnswers failed({ModalAnswers::Press("Sačuvaj tabelu…"), ModalAnswers::Choose(path),
                             ModalAnswers::Press("OK")});
        {
            const cutsim::desktop::testing::FileSizeLimit fullDisk(0);
            failed.Run([this] { Window->close(); });
        }
        QCOMPARE(failed.Shown().size(), 3);
        QVERIFY2(failed.Shown()[2].startsWith("Datoteka „" + path + "“ nije sačuvana: "),
                 qPrintable(failed.Shown()[2]));
        QVERIFY(Window->isVisible());
        QVERIFY(!QFile::exists(path));

        ModalAnswers saved({ModalAnswers::Press("Sačuvaj tabelu…"), ModalAnswers::Choose(path)});
        saved.Run([this] { Window->close(); });
        QCOMPARE(saved.Unused(), std::size_t{0});
        QCOMPARE(saved.Unanswered(), 0);
        QVERIFY(!Window->isVisible());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("drillsim"));
    }

    // Nothing is asked without readings, nor after the table was saved, until a new reading.
    void ClosingAsksNothingWithoutReadingsNotSaved() {
        Window->show();
        Form().ShowPlanWindow();
        ModalAnswers none({});
        none.Run([this] { Window->close(); });
        QVERIFY(none.Shown().isEmpty());
        QVERIFY(!Window->isVisible());

        RunPlanShown();
        QTemporaryDir folder;
        QVERIFY(Form().PlanWindow()->SaveTableTo(folder.filePath("plan.csv")));
        none.Run([this] { Window->close(); });
        QVERIFY(none.Shown().isEmpty());
        QVERIFY(!Window->isVisible());

        RunPlanShown();  // run anew: new readings
        ModalAnswers stay({ModalAnswers::Press("Otkaži")});
        stay.Run([this] { Window->close(); });
        QCOMPARE(stay.Shown(), QStringList{kUnsavedQuestion});
        QVERIFY(Window->isVisible());
    }

  private:
    static inline const QString kUnsavedQuestion = QStringLiteral(
        "Očitavanja plana eksperimenta nisu sačuvana. Sačuvati tabelu plana pre izlaska?");

    // The window shown with a plan of its regime run in its plan window.
    void RunPlanShown() {
        Window->show();
        ChooseMaterials();
        Form().ShowPlanWindow();
        Form().PlanWindow()->RunAll();
        QVERIFY(Form().PlanWindow()->Report()->Runs[0]->Outcome.Measured);
    }

    TForm1& Form() const { return Window->Form(); }
    QAction* Action(const QString& name) const {
        for (QAction* action : Window->MenuActions()) {
            if (action->objectName() == name) return action;
        }
        return nullptr;
    }
    QStringList ReadoutTexts() const {
        QStringList texts;
        for (QLabel* label : Window->ReadoutLabels()) texts << label->text();
        return texts;
    }
    void ChooseMaterials() {
        Form().ComboBox1->setCurrentIndex(0);
        Form().ComboBox2->setCurrentIndex(0);
    }
    // Calls the timer's handler while the timer is on, at most `count` times.
    void Tick(int count) {
        for (int i = 0; i < count && Form().Timer1->isActive(); ++i) Form().Timer1Timer();
    }

    std::vector<Message> Messages;
    std::unique_ptr<MainWindow> Window;
    std::unique_ptr<drillsim::TForm2> Help;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
