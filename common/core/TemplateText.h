#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cutsim {

// The models, the lab library and the batch runners write their messages in Serbian, Latin
// script. A face that shows them in another language finds each message among the templates
// they are made from and translates the template: a template may hold %1 ... %9 for the parts
// that vary (a number, a material's name or another message, which is looked up again, as in
// "Proces nije pokrenut: %1").

// The templates of one translation context, as a program's table lists them.
struct TemplateTable {
    const char* Context;
    std::span<const char* const> Templates;
};

// A translation catalogue as a face reads it: context → source text → translation.
using TextCatalogue =
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

class TemplateText {
  public:
    // The translation of a template in the language in use, or nothing (then, as for an empty
    // translation, the template's own text is shown).
    using Lookup = std::function<std::optional<std::string>(const std::string& context,
                                                            const std::string& source)>;

    // Without a lookup every template stays in its own words, Serbian in Latin script.
    TemplateText() = default;
    explicit TemplateText(Lookup lookup) : Lookup_(std::move(lookup)) {}

    void SetLookup(Lookup lookup) { Lookup_ = std::move(lookup); }

    // Appends templates; the ones added first win when a message matches several.
    void Add(std::string_view context, std::span<const char* const> templates);
    void Add(const TemplateTable& table) { Add(table.Context, table.Templates); }

    // The message in the language in use. A message that is a template itself is looked up
    // first; else the first template with parts that matches it, each part shortest first
    // (the first part as short as it can be, then the second, ...); the end of a template also
    // matches before a last line break of the message. Each part is translated again; a text
    // that matches no template comes back as it is.
    std::string Translate(std::string_view message) const;

  private:
    struct Entry {
        std::string Context;
        std::string Source;
        std::vector<std::string> Pieces;  // the literal text around the placeholders
        std::vector<int> Order;           // the placeholders' numbers in the order they stand
    };

    std::string Translated(const Entry& entry) const;
    std::optional<std::vector<std::string_view>> Match(const Entry& entry,
                                                       std::string_view message) const;

    Lookup Lookup_;
    std::vector<Entry> Entries_;
    std::map<std::string, std::size_t, std::less<>> Whole_;  // a template without parts → entry
};

// A lookup into a catalogue read once, e.g. from the JSON a build writes from the Qt
// catalogues. The catalogue must outlive the lookup.
TemplateText::Lookup CatalogueLookup(const TextCatalogue& catalogue);

}  // namespace cutsim
