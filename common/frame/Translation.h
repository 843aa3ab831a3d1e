#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

#include "common/core/Language.h"

namespace cutsim::desktop {

// The programs' texts are written in Serbian, Latin script, and marked for translation where
// they are set (tr(), QT_TRANSLATE_NOOP). The translations live in Qt catalogues compiled into
// the program as resources ":/i18n/<catalogue>_<suffix>.qm": the shared catalogue "cutsim" and
// the program's own ("drillsim", "millsim").

// The file suffix of a language's catalogues: "sr_Cyrl", "en"; empty for Serbian in Latin
// script, the texts' own language, which needs no catalogue.
QString CatalogueSuffix(Language language);

// The picture drawn for the language in use: for ":/p/page.png" the resource
// ":/p/page_<suffix>.png" when it exists, else the Serbian Latin picture itself.
QString LanguagePicture(const QString& latinPicture);

// The name of a language in its own words, as the language menu lists it.
QString LanguageName(Language language);

// Names the catalogues of the running program, the shared one first.
void UseCatalogues(const QStringList& names);

// Puts the program into `language` at once: the catalogues of the language in use are removed
// and those of `language` installed. Qt then sends every widget a LanguageChange event, on which it
// sets its texts again. Nothing is written to disk. False when a catalogue of the program could not
// be read; the texts then stay in Serbian, Latin script.
bool SetLanguage(Language language);
Language CurrentLanguage();

// The language to start in: the one a `--lang=TAG` argument names, else the one of the
// user's locale (LC_ALL, LC_MESSAGES, LANG). An unknown tag leaves `error` set and the
// language of the locale.
struct StartLanguage {
    Language language = Language::SerbianLatin;
    QString error;
};
StartLanguage ChooseStartLanguage(int argc, const char* const* argv);

// The models speak Serbian in Latin script and keep doing so (they link no Qt, and the batch
// runners print their texts unchanged); a window shows a model's message through ModelText,
// which finds it among the registered templates and translates it through the installed
// catalogues. A template may hold %1 ... %9 for parts that vary: a number, a material name or
// another message, which is itself looked up again ("Proces nije pokrenut: %1"). A text that
// matches no template is shown as it is. The matching is cutsim::TemplateText's (common/core),
// which a face without Qt shares.
void AddModelTexts(const char* context, std::span<const char* const> templates);
QString ModelText(std::string_view text);

}  // namespace cutsim::desktop
