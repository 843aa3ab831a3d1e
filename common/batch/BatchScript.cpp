/*
 * Turns script text into actions. ReadScriptText reads a stream into one string and keeps the size
 * and line-length limits. ParseScript splits that string into lines, cuts comments from '#',
 * splits words on spaces and tabs, matches the first word against the runner's signatures (Run
 * included) and converts the rest to 32-bit integers. The first fault ends the work with a message
 * naming its line, counted from 1 in both functions.
 */
#include "common/batch/BatchScript.h"

#include <array>
#include <charconv>
#include <exception>
#include <istream>

#include "common/core/TextPiece.h"

namespace cutsim::batch {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string LineTooLong(int lineNumber) {
    return "line " + std::to_string(lineNumber) + ": the line is longer than " +
           std::to_string(kMaxLineBytes / 1024) + " KiB (" + std::to_string(kMaxLineBytes) +
           " bytes)";
}

// A word of the input as a message quotes it, cut short when long.
std::string Echoed(std::string_view word) {
    return "'" + ShortPiece(word) + "'";
}

// Runs of spaces and tabs collapse, and leading or trailing ones give no empty word; any other
// whitespace stays inside a word.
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

// A signed 32-bit decimal integer with at most one sign: from_chars takes a leading '-' but no
// '+', so a '+' is dropped here, and a second sign of either kind after it refused.
bool ParseInteger(std::string_view word, std::int32_t& value) {
    // "+7" becomes "7"; "++7" and "+-7" are refused here, and a lone "+" leaves an empty word that
    // is refused below.
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        if (!word.empty() && (word.front() == '+' || word.front() == '-')) return false;
    }
    if (word.empty()) return false;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up and in range: "12x" stops early and "3000000000" gives
    // result_out_of_range, so both are refused.
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

const ActionSignature* FindSignature(std::string_view name,
                                     std::span<const ActionSignature> signatures) {
    for (const ActionSignature& signature : signatures) {
        if (signature.name == name) return &signature;
    }
    // The runner's signatures are searched first, so Run comes from kRunSignature only when no
    // runner row has that name.
    if (name == kRunSignature.name) return &kRunSignature;
    return nullptr;
}

std::string ArgumentCountText(const ActionSignature& signature) {
    auto count = [](int n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); };
    if (signature.optionalLast) {
        // With optionalLast the last argument may be left out: argCount 1 gives "0 or 1 argument".
        return std::to_string(signature.argCount - 1) + " or " + count(signature.argCount);
    }
    return count(signature.argCount);
}

}  // namespace

Result<ParsedScript> ParseScript(std::string_view text,
                                 std::span<const ActionSignature> signatures) {
    ParsedScript parsed;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    std::size_t pos = 0;
    // Using <= lets a last line without a newline be read; text that ends in '\n' gives one more,
    // empty line, which is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // The length is checked before the comment is cut off, so an overlong line fails even when
        // most of it is comment.
        if (line.size() > kMaxLineBytes) {
            return Failure{LineTooLong(lineNumber)};
        }

        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        // A trailing CR is dropped after the comment cut, so CRLF lines parse the same as LF
        // lines.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty()) continue;

        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const ActionSignature* signature = FindSignature(words.front(), signatures);
        if (signature == nullptr) {
            return Failure{where + "unknown action " + Echoed(words.front())};
        }
        const int given = static_cast<int>(words.size()) - 1;
        const bool countOk = given == signature->argCount ||
                             (signature->optionalLast && given == signature->argCount - 1);
        if (!countOk) {
            return Failure{where + std::string(signature->name) + " takes " +
                           ArgumentCountText(*signature) + ", got " + std::to_string(given)};
        }
        Action action{std::string(signature->name), {}, lineNumber};
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::int32_t value = 0;
            if (!ParseInteger(words[i], value)) {
                return Failure{where + Echoed(words[i]) +
                               " is not an integer (signed 32-bit decimal)"};
            }
            action.args.push_back(value);
        }
        parsed.actions.push_back(std::move(action));
        if (end == text.size()) break;
    }
    return parsed;
}

Result<std::string> ReadScriptText(std::istream& in, std::string_view source) {
    std::string text;
    std::array<char, 16 * 1024> piece{};
    int lineNumber = 1;
    std::size_t lineStart = 0;  // where the line being read begins in `text`
    try {
        // read fails on the last, short piece, yet gcount still holds the bytes it got, so that
        // piece is appended before the loop ends.
        while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
            const auto count = static_cast<std::size_t>(in.gcount());
            if (text.size() + count > kMaxScriptBytes) {
                return Failure{std::string(source) + " is longer than " +
                               std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MiB (" +
                               std::to_string(kMaxScriptBytes) + " bytes)"};
            }
            const std::size_t start = text.size();
            text.append(piece.data(), count);
            for (std::size_t i = start; i < text.size(); ++i) {
                if (text[i] != '\n') continue;
                // i - lineStart is the line's length without its newline; lineStart carries over
                // between pieces, so a line split across two reads is measured whole.
                if (i - lineStart > kMaxLineBytes) return Failure{LineTooLong(lineNumber)};
                ++lineNumber;
                lineStart = i + 1;
            }
            // A line still open at the end of a piece is checked too, so an overlong line that has
            // no newline yet fails without reading the rest.
            if (text.size() - lineStart > kMaxLineBytes) return Failure{LineTooLong(lineNumber)};
        }
    } catch (const std::exception&) {
        // A stream set to throw, or a file buffer that throws on a read error of its own.
        return Failure{"cannot read " + std::string(source)};
    }
    // The end of the input sets eofbit and failbit, which are normal here; only badbit marks a
    // read error.
    if (in.bad()) return Failure{"cannot read " + std::string(source)};
    return text;
}

}  // namespace cutsim::batch
