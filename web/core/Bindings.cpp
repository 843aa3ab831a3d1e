// The JavaScript face of the web core (embind): the sessions of both programs, the batch
// runners' scripts and plan files. Everything here only hands values across: every number,
// text and pixel comes from the C++ code the desktop programs run. Nothing throws across:
// the sessions catch at their own edge and queue an alert, the runners give their error text.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/lab/Readout.h"
#include "drillsim/batch/DrillingBatch.h"
#include "millsim/batch/MillingBatch.h"
#include "web/core/DrillingSession.h"
#include "web/core/MillingSession.h"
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

}  // namespace

EMSCRIPTEN_BINDINGS(cutsim_core) {
    using drillsim::DrillingSession;
    using millsim::MillingSession;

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
}
