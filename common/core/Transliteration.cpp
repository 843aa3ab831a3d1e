#include "common/core/Transliteration.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace cutsim {
namespace {

// A byte that starts no valid UTF-8 sequence is carried through as this plus the byte, so that
// it comes out as the same byte.
constexpr char32_t kRawByte = 0x110000;

// UTF-8 to code points and back.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = 1;
        char32_t point = byte;
        if (byte >= 0xF0 && byte < 0xF8) {
            length = 4;
            point = byte & 0x07u;
        } else if (byte >= 0xE0) {
            length = 3;
            point = byte & 0x0Fu;
        } else if (byte >= 0xC0) {
            length = 2;
            point = byte & 0x1Fu;
        }
        if (length > 1 && i + static_cast<std::size_t>(length) <= text.size()) {
            bool valid = true;
            for (int k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
                valid = valid && (next & 0xC0u) == 0x80u;
                point = (point << 6) | (next & 0x3Fu);
            }
            if (valid) {
                out.push_back(point);
                i += static_cast<std::size_t>(length);
                continue;
            }
        }
        out.push_back(byte < 0x80 ? char32_t{byte} : kRawByte + byte);
        ++i;
    }
    return out;
}

void Encode(char32_t point, std::string& out) {
    if (point >= kRawByte) {
        out.push_back(static_cast<char>(point - kRawByte));
    } else if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

// The Serbian Latin letters, small and capital, and their Cyrillic letters.
constexpr std::array<std::pair<char32_t, char32_t>, 27> kSmallLetters{{
    {U'a', U'а'}, {U'b', U'б'}, {U'v', U'в'}, {U'g', U'г'}, {U'd', U'д'}, {U'đ', U'ђ'},
    {U'e', U'е'}, {U'ž', U'ж'}, {U'z', U'з'}, {U'i', U'и'}, {U'j', U'ј'}, {U'k', U'к'},
    {U'l', U'л'}, {U'm', U'м'}, {U'n', U'н'}, {U'o', U'о'}, {U'p', U'п'}, {U'r', U'р'},
    {U's', U'с'}, {U't', U'т'}, {U'ć', U'ћ'}, {U'u', U'у'}, {U'f', U'ф'}, {U'h', U'х'},
    {U'c', U'ц'}, {U'č', U'ч'}, {U'š', U'ш'},
}};

char32_t Small(char32_t letter) {
    if (letter >= U'A' && letter <= U'Z') return letter - U'A' + U'a';
    switch (letter) {
        case U'Č':
            return U'č';
        case U'Ć':
            return U'ć';
        case U'Š':
            return U'š';
        case U'Ž':
            return U'ž';
        case U'Đ':
            return U'đ';
        default:
            return letter;
    }
}

bool IsCapital(char32_t letter) {
    return Small(letter) != letter;
}

bool IsLatinLetter(char32_t letter) {
    const char32_t small = Small(letter);
    return (small >= U'a' && small <= U'z') || small == U'č' || small == U'ć' || small == U'š' ||
           small == U'ž' || small == U'đ';
}

bool IsWordCharacter(char32_t c) {
    return IsLatinLetter(c) || (c >= U'0' && c <= U'9') || c == U'%';
}

// Cyrillic capitals lie 0x20 below their small letters, except ђ–ћ, ј, љ, њ, џ (0x50 below).
char32_t Capital(char32_t cyrillic) {
    return cyrillic >= U'ѐ' ? cyrillic - 0x50 : cyrillic - 0x20;
}

// Words in which a pair that is usually one letter is two: the stem, and the position in the
// word of the pair's second letter.
constexpr std::array<std::pair<std::u32string_view, std::size_t>, 9> kTwoLetterPairs{{
    {U"nadž", 3},
    {U"nadj", 3},
    {U"podž", 3},
    {U"podj", 3},
    {U"odj", 2},
    {U"predj", 4},
    {U"injek", 2},
    {U"konjunk", 3},
    {U"adjek", 2},
}};

constexpr std::array<std::u32string_view, 7> kUnitSymbols{U"mm", U"m",  U"min", U"N",
                                                          U"Nm", U"Pa", U"MPa"};
// What the unit of a caption may be made of: the SI symbols, s for seconds and o for
// revolutions ("mm/o"), joined by / or ·.
constexpr std::array<std::u32string_view, 5> kCaptionUnitWords{U"s", U"o", U"rad", U"kN", U"px"};

bool IsUnitWord(std::u32string_view word) {
    for (const std::u32string_view unit : kUnitSymbols) {
        if (word == unit) return true;
    }
    for (const std::u32string_view unit : kCaptionUnitWords) {
        if (word == unit) return true;
    }
    return false;
}

// Where the unit of a caption "Name, unit" begins: after the last ", " when all that follows
// is unit symbols joined by / or ·; npos otherwise.
std::size_t CaptionUnitStart(const std::u32string& text) {
    const std::size_t comma = text.rfind(U", ");
    if (comma == std::u32string::npos) return comma;
    std::size_t i = comma + 2;
    if (i == text.size()) return std::u32string::npos;
    while (i < text.size()) {
        std::size_t end = i;
        while (end < text.size() && IsLatinLetter(text[end])) ++end;
        if (end == i || !IsUnitWord(std::u32string_view(text.data() + i, end - i))) {
            return std::u32string::npos;
        }
        if (end < text.size() && text[end] != U'/' && text[end] != U'·') {
            return std::u32string::npos;
        }
        i = end + (end < text.size() ? 1 : 0);
    }
    return comma + 2;
}

// Whether a word of small Serbian letters begins at `from` ("polju", not "max" or "mm").
bool IsSerbianSmallWord(const std::u32string& text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsWordCharacter(text[end])) {
        const char32_t c = text[end];
        if (!IsLatinLetter(c) || IsCapital(c) || c == U'q' || c == U'w' || c == U'x' || c == U'y') {
            return false;
        }
        ++end;
    }
    const std::u32string_view word(text.data() + from, end - from);
    for (const std::u32string_view unit : kUnitSymbols) {
        if (word == unit) return false;
    }
    return end > from;
}

