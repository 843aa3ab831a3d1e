// The language switch and the translation of the models' messages by their text.

#include "common/frame/Translation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QWidget>
#include <array>

namespace cutsim::desktop {
namespace {

// Translates a few texts of the context "Model" the way a catalogue would.
class FakeCatalogue : public QTranslator {
  public:
    // This answers only for the context "Model" and only for the four templates in kTemplates.
    // Every other text gets an empty string, which Qt takes as no translation from this
    // translator.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (QByteArray(context) != "Model") return {};
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("Nastaje lom burgije!"))
            return QStringLiteral("The drill breaks!");
        if (text == QStringLiteral("Proces nije pokrenut: %1")) {
            return QStringLiteral("The process did not start: %1");
        }
        if (text == QStringLiteral("otvor d0 = %1 mm je van opsega %2..%3 mm")) {
            return QStringLiteral("pre-hole d0 = %1 mm is outside %2 to %3 mm");
        }
        // The placeholders are swapped here, so the "reordered" case checks that parts go by
        // number, not by position: "B posle A" gives %2 = B and %1 = A, hence "A before B".
        if (text == QStringLiteral("%2 posle %1")) return QStringLiteral("%1 before %2");
        return {};
    }
    // A QTranslator without a loaded file reports itself empty. This one translates without any
    // file, so it says it is not empty.
    bool isEmpty() const override { return false; }
};

// These are registered in initTestCase under "Model", the same context FakeCatalogue answers for.
// ModelText can match a text only against these four.
constexpr std::array<const char*, 4> kTemplates{
    "Nastaje lom burgije!",
    "Proces nije pokrenut: %1",
    "otvor d0 = %1 mm je van opsega %2..%3 mm",
    "%2 posle %1",
};

// Counts the LanguageChange events a window gets.
class Listener : public QWidget {
  public:
    // This counts every LanguageChange the widget gets. The tests only require at least one, or
    // more than before, never an exact number.
    int Changes = 0;

