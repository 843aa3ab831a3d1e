#pragma once

// The frame pictures travel inside the web core packed: each program's folder as one tar
// archive compressed with LZMA (the .lzma format xz writes), some 25 times smaller than the
// pictures themselves. The first time a view enters its folder the pack beside it is unpacked
// into the core's memory file system, and the view then reads the very files the desktop reads.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cutsim::web {

struct PackedFile {
    std::string Name;
    std::vector<std::uint8_t> Bytes;
};

// The bytes an LZMA stream (5 bytes of properties, the size or "unknown", then the data)
// unpacks to; nothing when the stream is damaged, cut short or would unpack to over `limit`.
std::optional<std::vector<std::uint8_t>> DecodeLzma(std::span<const std::uint8_t> packed,
                                                    std::size_t limit = 64u << 20);

// The plain files of a tar archive in their order; nothing when a header is damaged, a file
// runs past the end, or an entry is anything but a file of the archive's own folder (no
// folders, links or names that climb out: the names become paths).
std::optional<std::vector<PackedFile>> ReadTar(std::span<const std::uint8_t> archive);

// The pack of `folder` lies beside it, named FOLDER.tar.lzma.
std::filesystem::path PackOf(const std::filesystem::path& folder);

// Unpacks the pack of `folder` into it when the folder is missing and its pack is there; true
// when there was nothing to do or the folder is written whole. When it is false the folder is
// still missing, and a view that reads from it says which picture it lacks.
bool UnpackFolder(const std::filesystem::path& folder);

}  // namespace cutsim::web
