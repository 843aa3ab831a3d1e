// The least-squares fit of a power law y = C · x1^b1 · x2^b2 ... to the readings of a plan:
// ln y = b0 + b1 · ln x1 + ... fitted by ordinary least squares, C = e^b0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/lab/Readout.h"  // FixedText, for the exponents of the fitted law

namespace cutsim::lab {

struct PowerLawFit {
    bool Ok = false;
    std::string Problem;  // why there is no fit, in the user's words, when !Ok

    int Runs = 0;                   // runs that entered the fit
    int DegreesOfFreedom = 0;       // Runs − (number of factors + 1)
    double Constant = 0.0;          // C = e^b0
    double LogConstant = 0.0;       // b0
    std::vector<double> Exponents;  // b1 ... bk, in the order of the factors

    // Standard errors, when there are more runs than coefficients (DegreesOfFreedom > 0): of b0
    // and of each exponent, from s² (XᵀX)⁻¹ with s² = Σ residual² / DegreesOfFreedom.
    bool HasStandardErrors = false;
    double LogConstantStandardError = 0.0;
    std::vector<double> ExponentStandardErrors;

    // R² of the logarithms, 1 − Σ residual² / Σ (ln y − mean)²; absent when every reading
    // entering the fit is the same.
    std::optional<double> RSquared;

    // Per input row: the fitted value C · Π x^b and the residual ln y − ln ŷ; absent for a row
    // that did not enter the fit.
    std::vector<std::optional<double>> Fitted;
    std::vector<std::optional<double>> Residuals;
};

// x[row][factor] are the factor values of each row, y[row] its reading; a row whose reading is
// absent, or whose reading or factor values are not positive and finite, is left out. Needs
// at least as many usable rows as coefficients, and factors that vary independently.
PowerLawFit FitPowerLaw(const std::vector<std::vector<double>>& x,
                        const std::vector<std::optional<double>>& y);

// C with four significant digits and no exponent ("912,3", "4727", "0,3452", "12346").
std::string ConstantText(double value, char decimalSeparator);

// The fitted law as text, "F = 912,3 · D^1,071 · s^0,780": C to four significant digits,
// exponents to three decimals; the symbols are those of the response and of the factors.
std::string LawText(const std::string& response, const std::vector<std::string>& factorSymbols,
                    const PowerLawFit& fit, char decimalSeparator);

}  // namespace cutsim::lab
