#include "common/frame/Translation.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/core/TemplateText.h"

namespace cutsim::desktop {

namespace {

// The state of the running program's language. The application object owns none of it: the
// translators are removed from it before they go.
struct LanguageState {
    QStringList Catalogues;
    Language Current = Language::SerbianLatin;
    std::vector<std::unique_ptr<QTranslator>> Installed;
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

// The models' message templates, translated through the catalogues installed in the
// application.
TemplateText& ModelTemplates() {
    static TemplateText templates(
        [](const std::string& context, const std::string& source) -> std::optional<std::string> {
            return QCoreApplication::translate(context.c_str(), source.c_str()).toStdString();
        });
    return templates;
}

}  // namespace

QString CatalogueSuffix(Language language) {
    switch (language) {
        case Language::SerbianCyrillic:
            return QStringLiteral("sr_Cyrl");
        case Language::English:
            return QStringLiteral("en");
        case Language::SerbianLatin:
            break;
    }
    return {};
}

QString LanguagePicture(const QString& latinPicture) {
    const QString suffix = CatalogueSuffix(CurrentLanguage());
    const qsizetype dot = latinPicture.lastIndexOf(u'.');
    if (suffix.isEmpty() || dot < 0) return latinPicture;
    const QString picture = latinPicture.left(dot) + u'_' + suffix + latinPicture.mid(dot);
    return QFile::exists(picture) ? picture : latinPicture;
}

QString LanguageName(Language language) {
    switch (language) {
        case Language::SerbianCyrillic:
            return QStringLiteral("Српски (ћирилица)");
        case Language::English:
            return QStringLiteral("English");
        case Language::SerbianLatin:
            break;
    }
    return QStringLiteral("Srpski (latinica)");
}

void UseCatalogues(const QStringList& names) {
    State().Catalogues = names;
}

bool SetLanguage(Language language) {
    LanguageState& state = State();
    for (const std::unique_ptr<QTranslator>& translator : state.Installed) {
        QCoreApplication::removeTranslator(translator.get());
    }
    state.Installed.clear();
    state.Current = Language::SerbianLatin;

    const QString suffix = CatalogueSuffix(language);
    bool complete = true;
    if (!suffix.isEmpty()) {
        for (const QString& name : state.Catalogues) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(QStringLiteral(":/i18n/%1_%2.qm").arg(name, suffix))) {
                complete = false;
                continue;
            }
            QCoreApplication::installTranslator(translator.get());
            state.Installed.push_back(std::move(translator));
        }
    }
    if (complete) {
        state.Current = language;
    } else {
        // Half a language is worse than the texts' own: back to Serbian in Latin script.
        for (const std::unique_ptr<QTranslator>& translator : state.Installed) {
            QCoreApplication::removeTranslator(translator.get());
        }
        state.Installed.clear();
    }
    // Qt's own dialogs in the language in use: their texts in Serbian come with the frame, as
    // do the plural forms of the Latin texts themselves.
    QStringList extra;
    if (state.Current == Language::SerbianLatin) {
        extra = {QStringLiteral("qtdialogs_sr_Latn"), QStringLiteral("plurals_sr_Latn")};
    } else if (state.Current == Language::SerbianCyrillic) {
        extra = {QStringLiteral("qtdialogs_sr_Cyrl")};
    }
    for (const QString& name : extra) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/i18n/%1.qm").arg(name))) {
            QCoreApplication::installTranslator(translator.get());
            state.Installed.push_back(std::move(translator));
        }
    }
    // Every window is told, also when no catalogue changed hands (an empty one makes Qt send
    // nothing), and at once, so the texts have changed when this returns.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(application, &change);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    return complete;
}

Language CurrentLanguage() {
    return State().Current;
}

StartLanguage ChooseStartLanguage(int argc, const char* const* argv) {
    StartLanguage start;
    const std::string locale = MessageLocale([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
    start.language = LanguageForLocale(locale);
    const LanguageRequest request = LanguageFromArguments(argc, argv);
    if (!request.error.empty()) {
        start.error = QString::fromStdString(request.error);
    } else if (request.language) {
        start.language = *request.language;
    }
    return start;
}

void AddModelTexts(const char* context, std::span<const char* const> templates) {
    ModelTemplates().Add(context, templates);
}

QString ModelText(std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (bytes.isValidUtf8()) return QString::fromStdString(ModelTemplates().Translate(text));
    // A byte that is no UTF-8 is shown as U+FFFD, here as in every other text, before the
    // message is looked up.
    return QString::fromStdString(
        ModelTemplates().Translate(QString::fromUtf8(bytes).toStdString()));
}

}  // namespace cutsim::desktop
