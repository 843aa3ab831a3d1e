// Simulated scatter of dynamometer readings: each reading multiplied by (1 + ε), ε normal with
// a standard deviation given in percent, drawn from a seed. The numbers depend on the seed
// alone, on every machine and with every compiler: the normal numbers are derived here from
// std::mt19937_64, whose output the standard fixes, with nothing but the basic arithmetic
// operations and the square root, which IEEE 754 rounds exactly (see Scatter.cpp).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace cutsim::lab {

// Standard normal numbers from a seed: Marsaglia's polar form of the Box–Muller method on
// 53-bit uniform numbers, each value cut to |z| ≤ 6 by drawing again (a reading therefore
// never changes sign for σ up to 10 %).
class NormalSource {
  public:
    explicit NormalSource(std::uint64_t seed);
    double Next();

  private:
    double NextUniform();  // in [0, 1), a multiple of 2^-53

    std::mt19937_64 engine_;
    bool haveSpare_ = false;
    double spare_ = 0.0;
};

// The largest σ offered: with |z| ≤ 6 every factor 1 + ε stays at 0.4 or above.
inline constexpr double kMaxSigmaPercent = 10.0;

// The factors 1 + ε for `count` readings, in order: reading i of the plan (run r, response q
// of R responses: i = (r − 1) · R + q) always takes factor i, whatever other readings fail, so
// a student's readings stay the same however the runs turn out. σ = 0 (or below) gives
// factors of 1; a σ above kMaxSigmaPercent is taken as kMaxSigmaPercent.
std::vector<double> ScatterFactors(std::uint64_t seed, double sigmaPercent, int count);

// The natural logarithm by arithmetic alone (exact to a few units in the last place), the same
// on every machine. Used for the polar method; x must be positive and finite.
double PortableLog(double x);

}  // namespace cutsim::lab
