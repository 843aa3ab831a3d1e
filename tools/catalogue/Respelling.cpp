/*
 * Rewrites a Latin-script text word by word. A word is a maximal run of ASCII letters and bytes at
 * or above 0x80. Any word whose lower-case form equals an entry of kSpellings is replaced by that
 * entry's spelling, and every other byte is copied unchanged.
 */
#include "tools/catalogue/Respelling.h"

#include <array>
#include <cctype>
#include <utility>

namespace catalogue {

namespace {

// The words as the texts write them, and as they are spelled, in lower case.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kSpellings{{
    {"busenje", "bušenje"},
    {"busenja", "bušenja"},
    {"busenju", "bušenju"},
    {"busenjem", "bušenjem"},
    {"prosirivanje", "proširivanje"},
    {"prosirivanja", "proširivanja"},
    {"prosirivanju", "proširivanju"},
    {"prosirivac", "proširivač"},
    {"prosirivacem", "proširivačem"},
    {"prosirivaca", "proširivača"},
    {"monent", "moment"},
    {"brizina", "brzina"},
    {"glodana", "glodala"},
}};

bool IsWordByte(unsigned char c) {
    // ASCII letters and every byte of a multi-byte UTF-8 letter.
    return std::isalpha(c) != 0 || c >= 0x80;
}

std::string Lower(std::string_view word) {
    std::string lower(word);
    // Only ASCII bytes change case; the bytes of a UTF-8 letter pass through as they are.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

std::string Respelled(std::string_view latin) {
    std::string result;
    std::size_t i = 0;
    while (i < latin.size()) {
        if (!IsWordByte(static_cast<unsigned char>(latin[i]))) {
            result += latin[i++];
            continue;
        }
        std::size_t end = i;
        while (end < latin.size() && IsWordByte(static_cast<unsigned char>(latin[end]))) ++end;
        const std::string_view word = latin.substr(i, end - i);
        std::string spelled(word);
        const std::string lower = Lower(word);
        for (const auto& [written, proper] : kSpellings) {
            if (lower != written) continue;
            spelled = proper;
            // "Monent" is lowered to "monent", which becomes "moment", and its capital 'M' is
            // restored to give "Moment". Only the first byte is raised, so "MONENT" also gives
            // "Moment".
            if (std::isupper(static_cast<unsigned char>(word[0])) != 0) {
                spelled[0] =
                    static_cast<char>(std::toupper(static_cast<unsigned char>(spelled[0])));
            }
            break;
        }
        result += spelled;
        i = end;
    }
    return result;
}

}  // namespace catalogue
