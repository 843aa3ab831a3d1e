// This file is compiled with floating-point contraction off (see CMakeLists.txt): a fused
// multiply-add, which some compilers use by default on some processors, would round
// differently and so change the numbers of a seed.
#include "common/lab/Scatter.h"

#include <algorithm>
#include <cmath>

namespace cutsim::lab {
namespace {

constexpr double kLn2 = 0.693147180559945309417232121458;
constexpr double kSqrtHalf = 0.707106781186547524400844362105;
constexpr double kMaxNormal = 6.0;  // |z| beyond this is drawn again

}  // namespace

double PortableLog(double x) {
    // x = m · 2^e with m in [√½, √2); ln m = 2 · atanh(u), u = (m − 1) / (m + 1), |u| < 0.1716,
    // by its odd series up to u^41 (the next term is below 2^-60 of the sum).
    int exponent = 0;
    double m = std::frexp(x, &exponent);  // m in [0.5, 1), exact
    if (m < kSqrtHalf) {
        m *= 2.0;
        --exponent;
    }
    const double u = (m - 1.0) / (m + 1.0);
    const double u2 = u * u;
    double series = 0.0;
    for (int k = 41; k >= 3; k -= 2) series = (series + 1.0 / k) * u2;
    const double lnM = 2.0 * u * (1.0 + series);
    return exponent * kLn2 + lnM;
}

NormalSource::NormalSource(std::uint64_t seed) : engine_(seed) {}

double NormalSource::NextUniform() {
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double NormalSource::Next() {
    if (haveSpare_) {
        haveSpare_ = false;
        return spare_;
    }
    for (;;) {
        const double v1 = 2.0 * NextUniform() - 1.0;
        const double v2 = 2.0 * NextUniform() - 1.0;
        const double s = v1 * v1 + v2 * v2;
        if (s >= 1.0 || s == 0.0) continue;
        const double scale = std::sqrt(-2.0 * PortableLog(s) / s);
        const double z1 = v1 * scale;
        const double z2 = v2 * scale;
        if (std::fabs(z1) > kMaxNormal || std::fabs(z2) > kMaxNormal) continue;
        spare_ = z2;
        haveSpare_ = true;
        return z1;
    }
}

std::vector<double> ScatterFactors(std::uint64_t seed, double sigmaPercent, int count) {
    std::vector<double> factors(static_cast<std::size_t>(count > 0 ? count : 0), 1.0);
    if (!(sigmaPercent > 0.0)) return factors;
    NormalSource normal(seed);
    const double sigma = std::min(sigmaPercent, kMaxSigmaPercent) / 100.0;
    for (double& factor : factors) factor = 1.0 + sigma * normal.Next();
    return factors;
}

}  // namespace cutsim::lab
