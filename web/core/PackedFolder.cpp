/*
 * Restores a folder from a sibling ".tar.lzma" pack. DecodeLzma inflates an LZMA stream under a
 * size limit, and ReadTar splits the resulting tar into named files, taking only regular files
 * with plain names. UnpackFolder chains the two, writes the files into a ".partial" folder and
 * renames that into place. The helpers parse tar header fields and checksums, and route the LZMA
 * library's allocations to the C heap.
 */
#include "web/core/PackedFolder.h"

#include <LzmaDec.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <system_error>

namespace cutsim::web {
namespace {

void* Allocate(void*, std::size_t size) {
    return std::malloc(size);
}
void Release(void*, void* address) {
    std::free(address);
}
// Heap is the allocator for every LzmaDec call, so Decoder's destructor frees with the same pair
// that allocated.
ISzAlloc Heap = {Allocate, Release};

// The decoder's state and its dictionary, freed however the decoding ends.
struct Decoder {
    CLzmaDec State;
    // Construct leaves the state empty, so the destructor can free it even when LzmaDec_Allocate
    // failed or never ran.
    Decoder() { LzmaDec_Construct(&State); }
    ~Decoder() { LzmaDec_Free(&State, &Heap); }
    // A copy would free the same dictionary twice.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// Tar's record size: headers and padded file data fill whole 512-byte blocks.
constexpr std::size_t kBlock = 512;

// A tar header's number: octal digits, ended by a space or NUL.
std::optional<std::uint64_t> Octal(std::span<const std::uint8_t> field) {
    std::uint64_t value = 0;
    bool digits = false;
    for (const std::uint8_t c : field) {
        // Leading spaces are skipped; the first space or NUL after a digit ends the number, e.g.
        // "0000644\0" gives 420.
        if (c == ' ' && !digits) continue;
        if (c == ' ' || c == 0) break;
        // Refuses a digit that would push value*8 past 64 bits.
        if (c < '0' || c > '7' || value > (std::numeric_limits<std::uint64_t>::max() >> 3)) {
            return std::nullopt;
        }
        value = value * 8 + (c - '0');
        digits = true;
    }
    if (!digits) return std::nullopt;
    return value;
}

// Reads up to the first NUL, or the whole field when a name fills it exactly.
std::string Text(std::span<const std::uint8_t> field) {
    std::string text;
    for (const std::uint8_t c : field) {
        if (c == 0) break;
        text.push_back(static_cast<char>(c));
    }
    return text;
}

// The header's checksum: its bytes summed, the checksum's own field counted as spaces.
bool ChecksumHolds(std::span<const std::uint8_t> header) {
    const std::optional<std::uint64_t> stored = Octal(header.subspan(148, 8));
    if (!stored) return false;
    std::uint64_t sum = 0;
    // The checksum field, bytes 148 to 155, counts as eight spaces (256) whatever it holds.
    for (std::size_t i = 0; i < kBlock; ++i) sum += (i >= 148 && i < 156) ? ' ' : header[i];
    return sum == *stored;
}

// Refuses empty names, "." and "..", and any slash or backslash, so each file lands directly
// inside the target folder.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeLzma(std::span<const std::uint8_t> packed,
                                                    std::size_t limit) {
    // The properties bytes are followed by the unpacked size as 8 little-endian bytes, read here
    // from the last byte down.
    constexpr std::size_t kHeader = LZMA_PROPS_SIZE + 8;
    if (packed.size() < kHeader) return std::nullopt;
    std::uint64_t size = 0;
    for (int i = 7; i >= 0; --i) size = (size << 8) | packed[LZMA_PROPS_SIZE + i];
    // All ones means the size is unknown, and the stream must then end with its end mark.
    const bool sizeKnown = size != std::numeric_limits<std::uint64_t>::max();
    if (sizeKnown && size > limit) return std::nullopt;

    Decoder decoder;
    if (LzmaDec_Allocate(&decoder.State, packed.data(), LZMA_PROPS_SIZE, &Heap) != SZ_OK) {
        return std::nullopt;
    }
    LzmaDec_Init(&decoder.State);
    std::vector<std::uint8_t> unpacked;
    std::vector<std::uint8_t> chunk(1u << 16);
    std::span<const std::uint8_t> input = packed.subspan(kHeader);
    for (;;) {
        SizeT written = chunk.size();
        SizeT read = input.size();
        ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
        // LZMA_FINISH_ANY lets the decoder stop when the 64 KiB chunk is full; the loop then calls
        // again with the rest of the input.
        const SRes result = LzmaDec_DecodeToBuf(&decoder.State, chunk.data(), &written,
                                                input.data(), &read, LZMA_FINISH_ANY, &status);
        if (result != SZ_OK) return std::nullopt;
        input = input.subspan(read);
        // The limit is checked before appending, so the output never grows past it.
        if (unpacked.size() + written > limit) return std::nullopt;
        unpacked.insert(unpacked.end(), chunk.begin(), chunk.begin() + written);
        if (status == LZMA_STATUS_FINISHED_WITH_MARK) break;
        if (sizeKnown && unpacked.size() == size) break;
        // Nothing read and nothing written: the stream is cut short.
        if (read == 0 && written == 0) return std::nullopt;
    }
    // An end mark before the declared size is a mismatch and is refused.
    if (sizeKnown && unpacked.size() != size) return std::nullopt;
    return unpacked;
}

std::optional<std::vector<PackedFile>> ReadTar(std::span<const std::uint8_t> archive) {
    std::vector<PackedFile> files;
    std::size_t at = 0;
    for (;;) {
        // Running out of whole blocks before an all-zero block is a failure.
        if (archive.size() - at < kBlock) return std::nullopt;  // no end blocks
        const std::span<const std::uint8_t> header = archive.subspan(at, kBlock);
        bool empty = true;
        for (const std::uint8_t c : header) empty = empty && c == 0;
        // The first all-zero block ends the archive.
        if (empty) return files;
        if (!ChecksumHolds(header)) return std::nullopt;
        const std::optional<std::uint64_t> size = Octal(header.subspan(124, 12));
        // Header offsets: size at 124 (12 bytes), type at 156, name at 0 (100 bytes), prefix at
        // 345 (155 bytes).
        const std::uint8_t type = header[156];
        std::string name = Text(header.subspan(0, 100));
        const std::string prefix = Text(header.subspan(345, 155));
        if (!prefix.empty()) name = prefix + "/" + name;
        // Only regular files, typed '0' or NUL, are accepted.
        if (!size || (type != '0' && type != 0) || !PlainName(name)) return std::nullopt;
        at += kBlock;
        if (*size > archive.size() - at) return std::nullopt;
        const auto bytes = archive.subspan(at, static_cast<std::size_t>(*size));
        files.push_back({std::move(name), {bytes.begin(), bytes.end()}});
        // Skips data plus padding: 1000 bytes advance 1024, and 0 bytes advance nothing.
        at += (static_cast<std::size_t>(*size) + kBlock - 1) / kBlock * kBlock;
        if (at > archive.size()) return std::nullopt;
    }
}

std::filesystem::path PackOf(const std::filesystem::path& folder) {
    std::filesystem::path pack = folder;
    // Appends to the last component, e.g. "frames" becomes "frames.tar.lzma".
    pack += ".tar.lzma";
    return pack;
}

bool UnpackFolder(const std::filesystem::path& folder) {
    std::error_code failed;
    const std::filesystem::path pack = PackOf(folder);
    // An existing folder, or a missing pack, leaves nothing to do.
    if (std::filesystem::exists(folder, failed) || !std::filesystem::exists(pack, failed)) {
        return true;
    }
    std::ifstream in(pack, std::ios::binary);
    // An unreadable pack yields too few bytes, which DecodeLzma refuses.
    const std::vector<std::uint8_t> packed{std::istreambuf_iterator<char>(in), {}};
    const auto archive = DecodeLzma(packed);
    const auto files = archive ? ReadTar(*archive) : std::nullopt;
    if (!files) return false;
    // Written beside the folder first and then renamed, so that a folder that is there is
    // whole. The pictures keep the pack's date: they are as old as it, and a view keeps a
    // picture decoded only once its file has stood unchanged for a while.
    const auto packedAt = std::filesystem::last_write_time(pack, failed);
    std::filesystem::path partial = folder;
    partial += ".partial";
    // Clears any half-written folder left by an interrupted run.
    std::filesystem::remove_all(partial, failed);
    std::filesystem::create_directories(partial, failed);
    for (const PackedFile& file : *files) {
        std::ofstream out(partial / file.Name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.Bytes.data()),
                  static_cast<std::streamsize>(file.Bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove_all(partial, failed);
            return false;
        }
        // A failure to set the date is ignored.
        std::filesystem::last_write_time(partial / file.Name, packedAt, failed);
    }
    std::filesystem::rename(partial, folder, failed);
    // Each filesystem call clears `failed` on success, so it holds only the rename's result here.
    if (!failed) return true;
    std::filesystem::remove_all(partial, failed);
    return false;
}

}  // namespace cutsim::web
