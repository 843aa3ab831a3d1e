// The shared windows in the three languages, on the offscreen platform: the main window's frame
// around a small stand-in form and the plan window over a stand-in program. The "Jezik" menu
// puts everything into another language at once and back byte for byte; the lab library's and
// the platform's messages are shown in the language in use; the plan window's texts fit their
// controls in every language.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "common/chart/Oscilloscope.h"
#include "common/core/PlatformError.h"
#include "common/frame/FormMessages.h"
#include "common/frame/MainFrame.h"
#include "common/frame/SharedTexts.h"
#include "common/frame/Translation.h"
#include "common/lab/Experiment.h"
#include "common/lab/PowerLawFit.h"
#include "common/plan/PlanPlot.h"
#include "common/plan/PlanWindow.h"
#include "common/raster/Bitmap.h"

namespace cutsim::desktop {
namespace {

// The stand-in model's readout, registered as a program registers its own, and its translation
// as the program's catalogue would give it in the language in use.
constexpr std::array<const char*, 1> kReadoutTemplates{"Sila = %1 N"};

// Installed for the whole run in initTestCase, it looks up the language in use at each call. A
// change of language therefore needs no reload here. Only the one readout template of the context
// "Test::Model" gets an answer.
class ReadoutCatalogue : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        // Any other text gets an empty answer, so the other installed catalogues, or in the end
        // the source text itself, answer for it.
        if (QByteArray(context) != "Test::Model" || QByteArray(source) != "Sila = %1 N") return {};
        switch (CurrentLanguage()) {
            case Language::SerbianCyrillic:
                return QStringLiteral("Сила = %1 N");
            case Language::English:
                return QStringLiteral("Force = %1 N");
            // Serbian Latin is the language the source text is written in, so the empty answer
            // leaves "Sila = %1 N" as it stands.
            case Language::SerbianLatin:
                break;
        }
        return {};
    }
    // A translator with no loaded file counts as empty by default. This one holds its texts in
    // code, so it reports that it is not empty.
    bool isEmpty() const override { return false; }
};

// A program with two factors (a feed in mm/o, a discrete width) and one response following
// F = 100 · s^0.5 · B^0.8, measured at once.
class StandInPlan : public ExperimentProgram {
  public:
    std::string ProgramName() const override { return "probasim"; }
    void TakeBase() override {}
    bool MainWindowChanged() const override { return false; }
    // Two factors, feed "s" first and width "B" second. Their order gives the indices that
    // PlanChoice::Factor::Index and ModelExponents use.
    std::vector<lab::FactorDefinition> Factors() const override {
        return {{"s", "pomak", "mm/o", 100, 5, 100, 5, {}},
                {"B", "širina obratka", "mm", 1, 20, 80, 10, {20, 40, 60, 80}}};
    }
    std::vector<lab::Response> Responses() const override {
        return {{"F", "aksijalna sila", "N", true}};
    }
    // Each chosen factor is looked up by its index among the two definitions and given the low and
    // high levels the student chose. Any refusal, such as bad levels or a bad count of centre
    // runs, comes back from lab::MakePlan as a failed Result.
    Result<lab::ExperimentPlan> MakePlan(const PlanChoice& choice) const override {
        const std::vector<lab::FactorDefinition> definitions = Factors();
        std::vector<lab::PlanFactor> factors;
        for (const PlanChoice::Factor& f : choice.Factors) {
            factors.push_back({definitions[static_cast<std::size_t>(f.Index)], f.Low, f.High});
        }
        return lab::MakePlan(factors, choice.CentreRuns);
    }
    lab::ExperimentReport NewReport(const PlanChoice& choice,
                                    const lab::ExperimentPlan& plan) const override {
        return lab::NewReport(plan, Responses(), choice.SigmaPercent, choice.Seed);
    }
    // Every row is measured at once by the callback, with no regime to set or wait for. The model
    // value is 100 times each level raised to its exponent, taken by position in the row. For
    // example, s = 0.16 and B = 20 give 100 · 0.4 · 10.99 ≈ 440 N.
    lab::ExperimentReport RunPlan(const PlanChoice& choice,
                                  const lab::ExperimentPlan& plan) const override {
        return lab::RunPlan(plan, Responses(), choice.SigmaPercent, choice.Seed,
                            [](const lab::PlanRow& row) {
                                lab::RunOutcome outcome;
                                outcome.Measured = true;
                                outcome.FactorValues = row.Levels;
                                double force = 100.0;
                                const double exponents[] = {0.5, 0.8};
                                // A row holds one level per chosen factor, in the order of the
                                // plan's factors. Position 0 takes 0.5 and position 1 takes 0.8.
                                for (std::size_t i = 0; i < row.Levels.size(); ++i) {
                                    force *= std::pow(row.Levels[i], exponents[i]);
                                }
                                outcome.ModelValues = {force};
                                return outcome;
                            });
    }
    Result<Done> SetRegime(const PlanChoice&, const lab::PlanRow&) override { return Done{}; }
    void StopWatching() override {}
    // The model's exponents for the "compare with the model" column are picked by factor index:
    // 0.5 for the feed and 0.8 for anything else. The response number is ignored because there is
    // only one response.
    std::vector<std::optional<double>> ModelExponents(const PlanChoice& choice,
                                                      int) const override {
        std::vector<std::optional<double>> exponents;
        for (const PlanChoice::Factor& f : choice.Factors) {
            exponents.push_back(f.Index == 0 ? 0.5 : 0.8);
        }
        return exponents;
    }
    // The same single heading row for every choice, so the report and the windows have one fixed
    // line to show.
    std::vector<lab::ReportHeading> Headings(const PlanChoice&, char) const override {
        return {{"Materijal obratka", "C1540"}};
    }
};

