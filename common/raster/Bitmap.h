#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/raster/Surface.h"

namespace cutsim::raster {

// A reusable bitmap, such as the process view's frame bitmap: created once, empty, and loaded
// again from a file on every drawing. It holds an opaque picture.
//
// A run loads the same few frame files over and over, twenty times a second, so the bitmap keeps
// the last pictures it decoded together with what identified each file then (device, inode,
// size, modification and status-change times). A file that still shows the same identity is not
// read again; one that was changed, replaced, removed or made unreadable in any way is read as
// if for the first time, with the same errors. A file changed within the last SettledAfter is
// never kept, so that two writes too close together for the file system's clock to tell apart
// are both seen.
class Bitmap {
  public:
    using Clock = std::chrono::system_clock;
    // How long a file must have stood unchanged before its decoded picture is kept: longer than
    // the coarsest modification-time step of the file systems a program may run from (2 s on
    // FAT).
    static constexpr std::chrono::seconds SettledAfter{3};
    // Decoded pictures kept: two sets of six frames, as when the tool size changes back and
    // forth.
    static constexpr std::size_t KeptPictures = 12;

    // Whether the error of a file that is no valid picture names the file.
    enum class InvalidText {
        Plain,       // "Bitmap image is not valid"
        NamingFile,  // "Bitmap image is not valid: <name>"
    };

    // An empty bitmap: no picture, 0 × 0 pixels; Canvas::Draw paints nothing for it.
    Bitmap() = default;
    // A bitmap holding the picture with every pixel made opaque (for tests and generators that
    // make pictures without files).
    explicit Bitmap(Surface picture);

    // Replaces the picture with the Windows bitmap (BMP) file `name`, a path in UTF-8; a bare
    // name is looked up in the current directory only. Only the BMP format is read, whatever the
    // name's extension: uncompressed or bit-field pixels of 1, 4, 8, 16, 24 or 32 bits, rows
    // bottom-up or top-down, with the Windows information headers (40, 56, 108 or 124 bytes) or
    // the old core header (12 bytes, 24-bit pixels only). A picture declaring more than
    // MaxPictureBytes of pixels is refused.
    // Throws MissingFileError "Cannot open file <name>" when the file is missing or cannot be
    // opened for reading, and PlatformError "Bitmap image is not valid" when its content is no
    // complete, valid BMP picture of those kinds, followed by ": <name>" with
    // InvalidText::NamingFile. A failed load leaves the previous picture as it was.
    void LoadFromFile(const std::string& name, InvalidText invalidText = InvalidText::Plain);
    // The same, with `now` the moment that tells a settled file from one changed just now.
    void LoadFromFile(const std::string& name, InvalidText invalidText, Clock::time_point now);

    bool Empty() const { return Picture().Empty(); }
    int Width() const { return Picture().Width(); }
    int Height() const { return Picture().Height(); }
    // The picture, every pixel opaque; 0 × 0 while the bitmap is empty.
    const Surface& Picture() const;

    // Upper bound of the decoded picture, bytes (64 MiB: far above any frame or instruction
    // picture, far below what a forged header could make us allocate).
    static constexpr int MaxPictureBytes = 64 * 1024 * 1024;

    // What identifies the content of a file without reading it.
    struct FileStamp {
        std::uint64_t Device = 0;
        std::uint64_t Inode = 0;
        std::int64_t Bytes = 0;
        std::int64_t ModifiedNs = 0;
        std::int64_t StatusChangedNs = 0;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    // The stamp of the regular file `name` when neither its content nor its status changed
    // within SettledAfter before `now`; nothing otherwise, or when it cannot be looked up.
    static std::optional<FileStamp> SettledStamp(const std::string& name, Clock::time_point now);

  private:
    struct Decoded {
        std::string Name;
        FileStamp Stamp;
        std::shared_ptr<const Surface> Picture;
    };

    // Shared with the kept pictures: showing a kept picture again copies no pixels.
    std::shared_ptr<const Surface> Picture_;
    std::vector<Decoded> Kept_;  // the most recently used last
};

}  // namespace cutsim::raster
