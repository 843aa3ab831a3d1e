// The milling windows in the three languages on the offscreen platform: every text of the form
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
#include "millsim/model/IdleMillingDisplay.h"
#include "millsim/model/MillingExperiment.h"
#include "millsim/model/MillingMeasurement.h"
#include "millsim/model/MillingReadouts.h"
#include "millsim/window/MainWindow.h"
#include "millsim/window/ModelTexts.h"
#include "millsim/window/Unit1.h"
#include "millsim/window/Unit2.h"

using cutsim::Language;
using cutsim::desktop::AxisSide;
using cutsim::desktop::MessageKind;
using cutsim::desktop::ModelText;
using cutsim::desktop::SetLanguage;
using cutsim::desktop::testing::Shown;
using cutsim::desktop::testing::ShownTexts;
using millsim::TForm1;
using millsim::TForm2;

namespace {}  // namespace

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
    void UnsuitedToolIsReportedInEnglish();
    void MainWindowTitleFollowsTheForm();
    void EveryModelMessageHasItsTranslation();

  private:
    QString ProgramFolder;
    std::vector<QString> Messages;
    std::unique_ptr<millsim::MainWindow> Window;
    TForm1* Form = nullptr;
    std::unique_ptr<TForm2> Help;
};

void LanguageTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    ProgramFolder = QCoreApplication::applicationDirPath();
    QVERIFY(QDir::setCurrent(ProgramFolder));
    QVERIFY2(QFile::exists("8_1.BMP"), "the frame pictures lie beside the program");
    cutsim::desktop::UseCatalogues({QStringLiteral("cutsim"), QStringLiteral("millsim")});
}

