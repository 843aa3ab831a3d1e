// The JavaScript face of the web core (embind): the sessions of both programs, the batch
// runners' scripts and plan files. Everything here only hands values across: every number,
// text and pixel comes from the C++ code the desktop programs run. Nothing throws across:
// the sessions catch at their own edge and queue an alert, the runners give their error text.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/core/HelpPage.h"
#include "common/core/TemplateText.h"
#include "common/lab/Experiment.h"
#include "common/lab/ExperimentPlan.h"
#include "common/lab/LabReport.h"
#include "common/lab/PlanSession.h"
#include "common/lab/PowerLawFit.h"
#include "common/lab/Readout.h"
#include "common/lab/SharedTexts.h"
#include "drillsim/batch/DrillingBatch.h"
#include "drillsim/model/ModelTexts.h"
#include "millsim/batch/MillingBatch.h"
#include "millsim/model/ModelTexts.h"
#include "web/core/DrillingSession.h"
#include "web/core/MillingSession.h"
#include "web/core/PlanExperiment.h"
#include "web/core/Session.h"

namespace {

using emscripten::val;

// The first character of `separator`, ',' when it is empty.
char SeparatorOf(const std::string& separator) {
    return separator.empty() ? ',' : separator.front();
}

template <class T>
val View(std::span<const T> values) {
    return val(emscripten::typed_memory_view(values.size(), values.data()));
}

template <std::size_t N>
val View(const std::array<double, N>& trace) {
    return View(std::span<const double>(trace));
}

val ReadoutsOf(const std::vector<cutsim::lab::Readout>& readouts) {
    val list = val::array();
    for (const cutsim::lab::Readout& readout : readouts) {
        val item = val::object();
        item.set("text", readout.Text);
        item.set("warning", readout.Warning);
        list.call<void>("push", item);
    }
    return list;
}

template <class Session>
val TakeAlerts(Session& session) {
    val list = val::array();
    for (const cutsim::web::AlertRecord& alert : session.Alerts().Take()) {
        val item = val::object();
        item.set("text", alert.Text);
        item.set("kind", std::string(cutsim::web::KindName(alert.Kind)));
        list.call<void>("push", item);
    }
    return list;
}

val BatchResult(const cutsim::web::BatchOutput& output) {
    val result = val::object();
    result.set("csv", output.Csv);
    result.set("errors", output.Errors);
    result.set("status", output.Status);
    return result;
}

// A plan file read as the runner reads it: {ok: true, text} with the file the runner writes
// back for the plan read, or {ok: false, error} in the runner's words.
template <class Setup>
val PlanFileResult(const cutsim::Result<Setup>& read, std::string (*write)(const Setup&)) {
    val result = val::object();
    result.set("ok", read.Ok());
    if (read.Ok()) {
        result.set("text", write(*read));
    } else {
        result.set("error", read.Why());
    }
    return result;
}

template <class T>
val ArrayOf(const std::vector<T>& values) {
    val list = val::array();
    for (const T& value : values) list.call<void>("push", value);
    return list;
}

val ArrayOf(const std::vector<std::optional<double>>& values) {
    val list = val::array();
    for (const std::optional<double>& value : values) {
        list.call<void>("push", value ? val(*value) : val::null());
    }
    return list;
}

// The student's choices from {factors: [{index, low, high}], centreRuns, sigmaPercent, seed}.
cutsim::lab::PlanChoice ChoiceOf(const val& choice) {
    cutsim::lab::PlanChoice result;
    const val factors = choice["factors"];
    const int count = factors.isUndefined() ? 0 : factors["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val factor = factors[i];
        result.Factors.push_back({factor["index"].as<int>(), factor["low"].as<std::int32_t>(),
                                  factor["high"].as<std::int32_t>()});
    }
    if (!choice["centreRuns"].isUndefined()) result.CentreRuns = choice["centreRuns"].as<int>();
    if (!choice["sigmaPercent"].isUndefined()) {
        result.SigmaPercent = choice["sigmaPercent"].as<double>();
    }
    if (!choice["seed"].isUndefined()) {
        result.Seed = static_cast<std::uint64_t>(choice["seed"].as<double>());
    }
    return result;
}

val ChoiceValue(const cutsim::lab::PlanChoice& choice) {
    val factors = val::array();
    for (const cutsim::lab::PlanChoice::Factor& factor : choice.Factors) {
        val item = val::object();
        item.set("index", factor.Index);
        item.set("low", factor.Low);
        item.set("high", factor.High);
        factors.call<void>("push", item);
    }
    val result = val::object();
    result.set("factors", factors);
    result.set("centreRuns", choice.CentreRuns);
    result.set("sigmaPercent", choice.SigmaPercent);
    result.set("seed", static_cast<double>(choice.Seed));
    return result;
}

val FactorsValue(const std::vector<cutsim::lab::FactorDefinition>& definitions) {
    val list = val::array();
    for (const cutsim::lab::FactorDefinition& definition : definitions) {
        val item = val::object();
        item.set("symbol", definition.Symbol);
        item.set("name", definition.Name);
        item.set("unit", definition.Unit);
        item.set("scale", definition.Scale);
        item.set("min", definition.Min);
        item.set("max", definition.Max);
        item.set("step", definition.Step);
        item.set("allowed", ArrayOf(definition.Allowed));
        const auto [low, high] = cutsim::lab::DefaultLevels(definition);
        item.set("defaultLow", low);
        item.set("defaultHigh", high);
        list.call<void>("push", item);
    }
    return list;
}

val RowsValue(const cutsim::lab::ExperimentPlan& plan) {
    val rows = val::array();
    for (const cutsim::lab::PlanRow& row : plan.Rows) {
        val item = val::object();
        item.set("run", row.Run);
        item.set("centre", row.Centre);
        item.set("coded", ArrayOf(row.Coded));
        item.set("units", ArrayOf(row.Units));
        item.set("levels", ArrayOf(row.Levels));
        rows.call<void>("push", item);
    }
    return rows;
}

val FitValue(const cutsim::lab::PowerLawFit& fit) {
    val item = val::object();
    item.set("ok", fit.Ok);
    item.set("problem", fit.Problem);
    item.set("runs", fit.Runs);
    item.set("degreesOfFreedom", fit.DegreesOfFreedom);
    item.set("constant", fit.Constant);
    item.set("exponents", ArrayOf(fit.Exponents));
    item.set("hasStandardErrors", fit.HasStandardErrors);
    item.set("logConstantStandardError", fit.LogConstantStandardError);
    item.set("exponentStandardErrors", ArrayOf(fit.ExponentStandardErrors));
    item.set("rSquared", fit.RSquared ? val(*fit.RSquared) : val::null());
    item.set("fitted", ArrayOf(fit.Fitted));
    item.set("residuals", ArrayOf(fit.Residuals));
    return item;
}

val ReportValue(const cutsim::lab::ExperimentReport& report) {
    val runs = val::array();
    for (const std::optional<cutsim::lab::RunRecord>& run : report.Runs) {
        if (!run) {
            runs.call<void>("push", val::null());
            continue;
        }
        val item = val::object();
        item.set("measured", run->Outcome.Measured);
        item.set("note", run->Outcome.Note);
        item.set("factorValues", ArrayOf(run->Outcome.FactorValues));
        item.set("modelValues", ArrayOf(run->Outcome.ModelValues));
        item.set("readings", ArrayOf(run->Readings));
        runs.call<void>("push", item);
    }
    val fits = val::array();
    for (const cutsim::lab::PowerLawFit& fit : report.Fits) fits.call<void>("push", FitValue(fit));
    val result = val::object();
    result.set("runs", runs);
    result.set("fits", fits);
    return result;
}

std::string StringOf(const val& words, const char* key) {
    const val word = words[key];
    return word.isUndefined() ? std::string() : word.as<std::string>();
}

// What the plan window shows of the plan of `choice` and the fit of `response`, as its texts
// with the decimal separator `separator`: the base's name–value lines, each factor's centre
// and level texts, the plan table's cells, the fitted law, the fit table and its quality
// line. `words` are the window's own words in the page's language ({symbols: the plan's
// factor symbols, response: the response's symbol, exponent, notInLaw, rSquared, quality,
// noErrors, compare}); the model's words (names, units, notes) come back in Serbian for the
// page to translate as the model's texts.
template <class Plan>
val ShownValue(Plan& plan, const val& choiceValue, int response, const std::string& separator,
               const val& words) {
    const char decimal = SeparatorOf(separator);
    const cutsim::lab::PlanChoice choice = ChoiceOf(choiceValue);
    val result = val::object();
    val headings = val::array();
    for (const cutsim::lab::ReportHeading& heading : plan.Program.Headings(choice, decimal)) {
        val item = val::object();
        item.set("name", heading.Name);
        item.set("value", heading.Value);
        headings.call<void>("push", item);
    }
    result.set("headings", headings);

    // Per offered factor: its level texts (every allowed one of a discrete factor) and its
    // centre while it is chosen with usable levels.
    const std::vector<cutsim::lab::FactorDefinition> definitions = plan.Program.Factors();
    val factors = val::array();
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const cutsim::lab::FactorDefinition& d = definitions[i];
        val item = val::object();
        item.set("decimals", d.Decimals());
        val allowed = val::array();
        for (std::int32_t units : d.Allowed) {
            allowed.call<void>("push",
                               cutsim::lab::FixedText(d.Value(units), d.Decimals(), decimal));
        }
        item.set("allowedTexts", allowed);
        std::string centre;
        for (const cutsim::lab::PlanChoice::Factor& f : choice.Factors) {
            if (f.Index != static_cast<int>(i)) continue;
            const cutsim::lab::PlanFactor factor{d, f.Low, f.High};
            if (!cutsim::lab::LevelProblem(factor)) {
                centre = cutsim::lab::FixedText(d.Value(cutsim::lab::CentreLevel(factor)),
                                                d.Decimals(), decimal);
            }
        }
        item.set("centre", centre);
        factors.call<void>("push", item);
    }
    result.set("factors", factors);

