/*
 * Builds the lab report as sections of text from a plan session, and supplies pieces the plan
 * window reuses: the level cells, placeholder filling, the fit table with its quality line, and
 * the column widths of a table on a page. MakeLabReport reads the session's report and the
 * program's headings. It passes every name, unit and note from the model through texts.ModelText
 * and writes numbers with the one decimal separator of the choice. Sections come out in a fixed
 * order, and the plots appear only as Figure markers for the page to draw.
 */
#include "common/lab/LabReport.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/lab/PowerLawFit.h"
#include "common/lab/Readout.h"

namespace cutsim::lab {

namespace {

constexpr int kExponentDecimals = 3;
constexpr int kRSquaredDecimals = 4;
constexpr int kSigmaDecimals = 1;
constexpr int kConstantErrorDecimals = 1;

// Writes the value with as many decimals as its Scale needs: 25 units at Scale 100 read "0,25"
// with a comma separator.
std::string LevelText(const FactorDefinition& definition, std::int32_t units, char separator) {
    return FixedText(definition.Value(units), definition.Decimals(), separator);
}

}  // namespace

std::string LevelCellText(const FactorDefinition& definition, std::int32_t units, int coded,
                          char decimalSeparator) {
    // Only the sign of `coded` counts, and the minus is the typographic one.
    const char* codedText = coded < 0 ? "−1" : coded > 0 ? "+1" : "0";
    return LevelText(definition, units, decimalSeparator) + "  (" + codedText + ")";
}

std::string FillIn(const std::string& text, const std::vector<std::string>& values) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a single digit 1..9 after '%' is a placeholder, so "%10" is the first value
        // followed by 0; a placeholder with no value, or any other '%', is copied as it stands.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto at = static_cast<std::size_t>(text[i + 1] - '1');
            if (at < values.size()) {
                filled += values[at];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

ReportTable FitTable(const PowerLawFit& fit, const std::vector<std::string>& factorSymbols,
                     const std::vector<std::optional<double>>* model, char decimalSeparator,
                     const LabReportTexts& texts) {
    ReportTable table;
    table.Heading = {texts.Coefficient, texts.Value, texts.StandardError};
    // With model exponents given, every row gets a fourth cell.
    if (model) table.Heading.push_back(texts.Model);
    // The standard error of ln C is, to first order, the relative standard error of C.
    std::vector<std::string> constant{
        "C", ConstantText(fit.Constant, decimalSeparator),
        fit.HasStandardErrors ? "± " +
                                    FixedText(fit.LogConstantStandardError * 100.0,
                                              kConstantErrorDecimals, decimalSeparator) +
                                    " %"
                              : "—"};
    if (model) constant.emplace_back("—");
    table.Rows.push_back(std::move(constant));
    // Rows stop at the shorter of the symbols and the exponents, so neither list is read past its
    // end.
    for (std::size_t i = 0; i < factorSymbols.size() && i < fit.Exponents.size(); ++i) {
        std::vector<std::string> row{
            FillIn(texts.Exponent, {factorSymbols[i]}),
            FixedText(fit.Exponents[i], kExponentDecimals, decimalSeparator),
            fit.HasStandardErrors && i < fit.ExponentStandardErrors.size()
                ? "± " +
                      FixedText(fit.ExponentStandardErrors[i], kExponentDecimals, decimalSeparator)
                : "—"};
        if (model) {
            // An exponent the model does not give, or one beyond its list, is marked as not in the
            // law.
            const bool known = i < model->size() && (*model)[i].has_value();
            row.push_back(known ? FixedText(*(*model)[i], kExponentDecimals, decimalSeparator)
                                : texts.NotInLaw);
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}

std::string QualityText(const PowerLawFit& fit, char decimalSeparator,
                        const LabReportTexts& texts) {
    // When R² is unset, the caller's explanation stands in its place; the run count and degrees of
    // freedom follow, and the no-errors remark is appended only when the fit lacks standard
    // errors.
    std::string quality =
        fit.RSquared ? "R² = " + FixedText(*fit.RSquared, kRSquaredDecimals, decimalSeparator)
                     : texts.RSquared;
    quality +=
        FillIn(texts.Quality, {std::to_string(fit.Runs), std::to_string(fit.DegreesOfFreedom)});
    if (!fit.HasStandardErrors) quality += texts.NoErrors;
    return quality;
}

LabReport MakeLabReport(const PlanSession& session, const LabReportChoice& choice,
                        const LabReportTexts& texts) {
    const auto& model = texts.ModelText;
    const char separator = choice.DecimalSeparator;
    LabReport document;
    document.Title = texts.Title;

    ReportSection student;
    student.Heading = texts.StudentHeading;
    student.Table.Rows = {{texts.Name, choice.Student.Name},
                          {texts.Index, choice.Student.Index},
                          {texts.Group, choice.Student.Group},
                          {texts.Date, choice.Student.Date}};
    document.Sections.push_back(std::move(student));

    ExperimentProgram& program = session.Program();
    ReportSection base;
    base.Heading = texts.ProgramHeading;
    for (const ReportHeading& heading : program.Headings(choice.Choice, separator)) {
        base.Lines.push_back(model(heading.Name) + ": " + model(heading.Value));
    }
    document.Sections.push_back(std::move(base));

    // Without a report in the session, the document ends after the student and program sections.
    if (!session.Report()) return document;
    const ExperimentReport& report = *session.Report();

    ReportSection plan;
    plan.Heading = texts.PlanHeading;
    std::vector<std::string> symbols;
    for (const PlanFactor& f : report.Plan.Factors) {
        const FactorDefinition& d = f.Definition;
        symbols.push_back(model(d.Symbol));
        plan.Lines.push_back(FillIn(
            texts.Levels, {model(d.Symbol) + ", " + model(d.Unit), LevelText(d, f.Low, separator),
                           LevelText(d, f.High, separator)}));
    }
    plan.Lines.push_back(FillIn(texts.CentreRuns, {std::to_string(report.Plan.CentreRuns)}));
    // σ and the seed are shown only when the scatter is above zero; otherwise the NoScatter line
    // is used.
    plan.Lines.push_back(
        report.SigmaPercent > 0.0
            ? FillIn(texts.Scatter, {FixedText(report.SigmaPercent, kSigmaDecimals, separator),
                                     std::to_string(report.Seed)})
            : texts.NoScatter);
    plan.Table.Heading = {texts.Run, texts.Kind};
    for (const PlanFactor& f : report.Plan.Factors) {
        plan.Table.Heading.push_back(model(f.Definition.Symbol) + ", " + model(f.Definition.Unit));
    }
    for (const Response& r : report.Responses) {
        plan.Table.Heading.push_back(model(r.Symbol) + ", " + model(r.Unit));
    }
    plan.Table.Heading.push_back(texts.Note);
    for (std::size_t r = 0; r < report.Plan.Rows.size(); ++r) {
        const PlanRow& row = report.Plan.Rows[r];
        // Runs may be shorter than the plan's rows, and a missing entry counts as not run.
        const std::optional<RunRecord>& run =
            r < report.Runs.size() ? report.Runs[r] : std::optional<RunRecord>{};
        std::vector<std::string> cells{std::to_string(row.Run),
                                       row.Centre ? texts.Centre : texts.Factorial};
        for (std::size_t f = 0; f < report.Plan.Factors.size(); ++f) {
            cells.push_back(LevelCellText(report.Plan.Factors[f].Definition, row.Units[f],
                                          row.Coded[f], separator));
        }
        const bool measured = run && run->Outcome.Measured;
        for (std::size_t q = 0; q < report.Responses.size(); ++q) {
            // Reading cells stay empty for rows not run or not measured, and for a response
            // without a reading.
            cells.push_back(measured && q < run->Readings.size()
                                ? ReadingText(run->Readings[q], separator)
                                : std::string());
        }
        // The note cell tells three cases apart: not run, run but not measured (with the model's
        // reason), and measured (with any warnings).
        if (!run) {
            cells.push_back(texts.NotRun);
        } else if (!measured) {
            cells.push_back(FillIn(texts.NotMeasured, {model(run->Outcome.Note)}));
        } else {
            cells.push_back(model(run->Outcome.Note));
        }
        if (run && !measured) {
            plan.LinesAfter.push_back(
                FillIn(texts.Excluded, {std::to_string(row.Run), model(run->Outcome.Note)}));
        }
        plan.Table.Rows.push_back(std::move(cells));
    }
    if (plan.LinesAfter.empty()) plan.LinesAfter.push_back(texts.NoneExcluded);
    document.Sections.push_back(std::move(plan));

    ReportSection fits;
    fits.Heading = texts.FitHeading;
    // The regression heading is its own section, and each fitted response follows it as a
    // sub-heading part.
    document.Sections.push_back(std::move(fits));
    for (std::size_t q = 0; q < report.Responses.size() && q < report.Fits.size(); ++q) {
        const Response& response = report.Responses[q];
        if (!response.Fitted) continue;
        const PowerLawFit& fit = report.Fits[q];
        ReportSection part;
        part.SubHeading = true;
        part.Heading =
            model(response.Symbol) + " — " + model(response.Name) + ", " + model(response.Unit);
        if (!fit.Ok) {
            // After at least one run, a failed fit shows its problem; with no row run, it shows
            // that the plan has not been run yet.
            bool anyRun = false;
            for (const std::optional<RunRecord>& r : report.Runs) anyRun = anyRun || r;
            part.Lines.push_back(anyRun ? model(response.Symbol) + ": " + model(fit.Problem)
                                        : texts.NotYetRun);
        } else {
            part.Lines.push_back(LawText(model(response.Symbol), symbols, fit, separator));
            // `exponents` outlives the FitTable call; the pointer passed is null when no
            // comparison is asked for, which drops the model column.
            const std::vector<std::optional<double>> exponents =
                choice.CompareWithModel ? program.ModelExponents(choice.Choice, static_cast<int>(q))
                                        : std::vector<std::optional<double>>{};
            part.Table = FitTable(fit, symbols, choice.CompareWithModel ? &exponents : nullptr,
                                  separator, texts);
            part.LinesAfter.push_back(QualityText(fit, separator, texts));
        }
        document.Sections.push_back(std::move(part));
    }

    ReportSection plot;
    plot.Heading = texts.PlotHeading;
    // The fit plot section is always added, and the oscillogram only when chosen.
    plot.Plot = ReportSection::Figure::FitPlot;
    document.Sections.push_back(std::move(plot));
    if (choice.Oscillogram) {
        ReportSection oscillogram;
        oscillogram.Heading = texts.OscillogramHeading;
        oscillogram.Plot = ReportSection::Figure::Oscillogram;
        document.Sections.push_back(std::move(oscillogram));
    }
    return document;
}

// Example: natural {100, 30, 20}, minimum {40, 30, 20}, width 120. The total of 150 is too wide,
// but the words (90) fit. Column 0 wraps first, the fixed part is 40 + 30 + 20 = 90, and its slack
// of 60 takes all 30 of the room, giving {70, 30, 20}.
std::vector<double> FitColumns(const std::vector<double>& natural,
                               const std::vector<double>& minimum, double width) {
    const std::size_t n = natural.size();
    std::vector<double> least(n);
    for (std::size_t c = 0; c < n; ++c) {
        // A minimum above the natural width is cut to it, and a column with no minimum given
        // cannot shrink below its natural width.
        least[c] = std::min(natural[c], c < minimum.size() ? minimum[c] : natural[c]);
    }
    const auto sum = [](const std::vector<double>& v) {
        return std::accumulate(v.begin(), v.end(), 0.0);
    };
    if (sum(natural) <= width) return natural;
    if (!(sum(least) < width)) {
        // Not even the words fit: every column narrowed alike.
        const double total = sum(least);
        std::vector<double> widths = least;
        // An all-zero total leaves the widths at zero instead of dividing by it.
        if (total > 0) {
            for (double& w : widths) w *= width / total;
        }
        return widths;
    }
    // The widest columns give way first, until the others fit whole beside their words.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The stable sort makes the leftmost of equally wide columns wrap first.
    std::stable_sort(order.begin(), order.end(),
                     [&natural](std::size_t a, std::size_t b) { return natural[a] > natural[b]; });
    std::vector<bool> wraps(n, false);
    std::vector<double> widths = natural;
    // Each pass makes one more column wrap and recomputes; a pass whose fixed part is still too
    // wide moves on to the next.
    for (std::size_t k = 0; k < n; ++k) {
        wraps[order[k]] = true;
        double fixed = 0;
        double slack = 0;
        for (std::size_t c = 0; c < n; ++c) {
            if (wraps[c]) {
                fixed += least[c];
                slack += natural[c] - least[c];
            } else {
                fixed += natural[c];
            }
        }
        if (fixed > width) continue;
        const double room = width - fixed;
        for (std::size_t c = 0; c < n; ++c) {
            if (!wraps[c]) continue;
            // Room is shared by how far each wrapping column sits below its natural width, and one
            // with no slack keeps its least width.
            const double share = slack > 0 ? (natural[c] - least[c]) / slack : 0.0;
            widths[c] = least[c] + room * share;
        }
        return widths;
    }
    return least;
}

}  // namespace cutsim::lab