// Column headings of the main window's recorded run, time first, then the one traced force.
constexpr std::string_view kRunHeader[] = {"t, s", "F, N"};

// Every text a user reads in a window: window titles, menus and their items, labels, buttons,
// check boxes, group titles, combo items, table headers and tool tips, by the object's place.
QStringList VisibleTexts(const QWidget* window) {
    // The texts are gathered kind by kind in findChildren order. Comparing two lists therefore
    // checks both every text and its place, so a text that moved to another control would also
    // show up.
    QStringList texts{window->windowTitle()};
    for (const QAction* action : window->findChildren<QAction*>()) {
        texts << action->text() << action->toolTip();
    }
    for (const QMenu* menu : window->findChildren<QMenu*>()) texts << menu->title();
    for (const QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        texts << button->text() << button->toolTip();
    }
    for (const QGroupBox* group : window->findChildren<QGroupBox*>()) texts << group->title();
    for (const QComboBox* combo : window->findChildren<QComboBox*>()) {
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    for (const QTableWidget* table : window->findChildren<QTableWidget*>()) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (const QTableWidgetItem* item = table->horizontalHeaderItem(c)) {
                texts << item->text();
            }
        }
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (const QTableWidgetItem* item = table->item(r, c)) texts << item->text();
            }
        }
    }
    return texts;
}

// The mnemonic letter of a menu text, lower case, or an empty string.
QString Mnemonic(const QString& text) {
    // A doubled "&&" stands for a literal ampersand and is stepped over. A lone '&' at the very
    // end has no letter after it and is ignored by the loop bound. For example, "Save && &Quit"
    // gives "q" and "A&&B" gives "".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toLower();
    }
    return {};
}

}  // namespace

