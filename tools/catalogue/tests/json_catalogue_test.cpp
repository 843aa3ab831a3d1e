// The catalogues as JSON: every finished translation of the Qt catalogues is there as Qt shows
// it, the texts come back whole, and the models' messages translate through the JSON and the
// Qt-free template translator exactly as the desktop shows them.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "common/core/TemplateText.h"
#include "common/frame/SharedTexts.h"
#include "common/frame/Translation.h"
#include "common/lab/SharedTexts.h"
#include "drillsim/model/ModelTexts.h"
#include "millsim/model/ModelTexts.h"
#include "tools/catalogue/JsonCatalogue.h"

namespace catalogue {
namespace {

const QString kSource = QStringLiteral(SOURCE_DIR);
const QString kBuild = QStringLiteral(BUILD_DIR);

// The catalogues a language's JSON is written from, and the compiled ones the desktop installs.
struct LanguageFiles {
    QString Suffix;
    QStringList Catalogues;
    QStringList Compiled;
    QStringList PageCatalogues = {};  // the pages' own texts, which the desktop never shows
};

// The hand-written catalogues of the texts only the pages show, in `suffix`'s language.
QStringList PageCatalogues(const QString& suffix) {
    const QDir dir(kSource + QStringLiteral("/web/app/translations"));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*_%1.ts").arg(suffix)})) {
        files.append(dir.filePath(name));
    }
    return files;
}

std::vector<LanguageFiles> Languages() {
    std::vector<LanguageFiles> languages;
    for (const QString& suffix : {QStringLiteral("en"), QStringLiteral("sr_Cyrl")}) {
        languages.push_back(
            {suffix,
             {kSource + QStringLiteral("/common/frame/translations/cutsim_%1.ts").arg(suffix),
              kSource + QStringLiteral("/drillsim/window/translations/drillsim_%1.ts").arg(suffix),
              kSource + QStringLiteral("/millsim/window/translations/millsim_%1.ts").arg(suffix)},
             {kBuild + QStringLiteral("/common/frame/cutsim_%1.qm").arg(suffix),
              kBuild + QStringLiteral("/drillsim/window/drillsim_%1.qm").arg(suffix),
              kBuild + QStringLiteral("/millsim/window/millsim_%1.qm").arg(suffix)},
             PageCatalogues(suffix)});
    }
    languages.push_back({QStringLiteral("sr_Latn"),
                         {kSource + QStringLiteral("/common/frame/qt_texts/plurals_sr_Latn.ts")},
                         {kBuild + QStringLiteral("/common/frame/plurals_sr_Latn.qm")}});
    return languages;
}

QJsonObject ReadJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The plural category a page picks for a count with Intl.PluralRules (Unicode CLDR).
QString Category(const QString& suffix, int n) {
    if (suffix == u"en") return n == 1 ? QStringLiteral("one") : QStringLiteral("other");
    if (n % 10 == 1 && n % 100 != 11) return QStringLiteral("one");
    if (n % 10 >= 2 && n % 10 <= 4 && !(n % 100 >= 12 && n % 100 <= 14)) {
        return QStringLiteral("few");
    }
    return QStringLiteral("other");
}

// The texts of a JSON catalogue as the template translator looks them up (counted texts left
// out: no model message counts).
cutsim::TextCatalogue TemplateCatalogue(const QJsonObject& json) {
    cutsim::TextCatalogue catalogue;
    for (auto context = json.begin(); context != json.end(); ++context) {
        const QJsonObject texts = context.value().toObject();
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            if (!text.value().isString()) continue;
            catalogue[context.key().toStdString()][text.key().toStdString()] =
                text.value().toString().toStdString();
        }
    }
    return catalogue;
}

// The translators of a language installed in the application while it lives.
class Installed {
  public:
    explicit Installed(const QStringList& compiled) {
        for (const QString& path : compiled) {
            auto translator = std::make_unique<QTranslator>();
            Loaded = translator->load(path) && Loaded;
            QCoreApplication::installTranslator(translator.get());
            Translators.push_back(std::move(translator));
        }
    }
    ~Installed() {
        for (const auto& translator : Translators) {
            QCoreApplication::removeTranslator(translator.get());
        }
    }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    bool Loaded = true;
    std::vector<std::unique_ptr<QTranslator>> Translators;
};

// Messages made from every registered template: as it stands, its parts numbers with a
// decimal comma, its parts other messages of the same table, and with a last line break.
std::vector<std::string> ModelMessages(const std::vector<cutsim::TemplateTable>& tables) {
    std::vector<std::string> messages;
    for (const cutsim::TemplateTable& table : tables) {
        std::vector<std::string> whole;
        for (const char* text : table.Templates) {
            if (std::string(text).find('%') == std::string::npos) whole.emplace_back(text);
        }
        for (std::size_t t = 0; t < table.Templates.size(); ++t) {
            const std::string text = table.Templates[t];
            std::string numbers;
            std::string nested;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                    text[i + 1] <= '9') {
                    numbers += "12,5";
                    nested += whole.empty() ? std::string("x") : whole[(t + i) % whole.size()];
                    ++i;
                } else {
                    numbers += text[i];
                    nested += text[i];
                }
            }
            for (const std::string& message : {text, numbers, nested}) {
                messages.push_back(message);
                messages.push_back(message + "\n");
            }
        }
    }
    return messages;
}

