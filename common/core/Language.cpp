/*
 * Converts between the Language values and their tags, POSIX locale names and the --lang argument.
 * LanguageTag and LanguageFromTag scan the same constant table kTags, so each is the inverse of
 * the other for the three known languages. LanguageForLocale and MessageLocale together turn the
 * environment into a language, while LanguageFromArguments reads a choice given on the command
 * line.
 */
#include "common/core/Language.h"

#include <array>
#include <utility>

#include "common/core/TextPiece.h"

namespace cutsim {
namespace {

constexpr std::array<std::pair<Language, std::string_view>, 3> kTags{{
    {Language::SerbianLatin, "sr-Latn"},
    {Language::SerbianCyrillic, "sr-Cyrl"},
    {Language::English, "en"},
}};

constexpr std::string_view kLanguageOption = "--lang=";

}  // namespace

std::string_view LanguageTag(Language language) {
    for (const auto& [known, tag] : kTags) {
        if (known == language) return tag;
    }
    // A value not in the table, which only a cast can make, gets the first tag, "sr-Latn".
    return kTags.front().second;
}

std::optional<Language> LanguageFromTag(std::string_view tag) {
    for (const auto& [language, known] : kTags) {
        if (known == tag) return language;
    }
    return std::nullopt;
}

Language LanguageForLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t at = locale.find('@');
    const std::string_view modifier =
        at == std::string_view::npos ? std::string_view() : locale.substr(at + 1);
    // Worked cases: "sr_RS@latin" gives name "sr" and modifier "latin", so SerbianLatin;
    // "sr_RS.UTF-8" has no modifier, so SerbianCyrillic; "C" gives name "C", so SerbianLatin.
    const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
    if (name == "sr") {
        return modifier == "latin" ? Language::SerbianLatin : Language::SerbianCyrillic;
    }
    if (name == "en") return Language::English;
    return Language::SerbianLatin;
}

std::string MessageLocale(const std::function<std::optional<std::string>(const char*)>& getenv) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to the empty text is passed over like an unset one, so LC_ALL="" falls
        // through to LC_MESSAGES.
        if (const std::optional<std::string> value = getenv(variable); value && !value->empty()) {
            return *value;
        }
    }
    return {};
}

LanguageRequest LanguageFromArguments(int argc, const char* const* argv) {
    LanguageRequest request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view tag;
        // Compares with "--lang", which is the option constant without its trailing '='.
        if (argument == kLanguageOption.substr(0, kLanguageOption.size() - 1)) {
            // "--lang TAG", the tag as the next argument.
            if (i + 1 == argc) {
                // A trailing bare "--lang" also wipes any earlier valid choice, since the last
                // such argument counts.
                request.language.reset();
                request.error = "--lang needs a language (known: sr-Latn, sr-Cyrl, en)";
                continue;
            }
            tag = argv[++i];
        } else if (argument.substr(0, kLanguageOption.size()) == kLanguageOption) {
            tag = argument.substr(kLanguageOption.size());
        } else {
            continue;
        }
        request.language = LanguageFromTag(tag);
        // Clearing the error lets a later good tag override an earlier bad one: "--lang=xx
        // --lang=en" gives English with no error.
        request.error.clear();
        if (!request.language) {
            request.error = "unknown language '" + ShortPiece(tag) +
                            "' in --lang (known: sr-Latn, sr-Cyrl, en)";
        }
    }
    return request;
}

}  // namespace cutsim