// init gives every test function fresh windows in Serbian Latin, and cleanup tears them down
// again. The tests share only the installed readout catalogue and the registered model texts.
class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void TheLanguageMenuTranslatesEveryWindowAtOnceAndBack();
    void MenusHaveTextsAndDistinctMnemonicsInEveryLanguage();
    void ALanguageThatCannotBeLoadedLeavesLatinAfterAWarning();
    void TheReferenceNoteFollowsTheLanguage();
    void TheLabsAndThePlatformsMessagesAreTranslated();
    void AnEscapedPlatformErrorIsReportedInTheLanguageInUse();
    void ThePlanWindowsTextsFitTheirControlsInEveryLanguage();

  private:
    // Finds a main-window action by its object name. The result is null if no action has that
    // name, and the callers use it without checking.
    QAction* Action(const char* name) const {
        return Window->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Triggering the menu action takes the same path a student's click takes. The names are
    // indexed by the enum's value, so Latin, Cyrillic and English must be 0, 1 and 2 in this
    // order.
    void Choose(Language language) {
        const char* names[] = {"ActionLanguageLatin", "ActionLanguageCyrillic",
                               "ActionLanguageEnglish"};
        Action(names[static_cast<int>(language)])->trigger();
    }

    // A member, so it lives as long as the test object and stays valid while installed in the
    // application.
    ReadoutCatalogue Readouts_;
    std::unique_ptr<QWidget> Form_;
    // Parented to the form, which the main frame owns once it is built, so only a plain pointer is
    // kept.
    Oscilloscope* Chart = nullptr;
    std::unique_ptr<FormMessages> Messages;
    std::unique_ptr<MainFrame> Window;
    StandInPlan Program;
    std::unique_ptr<PlanWindow> Plan;
    // Every message presented by the frame's message helper or by the plan window, with its kind,
    // collected instead of being shown in dialogs.
    std::vector<std::pair<QString, MessageKind>> Shown;
};

// The readout template is registered under the same context the catalogue answers for. The frame's
// readouts can then be looked up through ReadoutCatalogue.
void LanguageTest::initTestCase() {
    AddModelTexts("Test::Model", kReadoutTemplates);
    QCoreApplication::installTranslator(&Readouts_);
}

// Catalogues and language are reset first, so each test starts from the texts' own language, even
// after a test that named a missing catalogue.
void LanguageTest::init() {
    UseCatalogues({QStringLiteral("cutsim")});
    QVERIFY(SetLanguage(Language::SerbianLatin));
    Shown.clear();
    Form_ = std::make_unique<QWidget>();
    Form_->setWindowTitle(QStringLiteral("Proba"));
    Form_->resize(400, 300);
    Chart = new Oscilloscope(Form_.get());
    Chart->setGeometry(0, 0, 400, 200);
    // The two vertical axes must exist before anything is recorded: RecordSample and KeepReference
    // draw on them.
    Chart->SetVerticalAxis(AxisSide::Left, QStringLiteral("Sila, N"), 0xff000000, 0, 100);
    Chart->SetVerticalAxis(AxisSide::Right, QStringLiteral("Moment, N·m"), 0xff000000, 0, 10);
    auto* view = new QWidget(Form_.get());
    view->setGeometry(0, 200, 400, 100);
    Messages = std::make_unique<FormMessages>(Form_.get());
    Messages->SetPresenter(
        [this](const QString& text, MessageKind kind) { Shown.emplace_back(text, kind); });

    FrameProgram program;
    program.Name = QStringLiteral("probasim");
    program.ModelLine = [] { return QStringLiteral("model"); };
    program.Form = Form_.get();
    program.Chart = Chart;
    program.ProcessView = view;
    program.Messages = Messages.get();
    program.Start = [] {};
    program.Pause = [] {};
    program.Reset = [] {};
    program.Help = [] {};
    program.Plan = [] {};
    program.RunHeader = kRunHeader;
    program.TraceLooks = {{AxisSide::Left, 0xffff0000}};
    // The readout is given in Latin. The frame translates it through the registered template,
    // which is where "Force = 12 N" and "Сила = 12 N" come from.
    program.Readouts = [] { return std::vector<lab::Readout>{{"Sila = 12 N", false}}; };
    program.RunFileStem = [] { return std::string("probasim_C1540"); };
    // The reference note is built from this regime text, as "Referenca: C1540" in the test below.
    program.RegimeText = [] { return std::string("C1540"); };
    Form_.release();  // the window owns the form from here on
    Window = std::make_unique<MainFrame>(std::move(program));
    // The plan window presents its messages into the same list as the frame, so one Shown holds
    // them all.
    Plan = std::make_unique<PlanWindow>(
        Program, [this](const QString& text, MessageKind kind) { Shown.emplace_back(text, kind); });
}