// Writes a catalogue into `dir` and runs catalogue-json over it.
struct ToolRun {
    int Exit = -1;
    QString Errors;
    QJsonObject Json;
    bool Written = false;
};

ToolRun RunTool(const QTemporaryDir& dir, const QByteArray& ts) {
    QFile file(dir.filePath(QStringLiteral("fixture_en.ts")));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(ts);
    file.close();
    const QString output = dir.filePath(QStringLiteral("out/en.json"));
    QFile::remove(output);
    QProcess tool;
    tool.start(QStringLiteral(CATALOGUE_JSON), {output, file.fileName()});
    tool.waitForFinished();
    ToolRun run;
    run.Exit = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.Errors = QString::fromUtf8(tool.readAllStandardError());
    run.Written = QFile::exists(output);
    run.Json = ReadJson(output);
    return run;
}

}  // namespace

class JsonCatalogueTest : public QObject {
    Q_OBJECT

  private slots:
    // Each finished translation of the Qt catalogues is in the JSON, and what the JSON says is
    // what Qt shows from the compiled catalogue: a counted text's form for each count too.
    void EveryTranslationIsThereAsQtShowsIt() {
        for (const LanguageFiles& language : Languages()) {
            const QJsonObject json =
                ReadJson(kBuild + QStringLiteral("/web-texts/%1.json").arg(language.Suffix));
            QVERIFY2(!json.isEmpty(), qPrintable(language.Suffix));
            QTranslator compiled;
            qsizetype entries = 0;
            for (qsizetype f = 0; f < language.Catalogues.size(); ++f) {
                CatalogueFile file;
                QString error;
                QVERIFY2(ReadCatalogue(language.Catalogues[f], file, error), qPrintable(error));
                QVERIFY(compiled.load(language.Compiled[f]));
                const QStringList categories = PluralCategories(file.Language);
                for (const CatalogueMessage& message : file.Messages) {
                    const QString where =
                        language.Catalogues[f] + QStringLiteral(": ") + message.Source;
                    const QJsonValue value =
                        json.value(message.Context).toObject().value(MessageKey(message));
                    const QByteArray context = message.Context.toUtf8();
                    const QByteArray source = message.Source.toUtf8();
                    const QByteArray comment = message.Comment.toUtf8();
                    ++entries;
                    if (!message.Numerus) {
                        QVERIFY2(value.isString(), qPrintable(where));
                        QCOMPARE(value.toString(), message.Forms.front());
                        QCOMPARE(value.toString(),
                                 compiled.translate(context, source, comment.data()));
                        continue;
                    }
                    const QJsonObject forms = value.toObject();
                    QCOMPARE(forms.keys().size(), categories.size());
                    for (qsizetype i = 0; i < categories.size(); ++i) {
                        QCOMPARE(forms.value(categories[i]).toString(), message.Forms[i]);
                    }
                    for (int n = 0; n <= 230; ++n) {
                        QCOMPARE(forms.value(Category(language.Suffix, n)).toString(),
                                 compiled.translate(context, source, comment.data(), n));
                    }
                }
            }
            // The pages' texts are there as their catalogues hold them.
            QVERIFY(language.Suffix == u"sr_Latn" || !language.PageCatalogues.isEmpty());
            for (const QString& path : language.PageCatalogues) {
                CatalogueFile file;
                QString error;
                QVERIFY2(ReadCatalogue(path, file, error), qPrintable(error));
                for (const CatalogueMessage& message : file.Messages) {
                    ++entries;
                    QCOMPARE(json.value(message.Context).toObject().value(message.Source),
                             QJsonValue(message.Forms.front()));
                }
            }
            // Nothing more than the catalogues hold.
            qsizetype written = 0;
            for (const QJsonValue& texts : json) written += texts.toObject().size();
            QCOMPARE(written, entries);
        }
    }

