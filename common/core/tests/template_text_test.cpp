// The translation of the models' messages by the templates they are made from.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/core/TemplateText.h"

namespace cutsim {
namespace {

// The templates the models build their messages from; %1, %2 and %3 mark the parts that are filled
// in.
constexpr std::array<const char*, 11> kTemplates{
    "Nastaje lom burgije!",
    "Proces nije pokrenut: %1",
    "otvor d0 = %1 mm je van opsega %2..%3 mm",
    "%2 posle %1",
    "%1; %2",
    "bušenje",
    "bušenje %1",
    "n = %1 o/min",
    "%1: nivo je van opsega",
    "hod %1%2 px",
    "prazan prevod",
};

// A few of the templates in English, the way a catalogue read from JSON holds them.
TextCatalogue EnglishCatalogue() {
    // One context, "Model", mapping each template to its English text. A translation may reorder
    // the placeholders, name %3 where the template has only %1, or be empty.
    return {{"Model",
             {
                 {"Nastaje lom burgije!", "The drill breaks!"},
                 {"Proces nije pokrenut: %1", "The process did not start: %1"},
                 {"otvor d0 = %1 mm je van opsega %2..%3 mm",
                  "pre-hole d0 = %1 mm is outside %2 to %3 mm"},
                 {"%2 posle %1", "%1 before %2"},
                 {"%1; %2", "%1; %2"},
                 {"bušenje", "drilling"},
                 {"bušenje %1", "drilling %1 (%3)"},
                 {"n = %1 o/min", "n = %1 rpm"},
                 {"%1: nivo je van opsega", "%1: level out of range"},
                 {"hod %1%2 px", "travel %2 after %1 px"},
                 {"prazan prevod", ""},
             }}};
}

TEST(TemplateTextTest, MessagesAreTranslatedByTheTemplatesTheyAreMadeFrom) {
    struct Case {
        const char* shown;
        const char* latin;
        const char* english;
    };
    // Each case gives a label, the message as a model writes it, and the expected English.
    const Case cases[] = {
        {"a whole message", "Nastaje lom burgije!", "The drill breaks!"},
        {"a message inside another one's placeholder", "Proces nije pokrenut: Nastaje lom burgije!",
         "The process did not start: The drill breaks!"},
        {"several numbers", "otvor d0 = 12 mm je van opsega 0..30 mm",
         "pre-hole d0 = 12 mm is outside 0 to 30 mm"},
        {"a number with a decimal comma", "n = 1.234,5 o/min", "n = 1.234,5 rpm"},
        {"the parts in another order", "B posle A", "A before B"},
        {"a part holding a placeholder of its own is not filled again", "%1 posle x",
         "x before %1"},
        {"a placeholder the template lacks is left empty", "bušenje 12", "drilling 12 ()"},
        {"a template that begins another one", "bušenje", "drilling"},
        {"each part as short as it can be, the first first", "A: nivo je van opsega; B; C",
         "A: level out of range; B; C"},
        {"two messages joined, each translated",
         "Nastaje lom burgije!; Proces nije pokrenut: x: nivo je van opsega",
         "The drill breaks!; The process did not start: x: level out of range"},
        {"two placeholders side by side split after one whole character", "hod šđ px",
         "travel đ after š px"},
        {"an empty translation leaves the template's own text", "prazan prevod", "prazan prevod"},
        {"a text that matches no template stays as it is", "Nešto sasvim drugo!",
         "Nešto sasvim drugo!"},
        {"an empty text", "", ""},
        {"a template's end also matches before a last line break",
         "otvor d0 = 12 mm je van opsega 0..30 mm\n", "pre-hole d0 = 12 mm is outside 0 to 30 mm"},
        {"but not before anything else", "otvor d0 = 12 mm je van opsega 0..30 mm!",
         "otvor d0 = 12 mm je van opsega 0..30 mm!"},
        {"a last part that is the line break itself", "Proces nije pokrenut: \n",
         "The process did not start: \n"},
        {"a part is at least one character", "Proces nije pokrenut: ", "Proces nije pokrenut: "},
    };
    // Two translators over the same templates: latin has no lookup and english looks up the
    // catalogue. Each is built first and given its templates afterwards.
    TemplateText latin;
    latin.Add("Model", kTemplates);
    const TextCatalogue catalogue = EnglishCatalogue();
    TemplateText english(CatalogueLookup(catalogue));
    english.Add("Model", kTemplates);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(english.Translate(c.latin), c.english);
    }
    // Without a catalogue the texts are their templates' own: back as they were, except a last
    // line break after a template's end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::string text = c.latin;
        // Only the cases ending in "mm\n" lose their last line break. The "Proces nije pokrenut:
        // \n" case ends in a part that is the line break itself, so it comes back whole.
        const bool lineBreak = text.ends_with("mm\n");
        EXPECT_EQ(latin.Translate(text), lineBreak ? text.substr(0, text.size() - 1) : text);
    }
}