// The objects are destroyed in the reverse order of their making. The frame keeps a pointer to
// Messages, so Messages must outlive Window.
void LanguageTest::cleanup() {
    Plan.reset();
    Window.reset();
    Messages.reset();
    // The next test must not inherit a language left over from a failed comparison.
    QVERIFY(SetLanguage(Language::SerbianLatin));
}

void LanguageTest::TheLanguageMenuTranslatesEveryWindowAtOnceAndBack() {
    // The plan is run before the texts are read, so the tables, status line and fit already hold
    // results when the languages change.
    Plan->RunAll();
    Plan->show();
    const QStringList latinFrame = VisibleTexts(Window.get());
    const QStringList latinPlan = VisibleTexts(Plan.get());
    QVERIFY(Action("ActionLanguageLatin")->isChecked());

    struct Case {
        Language language;
        const char* checked;
        const char* fileMenu;
        const char* start;
        const char* readout;
        const char* runAll;
        const char* status;
        const char* noteHeader;
    };
    // The cases end in Latin, so the closing comparison runs with the texts' own language back in
    // place.
    const Case cases[] = {
        {Language::SerbianCyrillic, "ActionLanguageCyrillic", "&Датотека", "&Процес", "Сила = 12 N",
         "&Изведи план", "Изведено је свих 8 опита.", "Напомена"},
        {Language::English, "ActionLanguageEnglish", "&File", "&Start", "Force = 12 N", "&Run plan",
         "All 8 runs done.", "Note"},
        {Language::SerbianLatin, "ActionLanguageLatin", "&Datoteka", "&Proces", "Sila = 12 N",
         "&Izvedi plan", "Izvedeno je svih 8 opita.", "Napomena"},
    };
    for (const Case& c : cases) {
        Choose(c.language);
        QCOMPARE(CurrentLanguage(), c.language);
        for (const char* name :
             {"ActionLanguageLatin", "ActionLanguageCyrillic", "ActionLanguageEnglish"}) {
            // Exactly one language action is checked: the one just chosen.
            QCOMPARE(Action(name)->isChecked(), QByteArray(name) == c.checked);
        }
        QCOMPARE(Window->menuBar()->actions().first()->text(), QString::fromUtf8(c.fileMenu));
        QCOMPARE(Action("ActionStart")->text(), QString::fromUtf8(c.start));
        QCOMPARE(Window->ReadoutLabels().first()->text(), QString::fromUtf8(c.readout));
        QCOMPARE(Plan->RunAllButton->text(), QString::fromUtf8(c.runAll));
        QCOMPARE(Plan->StatusLabel->text(), QString::fromUtf8(c.status));
        const int notes = Plan->PlanTable->columnCount() - 1;
        QCOMPARE(Plan->PlanTable->horizontalHeaderItem(notes)->text(),
                 QString::fromUtf8(c.noteHeader));
        // The runs done are kept through the change: the table still holds the readings.
        QCOMPARE(Plan->PlanTable->rowCount(), 8);
        QVERIFY(Plan->Report()->Fits[0].Ok);
        // Column 4 is the first reading: it comes after the run number, its kind and the two
        // factors' levels, as 2 + 2 columns.
        QVERIFY(!Plan->PlanTable->item(0, 4)->text().isEmpty());
    }
    // Back in the texts' own language every text is as it was, byte for byte.
    QCOMPARE(VisibleTexts(Window.get()), latinFrame);
    QCOMPARE(VisibleTexts(Plan.get()), latinPlan);
}

