/*
 * Tests how a program picks its language and how Serbian Latin text is written in Cyrillic. Locale
 * strings, environment variables and --lang options each map onto the Language values, with Latin
 * Serbian wherever nothing fits. The transliteration rows pin which words turn Cyrillic and which
 * stay Latin, and show that bytes outside UTF-8 pass through unchanged.
 */
#include "common/core/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/core/Transliteration.h"

namespace cutsim {
namespace {

// Plain sr or any sr_ region gives Cyrillic unless @latin follows, and en gives English. Every
// other locale, including C, POSIX and the empty string, gives Latin Serbian; "serbian" shows that
// a bare sr prefix is not enough.
TEST(Language, FollowsTheLocaleWithLatinSerbianWhereNothingFits) {
    const struct {
        const char* locale;
        Language language;
    } rows[] = {
        {"sr_RS", Language::SerbianCyrillic},
        {"sr_RS.UTF-8", Language::SerbianCyrillic},
        {"sr_ME.UTF-8", Language::SerbianCyrillic},
        {"sr", Language::SerbianCyrillic},
        {"sr_RS@latin", Language::SerbianLatin},
        {"sr_RS.UTF-8@latin", Language::SerbianLatin},
        {"en_US.UTF-8", Language::English},
        {"en_GB", Language::English},
        {"en", Language::English},
        {"de_DE.UTF-8", Language::SerbianLatin},
        {"hr_HR", Language::SerbianLatin},
        {"C", Language::SerbianLatin},
        {"POSIX", Language::SerbianLatin},
        {"", Language::SerbianLatin},
        {"serbian", Language::SerbianLatin},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LanguageForLocale(row.locale), row.language) << row.locale;
    }
}

TEST(Language, MessageLocaleTakesTheFirstSetVariable) {
    // Builds a fake environment: the inner lambda keeps its own copy of the map and answers
    // nullopt for an unset name.
    const auto lookup = [](std::map<std::string, std::string> variables) {
        return [variables](const char* name) -> std::optional<std::string> {
            const auto found = variables.find(name);
            if (found == variables.end()) return std::nullopt;
            return found->second;
        };
    };
    // LC_ALL and LC_MESSAGES each outrank LANG, an empty LC_ALL counts as unset, and with nothing
    // set the locale is the empty string.
    EXPECT_EQ(MessageLocale(lookup({{"LANG", "en_US"}, {"LC_ALL", "sr_RS"}})), "sr_RS");
    EXPECT_EQ(MessageLocale(lookup({{"LANG", "en_US"}, {"LC_MESSAGES", "sr_RS@latin"}})),
              "sr_RS@latin");
    EXPECT_EQ(MessageLocale(lookup({{"LANG", "en_US"}, {"LC_ALL", ""}})), "en_US");
    EXPECT_EQ(MessageLocale(lookup({})), "");
}

TEST(Language, OptionChoosesByTagAndNamesAnUnknownOne) {
    const struct {
        std::vector<const char*> args;
        std::optional<Language> language;
        bool error;
    } rows[] = {
        {{"--lang=sr-Latn"}, Language::SerbianLatin, false},
        {{"--lang=sr-Cyrl"}, Language::SerbianCyrillic, false},
        {{"--lang=en"}, Language::English, false},
        {{"-platform", "offscreen"}, std::nullopt, false},
        {{}, std::nullopt, false},
        {{"--lang=de"}, std::nullopt, true},
        {{"--lang="}, std::nullopt, true},
        {{"--lang=de", "--lang=en"}, Language::English, false},  // the last one counts
        {{"--lang", "en"}, Language::English, false},
        {{"--lang", "sr-Cyrl", "-platform", "offscreen"}, Language::SerbianCyrillic, false},
        {{"--lang", "de"}, std::nullopt, true},
        {{"--lang"}, std::nullopt, true},
    };
    for (const auto& row : rows) {
        std::vector<const char*> argv{"drillsim"};
        argv.insert(argv.end(), row.args.begin(), row.args.end());
        // Later options override earlier ones, even an unknown one: --lang=de followed by
        // --lang=en yields English with no error. --lang=de alone, or --lang with nothing after
        // it, leaves an error.
        const LanguageRequest request =
            LanguageFromArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(request.language, row.language) << argv.size();
        EXPECT_EQ(!request.error.empty(), row.error) << request.error;
    }
    // Every language's tag reads back as the same language.
    for (const Language language :
         {Language::SerbianLatin, Language::SerbianCyrillic, Language::English}) {
        EXPECT_EQ(LanguageFromTag(LanguageTag(language)), language);
    }
}

// dj becomes ђ as đ does, while the pair-list stems keep nadž, odj, podj, inj and konj as two
// letters. Sentence-opening U, A and S turn Cyrillic because a small-letter Serbian word follows
// them.
TEST(Transliteration, WritesSerbianInCyrillicLetterForLetter) {
    const struct {
        const char* latin;
        const char* cyrillic;
    } rows[] = {
        {"Odredjivanje otpora rezanja", "Одређивање отпора резања"},  // dj written for đ
        {"Izaberite materijal alata i obratka!", "Изаберите материјал алата и обратка!"},
        {"Ljubljana, Njegoš, Džep, čačkalica, ćuprija, đak",
         "Љубљана, Његош, Џеп, чачкалица, ћуприја, ђак"},
        {"ljulja njiva džak", "љуља њива џак"},
        // Pairs that are two letters: a prefix's seam, loan words.
        {"nadživeti odjednom podjednako injekcija konjunkcija",
         "надживети одједном подједнако инјекција конјункција"},
        {"uporedi sa modelom", "упореди са моделом"},
        {"Pomoć", "Помоћ"},
        // One-letter words opening a sentence are words, not quantity symbols.
        {"U poljima zadajte podatke. A zatim S obzirom",
         "У пољима задајте податке. А затим С обзиром"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LatinToCyrillic(row.latin), row.cyrillic) << row.latin;
    }
}

// In "F max, N" the lone F stays Latin because max, with its x, is no Serbian word, and N is the
// caption's unit. The input's Cyrillic о is no word character and passes through, and min after /
// stays Latin.
TEST(Transliteration, LeavesCodesSymbolsUnitsAndPlaceholdersInLatin) {
    const struct {
        const char* latin;
        const char* cyrillic;
    } rows[] = {
        {"Dubina rezanja, mm", "Дубина резања, mm"},
        {"Vreme, s", "Време, s"},
        {"Brzina rezanja, m/min", "Брзина резања, m/min"},
        {"Korak, mm/o", "Корак, mm/o"},
        {"Moment, N·m", "Момент, N·m"},
        {"Maksimalni moment, Nm", "Максимални момент, Nm"},
        {"F max, N", "F max, N"},
        {"I = 5, U max", "I = 5, U max"},  // symbols before a sign or a capital
        {"Broj obrta vretena prelazi 2000 \u043E/min!", "Број обрта вретена прелази 2000 о/min!"},
        {"Materijal obratka NL 800-2 i C1540", "Материјал обратка NL 800-2 и C1540"},
        {"AlMg8, PTEL 70-02, 30HGSA", "AlMg8, PTEL 70-02, 30HGSA"},
        {"Sila %1 N pri %2 mm", "Сила %1 N при %2 mm"},
        {"F = C · D^x · s^y", "F = C · D^x · s^y"},
        {"", ""},
        {"123", "123"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LatinToCyrillic(row.latin), row.cyrillic) << row.latin;
    }
}

TEST(Transliteration, KeepsBytesThatAreNoUtf8) {
    // The literal is split after \xff so that the hex escape does not swallow the b; the 0xff byte
    // starts no sequence and comes out as itself.
    EXPECT_EQ(LatinToCyrillic("a\xff"
                              "b"),
              "а\xff"
              "б");
    // 0xC3 announces two bytes but nothing follows it, so it is kept as a raw byte.
    EXPECT_EQ(LatinToCyrillic("\xc3"), "\xc3");  // a sequence cut short
}

}  // namespace
}  // namespace cutsim
