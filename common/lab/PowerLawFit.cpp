/*
 * Fits ln y = b0 + Σ bi · ln xi by least squares through a singular value decomposition of the log
 * design, and formats the fitted law as text. FitPowerLaw keeps rows whose reading and factor
 * values are positive and finite, checks their count and the design's rank, then solves. It fills
 * R², standard errors when degrees of freedom remain, and per-row fitted values and residuals
 * indexed by the input rows. A fit that cannot be made comes back with Ok false and a Problem text
 * in the user's language.
 */
#include "common/lab/PowerLawFit.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

namespace cutsim::lab {
namespace {

// Logarithms are taken of every value, so zero, negative or non-finite values cannot enter.
bool Usable(double value) {
    return std::isfinite(value) && value > 0.0;
}

// Relative size below which a singular value counts as zero: the design has no independent
// information for some coefficient.
constexpr double kRankThreshold = 1e-10;

}  // namespace

PowerLawFit FitPowerLaw(const std::vector<std::vector<double>>& x,
                        const std::vector<std::optional<double>>& y) {
    PowerLawFit fit;
    // Fitted and Residuals are sized to y, so entries of y beyond x stay absent.
    const std::size_t rows = std::min(x.size(), y.size());
    // The first row sets the factor count; rows of another width are skipped below.
    const std::size_t factors = x.empty() ? 0 : x.front().size();
    const std::size_t coefficients = factors + 1;
    fit.Fitted.assign(y.size(), std::nullopt);
    fit.Residuals.assign(y.size(), std::nullopt);

    std::vector<std::size_t> used;
    for (std::size_t r = 0; r < rows; ++r) {
        if (!y[r] || !Usable(*y[r]) || x[r].size() != factors) continue;
        bool ok = true;
        for (double value : x[r]) ok = ok && Usable(value);
        if (ok) used.push_back(r);
    }
    fit.Runs = static_cast<int>(used.size());
    // E.g. two factors need at least three usable rows.
    if (used.size() < coefficients) {
        fit.Problem = "premalo izmerenih opita za regresiju";
        return fit;
    }

    const auto n = static_cast<Eigen::Index>(used.size());
    const auto p = static_cast<Eigen::Index>(coefficients);
    Eigen::MatrixXd design(n, p);
    Eigen::VectorXd logY(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const std::size_t r = used[static_cast<std::size_t>(i)];
        // The column of ones carries b0.
        design(i, 0) = 1.0;
        for (std::size_t f = 0; f < factors; ++f) {
            design(i, static_cast<Eigen::Index>(f + 1)) = std::log(x[r][f]);
        }
        logY(i) = std::log(*y[r]);
    }

    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(design, Eigen::ComputeThinU | Eigen::ComputeThinV);
    const Eigen::VectorXd singular = svd.singularValues();
    // Singular values come sorted from largest to smallest; e.g. a factor held at one level in
    // every used row makes its log column proportional to the ones column, and the smallest value
    // falls to about zero.
    if (singular(p - 1) <= kRankThreshold * singular(0)) {
        fit.Problem = "faktori se u izmerenim opitima ne menjaju nezavisno";
        return fit;
    }
    const Eigen::VectorXd b = svd.solve(logY);
    const Eigen::VectorXd residual = logY - design * b;

    fit.Ok = true;
    // E.g. 8 runs and 2 factors give 8 − 3 = 5.
    fit.DegreesOfFreedom = static_cast<int>(n - p);
    fit.LogConstant = b(0);
    fit.Constant = std::exp(b(0));
    for (Eigen::Index f = 1; f < p; ++f) fit.Exponents.push_back(b(f));

    const double residualSquares = residual.squaredNorm();
    const double totalSquares = (logY.array() - logY.mean()).matrix().squaredNorm();
    // All used readings equal gives a zero total, and RSquared stays absent.
    if (totalSquares > 0.0) fit.RSquared = 1.0 - residualSquares / totalSquares;

    if (fit.DegreesOfFreedom > 0) {
        // (XᵀX)⁻¹ = V Σ⁻² Vᵀ from the decomposition already at hand.
        const Eigen::MatrixXd v = svd.matrixV();
        // The rank check above keeps every singular value well above zero, so these inverses are
        // finite.
        const Eigen::VectorXd inverseSquares = singular.array().square().inverse();
        const Eigen::MatrixXd covariance = v * inverseSquares.asDiagonal() * v.transpose();
        const double s2 = residualSquares / fit.DegreesOfFreedom;
        fit.HasStandardErrors = true;
        fit.LogConstantStandardError = std::sqrt(s2 * covariance(0, 0));
        for (Eigen::Index f = 1; f < p; ++f) {
            fit.ExponentStandardErrors.push_back(std::sqrt(s2 * covariance(f, f)));
        }
    }

    for (Eigen::Index i = 0; i < n; ++i) {
        const std::size_t r = used[static_cast<std::size_t>(i)];
        // ln y minus the residual is the fitted log value, so this is C · Π x^b.
        fit.Fitted[r] = std::exp(logY(i) - residual(i));
        fit.Residuals[r] = residual(i);
    }
    return fit;
}

std::string ConstantText(double value, char decimalSeparator) {
    const double magnitude = std::fabs(value);
    int decimals = 0;
    if (magnitude > 0.0 && std::isfinite(magnitude)) {
        // E.g. 912.34 has 3 digits before the point, giving 1 decimal, "912,3"; 0.3452 gives
        // floor(−0.46) + 1 = 0 digits and 4 decimals; 12346 gives 0 decimals.
        const int digitsBeforePoint = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
        decimals = std::max(0, 4 - digitsBeforePoint);
        // Rounding may carry into one more digit before the point (999,95 → 1000).
        const double rounded = std::round(magnitude * std::pow(10.0, decimals));
        if (rounded >= std::pow(10.0, 4) && decimals > 0) --decimals;
    }
    return FixedText(value, decimals, decimalSeparator);
}

std::string LawText(const std::string& response, const std::vector<std::string>& factorSymbols,
                    const PowerLawFit& fit, char decimalSeparator) {
    std::string text = response + " = " + ConstantText(fit.Constant, decimalSeparator);
    // Stops at the shorter of the exponents and the symbols; an unfitted result prints only the
    // constant.
    for (std::size_t f = 0; f < fit.Exponents.size() && f < factorSymbols.size(); ++f) {
        text += " · " + factorSymbols[f] + "^" + FixedText(fit.Exponents[f], 3, decimalSeparator);
    }
    return text;
}

}  // namespace cutsim::lab