void LanguageTest::init() {
    QVERIFY(SetLanguage(Language::SerbianLatin));
    Messages.clear();
    Window = std::make_unique<millsim::MainWindow>(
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
        {Language::English, "F max, N"},
        {Language::SerbianCyrillic, "F max, N"},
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
    QVERIFY(!Help->Image2->pixmap().isNull());

    QVERIFY(SetLanguage(Language::SerbianLatin));
    const std::vector<Shown> back = ShownTexts(windows);
    for (std::size_t i = 0; i < latin.size(); ++i) QCOMPARE(back[i].Text, latin[i].Text);
}

void LanguageTest::ChartKeepsItsRangesAcrossAChange() {
    Form->SpinEdit7->SetValue(6000);  // N
    Form->SpinEdit8->SetValue(35);    // mm
    QVERIFY(SetLanguage(Language::English));
    QCOMPARE(Form->Chart1->VerticalTitle(AxisSide::Right), QStringLiteral("Depth of cut, mm"));
    QCOMPARE(Form->Chart1->Maximum(AxisSide::Left), 6000.0);
    QCOMPARE(Form->Chart1->Maximum(AxisSide::Right), 35.0);
    QCOMPARE(Form->Chart1->Minimum(AxisSide::Left), 0.0);
}

void LanguageTest::MaterialPromptFollowsTheLanguageAfterTheFocusLeaves() {
    Form->ComboBox2->setCurrentIndex(0);  // SL 200 chosen; the tool material is not
    QVERIFY(SetLanguage(Language::English));
    QCOMPARE(Form->ComboBox1->currentText(), QStringLiteral("Tool material"));
    QCOMPARE(Form->ComboBox2->currentText(), QStringLiteral("SL 200"));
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
    QCOMPARE(Form->ComboBox1->currentText(), QStringLiteral("P10"));
}

void LanguageTest::UnsuitedToolIsReportedInEnglish() {
    QVERIFY(SetLanguage(Language::English));
    std::vector<QString> alerted;
    connect(Form, &TForm1::Alerted, this,
            [&alerted](const QString& text, cutsim::AlertKind) { alerted.push_back(text); });
    Form->ComboBox1->setCurrentIndex(0);  // "P10" does not suit "SL 200"
    Form->ComboBox2->setCurrentIndex(0);
    Form->Button3->click();
    QVERIFY(Form->Timer1->isActive());
    for (int ticks = 0; ticks < 50; ++ticks) Form->Timer1Timer();
    QCOMPARE(Messages, std::vector<QString>{QStringLiteral(
                           "The chosen tool material does not suit the workpiece!")});
    // The plan keeps the model's own words.
    QCOMPARE(alerted,
             std::vector<QString>{QStringLiteral("Izabrani materijal alata ne odgovara!")});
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
    millsim::RegisterModelTexts();
    QVERIFY(SetLanguage(Language::English));
    std::vector<std::string> texts;

    // The messages of runs the model refuses, breaks off or warns about.
    using millsim::MillingRegime;
    const auto regime = [](int tool, int work) {
        MillingRegime r;  // the controls' start values: 100 mm, 8 teeth, 100 m/min, ...
        r.ToolMaterial = tool;
        r.WorkMaterial = work;
        return r;
    };
    MillingRegime nowhere = regime(1, 0);
    nowhere.WorkpieceWidth = -10;  // no tooth ever cuts: the travel ends
    MillingRegime still = regime(1, 0);
    still.FeedRate = 0;  // the workpiece never moves
    const std::pair<MillingRegime, std::int64_t> runs[]{
        {regime(-1, -1), 10},                        // no materials
        {regime(-1, 0), 10},                         // no tool material
        {regime(1, -1), 10},                         // no workpiece material
        {regime(0, 0), millsim::kMillingTickLimit},  // P10 does not suit SL 200
        {nowhere, millsim::kMillingTickLimit},
        {still, 2000},
    };
    for (const auto& [r, ticks] : runs) {
        const millsim::MillingMeasurement m = millsim::MeasureMilling(r, ticks);
        if (!m.Message.empty()) texts.push_back(m.Message);
        for (const std::string& warning : m.Warnings) texts.push_back(warning);
        if (!m.Measured()) texts.push_back(millsim::MillingRunEndText(m));
    }
    QCOMPARE(texts.size(), 9u);

    // The plan's factors, responses and problems.
    const MillingRegime base;
    for (millsim::MillingFactor f : millsim::MillingFactors()) {
        texts.push_back(millsim::MillingFactorDefinition(f, base).Name);
    }
    for (const cutsim::lab::Response& r : millsim::MillingResponses()) texts.push_back(r.Name);
    millsim::MillingExperimentSetup setup;
    cutsim::lab::PlanRow row;
    setup.Factors = {{millsim::MillingFactor::CuttingSpeed, 60, 250}};
    row.Units = {250};  // the table feed of 400 mm/min at 100 m/min becomes 1000 mm/min
    const cutsim::Result<millsim::MillingRegime> fast = millsim::MillingRegimeForRow(setup, row);
    QVERIFY(!fast);
    texts.push_back(fast.Why());
    setup.Factors = {{millsim::MillingFactor::Allowance, 10, 800}};
    row.Units = {800};  // 80 mm: more than the 100 mm face mill takes
    const cutsim::Result<millsim::MillingRegime> deep = millsim::MillingRegimeForRow(setup, row);
    QVERIFY(!deep);
    texts.push_back(deep.Why());

    // The regime of a run and the readouts that hold words.
    millsim::IdleMillingDisplay display;
    millsim::MillingSimulation model(',');
    model.Initialize(display);
    texts.push_back(millsim::RegimeText(model, ','));
    for (const cutsim::lab::Readout& r : millsim::ReadoutTexts(millsim::ReadMilling(model), ',')) {
        if (r.Text.starts_with("n =") || r.Text.starts_with("z u rezu") ||
            r.Text.starts_with("hod") || r.Text.starts_with("F_sr")) {
            texts.push_back(r.Text);
        }
    }
    // The mean force's symbol in the plan window, and in the readings of a measured row.
    texts.push_back(millsim::MillingLab::Responses()[0].Symbol);
    texts.push_back("F_sr = 303,5 N, F_max = 444,6 N");
    QCOMPARE(texts.size(), 9u + 5 + 2 + 2 + 1 + 4 + 2);

    for (const std::string& text : texts) {
        const QString latin = QString::fromStdString(text);
        const QString english = ModelText(text);
        QVERIFY2(english != latin, qPrintable("no translation: " + latin));
        QVERIFY2(!english.contains(QRegularExpression("%[1-9]")), qPrintable(english));
    }
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