    const std::optional<cutsim::lab::ExperimentReport>& current = plan.State.Report();
    if (!current) return result;
    const cutsim::lab::ExperimentReport& report = *current;
    const int shown = std::clamp(response, 0, static_cast<int>(report.Responses.size()) - 1);
    const cutsim::lab::PowerLawFit& fit = report.Fits[static_cast<std::size_t>(shown)];
    val rows = val::array();
    for (std::size_t r = 0; r < report.Plan.Rows.size(); ++r) {
        const cutsim::lab::PlanRow& row = report.Plan.Rows[r];
        const std::optional<cutsim::lab::RunRecord>& run = report.Runs[r];
        val item = val::object();
        item.set("run", row.Run);
        item.set("centre", row.Centre);
        val levels = val::array();
        for (std::size_t f = 0; f < report.Plan.Factors.size(); ++f) {
            levels.call<void>(
                "push", cutsim::lab::LevelCellText(report.Plan.Factors[f].Definition, row.Units[f],
                                                   row.Coded[f], decimal));
        }
        item.set("levels", levels);
        const bool measured = run && run->Outcome.Measured;
        val readings = val::array();
        for (std::size_t q = 0; q < report.Responses.size(); ++q) {
            readings.call<void>("push", measured
                                            ? cutsim::lab::ReadingText(run->Readings[q], decimal)
                                            : std::string());
        }
        item.set("readings", readings);
        // A row outside the fit shows neither its fitted value nor its residual.
        const bool fitted = fit.Ok && r < fit.Fitted.size() && fit.Fitted[r] && fit.Residuals[r];
        item.set("fitted", fitted ? cutsim::lab::ReadingText(*fit.Fitted[r], decimal) : "");
        item.set("residual", fitted ? cutsim::lab::FixedText(*fit.Residuals[r], 4, decimal) : "");
        item.set("done", run.has_value());
        item.set("measured", measured);
        item.set("note", run ? run->Outcome.Note : std::string());
        rows.call<void>("push", item);
    }
    result.set("rows", rows);
    result.set("fitOk", fit.Ok);
    result.set("problem", fit.Problem);
    if (!fit.Ok) return result;

