// A planned experiment carried out: the plan, what each run measured, the simulated scatter
// on the readings and the fit of each response's power law. The program supplies how one row
// is run (its measuring point); everything else is here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/lab/CsvDocument.h"
#include "common/lab/ExperimentPlan.h"
#include "common/lab/PowerLawFit.h"

namespace cutsim::lab {

// A quantity read off at the measuring point.
struct Response {
    std::string Symbol;  // "F", "M", "F_sr", "F_max"
    std::string Name;    // "aksijalna sila"
    std::string Unit;    // "N", "N·m"
    bool Fitted = true;  // whether its power law is fitted
};

// What one run of the model gave at its measuring point.
struct RunOutcome {
    bool Measured = false;
    // Why the run could not be read off (the model's own message where it gave one, such as
    // "Nastaje lom burgije!"), or the warnings raised on the way to a reading; may be empty.
    std::string Note;
    std::vector<double> FactorValues;  // per factor, the value the model ran with
    std::vector<double> ModelValues;   // per response, as the model gave it (when Measured)
};

// One row of the plan after it ran: its outcome and the readings with the scatter on them.
struct RunRecord {
    RunOutcome Outcome;
    std::vector<double> Readings;  // per response, ModelValues · (1 + ε); empty when not Measured
};

struct ExperimentReport {
    ExperimentPlan Plan;
    std::vector<Response> Responses;
    double SigmaPercent = 0.0;
    std::uint64_t Seed = 0;
    std::vector<std::optional<RunRecord>> Runs;  // per plan row; absent while not yet run
    std::vector<PowerLawFit> Fits;               // per response (an empty fit if not Fitted)
    std::vector<double> Scatter;  // the factors 1 + ε, reading (run − 1) · responses + response
};

// A new report with no row run yet.
ExperimentReport NewReport(ExperimentPlan plan, std::vector<Response> responses,
                           double sigmaPercent, std::uint64_t seed);

// The factor 1 + ε of one reading: row `run` (1..N) and response `response` (0-based) of the
// report; the same for the same seed, σ and place whatever the order in which rows are run.
double ScatterFactor(const ExperimentReport& report, int run, int response);

// Records the outcome of row `run` (1..N), with the scatter applied, and fits anew.
void RecordRun(ExperimentReport& report, int run, RunOutcome outcome);

// Fits every fitted response over the rows measured so far.
void FitResponses(ExperimentReport& report);

// Runs every row of the plan through `measure` and fits.
ExperimentReport RunPlan(const ExperimentPlan& plan, std::vector<Response> responses,
                         double sigmaPercent, std::uint64_t seed,
                         const std::function<RunOutcome(const PlanRow&)>& measure);

// One line of the heading block of the CSV: a name and its value ("Materijal alata", "C7680").
struct ReportHeading {
    std::string Name;
    std::string Value;
};

// The report as CSV: the heading lines, then the plan table (run, kind, each factor's coded
// level and value as run, each response's model value, reading, fitted value and residual, the
// note), then per fitted response its law, C, every exponent with its standard error, R² and
// the number of runs.
std::string ReportCsv(const ExperimentReport& report, const std::vector<ReportHeading>& headings,
                      const CsvConventions& conventions);

}  // namespace cutsim::lab
