#include "common/batch/BatchScript.h"

#include <charconv>

namespace cutsim::batch {
namespace {

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
        if (pos > start) words.push_back(line.substr(start, pos - start));
    }
    return words;
}

bool ParseInteger(std::string_view word, std::int32_t& value) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty() || word.front() == '+') return false;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

const ActionSignature* FindSignature(std::string_view name,
                                     std::span<const ActionSignature> signatures) {
    for (const ActionSignature& signature : signatures) {
        if (signature.name == name) return &signature;
    }
    if (name == kRunSignature.name) return &kRunSignature;
    return nullptr;
}

std::string ArgumentCountText(const ActionSignature& signature) {
    auto count = [](int n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); };
    if (signature.optionalLast) {
        return std::to_string(signature.argCount - 1) + " or " + count(signature.argCount);
    }
    return count(signature.argCount);
}

}  // namespace

ParsedScript ParseScript(std::string_view text, std::span<const ActionSignature> signatures) {
    ParsedScript parsed;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;

        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty()) continue;

        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const ActionSignature* signature = FindSignature(words.front(), signatures);
        if (signature == nullptr) {
            parsed.error = where + "unknown action '" + std::string(words.front()) + "'";
            return parsed;
        }
        const int given = static_cast<int>(words.size()) - 1;
        const bool countOk = given == signature->argCount ||
                             (signature->optionalLast && given == signature->argCount - 1);
        if (!countOk) {
            parsed.error = where + std::string(signature->name) + " takes " +
                           ArgumentCountText(*signature) + ", got " + std::to_string(given);
            return parsed;
        }
        Action action{std::string(signature->name), {}, lineNumber};
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::int32_t value = 0;
            if (!ParseInteger(words[i], value)) {
                parsed.error = where + "'" + std::string(words[i]) +
                               "' is not an integer (signed 32-bit decimal)";
                return parsed;
            }
            action.args.push_back(value);
        }
        parsed.actions.push_back(std::move(action));
        if (end == text.size()) break;
    }
    return parsed;
}

}  // namespace cutsim::batch