    std::vector<std::string> symbols;
    const val given = words["symbols"];
    for (std::size_t f = 0; f < report.Plan.Factors.size(); ++f) {
        symbols.push_back(!given.isUndefined() && f < given["length"].as<std::size_t>()
                              ? given[f].as<std::string>()
                              : report.Plan.Factors[f].Definition.Symbol);
    }
    const std::string responseSymbol = StringOf(words, "response");
    result.set("law",
               cutsim::lab::LawText(responseSymbol.empty()
                                        ? report.Responses[static_cast<std::size_t>(shown)].Symbol
                                        : responseSymbol,
                                    symbols, fit, decimal));
    cutsim::lab::LabReportTexts texts;
    texts.Exponent = StringOf(words, "exponent");
    texts.NotInLaw = StringOf(words, "notInLaw");
    texts.RSquared = StringOf(words, "rSquared");
    texts.Quality = StringOf(words, "quality");
    texts.NoErrors = StringOf(words, "noErrors");
    const bool compare = !words["compare"].isUndefined() && words["compare"].as<bool>();
    const std::vector<std::optional<double>> model =
        compare ? plan.Program.ModelExponents(choice, shown) : std::vector<std::optional<double>>{};
    const cutsim::lab::ReportTable table =
        cutsim::lab::FitTable(fit, symbols, compare ? &model : nullptr, decimal, texts);
    val fitRows = val::array();
    for (const std::vector<std::string>& cells : table.Rows)
        fitRows.call<void>("push", ArrayOf(cells));
    result.set("fitRows", fitRows);
    result.set("quality", cutsim::lab::QualityText(fit, decimal, texts));
    return result;
}