// The tables a face registers first win a message that several templates would match; a
// template without parts wins over every template with parts.
TEST(TemplateTextTest, TheTemplatesAddedFirstWin) {
    // Both tables hold "mm/o"; First is added first, so its "mm/rev" wins.
    constexpr std::array<const char*, 2> first{"Proces nije pokrenut: %1", "mm/o"};
    constexpr std::array<const char*, 2> second{"%1: %2", "mm/o"};
    const TextCatalogue catalogue{
        {"First", {{"Proces nije pokrenut: %1", "Not started: %1"}, {"mm/o", "mm/rev"}}},
        {"Second", {{"%1: %2", "%1 - %2"}, {"mm/o", "mm per rev"}}},
    };
    TemplateText texts(CatalogueLookup(catalogue));
    texts.Add("First", first);
    // Add also takes a TemplateTable holding the context and its templates.
    texts.Add(TemplateTable{"Second", second});
    // First's template matches the whole text; its part "d: x" is then translated on its own
    // through Second's "%1: %2".
    EXPECT_EQ(texts.Translate("Proces nije pokrenut: d: x"), "Not started: d - x");
    EXPECT_EQ(texts.Translate("mm/o"), "mm/rev");
    // "%1: %2" splits the text into "a" and "mm/o", and the parts are translated one by one.
    EXPECT_EQ(texts.Translate("a: mm/o"), "a - mm/rev");
}

// A template that is one placeholder alone matches every text: the text comes back in its
// translation's frame, its part not looked up again without end.
TEST(TemplateTextTest, APlaceholderAloneIsFilledOnce) {
    constexpr std::array<const char*, 2> templates{"Nastaje lom burgije!", "%1"};
    const TextCatalogue catalogue{{"Model", {{"%1", "[%1]"}}}};
    TemplateText texts(CatalogueLookup(catalogue));
    texts.Add("Model", templates);
    EXPECT_EQ(texts.Translate("Nastaje lom burgije!"), "Nastaje lom burgije!");
    // The whole text fills "%1" once, giving "[bilo šta]"; the filled part is not matched again.
    EXPECT_EQ(texts.Translate("bilo šta"), "[bilo šta]");
    // With a last line break the frame appears twice, as this expectation pins.
    EXPECT_EQ(texts.Translate("bilo šta\n"), "[[bilo šta]]");
    // Even with a template that matches every text, an empty text stays empty.
    EXPECT_EQ(texts.Translate(""), "");
}

// The language in use changes with the lookup, the templates stay.
TEST(TemplateTextTest, TheLookupCanChange) {
    constexpr std::array<const char*, 1> templates{"n = %1 o/min"};
    // Without a lookup, Translate gives back each template's own text.
    TemplateText texts;
    texts.Add("Model", templates);
    EXPECT_EQ(texts.Translate("n = 250 o/min"), "n = 250 o/min");
    // The lookup receives the context and the template and returns the translation; an empty
    // optional means there is none.
    texts.SetLookup([](const std::string& context, const std::string& source) {
        return std::optional<std::string>(context + "|" + source);
    });
    EXPECT_EQ(texts.Translate("n = 250 o/min"), "Model|n = 250 o/min");
    // An empty function removes the lookup, so the templates' own text returns.
    texts.SetLookup({});
    EXPECT_EQ(texts.Translate("n = 250 o/min"), "n = 250 o/min");
}

}  // namespace
}  // namespace cutsim
