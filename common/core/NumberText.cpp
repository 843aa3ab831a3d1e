#include "common/core/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace cutsim {
namespace {

// The digits of a finite value without leading or trailing zeros, and where the decimal point
// goes among them: the value is 0.d1d2d3... times 10^PointAfter, so 294.75 is "29475" with the
// point after 3 digits and 0.002 is "2" with the point after -2. Zero has no digits.
struct DecimalDigits {
    bool Negative = false;
    std::string Digits;
    int PointAfter = 0;
};

// Reads the text that {fmt} gives for a finite double: "-294.75", "1e-05", "1.5e+16".
DecimalDigits ReadDecimal(std::string_view text) {
    DecimalDigits number;
    if (!text.empty() && text.front() == '-') {
        number.Negative = true;
        text.remove_prefix(1);
    }
    int exponent = 0;
    if (const auto e = text.find('e'); e != std::string_view::npos) {
        const std::string_view power = text.substr(e + 1);
        const bool negativePower = !power.empty() && power.front() == '-';
        for (char c : power) {
            if (c >= '0' && c <= '9') exponent = exponent * 10 + (c - '0');
        }
        if (negativePower) exponent = -exponent;
        text = text.substr(0, e);
    }
    const auto point = text.find('.');
    number.PointAfter =
        static_cast<int>(point == std::string_view::npos ? text.size() : point) + exponent;
    for (char c : text) {
        if (c == '.') continue;
        if (c == '0' && number.Digits.empty()) {
            --number.PointAfter;  // a leading zero
            continue;
        }
        number.Digits += c;
    }
    while (!number.Digits.empty() && number.Digits.back() == '0') number.Digits.pop_back();
    if (number.Digits.empty()) number.PointAfter = 0;
    return number;
}

// The digits in the plain form: "294.75", "0.002", "1000000000000000".
std::string PlainForm(const DecimalDigits& number) {
    const int count = static_cast<int>(number.Digits.size());
    const int point = number.PointAfter;
    if (count == 0) return "0";
    if (point <= 0) {
        return "0." + std::string(static_cast<std::size_t>(-point), '0') + number.Digits;
    }
    if (point >= count) {
        return number.Digits + std::string(static_cast<std::size_t>(point - count), '0');
    }
    return number.Digits.substr(0, static_cast<std::size_t>(point)) + '.' +
           number.Digits.substr(static_cast<std::size_t>(point));
}

// The digits in the exponent form, with at least two digits of exponent: "1e-05", "1.5e+16".
std::string ExponentForm(const DecimalDigits& number) {
    if (number.Digits.empty()) return "0e+00";
    const int power = number.PointAfter - 1;
    std::string text = number.Digits.substr(0, 1);
    if (number.Digits.size() > 1) text += '.' + number.Digits.substr(1);
    return text + fmt::format("e{}{:02}", power < 0 ? '-' : '+', std::abs(power));
}

void SetSeparator(std::string& text, char decimalSeparator) {
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
}

// Drops the minus sign of a text whose digits are all zero ("-0.00", "-0").
void DropSignOfZero(std::string& text) {
    if (!text.empty() && text.front() == '-' &&
        text.find_first_of("123456789") == std::string::npos) {
        text.erase(0, 1);
    }
}

// Whether the value lies exactly halfway between two texts with `decimals` decimals. That is
// so when the value times 2^(decimals + 1) is an odd whole number: such a value has exactly
// decimals + 1 decimals, the last one a 5. Scaling by a power of two is exact.
bool IsTie(double value, int decimals) {
    const double scaled = std::ldexp(std::fabs(value), decimals + 1);
    return std::isfinite(scaled) && scaled < 0x1p53 && scaled == std::floor(scaled) &&
           std::fmod(scaled, 2.0) == 1.0;
}

// The text of a tie with one decimal fewer, rounded away from zero: "0.125" gives "0.13",
// "9.95" gives "10.0", "-2.5" gives "-3".
std::string RoundTieAwayFromZero(std::string text) {
    text.pop_back();  // the 5
    if (!text.empty() && text.back() == '.') text.pop_back();
    std::size_t at = text.size();
    while (at > 0) {
        --at;
        char& c = text[at];
        if (c == '.') continue;
        if (c == '-') {
            ++at;
            break;
        }
        if (c != '9') {
            ++c;
            return text;
        }
        c = '0';
    }
    text.insert(at, 1, '1');
    return text;
}

}  // namespace

std::string ShortestNumberText(double value, char decimalSeparator) {
    if (!std::isfinite(value)) return {};
    // {fmt} gives the shortest digits that read back; the form is chosen here: the plain one
    // unless the exponent form is shorter.
    const DecimalDigits number = ReadDecimal(fmt::format("{}", value));
    const std::string plain = PlainForm(number);
    const std::string exponent = ExponentForm(number);
    std::string text;
    if (plain.size() > exponent.size()) {
        text = (number.Negative ? "-" : "") + exponent;
    } else if (number.PointAfter > static_cast<int>(number.Digits.size())) {
        // A whole number with more digits than the shortest ones is written out exactly,
        // digit for digit ("623271910874343808", not "623271910874343800"): just as long,
        // and it reads back to the same double.
        text = fmt::format("{:.0f}", value);
    } else {
        text = (number.Negative ? "-" : "") + plain;
    }
    SetSeparator(text, decimalSeparator);
    return text;
}

std::string FixedNumberText(double value, int decimals, char decimalSeparator, TieRounding ties) {
    if (!std::isfinite(value)) return {};
    decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
    std::string text;
    if (ties == TieRounding::AwayFromZero && IsTie(value, decimals)) {
        // The tie is exact with one more decimal, so its text there ends in the 5 to round.
        text = RoundTieAwayFromZero(fmt::format("{:.{}f}", value, decimals + 1));
    } else {
        // {fmt} rounds the exact stored value, an exact tie to the even digit.
        text = fmt::format("{:.{}f}", value, decimals);
    }
    DropSignOfZero(text);
    SetSeparator(text, decimalSeparator);
    return text;
}

std::string SignificantNumberText(double value, int digits, char decimalSeparator) {
    if (!std::isfinite(value)) return {};
    digits = std::clamp(digits, 1, kMaxSignificantDigits);
    std::string text = fmt::format("{:.{}g}", value, digits);
    DropSignOfZero(text);
    SetSeparator(text, decimalSeparator);
    return text;
}

std::string GeneralNumberText(double value, char decimalSeparator) {
    if (!std::isfinite(value)) return "0";
    return SignificantNumberText(value, 15, decimalSeparator);
}

}  // namespace cutsim