  protected:
    // The event is counted and then passed on, so QWidget's own handling still runs.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) ++Changes;
        QWidget::changeEvent(event);
    }
};

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    // initTestCase runs once before the first test, so the templates stay registered for all the
    // tests below.
    void initTestCase() { AddModelTexts("Model", kTemplates); }

    // Each case is checked twice. With no translator installed, ModelText must return the Serbian
    // text unchanged; with FakeCatalogue installed, it must return the English text.
    void ModelTextsAreTranslatedByTheirText() {
        struct Case {
            const char* shown;
            const char* latin;
            const char* english;
        };
        // The "percent in a part" case matches "%2 posle %1" with %2 = "%1" and %1 = "x". The
        // translation "%1 before %2" then gives "x before %1", and the literal %1 taken from the
        // part is not replaced by x again.
        const Case cases[] = {
            // A whole message.
            {"plain", "Nastaje lom burgije!", "The drill breaks!"},
            // A message inside another one's placeholder is translated too.
            {"nested", "Proces nije pokrenut: Nastaje lom burgije!",
             "The process did not start: The drill breaks!"},
            // Numbers in the placeholders come back as they are.
            {"numbers", "otvor d0 = 12 mm je van opsega 0..30 mm",
             "pre-hole d0 = 12 mm is outside 0 to 30 mm"},
            // A translation may put the parts in another order.
            {"reordered", "B posle A", "A before B"},
            // A part holding a placeholder of its own is not filled again.
            {"percent in a part", "%1 posle x", "x before %1"},
            // A text that matches no template stays as it is.
            {"unknown", "Nešto sasvim drugo", "Nešto sasvim drugo"},
            {"empty", "", ""},
        };
        for (const Case& c : cases) {
            QCOMPARE(ModelText(c.latin), QString::fromUtf8(c.latin));
        }
        // The catalogue lives on the stack and is removed at the end of the function.
        FakeCatalogue catalogue;
        QCoreApplication::installTranslator(&catalogue);
        for (const Case& c : cases) {
            QCOMPARE(ModelText(c.latin), QString::fromUtf8(c.english));
        }
        // A pattern's end also matches before a last line break: the text is still known.
        QCOMPARE(ModelText("otvor d0 = 12 mm je van opsega 0..30 mm\n"),
                 QStringLiteral("pre-hole d0 = 12 mm is outside 0 to 30 mm"));
        // A trailing "!" is not a line break, so no template matches. The text comes back
        // unchanged even though a catalogue is installed.
        QCOMPARE(ModelText("otvor d0 = 12 mm je van opsega 0..30 mm!"),
                 QStringLiteral("otvor d0 = 12 mm je van opsega 0..30 mm!"));
        QCoreApplication::removeTranslator(&catalogue);
    }

    // The child is owned by window through setParent and is deleted with it. A single SetLanguage
    // call must reach both the parent and the child.
    void LanguageSwitchReachesEveryWindowAtOnce() {
        UseCatalogues({QStringLiteral("cutsim")});
        Listener window;
        auto* child = new Listener;
        child->setParent(&window);
        QVERIFY(SetLanguage(Language::English));
        QCOMPARE(CurrentLanguage(), Language::English);
        QVERIFY(window.Changes >= 1);
        QVERIFY(child->Changes >= 1);
        // Switching back must add at least one more event to the child than the first switch did.
        const int before = child->Changes;
        QVERIFY(SetLanguage(Language::SerbianLatin));
        QCOMPARE(CurrentLanguage(), Language::SerbianLatin);
        QVERIFY(child->Changes > before);
    }

    // Qt's own file dialog and message-box buttons speak the language in use, also when a
    // dialog made earlier is shown again after a switch.
    void QtsOwnDialogsSpeakTheLanguageInUse() {
        // The dialog is made once, before the loop, so later cases check that a dialog built in
        // another language changes its texts. The last case returns to Serbian Latin, testing a
        // switch away and back. Qt's own texts are expected in Serbian Latin too.
        UseCatalogues({QStringLiteral("cutsim")});
        QFileDialog dialog;
        // Qt's own dialog is forced so that its "lookInLabel" child exists to be read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const struct {
            Language language;
            const char* lookIn;
            const char* yes;
            const char* ok;
        } cases[] = {
            {Language::SerbianLatin, "Traži u:", "&Da", "U redu"},
            {Language::SerbianCyrillic, "Тражи у:", "&Да", "У реду"},
            {Language::English, "Look in:", "&Yes", "OK"},
            {Language::SerbianLatin, "Traži u:", "&Da", "U redu"},
        };
        for (const auto& c : cases) {
            QVERIFY(SetLanguage(c.language));
            auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
            QVERIFY(lookIn != nullptr);
            QCOMPARE(lookIn->text(), QString::fromUtf8(c.lookIn));
            QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
            QMessageBox about(QMessageBox::Information, {}, {}, QMessageBox::Ok);
            QCOMPARE(about.button(QMessageBox::Ok)->text(), QString::fromUtf8(c.ok));
        }
    }

    // A count takes the form its number asks for: 1 and 21 one form, 2 to 4 another, the
    // rest a third (English: one and many).
    void CountsTakeTheirPluralForms() {
        // Here even Serbian Latin, the texts' own language, expects several plural forms from one
        // source text. With %n = 21, the number ends in 1 and is not 11, so it takes the first
        // form; 12 falls among the teens and takes the third.
        UseCatalogues({QStringLiteral("cutsim")});
        const struct {
            Language language;
            int count;
            const char* text;
        } cases[] = {
            {Language::SerbianLatin, 1, "Izveden je 1 opit."},
            {Language::SerbianLatin, 3, "Izvedena su sva 3 opita."},
            {Language::SerbianLatin, 8, "Izvedeno je svih 8 opita."},
            {Language::SerbianLatin, 12, "Izvedeno je svih 12 opita."},
            {Language::SerbianLatin, 21, "Izveden je 21 opit."},
            {Language::SerbianCyrillic, 21, "Изведен је 21 опит."},
            {Language::SerbianCyrillic, 22, "Изведена су сва 22 опита."},
            {Language::English, 8, "All 8 runs done."},
        };
        for (const auto& c : cases) {
            QVERIFY(SetLanguage(c.language));
            QCOMPARE(QCoreApplication::translate("cutsim::desktop::PlanWindow",
                                                 "Izvedeno je svih %n opita.", nullptr, c.count),
                     QString::fromUtf8(c.text));
        }
        QVERIFY(SetLanguage(Language::SerbianLatin));
        // Count 2 picks the two-to-four form of another sentence, changing its verbs and nouns as
        // well as the count.
        QCOMPARE(QCoreApplication::translate(
                     "cutsim::desktop::PlanWindow",
                     "%n nije izmereno (razlog u napomeni) i ne ulazi u regresiju.", nullptr, 2),
                 QStringLiteral("2 nisu izmerena (razlozi u napomenama) i ne ulaze u regresiju."));
    }

    void MissingCatalogueLeavesTheTextsInLatinScript() {
        // A catalogue that no resource holds makes SetLanguage fail, and the language stays
        // Serbian Latin. The catalogue list is then reset so that the later tests can load theirs.
        UseCatalogues({QStringLiteral("cutsim"), QStringLiteral("no-such-catalogue")});
        QVERIFY(!SetLanguage(Language::SerbianCyrillic));
        QCOMPARE(CurrentLanguage(), Language::SerbianLatin);
        UseCatalogues({QStringLiteral("cutsim")});
    }

    void StartLanguageComesFromTheOptionBeforeTheLocale() {
        // LC_ALL comes first of the three variables, so this Serbian locale decides over LANG. The
        // first case shows it maps to Cyrillic. It is unset at the end.
        qputenv("LC_ALL", "sr_RS.UTF-8");
        {
            const char* argv[] = {"drillsim"};
            QCOMPARE(ChooseStartLanguage(1, argv).language, Language::SerbianCyrillic);
        }
        {
            const char* argv[] = {"drillsim", "--lang=en"};
            QCOMPARE(ChooseStartLanguage(2, argv).language, Language::English);
        }
        {
            // "fr" is not a known tag. The error is set and the language falls back to the
            // locale's, Cyrillic, not to the default Serbian Latin.
            const char* argv[] = {"drillsim", "--lang=fr"};
            const StartLanguage start = ChooseStartLanguage(2, argv);
            QVERIFY(!start.error.isEmpty());
            QCOMPARE(start.language, Language::SerbianCyrillic);
        }
        qunsetenv("LC_ALL");
    }
};

}  // namespace cutsim::desktop

QTEST_MAIN(cutsim::desktop::TranslationTest)
#include "translation_test.moc"