    // Quotes, markup, line breaks, placeholders and letters beyond ASCII come back as the
    // catalogue holds them; a counted text gets its forms by category.
    void TextsComeBackWhole() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const ToolRun run = RunTool(dir, R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr_Latn_RS">
<context>
    <name>a::B</name>
    <message>
        <source>&quot;Sačuvaj&quot; &amp; &lt;b&gt;izađi&lt;/b&gt; \ 'x'</source>
        <translation>&quot;Save&quot; &amp; &lt;b&gt;quit&lt;/b&gt; \ 'x'</translation>
    </message>
    <message>
        <source>Prvi red
drugi red: %1	%2</source>
        <translatorcomment>A comment for the translator only.</translatorcomment>
        <translation>First line
second line: %1	%2 – Ђ ✓ 😀</translation>
    </message>
    <message>
        <source>Tip</source>
        <comment>of a file</comment>
        <translation>Type</translation>
    </message>
    <message numerus="yes">
        <source>%n opita</source>
        <translation>
            <numerusform>%n run</numerusform>
            <numerusform>%n runs</numerusform>
        </translation>
    </message>
    <message>
        <source>Ranije</source>
        <translation type="vanished">Earlier</translation>
    </message>
</context>
</TS>
)");
        QCOMPARE(run.Exit, 0);
        const QJsonObject texts = run.Json.value(QStringLiteral("a::B")).toObject();
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts.value(QStringLiteral("\"Sačuvaj\" & <b>izađi</b> \\ 'x'")).toString(),
                 QStringLiteral("\"Save\" & <b>quit</b> \\ 'x'"));
        QCOMPARE(texts.value(QStringLiteral("Prvi red\ndrugi red: %1\t%2")).toString(),
                 QStringLiteral("First line\nsecond line: %1\t%2 – Ђ ✓ 😀"));
        QCOMPARE(texts.value(QStringLiteral("Tip") + QChar(0x0004) + QStringLiteral("of a file"))
                     .toString(),
                 QStringLiteral("Type"));
        const QJsonObject forms = texts.value(QStringLiteral("%n opita")).toObject();
        QCOMPARE(forms.value(QStringLiteral("one")).toString(), QStringLiteral("%n run"));
        QCOMPARE(forms.value(QStringLiteral("other")).toString(), QStringLiteral("%n runs"));
    }

    // A catalogue that is not finished gives no JSON and says which text is missing.
    void AnUnfinishedCatalogueFailsTheStep() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const struct {
            const char* shown;
            const char* message;
            const char* error;
        } cases[] = {
            {"unfinished",
             R"(<source>Otvori</source><translation type="unfinished"></translation>)",
             "\"Otvori\" has no finished translation"},
            {"empty", "<source>Otvori</source><translation></translation>",
             "\"Otvori\" has an empty translation"},
            {"forms",
             R"(<source>%n opita</source><translation><numerusform>%n run</numerusform></translation>)",
             "has 1 plural forms; the language \"en\" has 2"},
        };
        for (const auto& c : cases) {
            const QByteArray ts =
                QByteArray(
                    R"(<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="en">)"
                    "<context><name>a::B</name><message") +
                (QByteArray(c.shown) == "forms" ? " numerus=\"yes\">" : ">") + c.message +
                "</message></context></TS>";
            const ToolRun run = RunTool(dir, ts);
            QVERIFY2(run.Exit == 1, c.shown);
            QVERIFY2(!run.Written, c.shown);
            QVERIFY2(run.Errors.contains(QString::fromUtf8(c.error)), qPrintable(run.Errors));
        }
        const ToolRun broken = RunTool(dir, "<TS><context><name>a</name>");
        QCOMPARE(broken.Exit, 1);
        QVERIFY(!broken.Written);
        QVERIFY(broken.Errors.contains(QStringLiteral("fixture_en.ts")));
    }

    // The models' messages in English and in Cyrillic: the Qt-free translator over the JSON
    // gives what the desktop shows through its installed catalogues, byte for byte.
    void ModelMessagesTranslateAsOnTheDesktop() {
        std::vector<cutsim::TemplateTable> tables;
        for (const cutsim::TemplateTable& table : cutsim::SharedTexts()) tables.push_back(table);
        tables.push_back(drillsim::ModelTexts());
        tables.push_back(millsim::ModelTexts());
        cutsim::desktop::RegisterSharedTexts();
        cutsim::desktop::AddModelTexts(tables[3].Context, tables[3].Templates);
        cutsim::desktop::AddModelTexts(tables[4].Context, tables[4].Templates);
        const std::vector<std::string> messages = ModelMessages(tables);

        for (const LanguageFiles& language : Languages()) {
            const cutsim::TextCatalogue catalogue = TemplateCatalogue(
                ReadJson(kBuild + QStringLiteral("/web-texts/%1.json").arg(language.Suffix)));
            cutsim::TemplateText templates(cutsim::CatalogueLookup(catalogue));
            for (const cutsim::TemplateTable& table : tables) templates.Add(table);
            const Installed installed(language.Compiled);
            QVERIFY(installed.Loaded);
            int translated = 0;
            for (const std::string& message : messages) {
                const QString shown = cutsim::desktop::ModelText(message);
                QCOMPARE(QString::fromStdString(templates.Translate(message)), shown);
                if (shown != QString::fromStdString(message)) ++translated;
            }
            // The catalogues were in use: in English and Cyrillic most messages change.
            if (language.Suffix != u"sr_Latn") QVERIFY(translated > int(messages.size()) / 2);
        }
    }
};

}  // namespace catalogue

QTEST_MAIN(catalogue::JsonCatalogueTest)
#include "json_catalogue_test.moc"
