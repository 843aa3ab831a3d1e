#include "common/raster/Bitmap.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "common/core/PlatformError.h"

// The BMP decoder of stb_image, compiled here with every other format left out, so that a file
// named .BMP is read as a Windows bitmap or not at all.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#include <stb/stb_image.h>

namespace cutsim::raster {

namespace {

// BMP file layout: a 14-byte file header ("BM", the offset of the pixel data at byte 10), then
// the information header, whose first four bytes give its size: 12 for the old core header
// (16-bit width and height), 40 or more for the later ones (32-bit width and height, a
// negative height for top-down rows, and a compression method). A colour table, or three
// colour masks after a 40- or 56-byte header of bit-field pixels, may stand before the pixels.
constexpr std::size_t FileHeaderBytes = 14;
constexpr std::uint32_t CoreHeaderBytes = 12;
constexpr std::uint32_t InfoHeaderBytes = 40;
constexpr std::uint32_t AlphaInfoHeaderBytes = 56;
constexpr std::uint32_t V4HeaderBytes = 108;
constexpr std::uint32_t V5HeaderBytes = 124;
constexpr std::size_t MaskBytes = 12;
constexpr std::size_t MaxColorTableBytes = 256 * 4;
// The longest run of bytes before the pixel data of a picture we read.
constexpr std::size_t LongestHead =
    FileHeaderBytes + V5HeaderBytes + MaskBytes + MaxColorTableBytes;
// Compression methods whose pixel rows are stored plainly, one after another.
constexpr std::uint32_t PlainRgb = 0;
constexpr std::uint32_t BitFields = 3;

std::uint32_t Le16(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

std::uint32_t Le32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return Le16(bytes, at) | Le16(bytes, at + 2) << 16;
}

// What the headers declare of a picture we can read.
struct Layout {
    long long Width = 0;
    long long Height = 0;      // rows, whichever their order
    long long DataOffset = 0;  // where the pixel rows start
    long long PixelBytes = 0;  // all rows, each padded to four bytes
};

// The layout of the picture whose file starts with `head` (LongestHead bytes, or the whole
// file when it is shorter) and holds fileBytes bytes; nothing when the headers are no BMP
// headers of a picture we read, declare a picture above the size bound, or the file does not
// hold all the pixel rows they declare (a decoder would leave the missing rows blank).
std::optional<Layout> ReadLayout(const std::vector<unsigned char>& head, long long fileBytes) {
    if (head.size() < FileHeaderBytes + 4 || head[0] != 'B' || head[1] != 'M') return {};
    const std::uint32_t headerSize = Le32(head, FileHeaderBytes);
    if (headerSize != CoreHeaderBytes && headerSize != InfoHeaderBytes &&
        headerSize != AlphaInfoHeaderBytes && headerSize != V4HeaderBytes &&
        headerSize != V5HeaderBytes) {
        return {};
    }
    if (head.size() < FileHeaderBytes + headerSize) return {};  // the header is cut short

    Layout layout;
    std::uint32_t planes = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = PlainRgb;
    if (headerSize == CoreHeaderBytes) {
        layout.Width = Le16(head, 18);
        layout.Height = Le16(head, 20);
        planes = Le16(head, 22);
        bitsPerPixel = Le16(head, 24);
        // The decoder miscounts the colour table of a core header: only direct colours.
        if (bitsPerPixel != 24) return {};
    } else {
        layout.Width = static_cast<std::int32_t>(Le32(head, 18));
        layout.Height = static_cast<std::int32_t>(Le32(head, 22));
        planes = Le16(head, 26);
        bitsPerPixel = Le16(head, 28);
        compression = Le32(head, 30);
    }
    if (layout.Height < 0) layout.Height = -layout.Height;
    if (planes != 1 || layout.Width <= 0 || layout.Height == 0) return {};
    switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 24:
            if (compression != PlainRgb) return {};
            break;
        case 16:
        case 32:
            if (compression != PlainRgb && compression != BitFields) return {};
            break;
        default:
            return {};
    }
    if (layout.Width * layout.Height * 4 > Bitmap::MaxPictureBytes) return {};

