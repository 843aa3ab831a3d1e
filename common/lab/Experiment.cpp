/*
 * Runs and reports a planned experiment. NewReport sizes the report: one empty slot per plan row,
 * one default fit per response, and a scatter factor per run and response. RecordRun (one run at a
 * time) or RunPlan (every row) stores each outcome, multiplying its model values by the matching
 * scatter factors to give the readings. FitResponses then refits a power law for each fitted
 * response over the runs stored so far. ReportCsv writes the whole report: headings, a plan
 * summary, one row per run and a regression block per fitted response. Runs are numbered from 1,
 * so Runs[0] holds run 1.
 */
#include "common/lab/Experiment.h"

#include <cstddef>

#include "common/lab/Scatter.h"

namespace cutsim::lab {
namespace {

// Readings are laid out run by run. With 3 responses, run 2 response 1 gives (2-1)*3+1 = 4, and
// run 1 response 0 gives 0.
std::size_t ReadingIndex(const ExperimentReport& report, int run, int response) {
    return static_cast<std::size_t>(run - 1) * report.Responses.size() +
           static_cast<std::size_t>(response);
}

// Only the sign of a coded level counts: any negative level is shown as "-1", any positive one as
// "+1".
std::string CodedText(int coded) {
    return coded < 0 ? "-1" : coded > 0 ? "+1" : "0";
}

}  // namespace

ExperimentReport NewReport(ExperimentPlan plan, std::vector<Response> responses,
                           double sigmaPercent, std::uint64_t seed) {
    ExperimentReport report;
    report.Plan = std::move(plan);
    report.Responses = std::move(responses);
    report.SigmaPercent = sigmaPercent;
    report.Seed = seed;
    report.Runs.assign(report.Plan.Rows.size(), std::nullopt);
    report.Fits.assign(report.Responses.size(), PowerLawFit{});
    // The count is rows × responses, one factor for each slot that ReadingIndex can address.
    report.Scatter = ScatterFactors(
        seed, sigmaPercent, static_cast<int>(report.Plan.Rows.size() * report.Responses.size()));
    return report;
}

double ScatterFactor(const ExperimentReport& report, int run, int response) {
    const std::size_t index = ReadingIndex(report, run, response);
    // An index past the table, such as a model value beyond the listed responses, gets 1.0, so its
    // reading equals the model value.
    return index < report.Scatter.size() ? report.Scatter[index] : 1.0;
}

namespace {

void StoreRun(ExperimentReport& report, int run, RunOutcome outcome) {
    RunRecord record;
    // An unmeasured outcome keeps no readings, but the outcome itself is still stored so that
    // ReportCsv can show its note.
    if (outcome.Measured) {
        for (std::size_t q = 0; q < outcome.ModelValues.size(); ++q) {
            record.Readings.push_back(outcome.ModelValues[q] *
                                      ScatterFactor(report, run, static_cast<int>(q)));
        }
    }
    record.Outcome = std::move(outcome);
    // The run's slot is replaced, so recording the same run again overwrites it. StoreRun does not
    // check the range of run; its callers must.
    report.Runs[static_cast<std::size_t>(run - 1)] = std::move(record);
}

}  // namespace

void RecordRun(ExperimentReport& report, int run, RunOutcome outcome) {
    // Run numbers outside 1..Runs.size() are ignored, and the report is left unchanged.
    if (run < 1 || run > static_cast<int>(report.Runs.size())) return;
    StoreRun(report, run, std::move(outcome));
    // The fits are redone after every stored run, so they always cover exactly the runs stored so
    // far.
    FitResponses(report);
}

void FitResponses(ExperimentReport& report) {
    for (std::size_t q = 0; q < report.Responses.size(); ++q) {
        // A response that is not fitted keeps the default PowerLawFit set by NewReport.
        if (!report.Responses[q].Fitted) continue;
        std::vector<std::vector<double>> x;
        std::vector<std::optional<double>> y;
        for (std::size_t r = 0; r < report.Runs.size(); ++r) {
            const std::optional<RunRecord>& record = report.Runs[r];
            // Every plan row adds one x and one y, so position r still matches Plan.Rows[r].
            // ReportCsv relies on this to read fit.Fitted[r]. A run not done, not measured, or
            // without this response gets its planned levels and an empty y.
            if (record && record->Outcome.Measured && q < record->Readings.size()) {
                // A measured run is fitted at the factor values it actually had, not at the
                // planned levels.
                x.push_back(record->Outcome.FactorValues);
                y.push_back(record->Readings[q]);
            } else {
                x.push_back(report.Plan.Rows[r].Levels);
                y.push_back(std::nullopt);
            }
        }
        report.Fits[q] = FitPowerLaw(x, y);
    }
}

ExperimentReport RunPlan(const ExperimentPlan& plan, std::vector<Response> responses,
                         double sigmaPercent, std::uint64_t seed,
                         const std::function<RunOutcome(const PlanRow&)>& measure) {
    ExperimentReport report = NewReport(plan, std::move(responses), sigmaPercent, seed);
    // measure is called once per row, in plan order. Each row's Run number picks its slot, so it
    // must lie in 1..Rows.size().
    for (const PlanRow& row : report.Plan.Rows) StoreRun(report, row.Run, measure(row));
    FitResponses(report);
    return report;
}

std::string ReportCsv(const ExperimentReport& report, const std::vector<ReportHeading>& headings,
                      const CsvConventions& conventions) {
    CsvDocument csv(conventions);
    const auto number = [&](double value) { return CsvNumber(value, conventions); };
    const char decimal = conventions.DecimalSeparator;

    for (const ReportHeading& heading : headings) csv.AddRow({heading.Name, heading.Value});
    const int k = static_cast<int>(report.Plan.Factors.size());
    // For example, 3 factors, 2 centre runs and 10 rows give "2^3 + 2 = 10 opita". The total is
    // the row count itself, not one computed from the formula.
    csv.AddRow({"Plan", "2^" + std::to_string(k) + " + " + std::to_string(report.Plan.CentreRuns) +
                            " = " + std::to_string(report.Plan.Rows.size()) + " opita"});
    csv.AddRow({"Rasipanje σ, %", number(report.SigmaPercent)});
    csv.AddRow({"Seme", std::to_string(report.Seed)});
    csv.AddEmptyRow();

    // Each factor gets two columns, coded and actual value. Each response gets two, plus two more
    // when fitted, and a note closes the row. Every run row below fills exactly these columns in
    // the same order.
    std::vector<std::string> header{"Opit", "Vrsta"};
    for (int i = 0; i < k; ++i) {
        const FactorDefinition& d = report.Plan.Factors[static_cast<std::size_t>(i)].Definition;
        header.push_back("x" + std::to_string(i + 1) + " (" + d.Symbol + ")");
        header.push_back(d.Symbol + ", " + d.Unit);
    }
    for (const Response& response : report.Responses) {
        const std::string unit = ", " + response.Unit;
        header.push_back(response.Symbol + " model" + unit);
        header.push_back(response.Symbol + unit);
        if (response.Fitted) {
            header.push_back(response.Symbol + " regresija" + unit);
            header.push_back(response.Symbol + " ostatak ln");
        }
    }
    header.push_back("Napomena");
    csv.AddRow(header);

    for (std::size_t r = 0; r < report.Plan.Rows.size(); ++r) {
        const PlanRow& row = report.Plan.Rows[r];
        const std::optional<RunRecord>& record = report.Runs[r];
        const bool measured = record && record->Outcome.Measured;
        std::vector<std::string> fields{std::to_string(row.Run),
                                        row.Centre ? "centar" : "faktorski"};
        for (int i = 0; i < k; ++i) {
            const auto f = static_cast<std::size_t>(i);
            fields.push_back(CodedText(row.Coded[f]));
            const bool ran = record && f < record->Outcome.FactorValues.size();
            // A run recorded with factor values shows them; otherwise the cell shows the planned
            // level.
            fields.push_back(number(ran ? record->Outcome.FactorValues[f] : row.Levels[f]));
        }
        for (std::size_t q = 0; q < report.Responses.size(); ++q) {
            const bool has = measured && q < record->Readings.size();
            // The model and reading cells stay empty unless the run was measured and has a reading
            // for this response.
            fields.push_back(has ? number(record->Outcome.ModelValues[q]) : "");
            fields.push_back(has ? number(record->Readings[q]) : "");
            if (report.Responses[q].Fitted) {
                const PowerLawFit& fit = report.Fits[q];
                // The fit cells are filled only when the fit succeeded and holds a fitted value
                // for this row.
                const bool fitted = fit.Ok && r < fit.Fitted.size() && fit.Fitted[r];
                fields.push_back(fitted ? number(*fit.Fitted[r]) : "");
                fields.push_back(fitted ? number(*fit.Residuals[r]) : "");
            }
        }
        // A run never recorded says "nije izveden". A measured run shows its own note, and a
        // recorded but unmeasured run shows its note after "isključen: ".
        fields.push_back(!record    ? "nije izveden"
                         : measured ? record->Outcome.Note
                                    : "isključen: " + record->Outcome.Note);
        csv.AddRow(fields);
    }

    for (std::size_t q = 0; q < report.Responses.size(); ++q) {
        const Response& response = report.Responses[q];
        if (!response.Fitted) continue;
        const PowerLawFit& fit = report.Fits[q];
        csv.AddEmptyRow();
        csv.AddRow({"Regresija", response.Symbol + " (" + response.Name + ")"});
        // A failed fit writes its problem in place of the law and coefficients, then moves on to
        // the next response.
        if (!fit.Ok) {
            csv.AddRow({"Nema regresije", fit.Problem});
            continue;
        }
        std::vector<std::string> symbols;
        for (const PlanFactor& factor : report.Plan.Factors) {
            symbols.push_back(factor.Definition.Symbol);
        }
        csv.AddRow({"Zakon", LawText(response.Symbol, symbols, fit, decimal)});
        csv.AddRow({"Koeficijent", "Vrednost", "Standardna greška"});
        csv.AddRow({"C", number(fit.Constant), ""});
        csv.AddRow({"ln C", number(fit.LogConstant),
                    fit.HasStandardErrors ? number(fit.LogConstantStandardError) : ""});
        // There is one row per exponent, named after its factor's symbol. The standard-error cell
        // is empty when the fit has no standard errors.
        for (std::size_t f = 0; f < fit.Exponents.size(); ++f) {
            csv.AddRow({"eksponent " + symbols[f], number(fit.Exponents[f]),
                        fit.HasStandardErrors ? number(fit.ExponentStandardErrors[f]) : ""});
        }
        csv.AddRow({"R²", fit.RSquared ? number(*fit.RSquared) : ""});
        csv.AddRow({"Broj opita u regresiji", std::to_string(fit.Runs)});
        csv.AddRow({"Stepeni slobode", std::to_string(fit.DegreesOfFreedom)});
    }
    return csv.Text();
}

}  // namespace cutsim::lab