void LanguageTest::MenusHaveTextsAndDistinctMnemonicsInEveryLanguage() {
    for (Language language :
         {Language::SerbianLatin, Language::SerbianCyrillic, Language::English}) {
        Choose(language);
        QStringList titles;
        // Each menu's items need distinct mnemonics among themselves. The menu titles are checked
        // across the whole bar once the loop ends.
        for (QAction* menuAction : Window->menuBar()->actions()) {
            QVERIFY(!menuAction->text().isEmpty());
            titles << Mnemonic(menuAction->text());
            QStringList mnemonics;
            for (QAction* item : menuAction->menu()->actions()) {
                if (item->isSeparator()) continue;
                QVERIFY2(!item->text().isEmpty(), qPrintable(item->objectName()));
                const QString mnemonic = Mnemonic(item->text());
                QVERIFY2(!mnemonic.isEmpty(), qPrintable(item->text()));
                QVERIFY2(!mnemonics.contains(mnemonic), qPrintable(item->text()));
                mnemonics << mnemonic;
            }
        }
        titles.removeDuplicates();
        // Removing duplicates leaves as many titles as there are menus only if no two menus share
        // a key. One empty key would survive the removal, so the next line catches that too.
        QCOMPARE(titles.size(), Window->menuBar()->actions().size());
        QVERIFY(!titles.contains(QString()));
    }
    // The languages are named in their own words, whatever the language in use.
    QCOMPARE(Action("ActionLanguageCyrillic")->text(), QStringLiteral("Српски (&ћирилица)"));
    QCOMPARE(Action("ActionLanguageLatin")->text(), QStringLiteral("&Srpski (latinica)"));
}

void LanguageTest::ALanguageThatCannotBeLoadedLeavesLatinAfterAWarning() {
    // The extra catalogue cannot be found, so loading English must fail as a whole.
    UseCatalogues({QStringLiteral("cutsim"), QStringLiteral("no-such-catalogue")});
    Choose(Language::English);
    // Exactly one warning, naming the language that failed. Nothing is left half translated: the
    // language, the checked action and the texts stay Latin.
    QCOMPARE(Shown.size(), std::size_t{1});
    QCOMPARE(Shown[0].second, MessageKind::Warning);
    QVERIFY(Shown[0].first.contains(QStringLiteral("English")));
    QCOMPARE(CurrentLanguage(), Language::SerbianLatin);
    QVERIFY(Action("ActionLanguageLatin")->isChecked());
    QVERIFY(!Action("ActionLanguageEnglish")->isChecked());
    QCOMPARE(Action("ActionStart")->text(), QStringLiteral("&Proces"));
}

void LanguageTest::TheReferenceNoteFollowsTheLanguage() {
    const double values[] = {10.0};
    // Two samples give the live run something to keep as the reference. The last line checks both
    // points are still there.
    Window->RecordSample(0.0, values);
    Window->RecordSample(1.0, values);
    Window->KeepReference();
    QCOMPARE(Chart->ReferenceNote(), QStringLiteral("Referenca: C1540"));
    Choose(Language::English);
    QCOMPARE(Chart->ReferenceNote(), QStringLiteral("Reference: C1540"));
    Choose(Language::SerbianCyrillic);
    QCOMPARE(Chart->ReferenceNote(), QStringLiteral("Референца: C1540"));
    // The reference's traces stay as they were kept.
    QCOMPARE(Chart->ReferencePoints(0).size(), 2);
}

