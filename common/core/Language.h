#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cutsim {

// The languages the programs speak. Serbian in Latin script is the programs' own text and the
// choice wherever nothing else fits.
enum class Language { SerbianLatin, SerbianCyrillic, English };

// The tag of a language as the --lang option and the translation files name it: "sr-Latn",
// "sr-Cyrl", "en".
std::string_view LanguageTag(Language language);
std::optional<Language> LanguageFromTag(std::string_view tag);

// The language of a POSIX locale name ("sr_RS.UTF-8", "sr_RS@latin", "en_GB.UTF-8", "C"):
// Serbian without a script modifier is Cyrillic, its official script; "@latin" gives Latin;
// English gives English; every other locale gives Serbian in Latin script.
Language LanguageForLocale(std::string_view locale);

// The user's locale as the C library would read it for messages: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; "" when none is. `getenv` looks a variable
// up and returns nothing for one that is not set.
std::string MessageLocale(const std::function<std::optional<std::string>(const char*)>& getenv);

// What a `--lang=TAG` (or `--lang TAG`) argument asks for: the language, nothing when no
// argument names one, or a message for a tag that is not known or missing. The last such
// argument counts.
struct LanguageRequest {
    std::optional<Language> language;
    std::string error;  // empty unless a tag was not known
};
LanguageRequest LanguageFromArguments(int argc, const char* const* argv);

}  // namespace cutsim
