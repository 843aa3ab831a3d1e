// The drilling windows in the three languages on the offscreen platform: every text of the form
// and the help window translated and inside its control, the Serbian Latin texts back byte for
// byte after a round trip, the chart's titles and the material prompts following the language,
// and the model's messages shown in the language in use.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/chart/Oscilloscope.h"
#include "common/form/tests/ShownTexts.h"
#include "common/frame/FormMessages.h"
#include "common/frame/Translation.h"
#include "common/widgets/SpinEdit.h"
#include "drillsim/model/DrillingExperiment.h"
#include "drillsim/model/DrillingMeasurement.h"
#include "drillsim/model/DrillingReadouts.h"
#include "drillsim/model/IdleDrillingDisplay.h"
#include "drillsim/window/MainWindow.h"
#include "drillsim/window/ModelTexts.h"
#include "drillsim/window/Unit1.h"
#include "drillsim/window/Unit2.h"

using cutsim::Language;
using cutsim::desktop::AxisSide;
using cutsim::desktop::MessageKind;
using cutsim::desktop::ModelText;
using cutsim::desktop::SetLanguage;
using cutsim::desktop::testing::Shown;
using cutsim::desktop::testing::ShownTexts;
using drillsim::TForm1;
using drillsim::TForm2;

namespace {

constexpr int TickLimit = 2000;

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void EveryTextIsTranslatedFitsAndComesBack_data();
    void EveryTextIsTranslatedFitsAndComesBack();
    void ChartKeepsItsRangesAcrossAChange();
    void MaterialPromptFollowsTheLanguageAfterTheFocusLeaves();
    void BreakingDrillIsReportedInEnglish();
    void MainWindowTitleFollowsTheForm();
    void EveryModelMessageHasItsTranslation();

  private:
    QString ProgramFolder;
    std::vector<QString> Messages;
    std::unique_ptr<drillsim::MainWindow> Window;
    TForm1* Form = nullptr;
    std::unique_ptr<TForm2> Help;
};

void LanguageTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    ProgramFolder = QCoreApplication::applicationDirPath();
    QVERIFY(QDir::setCurrent(ProgramFolder));
    QVERIFY2(QFile::exists("20_6.BMP"), "the frame pictures lie beside the program");
    cutsim::desktop::UseCatalogues({QStringLiteral("cutsim"), QStringLiteral("drillsim")});
}

void LanguageTest::init() {
    QVERIFY(SetLanguage(Language::SerbianLatin));
    Messages.clear();
    Window = std::make_unique<drillsim::MainWindow>(
        [this](const QString& text, MessageKind) { Messages.push_back(text); });
    Form = &Window->Form();
    Help = std::make_unique<TForm2>();
    Form->SetHelpWindow(*Help);
}

void LanguageTest::cleanup() {
    SetLanguage(Language::SerbianLatin);
    Form = nullptr;
    Window.reset();
    Help.reset();
}

void LanguageTest::EveryTextIsTranslatedFitsAndComesBack_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Serbian, Cyrillic") << Language::SerbianCyrillic;
    QTest::newRow("English") << Language::English;
}