val RegimeValue(const drillsim::DrillingRegime& regime) {
    val item = val::object();
    item.set("drillSize", regime.DrillSize);
    item.set("cuttingSpeed", regime.CuttingSpeed);
    item.set("feed", regime.FeedHundredths);
    item.set("holeDepth", regime.HoleDepth);
    item.set("enlarging", regime.Mode == drillsim::Enlarging);
    item.set("preHoleDiameter", regime.PreHoleDiameter);
    item.set("toolMaterial", regime.ToolMaterial);
    item.set("workMaterial", regime.WorkMaterial);
    return item;
}

val RegimeValue(const millsim::MillingRegime& regime) {
    val item = val::object();
    item.set("cutterDiameter", regime.CutterDiameter);
    item.set("cutterSize", regime.CutterSize);
    item.set("cuttingSpeed", regime.CuttingSpeed);
    item.set("feedRate", regime.FeedRate);
    item.set("allowance", regime.AllowanceTenths);
    item.set("workpieceWidth", regime.WorkpieceWidth);
    item.set("toolMaterial", regime.ToolMaterial);
    item.set("workMaterial", regime.WorkMaterial);
    return item;
}

// The plan window's state over a session, bound alike for both programs: the plan made from
// the choices, its rows run headless, the readings with their scatter, the fit and the report.
template <class Plan>
void BindPlan(const char* name) {
    emscripten::class_<Plan>(name)
        .function(
            "TakeBase", +[](Plan& plan) { plan.State.TakeBase(); })
        .function(
            "Factors", +[](const Plan& plan) { return FactorsValue(plan.Program.Factors()); })
        .function(
            "Responses",
            +[](const Plan& plan) {
                val list = val::array();
                for (const cutsim::lab::Response& response : plan.Program.Responses()) {
                    val item = val::object();
                    item.set("symbol", response.Symbol);
                    item.set("name", response.Name);
                    item.set("unit", response.Unit);
                    item.set("fitted", response.Fitted);
                    list.call<void>("push", item);
                }
                return list;
            })
        // {ok, rows} or {ok: false, error}: the plan of the choices, with no row run.
        .function(
            "Rebuild",
            +[](Plan& plan, val choice) {
                val result = val::object();
                const auto& made = plan.State.Rebuild(ChoiceOf(choice));
                result.set("ok", made.Ok());
                if (made.Ok()) {
                    result.set("rows", RowsValue(*made));
                } else {
                    result.set("error", made.Why());
                }
                return result;
            })
        // Looks at the session after a change of its controls: the base follows it while the
        // plan has no readings ("followed": the plan is to be made anew), else it is noted
        // ("differs", or "same" again).
        .function(
            "FollowMainWindow",
            +[](Plan& plan) {
                std::string change = "none";
                plan.State.SetBaseChanged([&change](cutsim::lab::PlanSession::BaseChange c) {
                    change = c == cutsim::lab::PlanSession::BaseChange::Followed  ? "followed"
                             : c == cutsim::lab::PlanSession::BaseChange::Differs ? "differs"
                                                                                  : "same";
                });
                plan.State.FollowMainWindow();
                plan.State.SetBaseChanged({});
                return change;
            })
        .function(
            "BaseDiffersFromPlan", +[](const Plan& plan) { return plan.State.BaseDiffers(); })
        // Every row run headless; the number of rows not measured.
        .function(
            "RunAll", +[](Plan& plan, val choice) { return plan.State.RunAll(ChoiceOf(choice)); })
        .function(
            "Rescatter", +[](Plan& plan, val choice) { plan.State.Rescatter(ChoiceOf(choice)); })
        .function(
            "Report",
            +[](const Plan& plan) {
                return plan.State.Report() ? ReportValue(*plan.State.Report()) : val::null();
            })
        // The report as CSV bytes (with the byte-order mark when asked), as the plan window
        // saves it and, with '.' and no mark, as the batch runner writes it.
        .function(
            "ReportCsv",
            +[](Plan& plan, val choice, std::string separator, bool byteOrderMark) {
                plan.ReportText.clear();
                if (plan.State.Report()) {
                    const char decimal = SeparatorOf(separator);
                    plan.ReportText = cutsim::lab::ReportCsv(
                        *plan.State.Report(), plan.Program.Headings(ChoiceOf(choice), decimal),
                        {decimal, byteOrderMark});
                }
                return View(std::span<const std::uint8_t>(
                    reinterpret_cast<const std::uint8_t*>(plan.ReportText.data()),
                    plan.ReportText.size()));
            })
        .function(
            "PlanFileText", +[](const Plan& plan,
                                val choice) { return plan.Program.PlanFileText(ChoiceOf(choice)); })
        .function(
            "Shown",
            +[](Plan& plan, val choice, int response, std::string separator, val words) {
                return ShownValue(plan, choice, response, separator, words);
            })
        // "Postavi režim" for the plan's row at place `index`: {setting: "watched", regime,
        // expected} with the controls' values for the page to put into its controls and the
        // readings a headless run of them gives, or {setting: "noPlan" | "noSuchRow" |
        // "notSettable"} (the reason then recorded as the row's note).
        .function(
            "SetRegime",
            +[](Plan& plan, val choice, int index) {
                using Setting = cutsim::lab::PlanSession::RowSetting;
                val result = val::object();
                const Setting setting = plan.State.SetRegime(ChoiceOf(choice), index);
                result.set("setting", std::string(setting == Setting::NoPlan        ? "noPlan"
                                                  : setting == Setting::NoSuchRow   ? "noSuchRow"
                                                  : setting == Setting::NotSettable ? "notSettable"
                                                                                    : "watched"));
                if (setting == Setting::Watched) {
                    result.set("regime", RegimeValue(plan.Program.PutRegime()));
                    result.set("expected", ArrayOf(plan.Program.ExpectedReadings()));
                }
                return result;
            })
        // The page has put the row's regime into its controls.
        .function(
            "RegimePut", +[](Plan& plan) { plan.Program.RegimePut(); })
        // The run of the row "Postavi režim" set, 0 while none is watched.
        .function(
            "WatchedRun", +[](const Plan& plan) { return plan.State.WatchedRun(); })
        // The controls' values of the plan's base, for the page to put an opened plan's
        // regime into its controls as the desktop puts it into the main window.
        .function(
            "BaseRegime", +[](const Plan& plan) { return RegimeValue(plan.Program.Base()); })
        // {ok, choice} or {ok: false, error} in the runner's words.
        .function(
            "OpenPlanFile", +[](Plan& plan, std::string text) {
                val result = val::object();
                const cutsim::Result<cutsim::lab::PlanChoice> choice =
                    plan.Program.OpenPlanFile(text);
                result.set("ok", choice.Ok());
                if (choice.Ok()) {
                    result.set("choice", ChoiceValue(*choice));
                } else {
                    result.set("error", choice.Why());
                }
                return result;
            });
}

