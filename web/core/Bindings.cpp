// The JavaScript face of the web core (embind): the sessions of both programs, the batch
// runners' scripts and plan files. Everything here only hands values across: every number,
// text and pixel comes from the C++ code the desktop programs run. Nothing throws across:
// the sessions catch at their own edge and queue an alert, the runners give their error text.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/core/HelpPage.h"
#include "common/core/TemplateText.h"
#include "common/lab/Experiment.h"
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
        +[](const DrillingSession& session) {
            return new DrillingPlan(session, "drillsim", &drillsim::ReadDrillingPlanFile,
                                    &drillsim::DrillingPlanFileText);
        },
        emscripten::allow_raw_pointers());
    BindPlan<MillingPlan>("MillingPlan");
    emscripten::function(
        "NewMillingPlan",
        +[](const MillingSession& session) {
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