// A capital standing alone is a quantity symbol ("F = 20 N"), unless it is one of the
// one-letter Serbian words opening a sentence before a word in small letters ("U polju ...",
// "A zatim ...").
bool IsOneLetterWord(std::u32string_view word, bool beforeSmallWord) {
    if (word.size() != 1 || !beforeSmallWord) return false;
    return std::u32string_view(U"AIOUSK").find(word[0]) != std::u32string_view::npos;
}

bool KeptInLatin(std::u32string_view word, char32_t before, char32_t after, bool unitPart,
                 bool beforeSmallWord) {
    if (unitPart) return true;
    if (IsOneLetterWord(word, beforeSmallWord)) return false;
    if (before == U'/' || before == U'·' || after == U'/' || after == U'·' || after == U'^') {
        return true;
    }
    std::size_t capitals = 0;
    for (const char32_t c : word) {
        if ((c >= U'0' && c <= U'9') || c == U'%') return true;
        const char32_t small = Small(c);
        if (small == U'q' || small == U'w' || small == U'x' || small == U'y') return true;
        capitals += IsCapital(c) ? 1 : 0;
    }
    if (capitals == word.size()) return true;  // codes, abbreviations, quantity symbols
    for (const std::u32string_view unit : kUnitSymbols) {
        if (word == unit) return true;
    }
    return false;
}

void WriteCyrillic(std::u32string_view word, std::u32string& out) {
    std::u32string small;
    for (const char32_t c : word) small.push_back(Small(c));
    std::size_t seam = std::u32string::npos;  // a pair that stays two letters, at this position
    for (const auto& [stem, position] : kTwoLetterPairs) {
        if (small.compare(0, stem.size(), stem) == 0) seam = position;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const bool capital = IsCapital(word[i]);
        char32_t letter = 0;
        const char32_t next = i + 1 < word.size() ? small[i + 1] : 0;
        if (i + 1 != seam) {
            if (small[i] == U'l' && next == U'j') letter = U'љ';
            if (small[i] == U'n' && next == U'j') letter = U'њ';
            if (small[i] == U'd' && next == U'ž') letter = U'џ';
            if (small[i] == U'd' && next == U'j') letter = U'ђ';
        }
        if (letter != 0) {
            ++i;
        } else {
            for (const auto& [latin, cyrillic] : kSmallLetters) {
                if (latin == small[i]) letter = cyrillic;
            }
        }
        if (letter == 0) {
            out.push_back(word[i]);  // q, w, x, y: no Serbian letter
        } else {
            out.push_back(capital ? Capital(letter) : letter);
        }
    }
}

}  // namespace

std::string LatinToCyrillic(std::string_view latin) {
    const std::u32string text = Decode(latin);
    const std::size_t unitFrom = CaptionUnitStart(text);
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsWordCharacter(text[i])) {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsWordCharacter(text[end])) ++end;
        const std::u32string_view word(text.data() + i, end - i);
        const char32_t before = i > 0 ? text[i - 1] : 0;
        const char32_t after = end < text.size() ? text[end] : 0;
        const bool beforeSmallWord = after == U' ' && IsSerbianSmallWord(text, end + 1);
        if (KeptInLatin(word, before, after, i >= unitFrom, beforeSmallWord)) {
            out.append(word);
        } else {
            WriteCyrillic(word, out);
        }
        i = end;
    }
    std::string result;
    for (const char32_t c : out) Encode(c, result);
    return result;
}

}  // namespace cutsim