void LanguageTest::TheLabsAndThePlatformsMessagesAreTranslated() {
    // Every message the lab library gives, made by the library itself.
    const lab::FactorDefinition feed{"s", "pomak", "mm/o", 100, 5, 100, 5, {}};
    const lab::FactorDefinition width{"B", "širina", "mm", 1, 20, 80, 10, {20, 40, 60, 80}};
    std::vector<std::string> messages;
    // Each plan must be refused; its reason is kept for the translation checks below.
    const auto problem = [&](const std::vector<lab::PlanFactor>& factors, int centre) {
        const Result<lab::ExperimentPlan> plan = lab::MakePlan(factors, centre);
        QVERIFY(!plan);
        messages.push_back(plan.Why());
    };
    // The causes are in this order: no factors, 21 centre runs, one factor given twice, a high
    // level of 500, low 10 above high 5, and width levels 20 to 30.
    problem({}, 4);
    problem({{feed, 5, 10}}, 21);
    problem({{feed, 5, 10}, {feed, 5, 10}}, 4);
    problem({{feed, 5, 500}}, 4);
    problem({{feed, 10, 5}}, 4);
    problem({{width, 20, 30}}, 4);
    // The power-law fit is refused once for a single reading and once for three readings at one
    // and the same factor value.
    messages.push_back(lab::FitPowerLaw({{1.0}}, {2.0}).Problem);
    messages.push_back(lab::FitPowerLaw({{1.0}, {1.0}, {1.0}}, {2.0, 3.0, 4.0}).Problem);
    // All reasons differ, and there are as many as LabTexts lists, so every lab text is produced
    // exactly once.
    QCOMPARE(std::set<std::string>(messages.begin(), messages.end()).size(), messages.size());
    QCOMPARE(messages.size(), LabTexts().size());

    // The platform's refusals as the chart and the pictures throw them.
    try {
        // The platform's refusals are appended after the lab's messages. Every index from
        // LabTexts().size() on is therefore a platform text.
        Chart->SetMaximum(AxisSide::Left, -1.0);
        QFAIL("a maximum below the minimum was taken");
    } catch (const PlatformError& error) {
        messages.emplace_back(error.what());
    }
    try {
        cutsim::raster::Bitmap picture;
        picture.LoadFromFile("/no/such/picture.bmp");
        QFAIL("a missing picture was loaded");
    } catch (const PlatformError& error) {
        messages.emplace_back(error.what());
    }

    for (Language language : {Language::SerbianCyrillic, Language::English}) {
        QVERIFY(SetLanguage(language));
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const std::string& message = messages[i];
            const QString shown = ModelText(message);
            QVERIFY2(!shown.isEmpty(), message.c_str());
            // The platform's refusals are English already; everything else reads differently.
            if (language == Language::English && i >= LabTexts().size()) {
                QCOMPARE(shown, QString::fromStdString(message));
                continue;
            }
            QVERIFY2(shown != QString::fromStdString(message), message.c_str());
        }
    }
    // The varying parts come back as they were: the factor's symbol, the file's name.
    QVERIFY(SetLanguage(Language::SerbianCyrillic));
    // The fifth message comes from feed levels 10 above 5 and keeps the factor's symbol in front
    // of the translated reason.
    QVERIFY(ModelText(messages[4]).startsWith(QStringLiteral("s: ")));
    QVERIFY(ModelText(messages.back()).contains(QStringLiteral("/no/such/picture.bmp")));
    // Units stay as they are in Cyrillic but are translated in English.
    QCOMPARE(ModelText("mm/o"), QStringLiteral("mm/o"));
    QVERIFY(SetLanguage(Language::English));
    QCOMPARE(ModelText("mm/o"), QStringLiteral("mm/rev"));
    QCOMPARE(ModelText("o/min"), QStringLiteral("rpm"));
}

void LanguageTest::AnEscapedPlatformErrorIsReportedInTheLanguageInUse() {
    struct Case {
        Language language;
        const char* caption;
        const char* text;
    };
    // In Latin the platform's English text is shown unchanged, while the caption still comes from
    // the catalogue. Only Cyrillic has a translation of the text.
    const Case cases[] = {
        {Language::SerbianLatin, "Error", "Axis Maximum Value must be >= Minimum"},
        {Language::SerbianCyrillic, "Грешка", "Максимална вредност осе мора бити >= минималне"},
        {Language::English, "Error", "Axis Maximum Value must be >= Minimum"},
    };
    for (const Case& c : cases) {
        QVERIFY(SetLanguage(c.language));
        Shown.clear();
        // Guard is expected to catch the PlatformError thrown by the chart and present it once, in
        // the language in use.
        Messages->Guard([this] { Chart->SetMaximum(AxisSide::Left, -1.0); });
        QCOMPARE(Shown.size(), std::size_t{1});
        QCOMPARE(Shown[0].first, QString::fromUtf8(c.text));
        QCOMPARE(MessageCaption(MessageKind::ErrorReport), QString::fromUtf8(c.caption));
    }
    QVERIFY(SetLanguage(Language::SerbianCyrillic));
    QCOMPARE(FormMessages::UnknownErrorText(), QStringLiteral("Непозната грешка"));
    QCOMPARE(MessageCaption(MessageKind::Warning), QStringLiteral("Упозорење"));
}