void LanguageTest::EveryTextIsTranslatedFitsAndComesBack() {
    QFETCH(Language, language);
    // The texts that are the same in the language: symbols with units, and the two buttons
    // the Latin texts write in English.
    const std::vector<std::pair<Language, QString>> sameText{
        {Language::English, "Exit"},
        {Language::English, "Help"},
    };
    const std::vector<const QWidget*> windows{Form, Help.get()};
    const std::vector<Shown> latin = ShownTexts(windows);
    for (const Shown& s : latin) QVERIFY2(s.Fits, qPrintable(s.Where + ": " + s.Text));

    QVERIFY(SetLanguage(language));
    const std::vector<Shown> translated = ShownTexts(windows);
    QCOMPARE(translated.size(), latin.size());
    QStringList faults;
    for (std::size_t i = 0; i < latin.size(); ++i) {
        const Shown& t = translated[i];
        const QString where = t.Where + ": \"" + t.Text + "\" for \"" + latin[i].Text + "\"";
        if (!t.Fits) faults << "cut off: " + where;
        if (latin[i].Text.isEmpty() != t.Text.isEmpty()) faults << "empty: " + where;
        const bool same = latin[i].Item || latin[i].Text.isEmpty() ||
                          std::find(sameText.begin(), sameText.end(),
                                    std::pair{language, latin[i].Text}) != sameText.end();
        if (!same && t.Text == latin[i].Text) faults << "not translated: " + where;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    // The help window's page is one of the program's pictures in every language.
    QVERIFY(!Help->Image1->pixmap().isNull());

    QVERIFY(SetLanguage(Language::SerbianLatin));
    const std::vector<Shown> back = ShownTexts(windows);
    for (std::size_t i = 0; i < latin.size(); ++i) QCOMPARE(back[i].Text, latin[i].Text);
}

void LanguageTest::ChartKeepsItsRangesAcrossAChange() {
    Form->SpinEdit6->SetValue(10);  // 10 kN
    Form->SpinEdit7->SetValue(90);  // 90 N·m
    QVERIFY(SetLanguage(Language::English));
    QCOMPARE(Form->Chart1->VerticalTitle(AxisSide::Left), QStringLiteral("Axial force, N"));
    QCOMPARE(Form->Chart1->Maximum(AxisSide::Left), 10000.0);
    QCOMPARE(Form->Chart1->Maximum(AxisSide::Right), 90.0);
    QCOMPARE(Form->Chart1->Minimum(AxisSide::Left), 0.0);
}

void LanguageTest::MaterialPromptFollowsTheLanguageAfterTheFocusLeaves() {
    Form->ComboBox2->setCurrentIndex(0);  // C1540 chosen; the tool material is not
    QVERIFY(SetLanguage(Language::English));
    QCOMPARE(Form->ComboBox1->currentText(), QStringLiteral("Tool material"));
    QCOMPARE(Form->ComboBox2->currentText(), QStringLiteral("C1540"));
    // Leaving the list puts the prompt back: the one of the language in use.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Form->ComboBox1, &focusOut);
    QCOMPARE(Form->ComboBox1->currentText(), QStringLiteral("Tool material"));
    QVERIFY(SetLanguage(Language::SerbianCyrillic));
    QApplication::sendEvent(Form->ComboBox1, &focusOut);
    QCOMPARE(Form->ComboBox1->currentText(), QStringLiteral("Материјал алата"));
    // A material chosen later shows as itself.
    Form->ComboBox1->setCurrentIndex(0);
    QApplication::sendEvent(Form->ComboBox1, &focusOut);
    QCOMPARE(Form->ComboBox1->currentText(), QStringLiteral("C7680"));
}

void LanguageTest::BreakingDrillIsReportedInEnglish() {
    QVERIFY(SetLanguage(Language::English));
    std::vector<QString> alerted;
    connect(Form, &TForm1::Alerted, this,
            [&alerted](const QString& text, cutsim::AlertKind) { alerted.push_back(text); });
    Form->SpinEdit1->SetValue(1);  // the 5 mm drill breaks at 0.2 mm/rev in C1540
    Form->ComboBox1->setCurrentIndex(0);
    Form->ComboBox2->setCurrentIndex(0);
    Form->Button3->click();
    for (int ticks = 0; Form->Timer1->isActive() && ticks < TickLimit; ++ticks) {
        Form->Timer1Timer();
    }
    QCOMPARE(Messages, std::vector<QString>{QStringLiteral("The drill breaks!")});
    // The plan keeps the model's own words.
    QCOMPARE(alerted, std::vector<QString>{QStringLiteral("Nastaje lom burgije!")});
}

void LanguageTest::MainWindowTitleFollowsTheForm() {
    const QString latin = Window->windowTitle();
    QCOMPARE(latin, Form->windowTitle());
    QVERIFY(SetLanguage(Language::English));
    QCOMPARE(Window->windowTitle(), Form->windowTitle());
    QVERIFY(Window->windowTitle() != latin);
    QVERIFY(SetLanguage(Language::SerbianLatin));
    QCOMPARE(Window->windowTitle(), latin);
}

void LanguageTest::EveryModelMessageHasItsTranslation() {
    drillsim::RegisterModelTexts();
    QVERIFY(SetLanguage(Language::English));
    std::vector<std::string> texts;

    // The messages of runs the model refuses, breaks off or warns about.
    using drillsim::DrillingRegime;
    const auto regime = [](drillsim::DrillingMode mode, int size, int feed, int preHole, int tool,
                           int work) {
        DrillingRegime r;
        r.Mode = mode;
        r.DrillSize = size;
        r.FeedHundredths = feed;
        r.PreHoleDiameter = preHole;
        r.ToolMaterial = tool;
        r.WorkMaterial = work;
        return r;
    };
    DrillingRegime fast = regime(drillsim::Drilling, 1, 5, 0, 0, 4);  // C4730 at 35 m/min
    fast.CuttingSpeed = 35;
    DrillingRegime shallow = regime(drillsim::Drilling, 4, 20, 0, 0, 0);
    shallow.HoleDepth = -10;
    const DrillingRegime regimes[]{
        regime(drillsim::Drilling, 1, 20, 0, 0, 0),    // the drill breaks
        regime(drillsim::Drilling, 4, 20, 0, 2, 0),    // K40 does not go with C1540
        regime(drillsim::Drilling, 4, 20, 0, -1, -1),  // no materials
        regime(drillsim::Drilling, 4, 20, 0, -1, 0),   // no tool material
        regime(drillsim::Drilling, 4, 20, 0, 0, -1),   // no workpiece material
        regime(drillsim::Enlarging, 2, 20, 10, 0, 0),  // pre-hole as large as the drill
        regime(drillsim::Enlarging, 4, 20, 20, 0, 0),  // a core drill is asked for
        fast,                                          // spindle speed above 2000 rpm
        shallow,                                       // end of travel
    };
    for (const DrillingRegime& r : regimes) {
        const drillsim::DrillingMeasurement m = drillsim::MeasureDrilling(r);
        if (!m.Message.empty()) texts.push_back(m.Message);
        for (const std::string& warning : m.Warnings) texts.push_back(warning);
        if (!m.Measured()) texts.push_back(drillsim::DrillingRunEndText(m));
    }
    QCOMPARE(texts.size(), 16u);

    // The plan's factors, responses and problems.
    for (drillsim::DrillingFactor f : drillsim::DrillingFactors(drillsim::Enlarging)) {
        texts.push_back(drillsim::DrillingFactorDefinition(f).Name);
    }
    for (const cutsim::lab::Response& r : drillsim::DrillingResponses()) texts.push_back(r.Name);
    drillsim::DrillingExperimentSetup setup;
    setup.Factors = {{drillsim::DrillingFactor::DepthOfCut, 2, 10}};
    const cutsim::Result<cutsim::lab::ExperimentPlan> plan = drillsim::MakeDrillingPlan(setup);
    QVERIFY(!plan);
    texts.push_back(plan.Why());
    setup.Base.Mode = drillsim::Enlarging;
    cutsim::lab::PlanRow row;
    row.Units = {100};  // t = 50 mm: more than the 20 mm drill has
    const cutsim::Result<drillsim::DrillingRegime> rowRegime =
        drillsim::DrillingRegimeForRow(setup, row);
    QVERIFY(!rowRegime);
    texts.push_back(rowRegime.Why());

    // The regime of a run and the readouts that hold words.
    drillsim::IdleDrillingDisplay display;
    drillsim::DrillingSimulation model(',');
    model.Initialize(display);
    texts.push_back(drillsim::RegimeText(model, ','));
    model.SelectEnlarging();
    texts.push_back(drillsim::RegimeText(model, ','));
    for (const cutsim::lab::Readout& r :
         drillsim::ReadoutTexts(drillsim::ReadDrilling(model), ',')) {
        if (r.Text.starts_with("n =") || r.Text.starts_with("σ =")) texts.push_back(r.Text);
    }

    for (const std::string& text : texts) {
        const QString latin = QString::fromStdString(text);
        const QString english = ModelText(text);
        QVERIFY2(english != latin, qPrintable("no translation: " + latin));
        QVERIFY2(!english.contains(QRegularExpression("%[1-9]")), qPrintable(english));
    }
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