    // The pixels follow the header, its colour masks and its colour table.
    long long headEnd = static_cast<long long>(FileHeaderBytes + headerSize);
    if (compression == BitFields &&
        (headerSize == InfoHeaderBytes || headerSize == AlphaInfoHeaderBytes)) {
        headEnd += MaskBytes;
    }
    layout.DataOffset = Le32(head, 10);
    const long long tableBytes = layout.DataOffset - headEnd;
    if (bitsPerPixel <= 8
            ? tableBytes <= 0 || tableBytes > static_cast<long long>(MaxColorTableBytes)
            : tableBytes != 0) {
        return {};
    }
    const long long rowBytes = (layout.Width * bitsPerPixel + 31) / 32 * 4;
    layout.PixelBytes = rowBytes * layout.Height;
    if (fileBytes - layout.DataOffset < layout.PixelBytes) return {};
    return layout;
}

// The picture the first `bytes` of a file of that layout hold; nothing when the decoder refuses.
std::optional<Surface> Decode(const std::vector<unsigned char>& bytes, const Layout& layout) {
    int width = 0;
    int height = 0;
    int channels = 0;
    constexpr int Rgba = 4;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                              &channels, Rgba),
        stbi_image_free);
    if (!pixels || width != layout.Width || height != layout.Height) return {};
    Surface picture(width, height);
    const stbi_uc* source = pixels.get();
    for (int y = 0; y < height; ++y) {
        Rgb* row = picture.Row(y);
        for (int x = 0; x < width; ++x, source += Rgba) {
            row[x] = MakeRgb(source[0], source[1], source[2]);
        }
    }
    return picture;
}

}  // namespace

Bitmap::Bitmap(Surface picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        Rgb* row = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x) row[x] = Opaque(row[x]);
    }
    Picture_ = std::make_shared<const Surface>(std::move(picture));
}

const Surface& Bitmap::Picture() const {
    static const Surface None;
    return Picture_ ? *Picture_ : None;
}

std::optional<Bitmap::FileStamp> Bitmap::SettledStamp(const std::string& name,
                                                      Clock::time_point now) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    const FileStamp stamp{static_cast<std::uint64_t>(status.st_dev),
                          static_cast<std::uint64_t>(status.st_ino),
                          static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim),
                          nanoseconds(status.st_ctim)};
    const std::int64_t settledBefore = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                           (now - SettledAfter).time_since_epoch())
                                           .count();
    if (stamp.ModifiedNs >= settledBefore || stamp.StatusChangedNs >= settledBefore) return {};
    return stamp;
}

void Bitmap::LoadFromFile(const std::string& name, InvalidText invalidText) {
    LoadFromFile(name, invalidText, Clock::now());
}

void Bitmap::LoadFromFile(const std::string& name, InvalidText invalidText, Clock::time_point now) {
    // A kept picture of a file that stands as it stood when it was read.
    const std::optional<FileStamp> stamp = SettledStamp(name, now);
    const auto kept = std::find_if(Kept_.begin(), Kept_.end(),
                                   [&name](const Decoded& entry) { return entry.Name == name; });
    if (kept != Kept_.end()) {
        if (stamp && kept->Stamp == *stamp) {
            Picture_ = kept->Picture;
            std::rotate(kept, kept + 1, Kept_.end());
            return;
        }
        Kept_.erase(kept);
    }

    std::error_code error;
    std::ifstream file;
    if (!std::filesystem::is_directory(name, error)) {
        file.open(name, std::ios::binary);
    }
    if (!file.is_open()) throw MissingFileError(name);
    const auto invalid = [&name, invalidText] {
        std::string text = "Bitmap image is not valid";
        if (invalidText == InvalidText::NamingFile) text += ": " + name;
        return PlatformError(text);
    };

    file.seekg(0, std::ios::end);
    const long long fileBytes = file.tellg();
    file.seekg(0, std::ios::beg);
    if (fileBytes < 0 || !file) throw invalid();
    std::vector<unsigned char> bytes(
        static_cast<std::size_t>(std::min<long long>(fileBytes, LongestHead)));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw invalid();
    const std::optional<Layout> layout = ReadLayout(bytes, fileBytes);
    if (!layout) throw invalid();

    // Only what the picture needs is read: a file may go on after its pixel rows.
    const long long needed = layout->DataOffset + layout->PixelBytes;
    const std::size_t known = bytes.size();
    if (static_cast<long long>(known) < needed) {
        bytes.resize(static_cast<std::size_t>(needed));
        file.read(reinterpret_cast<char*>(bytes.data() + known),
                  static_cast<std::streamsize>(bytes.size() - known));
        if (!file) throw invalid();
    } else {
        bytes.resize(static_cast<std::size_t>(needed));
    }
    std::optional<Surface> picture = Decode(bytes, *layout);
    if (!picture) throw invalid();
    Picture_ = std::make_shared<const Surface>(std::move(*picture));
    if (stamp) {
        if (Kept_.size() >= KeptPictures) Kept_.erase(Kept_.begin());
        Kept_.push_back({name, *stamp, Picture_});
    }
}

}  // namespace cutsim::raster
