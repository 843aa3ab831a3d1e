// The extended-precision functions the models call, for WebAssembly. On the desktop (x86-64) a
// long double has a 64-bit significand and glibc's expl, logl and sqrtl work to that precision;
// on WebAssembly a long double has a 113-bit significand, and the C library's expl and logl are
// only the double functions under another name, which makes every fractional power of the force
// laws differ from the desktop's in its last digits. These take their place in the web core:
// each works in the full 113 bits and then rounds to a 64-bit significand, the result the
// desktop's functions give whenever theirs is correctly rounded. Linked into the web core
// only, they replace the C library's functions of the same names.
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

static_assert(LDBL_MANT_DIG == 113, "made for WebAssembly's 113-bit long double");

namespace {

constexpr long double kLn2 = 0.693147180559945309417232121458176568075500134360255254120680009L;

// `value` rounded to a 64-bit significand, halves to even: the x87 extended format's precision.
long double ToExtended(long double value) {
    if (!std::isfinite(value) || value == 0.0L) return value;
    int exponent = 0;
    const long double significand = std::frexp(value, &exponent);  // 0.5 <= |s| < 1
    return std::ldexp(std::nearbyint(std::ldexp(significand, 64)), exponent - 64);
}

// The series' coefficients, computed once: 1 / (2k + 1) for the logarithm and 1 / n! for the
// exponential.
constexpr int kLogTerms = 24;  // z² <= 0.0295: the 24th term is below 2^-113
constexpr int kExpTerms = 11;  // |r| <= 0.0014: the 11th term is below 2^-113
constexpr int kExpHalvings = 8;

struct Coefficients {
    std::array<long double, kLogTerms> OddReciprocals{};
    std::array<long double, kExpTerms> FactorialReciprocals{};
    Coefficients() {
        for (int k = 0; k < kLogTerms; ++k) OddReciprocals[k] = 1.0L / (2 * k + 1);
        long double factorial = 1.0L;
        for (int n = 0; n < kExpTerms; ++n) {
            if (n > 0) factorial *= n;
            FactorialReciprocals[n] = 1.0L / factorial;
        }
    }
};
const Coefficients& Series() {
    static const Coefficients coefficients;
    return coefficients;
}

// log(m) for m near 1 (sqrt(1/2) <= m < sqrt(2)): 2 atanh(z), z = (m - 1) / (m + 1), by its
// series z + z³/3 + z⁵/5 + ..., summed from the smallest term.
long double LogNearOne(long double m) {
    const long double z = (m - 1.0L) / (m + 1.0L);
    const long double z2 = z * z;
    const auto& c = Series().OddReciprocals;
    long double sum = c[kLogTerms - 1];
    for (int k = kLogTerms - 2; k >= 0; --k) sum = sum * z2 + c[k];
    return 2.0L * z * sum;
}

long double Log(long double x) {
    if (std::isnan(x) || x < 0.0L) return std::numeric_limits<long double>::quiet_NaN();
    if (x == 0.0L) return -std::numeric_limits<long double>::infinity();
    if (std::isinf(x)) return x;
    int exponent = 0;
    long double m = std::frexp(x, &exponent);
    if (m < 0.70710678118654752440084436210484903928L) {
        m *= 2.0L;
        --exponent;
    }
    return exponent * kLn2 + LogNearOne(m);
}

// e^x = 2^k · (e^(r / 256))^256 with r = x − k ln 2, |r| <= ln 2 / 2, the small power by its
// series.
long double Exp(long double x) {
    if (std::isnan(x)) return x;
    if (x > 11357.0L) return std::numeric_limits<long double>::infinity();
    if (x < -11433.0L) return 0.0L;
    const long double k = std::nearbyint(x / kLn2);
    const long double r = std::ldexp(x - k * kLn2, -kExpHalvings);
    const auto& c = Series().FactorialReciprocals;
    long double sum = c[kExpTerms - 1];
    for (int n = kExpTerms - 2; n >= 0; --n) sum = sum * r + c[n];
    for (int i = 0; i < kExpHalvings; ++i) sum *= sum;
    return std::ldexp(sum, static_cast<int>(k));
}

long double Sqrt(long double x) {
    if (std::isnan(x) || x < 0.0L) return std::numeric_limits<long double>::quiet_NaN();
    if (x == 0.0L || std::isinf(x)) return x;
    // Newton's steps from the double root, each doubling the correct bits: 53, 106, 113.
    long double y = std::sqrt(static_cast<double>(x));
    for (int step = 0; step < 3; ++step) y = 0.5L * (y + x / y);
    return y;
}

}  // namespace

extern "C" {

long double expl(long double x) {
    return ToExtended(Exp(x));
}

long double logl(long double x) {
    return ToExtended(Log(x));
}

long double sqrtl(long double x) {
    return ToExtended(Sqrt(x));
}

}  // extern "C"