void LanguageTest::ThePlanWindowsTextsFitTheirControlsInEveryLanguage() {
    // The plan is run first, so the status line and tables hold their longest texts before the fit
    // is measured.
    Plan->RunAll();
    Plan->show();
    QVERIFY(QTest::qWaitForWindowExposed(Plan.get()));
    // The size the window opens at is the limit every language must fit within, with no growing
    // allowed.
    const QSize startSize = Plan->size();
    for (Language language :
         {Language::SerbianLatin, Language::SerbianCyrillic, Language::English}) {
        QVERIFY(SetLanguage(language));
        // The layouts follow the new texts from the event loop, as in the program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        // No text makes the window wider than it opens.
        QVERIFY2(Plan->minimumSizeHint().width() <= startSize.width(),
                 qPrintable(QStringLiteral("%1 in %2")
                                .arg(Plan->minimumSizeHint().width())
                                .arg(LanguageName(language))));
        // Measures one line of text with no wrapping. That is why wrapping and empty labels are
        // skipped further down.
        const auto fits = [](const QWidget* control, const QString& text, int room) {
            const int width = control->fontMetrics().horizontalAdvance(text);
            return width <= room;
        };
        for (const QPushButton* button : Plan->findChildren<QPushButton*>()) {
            // '&' only marks the mnemonic and is not drawn, so it is removed before measuring. A
            // button keeps 8 px for its frame.
            const QString text = QString(button->text()).remove(QLatin1Char('&'));
            QVERIFY2(fits(button, text, button->width() - 8), qPrintable(text));
        }
        for (const QLabel* label : Plan->findChildren<QLabel*>()) {
            if (label->wordWrap() || label->text().isEmpty()) continue;
            const QString text = QString(label->text()).remove(QLatin1Char('&'));
            QVERIFY2(fits(label, text, label->contentsRect().width()), qPrintable(text));
        }
        for (const QCheckBox* box : Plan->findChildren<QCheckBox*>()) {
            const QString text = QString(box->text()).remove(QLatin1Char('&'));
            // The box itself and its spacing come before the text.
            QVERIFY2(fits(box, text, box->width() - 20), qPrintable(text));
        }
        for (const QGroupBox* group : Plan->findChildren<QGroupBox*>()) {
            QVERIFY2(fits(group, group->title(), group->width() - 16), qPrintable(group->title()));
        }
        for (const QComboBox* combo : Plan->findChildren<QComboBox*>()) {
            for (int i = 0; i < combo->count(); ++i) {
                QVERIFY2(fits(combo, combo->itemText(i), combo->width() - 20),
                         qPrintable(combo->itemText(i)));
            }
        }
        // The regression table's headings are shown whole.
        const QHeaderView* header = Plan->FitTable->horizontalHeader();
        for (int c = 0; c < Plan->FitTable->columnCount(); ++c) {
            if (header->isSectionHidden(c)) continue;
            const QString text = Plan->FitTable->horizontalHeaderItem(c)->text();
            // The header draws its text inside a margin on each side, as CheckColumnsShowWhole in
            // the shared checks also assumes.
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
            QVERIFY2(fits(header, text, header->sectionSize(c) - margins), qPrintable(text));
        }
        // Each key of the window reaches one control.
        QStringList mnemonics;
        QStringList texts;
        for (const QAbstractButton* button : Plan->findChildren<QAbstractButton*>()) {
            texts << button->text();
        }
        for (const QLabel* label : Plan->findChildren<QLabel*>()) {
            // A label takes a key only through its buddy, so labels without one are left out.
            if (label->buddy() != nullptr) texts << label->text();
        }
        for (const QString& text : texts) {
            const QString mnemonic = Mnemonic(text);
            if (mnemonic.isEmpty()) continue;
            // A mnemonic seen twice would send its key to two controls at once.
            QVERIFY2(!mnemonics.contains(mnemonic), qPrintable(text));
            mnemonics << mnemonic;
        }
    }
}

}  // namespace cutsim::desktop

// Builds the application object the widgets need and runs every private slot in order. init runs
// before each test function and cleanup after it.
QTEST_MAIN(cutsim::desktop::LanguageTest)
#include "language_test.moc"
