// The face-milling main window around its form on the offscreen platform: the form unmoved
// between the menu bar and the status bar, the menus, the live readouts, the whole-run record
// (two samples a tick), the export and the reference run of three traces. The parts the two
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
#include "common/widgets/Controls.h"
#include "common/widgets/SpinEdit.h"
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