// What both sessions offer alike, bound on the class of each.
template <class Session>
emscripten::class_<Session> BindSession(const char* name) {
    return emscripten::class_<Session>(name)
        .constructor(
            +[](std::string separator) { return new Session(SeparatorOf(separator)); },
            emscripten::allow_raw_pointers())
        // With a frame folder of the core's file system in place of the embedded pictures.
        .constructor(
            +[](std::string separator, std::string frameFolder) {
                return new Session(SeparatorOf(separator), std::move(frameFolder));
            },
            emscripten::allow_raw_pointers())
        // Lambdas, not the members themselves: those are the shared base's, which embind
        // would look for as a class of its own.
        .function(
            "Start", +[](Session& session) { session.Start(); })
        .function(
            "Pause", +[](Session& session) { session.Pause(); })
        .function(
            "Reset", +[](Session& session) { session.Reset(); })
        .function(
            "Tick", +[](Session& session) { session.Tick(); })
        .function(
            "IsRunning", +[](const Session& session) { return session.IsRunning(); })
        .function(
            "TakeAlerts", +[](Session& session) { return TakeAlerts(session); })
        .function(
            "Readouts", +[](const Session& session) { return ReadoutsOf(session.Readouts()); })
        // The run's CSV as UTF-8 bytes with the byte-order mark, valid until the next call.
        .function(
            "RunCsv", +[](Session& session) { return View(session.RunCsvBytes()); })
        .function(
            "RunFileStem", +[](const Session& session) { return session.FileStem(); })
        .function(
            "RegimeText", +[](const Session& session) { return session.Regime(); })
        .function(
            "RunSampleCount", +[](const Session& session) { return session.Run().Size(); })
        .function(
            "RunTimes", +[](const Session& session) { return View(session.Run().Times()); })
        .function(
            "RunValues", +[](const Session& session) { return View(session.Run().Values()); })
        .function(
            "ViewWidth", +[](Session& session) { return session.Picture().Surface().Width(); })
        .function(
            "ViewHeight", +[](Session& session) { return session.Picture().Surface().Height(); })
        .function(
            "ViewRgb32", +[](Session& session) { return View(session.Picture().Rgb32()); })
        .function(
            "ViewRgba", +[](Session& session) { return View(session.Picture().Rgba()); })
        .function(
            "RedrawView",
            +[](Session& session) { session.Alerts().Guard([&] { session.RedrawView(); }); })
        .function(
            "SetViewDrawn", +[](Session& session, bool drawn) { session.SetViewDrawn(drawn); })
        .function(
            "FrameFolder", +[](Session& session) { return session.Picture().FrameFolder(); })
        .function(
            "SetFrameFolder", +[](Session& session, std::string folder) {
                session.Picture().SetFrameFolder(std::move(folder));
            });
}

