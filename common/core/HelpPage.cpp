#include "common/core/HelpPage.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "common/core/Transliteration.h"

namespace cutsim {

namespace {

constexpr std::string_view kPartOpen = "<!--@";
constexpr std::string_view kPartClose = "-->";
constexpr std::string_view kPlaceholderOpen = "{{";
constexpr std::string_view kPlaceholderClose = "}}";

// The elements whose text stays in Latin letters in a Cyrillic page.
constexpr std::string_view kLatinElements[] = {"code", "kbd", "var", "style"};
constexpr std::string_view kLatinClass = "class=\"lat\"";
constexpr std::string_view kCyrillicAttribute = "data-cyr=\"";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The parts of a program's page by name, or why they cannot be read.
Result<std::map<std::string, std::string, std::less<>>> SplitParts(std::string_view parts) {
    std::map<std::string, std::string, std::less<>> named;
    std::size_t at = parts.find(kPartOpen);
    while (at != std::string_view::npos) {
        const std::size_t nameStart = at + kPartOpen.size();
        const std::size_t nameEnd = parts.find(kPartClose, nameStart);
        if (nameEnd == std::string_view::npos) {
            return Failure{"help page: a part's name is not closed with \"-->\""};
        }
        const std::string name(parts.substr(nameStart, nameEnd - nameStart));
        std::size_t bodyStart = nameEnd + kPartClose.size();
        if (bodyStart < parts.size() && parts[bodyStart] == '\n') ++bodyStart;
        const std::size_t next = parts.find(kPartOpen, bodyStart);
        std::string_view body = parts.substr(
            bodyStart, next == std::string_view::npos ? std::string_view::npos : next - bodyStart);
        // The line break that ends a part is the file's, not the page's: a part placed inside
        // a sentence leaves no space before the sentence's next mark.
        while (body.ends_with('\n')) body.remove_suffix(1);
        if (!named.emplace(name, std::string(body)).second) {
            return Failure{"help page: part \"" + name + "\" is given twice"};
        }
        at = next;
    }
    return named;
}

// The name of the tag that `tag` ("<span class=...>", "</code>") opens or closes, in small
// letters, and whether it closes one.
struct TagName {
    std::string Name;
    bool Closing = false;
};
TagName NameOf(std::string_view tag) {
    std::size_t at = 1;
    TagName result;
    if (at < tag.size() && tag[at] == '/') {
        result.Closing = true;
        ++at;
    }
    std::size_t end = at;
    while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end])) != 0) ++end;
    result.Name = Lower(tag.substr(at, end - at));
    return result;
}

// The Cyrillic text an opening tag gives its element in place of the Latin one
// (data-cyr="Помоћ"), if any.
std::optional<std::string_view> CyrillicText(std::string_view openingTag) {
    const std::size_t at = openingTag.find(kCyrillicAttribute);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t start = at + kCyrillicAttribute.size();
    const std::size_t end = openingTag.find('"', start);
    if (end == std::string_view::npos) return std::nullopt;
    return openingTag.substr(start, end - start);
}

bool KeepsLatin(std::string_view openingTag, const std::string& name) {
    return std::find(std::begin(kLatinElements), std::end(kLatinElements), name) !=
               std::end(kLatinElements) ||
           openingTag.find(kLatinClass) != std::string_view::npos;
}

}  // namespace

Result<std::string> AssembleHelpPage(std::string_view shared, std::string_view parts) {
    auto named = SplitParts(parts);
    if (!named) return Failure{named.Why()};
    std::set<std::string, std::less<>> used;
    std::string page;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = shared.find(kPlaceholderOpen, at);
        if (open == std::string_view::npos) {
            page.append(shared.substr(at));
            break;
        }
        const std::size_t close = shared.find(kPlaceholderClose, open);
        if (close == std::string_view::npos) {
            return Failure{"help page: a placeholder is not closed with \"}}\""};
        }
        page.append(shared.substr(at, open - at));
        const std::string_view name =
            shared.substr(open + kPlaceholderOpen.size(), close - open - kPlaceholderOpen.size());
        const auto part = named->find(name);
        if (part == named->end()) {
            return Failure{"help page: no part \"" + std::string(name) + "\""};
        }
        page.append(part->second);
        used.emplace(name);
        at = close + kPlaceholderClose.size();
    }
    for (const auto& [name, body] : *named) {
        if (!used.contains(name)) return Failure{"help page: part \"" + name + "\" is not used"};
    }
    return page;
}

std::string HtmlToCyrillic(std::string_view latin) {
    std::string cyrillic;
    cyrillic.reserve(latin.size() * 2);
    // Inside an element that keeps Latin letters, or whose text is written anew: its name,
    // how deep in it, and whether its text is replaced.
    std::string kept;
    int keptDepth = 0;
    bool replaced = false;
    std::size_t at = 0;
    while (at < latin.size()) {
        if (latin.substr(at).starts_with("<!--")) {
            const std::size_t end = latin.find("-->", at);
            const std::size_t stop = end == std::string_view::npos ? latin.size() : end + 3;
            cyrillic.append(latin.substr(at, stop - at));
            at = stop;
            continue;
        }
        if (latin[at] == '<') {
            const std::size_t end = latin.find('>', at);
            const std::size_t stop = end == std::string_view::npos ? latin.size() : end + 1;
            const std::string_view tag = latin.substr(at, stop - at);
            const TagName name = NameOf(tag);
            if (keptDepth > 0) {
                if (name.Name == kept) keptDepth += name.Closing ? -1 : 1;
                if (replaced && keptDepth > 0) {
                    at = stop;  // a tag inside a text written anew goes with it
                    continue;
                }
            } else if (!name.Closing && !tag.ends_with("/>")) {
                const std::optional<std::string_view> own = CyrillicText(tag);
                if (own || KeepsLatin(tag, name.Name)) {
                    kept = name.Name;
                    keptDepth = 1;
                    replaced = own.has_value();
                    cyrillic.append(tag);
                    if (own) cyrillic.append(*own);
                    at = stop;
                    continue;
                }
            }
            if (keptDepth == 0) replaced = false;
            cyrillic.append(tag);
            at = stop;
            continue;
        }
        if (latin[at] == '&') {
            const std::size_t end = latin.find(';', at);
            if (end != std::string_view::npos && end - at <= 10) {
                cyrillic.append(latin.substr(at, end + 1 - at));
                at = end + 1;
                continue;
            }
        }
        // A run of text up to the next tag or entity.
        std::size_t stop = at + 1;
        while (stop < latin.size() && latin[stop] != '<' && latin[stop] != '&') ++stop;
        const std::string_view run = latin.substr(at, stop - at);
        if (!replaced) cyrillic.append(keptDepth > 0 ? std::string(run) : LatinToCyrillic(run));
        at = stop;
    }
    return cyrillic;
}

}  // namespace cutsim
