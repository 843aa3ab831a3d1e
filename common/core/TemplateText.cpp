#include "common/core/TemplateText.h"

#include <algorithm>
#include <array>

namespace cutsim {

namespace {

bool IsPlaceholder(std::string_view text, std::size_t at) {
    return text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
}

// The bytes of the character that starts at `at` (UTF-8); a stray byte counts as one.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size() - at);
}

// The translated template with its placeholders filled in one pass, so a part that holds a
// "%2" of its own is not filled again. A placeholder the template did not have is left empty.
std::string Substitute(std::string_view text, const std::array<std::string, 10>& parts) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsPlaceholder(text, i)) {
            result += parts[static_cast<std::size_t>(text[i + 1] - '0')];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Where the parts of a message stand, searched as a pattern "^L0(.+?)L1(.+?)...Lk$" would be:
// part `index` starts at `from` and is at least one character long; the shortest that lets
// the rest match wins. The end matches at the end of the message or before its last line
// break.
bool FindParts(const std::vector<std::string>& pieces, std::string_view message, std::size_t index,
               std::size_t from, std::vector<std::string_view>& parts) {
    const std::size_t size = message.size();
    if (from >= size) return false;
    const std::size_t shortest = from + CharacterLength(message, from);
    const std::string& next = pieces[index + 1];
    if (index + 2 == pieces.size()) {
        // The last part: the last piece must close the message.
        std::array<std::size_t, 2> ends{size, size};
        if (message.back() == '\n') ends[0] = size - 1;
        for (const std::size_t end : ends) {
            if (end < next.size()) continue;
            const std::size_t at = end - next.size();
            if (at < shortest || message.substr(at, next.size()) != next) continue;
            parts[index] = message.substr(from, at - from);
            return true;
        }
        return false;
    }
    if (next.empty()) {
        // Two placeholders side by side: the part ends after any whole character.
        for (std::size_t at = shortest; at < size; at += CharacterLength(message, at)) {
            parts[index] = message.substr(from, at - from);
            if (FindParts(pieces, message, index + 1, at, parts)) return true;
        }
        return false;
    }
    for (std::size_t at = message.find(next, shortest); at != std::string_view::npos;
         at = message.find(next, at + 1)) {
        parts[index] = message.substr(from, at - from);
        if (FindParts(pieces, message, index + 1, at + next.size(), parts)) return true;
    }
    return false;
}

}  // namespace

void TemplateText::Add(std::string_view context, std::span<const char* const> templates) {
    for (const char* source : templates) {
        Entry entry{std::string(context), source, {}, {}};
        const std::string_view text = entry.Source;
        std::size_t from = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!IsPlaceholder(text, i)) continue;
            entry.Pieces.emplace_back(text.substr(from, i - from));
            entry.Order.push_back(text[i + 1] - '0');
            from = i + 2;
            ++i;
        }
        entry.Pieces.emplace_back(text.substr(from));
        if (entry.Order.empty()) Whole_.try_emplace(entry.Source, Entries_.size());
        Entries_.push_back(std::move(entry));
    }
}

std::string TemplateText::Translated(const Entry& entry) const {
    if (Lookup_) {
        std::optional<std::string> translation = Lookup_(entry.Context, entry.Source);
        if (translation && !translation->empty()) return std::move(*translation);
    }
    return entry.Source;
}

std::optional<std::vector<std::string_view>> TemplateText::Match(const Entry& entry,
                                                                 std::string_view message) const {
    const std::string& prefix = entry.Pieces.front();
    const std::string& suffix = entry.Pieces.back();
    // A readout is checked against every template on every tick: most are ruled out by their
    // first and last pieces before their parts are searched.
    if (!message.starts_with(prefix)) return std::nullopt;
    if (!message.ends_with(suffix) &&
        !(message.ends_with('\n') && message.substr(0, message.size() - 1).ends_with(suffix))) {
        return std::nullopt;
    }
    std::vector<std::string_view> parts(entry.Order.size());
    if (!FindParts(entry.Pieces, message, 0, prefix.size(), parts)) return std::nullopt;
    return parts;
}

std::string TemplateText::Translate(std::string_view message) const {
    // A text that is a template itself first, then the templates with parts that vary.
    if (const auto whole = Whole_.find(message); whole != Whole_.end()) {
        return Translated(Entries_[whole->second]);
    }
    for (const Entry& entry : Entries_) {
        if (entry.Order.empty()) continue;
        const std::optional<std::vector<std::string_view>> found = Match(entry, message);
        if (!found) continue;
        // Each varying part may be a message of its own; numbers and codes come back as they
        // are. A part that is the whole message (a template of one placeholder) is not looked
        // up again, which would never end.
        std::array<std::string, 10> parts;
        for (std::size_t i = 0; i < found->size(); ++i) {
            const std::string_view part = (*found)[i];
            parts[static_cast<std::size_t>(entry.Order[i])] =
                part.size() == message.size() ? std::string(part) : Translate(part);
        }
        return Substitute(Translated(entry), parts);
    }
    return std::string(message);
}

TemplateText::Lookup CatalogueLookup(const TextCatalogue& catalogue) {
    return [&catalogue](const std::string& context,
                        const std::string& source) -> std::optional<std::string> {
        const auto texts = catalogue.find(context);
        if (texts == catalogue.end()) return std::nullopt;
        const auto translation = texts->second.find(source);
        if (translation == texts->second.end()) return std::nullopt;
        return translation->second;
    };
}

}  // namespace cutsim
