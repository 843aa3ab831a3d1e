#include "common/frame/Translation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// A model's message template and the pattern that finds texts made from it.
struct ModelTemplate {
    const char* Context;
    const char* Source;
    QString Text;                // the source as a QString
    QString Prefix;              // the text before the first placeholder, a quick first test
    QString Suffix;              // the text after the last placeholder, a quick second test
    QRegularExpression Pattern;  // matches texts made from a template with placeholders
    std::vector<int> Order;      // the placeholders' numbers in the order they stand
};

std::vector<ModelTemplate>& Templates() {
    static std::vector<ModelTemplate> templates;
    return templates;
}

// "%1 mm je van opsega" → ^(.+?) mm je van opsega$; the placeholders' numbers in the order they
// stand in the text.
QRegularExpression PatternOf(const QString& source, std::vector<int>& order) {
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    QString pattern = QStringLiteral("^");
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(source.mid(from, match.capturedStart() - from));
        pattern += QStringLiteral("(.+?)");
        order.push_back(match.captured(1).toInt());
        from = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(source.mid(from)) + QStringLiteral("$");
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

QString Translate(const ModelTemplate& entry) {
    return QCoreApplication::translate(entry.Context, entry.Source);
}

// The translated template with its placeholders filled in one pass, so a part that holds a
// "%2" of its own is not filled again.
QString Substitute(const QString& text, const QStringList& parts) {
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            result += parts[text[i + 1].unicode() - u'0'];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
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
    for (const char* source : templates) {
        ModelTemplate entry{context, source, QString::fromUtf8(source), {}, {}, {}, {}};
        entry.Pattern = PatternOf(entry.Text, entry.Order);
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        const qsizetype first = entry.Text.indexOf(placeholder);
        const qsizetype last = entry.Text.lastIndexOf(placeholder);
        entry.Prefix = first < 0 ? entry.Text : entry.Text.left(first);
        entry.Suffix = last < 0 ? entry.Text : entry.Text.mid(last + 2);
        Templates().push_back(std::move(entry));
    }
}

QString ModelText(std::string_view text) {
    const QString message = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // A text that is a template itself first, then the templates with parts that vary.
    for (const ModelTemplate& entry : Templates()) {
        if (entry.Order.empty() && message == entry.Text) return Translate(entry);
    }
    for (const ModelTemplate& entry : Templates()) {
        if (entry.Order.empty() || !message.startsWith(entry.Prefix)) continue;
        // The pattern ends in the suffix and "$", which also matches before a last line break.
        // A readout is checked against every template on every tick: most are ruled out here
        // without running their patterns.
        if (!message.endsWith(entry.Suffix) &&
            !(message.endsWith(u'\n') && QStringView(message).chopped(1).endsWith(entry.Suffix))) {
            continue;
        }
        const QRegularExpressionMatch match = entry.Pattern.match(message);
        if (!match.hasMatch()) continue;
        const std::vector<int>& order = entry.Order;
        const QString shown = Translate(entry);
        // Each varying part may be a message of its own; numbers and codes come back as they
        // are.
        QStringList parts(10);
        for (std::size_t i = 0; i < order.size(); ++i) {
            parts[order[i]] = ModelText(match.captured(static_cast<int>(i) + 1).toStdString());
        }
        return Substitute(shown, parts);
    }
    return message;
}

}  // namespace cutsim::desktop
