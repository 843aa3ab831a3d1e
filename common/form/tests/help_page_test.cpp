// The exercise's help page of a program (built once for each, HELP_PAGE_DRILLSIM choosing
// drillsim) on the offscreen platform: "Pomoć → Uputstvo za vežbu" opens it with every section
// in each language, it follows a change of language, F1 in the plan window opens it at the plan,
// and every control the page names by its text is a text the program shows in that language.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <memory>
#include <vector>

#include "common/core/Language.h"
#include "common/form/tests/ShownTexts.h"
#include "common/frame/FormMessages.h"
#include "common/frame/HelpPage.h"
#include "common/frame/Translation.h"
#include "common/plan/PlanWindow.h"

#if defined(HELP_PAGE_DRILLSIM)
#include "drillsim/window/MainWindow.h"
#include "drillsim/window/Unit1.h"
#include "drillsim/window/Unit2.h"
namespace program = drillsim;
constexpr char kProgram[] = "drillsim";
#else
#include "millsim/window/MainWindow.h"
#include "millsim/window/Unit1.h"
#include "millsim/window/Unit2.h"
namespace program = millsim;
constexpr char kProgram[] = "millsim";
#endif

using cutsim::Language;
using cutsim::desktop::HelpPageWindow;
using cutsim::desktop::MessageKind;
using cutsim::desktop::SetLanguage;

Q_DECLARE_METATYPE(cutsim::Language)

namespace {

// The page's sections, as their headings read in each language.
QStringList SectionHeadings(Language language) {
    switch (language) {
        case Language::SerbianLatin:
            return {"1. Meniji i prečice",
                    "2. Očitavanja u statusnoj traci",
                    "3. Čuvanje i izvoz",
                    "4. Referentni tok",
                    "5. Oscilogram: uvećanje, povratak i pomeranje",
                    "6. Plan eksperimenta",
                    "Polazni režim i faktori",
                    "Merno mesto",
                    "Rasipanje i seme",
                    "„Izvedi plan“ i „Postavi režim“",
                    "Zakon, ostaci, R² i std. greška",
                    "Poređenje sa modelom",
                    "Čuvanje tabele i grafika"};
        case Language::SerbianCyrillic:
            return {"1. Менији и пречице",
                    "2. Очитавања у статусној траци",
                    "3. Чување и извоз",
                    "4. Референтни ток",
                    "5. Осцилограм: увећање, повратак и померање",
                    "6. План експеримента",
                    "Полазни режим и фактори",
                    "Мерно место",
                    "Расипање и семе",
                    "„Изведи план“ и „Постави режим“",
                    "Закон, остаци, R² и стд. грешка",
                    "Поређење са моделом",
                    "Чување табеле и графика"};
        case Language::English:
            return {"1. Menus and shortcuts",
                    "2. Readouts in the status bar",
                    "3. Saving and exporting",
                    "4. The reference run",
                    "5. The oscilloscope: zoom, undo and pan",
                    "6. The experiment plan",
                    "Base conditions and factors",
                    "The measuring point",
                    "Scatter and seed",
                    "“Run plan” and “Set conditions”",
                    "The law, residuals, R² and standard errors",
                    "Comparing with the model",
                    "Saving the table and the plot"};
    }
    return {};
}

// One row per language.
void AddLanguages() {
    QTest::addColumn<Language>("language");
    QTest::newRow("sr-Latn") << Language::SerbianLatin;
    QTest::newRow("sr-Cyrl") << Language::SerbianCyrillic;
    QTest::newRow("en") << Language::English;
}

// A control's text as the page quotes it: without its mnemonic, on one line.
QString Plain(QString text) {
    // A heading broken over two lines reads as one.
    return text.remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The texts of controls the page names ("<span class="ui">Izvedi plan</span>").
QStringList QuotedControls(const QString& html) {
    static const QRegularExpression quoted(QStringLiteral("<span class=\"ui\"[^>]*>(.*?)</span>"));
    QStringList names;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(html)) {
        names << match.captured(1);
    }
    return names;
}

}  // namespace

class HelpPageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
        QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
        cutsim::desktop::UseCatalogues({QStringLiteral("cutsim"), QString::fromLatin1(kProgram)});
    }
    void init() {
        QVERIFY(SetLanguage(Language::SerbianLatin));
        Messages.clear();
        Window = std::make_unique<program::MainWindow>(
            [this](const QString& text, MessageKind) { Messages << text; });
        Help = std::make_unique<program::TForm2>();
        Window->Form().SetHelpWindow(*Help);
    }
    void cleanup() {
        Window.reset();
        Help.reset();
        SetLanguage(Language::SerbianLatin);
    }

    // The menu item opens the page, every section there, nothing of the page files left over.
    void MenuOpensThePageWithEverySection_data() { AddLanguages(); }
    void MenuOpensThePageWithEverySection() {
        QFETCH(Language, language);
        QVERIFY(SetLanguage(language));
        QVERIFY(Window->Form().HelpPage() == nullptr);
        Action("ActionHelpPage")->trigger();
        HelpPageWindow* page = Window->Form().HelpPage();
        QVERIFY(page != nullptr);
        QVERIFY(page->isVisible());
        const QString text = page->Browser()->toPlainText();
        for (const QString& heading : SectionHeadings(language)) {
            QVERIFY2(text.contains(heading), qPrintable(heading));
        }
        QVERIFY2(text.startsWith(QString::fromLatin1(kProgram) + QStringLiteral(" — ")),
                 qPrintable(text.left(80)));
        QVERIFY(!text.contains(QStringLiteral("{{")));
        QVERIFY(!text.contains(QStringLiteral("Stranica pomoći")));
        QVERIFY(!Help->isVisible());
        QVERIFY2(Messages.isEmpty(), qPrintable(Messages.join('\n')));
    }

    // The "Jezik" menu puts the open page into the new language at once, where it stood.
    void PageFollowsTheLanguageMenu() {
        Action("ActionHelpPage")->trigger();
        HelpPageWindow* page = Window->Form().HelpPage();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(page->windowTitle(), QStringLiteral("Uputstvo za vežbu"));
        const QStringList latin = SectionHeadings(Language::SerbianLatin);
        for (const Language language : {Language::English, Language::SerbianCyrillic}) {
            Window->ChooseLanguage(language);
            const QString text = page->Browser()->toPlainText();
            QVERIFY(text.contains(SectionHeadings(language).front()));
            QVERIFY(!text.contains(latin.front()));
            QVERIFY(page->windowTitle() != QStringLiteral("Uputstvo za vežbu"));
        }
        Window->ChooseLanguage(Language::SerbianLatin);
        QVERIFY(page->Browser()->toPlainText().contains(latin.front()));
        QVERIFY(Messages.isEmpty());
    }

    // F1 in the plan window opens the page with the plan's section at its top; the main
    // window's F1 (the instruction pictures) stays out of it.
    void F1InThePlanWindowOpensThePlanSection() {
        Window->show();
        Window->Form().ShowPlanWindow();
        cutsim::desktop::PlanWindow* plan = Window->Form().PlanWindow();
        QVERIFY(plan != nullptr);
        plan->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        QTest::keyClick(plan, Qt::Key_F1);
        HelpPageWindow* page = Window->Form().HelpPage();
        QVERIFY(page != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(!Help->isVisible());

        QTextBrowser* browser = page->Browser();
        const QTextCursor heading =
            browser->document()->find(QStringLiteral("6. Plan eksperimenta"));
        QVERIFY(!heading.isNull());
        const int top =
            qRound(browser->document()->documentLayout()->blockBoundingRect(heading.block()).top());
        QScrollBar* bar = browser->verticalScrollBar();
        QVERIFY(top > browser->viewport()->height());  // far down the page, not at its start
        QTRY_VERIFY2(qAbs(bar->value() - qMin(top, bar->maximum())) <= 2,
                     qPrintable(QStringLiteral("%1 %2").arg(bar->value()).arg(top)));
        QVERIFY(Messages.isEmpty());
    }

    // Every control the page names is one the program shows, in the same words: a control
    // renamed without its page would leave the student looking for a word nowhere on screen.
    void EveryQuotedControlIsShown_data() { AddLanguages(); }
    void EveryQuotedControlIsShown() {
        QFETCH(Language, language);
        QVERIFY(SetLanguage(language));
        program::TForm1& form = Window->Form();
        form.ComboBox1->setCurrentIndex(0);
        form.ComboBox2->setCurrentIndex(0);
        form.ShowPlanWindow();
        cutsim::desktop::PlanWindow* plan = form.PlanWindow();
        plan->TakeBase();
        plan->FactorRows[0].Chosen->setChecked(true);
        plan->FactorRows[1].Chosen->setChecked(true);
        plan->RunAll();
        QVERIFY(plan->PlanTable->columnCount() > 0);

        QSet<QString> shown;
        for (const auto& text : cutsim::desktop::testing::ShownTexts(
                 {Window.get(), plan, static_cast<const QWidget*>(Help.get())})) {
            shown << Plain(text.Text);
        }
        for (QAction* action : Window->menuBar()->actions()) shown << Plain(action->text());
        for (QAction* action : Window->MenuActions()) shown << Plain(action->text());
        for (const QTableWidget* table : plan->findChildren<QTableWidget*>()) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (table->horizontalHeaderItem(c) != nullptr) {
                    shown << Plain(table->horizontalHeaderItem(c)->text());
                }
            }
        }

        const QStringList quoted = QuotedControls(HelpPageWindow::PageHtml(
            QStringLiteral(":/%1/help").arg(QLatin1String(kProgram)), language));
        QVERIFY(quoted.size() > 30);
        QStringList missing;
        for (const QString& name : quoted) {
            if (!shown.contains(name)) missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
    }

  private:
    QAction* Action(const QString& name) const {
        for (QAction* action : Window->MenuActions()) {
            if (action->objectName() == name) return action;
        }
        return nullptr;
    }

    std::unique_ptr<program::MainWindow> Window;
    std::unique_ptr<program::TForm2> Help;
    QStringList Messages;
};

QTEST_MAIN(HelpPageTest)
#include "help_page_test.moc"