// A program's messages (the model's, the lab's, the platform's) in a page's language: the
// templates the desktop registers, in its order, matched and filled in as the desktop does;
// the page hands the translations over from the catalogue of its language, entry by entry.
// Without any, the messages stay as the model writes them.
class Texts {
  public:
    explicit Texts(const std::string& program) {
        for (const cutsim::TemplateTable& table : cutsim::SharedTexts()) Text_.Add(table);
        if (program == "drillsim") Text_.Add(drillsim::ModelTexts());
        if (program == "millsim") Text_.Add(millsim::ModelTexts());
    }
    Texts(const Texts&) = delete;
    Texts& operator=(const Texts&) = delete;

    void Add(const std::string& context, const std::string& source,
             const std::string& translation) {
        Catalogue_[context][source] = translation;
    }
    void Clear() { Catalogue_.clear(); }
    std::string Translate(const std::string& message) const { return Text_.Translate(message); }

  private:
    cutsim::TextCatalogue Catalogue_;
    cutsim::TemplateText Text_{cutsim::CatalogueLookup(Catalogue_)};
};

using DrillingPlan = cutsim::web::WebPlan<drillsim::DrillingLab, drillsim::DrillingSession>;
using MillingPlan = cutsim::web::WebPlan<millsim::MillingLab, millsim::MillingSession>;

}  // namespace

