#include "web/core/Session.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "web/core/PackedFolder.h"

namespace cutsim::web {

std::string_view KindName(ShownAs kind) {
    switch (kind) {
        case ShownAs::Warning:
            return "warning";
        case ShownAs::Error:
            return "error";
        case ShownAs::Report:
            break;
    }
    return "report";
}

ProcessPicture::ProcessPicture(int width, int height, std::string frameFolder)
    : Surface_(width, height, raster::Colors::White), FrameFolder_(std::move(frameFolder)) {}

std::span<const std::uint8_t> ProcessPicture::Rgb32() const {
    return {reinterpret_cast<const std::uint8_t*>(Surface_.Data()),
            static_cast<std::size_t>(Surface_.Width()) * Surface_.Height() * 4};
}

std::span<const std::uint8_t> ProcessPicture::Rgba() {
    const std::size_t count = static_cast<std::size_t>(Surface_.Width()) * Surface_.Height();
    Rgba_.resize(count * 4);
    const raster::Rgb* pixel = Surface_.Data();
    for (std::size_t i = 0; i < count; ++i) {
        Rgba_[i * 4] = static_cast<std::uint8_t>(pixel[i] >> 16);
        Rgba_[i * 4 + 1] = static_cast<std::uint8_t>(pixel[i] >> 8);
        Rgba_[i * 4 + 2] = static_cast<std::uint8_t>(pixel[i]);
        Rgba_[i * 4 + 3] = static_cast<std::uint8_t>(pixel[i] >> 24);
    }
    return Rgba_;
}

void ProcessPicture::EnterFrameFolder() const {
    // A folder that cannot be entered leaves the root folder, which holds no frame pictures:
    // the frame file is then missing, and the view's own error says which, instead of a
    // picture of the same name from the folder entered last (another session's). The pictures
    // embedded in the core are unpacked the first time.
    if (!FolderUnpacked_) FolderUnpacked_ = UnpackFolder(FrameFolder_);
    std::error_code failed;
    std::filesystem::current_path(FrameFolder_, failed);
    if (failed) std::filesystem::current_path("/", failed);
}

void AlertQueue::Push(std::string_view text, AlertKind kind) {
    Alerts_.push_back(
        {std::string(text), kind == AlertKind::Warning ? ShownAs::Warning : ShownAs::Error});
}

std::vector<AlertRecord> AlertQueue::Take() {
    std::vector<AlertRecord> taken;
    taken.swap(Alerts_);
    return taken;
}

void AlertQueue::Report(const std::exception& error, bool tick) noexcept {
    try {
        if (const auto* missing = dynamic_cast<const MissingFileError*>(&error)) {
            if (!MissingFilesReported_.insert(missing->File()).second) return;
        }
        // The run timer goes on ticking after a failed tick: one report says it for the streak.
        if (tick && std::exchange(FailingTicks_, true)) return;
        Alerts_.push_back({error.what(), ShownAs::Report});
    } catch (...) {
        // Without room for the report there is nobody left to tell.
    }
}

BatchOutput RunBatch(const batch::BatchProgram& program, std::string_view text, bool plan) {
    std::istringstream in{std::string(text)};
    std::ostringstream out;
    std::ostringstream err;
    const std::string name(program.name);
    const char* const script[] = {name.c_str(), "-"};
    const char* const planFile[] = {name.c_str(), "--plan", "-"};
    BatchOutput output;
    try {
        output.Status = plan ? batch::BatchMain(3, planFile, program, in, out, err)
                             : batch::BatchMain(2, script, program, in, out, err);
    } catch (const std::exception& error) {
        err << "error: " << error.what() << '\n';
        output.Status = 2;
    }
    output.Csv = out.str();
    output.Errors = err.str();
    return output;
}

}  // namespace cutsim::web