EMSCRIPTEN_BINDINGS(cutsim_core) {
    using drillsim::DrillingSession;
    using millsim::MillingSession;

    emscripten::class_<Texts>("Texts")
        .constructor<std::string>()
        .function("Add", &Texts::Add)
        .function("Clear", &Texts::Clear)
        .function("Translate", &Texts::Translate);

    // A plan over a session's regime; the session must outlive it.
    BindPlan<DrillingPlan>("DrillingPlan");
    emscripten::function(
        "NewDrillingPlan",
        +[](DrillingSession& session) {
            return new DrillingPlan(session, "drillsim", &drillsim::ReadDrillingPlanFile,
                                    &drillsim::DrillingPlanFileText);
        },
        emscripten::allow_raw_pointers());
    BindPlan<MillingPlan>("MillingPlan");
    emscripten::function(
        "NewMillingPlan",
        +[](MillingSession& session) {
            return new MillingPlan(session, "millsim", &millsim::ReadMillingPlanFile,
                                   &millsim::MillingPlanFileText);
        },
        emscripten::allow_raw_pointers());

    BindSession<DrillingSession>("DrillingSession")
        .function("SetDrillSize", &DrillingSession::SetDrillSize)
        .function("SetCuttingSpeed", &DrillingSession::SetCuttingSpeed)
        .function("SetFeed", &DrillingSession::SetFeed)
        .function("SetHoleDepth", &DrillingSession::SetHoleDepth)
        .function("SetPreHoleDiameter", &DrillingSession::SetPreHoleDiameter)
        .function("SelectDrilling", &DrillingSession::SelectDrilling)
        .function("SelectEnlarging", &DrillingSession::SelectEnlarging)
        .function("SelectToolMaterial", &DrillingSession::SelectToolMaterial)
        .function("SelectWorkMaterial", &DrillingSession::SelectWorkMaterial)
        .function("DiameterText", &DrillingSession::DiameterText)
        .function("FeedText", &DrillingSession::FeedText)
        .function(
            "Reading",
            +[](const DrillingSession& session) {
                const drillsim::DrillingReading reading = drillsim::ReadDrilling(session.Model());
                val result = val::object();
                result.set("Force", reading.Force);
                result.set("Torque", reading.Torque);
                result.set("SpindleSpeed", reading.SpindleSpeed);
                result.set("StressPercent", reading.StressPercent);
                result.set("TravelDepth", reading.TravelDepth);
                result.set("Enlarging", reading.Enlarging);
                result.set("DepthOfCut", reading.DepthOfCut);
                return result;
            })
        .function(
            "TimeAxis",
            +[](const DrillingSession& session) { return View(session.Model().TimeAxis); })
        .function(
            "ForceTrace",
            +[](const DrillingSession& session) { return View(session.Model().ForceTrace); })
        .function(
            "TorqueTrace",
            +[](const DrillingSession& session) { return View(session.Model().TorqueTrace); });

    BindSession<MillingSession>("MillingSession")
        .function("SetCutterDiameter", &MillingSession::SetCutterDiameter)
        .function("SetCutterSize", &MillingSession::SetCutterSize)
        .function("SetCuttingSpeed", &MillingSession::SetCuttingSpeed)
        .function("SetFeedRate", &MillingSession::SetFeedRate)
        .function("SetAllowance", &MillingSession::SetAllowance)
        .function("SetWorkpieceWidth", &MillingSession::SetWorkpieceWidth)
        .function("SelectToolMaterial", &MillingSession::SelectToolMaterial)
        .function("SelectWorkMaterial", &MillingSession::SelectWorkMaterial)
        .function("ToothCountText", &MillingSession::ToothCountText)
        .function("AllowanceText", &MillingSession::AllowanceText)
        .function("AllowanceLimit", &MillingSession::AllowanceLimit)
        .function(
            "Reading",
            +[](const MillingSession& session) {
                const millsim::MillingReading reading = millsim::ReadMilling(session.Model());
                val result = val::object();
                result.set("Force", reading.Force);
                result.set("MeanForce", reading.MeanForce);
                result.set("DepthSum", reading.DepthSum);
                result.set("TeethInCut", reading.TeethInCut);
                result.set("SpindleSpeed", reading.SpindleSpeed);
                result.set("FeedPerTooth", reading.FeedPerTooth);
                result.set("TravelPx", reading.TravelPx);
                return result;
            })
        .function(
            "TimeAxis",
            +[](const MillingSession& session) { return View(session.Model().TimeAxis); })
        .function(
            "ForceTrace",
            +[](const MillingSession& session) { return View(session.Model().ForceTrace); })
        .function(
            "DepthTrace",
            +[](const MillingSession& session) { return View(session.Model().DepthTrace); })
        .function(
            "MeanForceTrace",
            +[](const MillingSession& session) { return View(session.Model().MeanForceTrace); });

    emscripten::function(
        "RunDrillingScript", +[](std::string text) {
            return BatchResult(
                cutsim::web::RunBatch(drillsim::DrillingBatchProgram(), text, false));
        });
    emscripten::function(
        "RunDrillingPlan", +[](std::string text) {
            return BatchResult(cutsim::web::RunBatch(drillsim::DrillingBatchProgram(), text, true));
        });
    emscripten::function(
        "RunMillingScript", +[](std::string text) {
            return BatchResult(cutsim::web::RunBatch(millsim::MillingBatchProgram(), text, false));
        });
    emscripten::function(
        "RunMillingPlan", +[](std::string text) {
            return BatchResult(cutsim::web::RunBatch(millsim::MillingBatchProgram(), text, true));
        });
    emscripten::function(
        "ReadDrillingPlanFile", +[](std::string text) {
            return PlanFileResult(drillsim::ReadDrillingPlanFile(text),
                                  &drillsim::DrillingPlanFileText);
        });
    emscripten::function(
        "ReadMillingPlanFile", +[](std::string text) {
            return PlanFileResult(millsim::ReadMillingPlanFile(text),
                                  &millsim::MillingPlanFileText);
        });
    // The top of a chart's axis box (whole steps from its minimum to its maximum) that shows a
    // trace reaching `peak`, as "Postavi režim" sets the boxes for a row's run.
    emscripten::function("ScaleMaximumFor", &cutsim::lab::ScaleMaximumFor);
    // A program's help page: the shared page with the program's parts put in, in Cyrillic
    // script when asked; `error` names what kept it from being put together.
    emscripten::function(
        "HelpPage", +[](std::string shared, std::string parts, bool cyrillic) {
            const cutsim::Result<std::string> page = cutsim::AssembleHelpPage(shared, parts);
            val result = val::object();
            std::string html;
            if (page) html = cyrillic ? cutsim::HtmlToCyrillic(*page) : *page;
            result.set("html", html);
            result.set("error", page.Why());
            return result;
        });
}
