#pragma once

#include <QImage>
#include <string>

namespace cutsim::desktop {

// A reusable bitmap, such as the process view's frame bitmap: created once, empty, and loaded
// again from a file on every drawing. It holds an opaque RGB32 picture.
class Bitmap {
  public:
    // Whether the error of a file that is no valid picture names the file.
    enum class InvalidText {
        Plain,       // "Bitmap image is not valid"
        NamingFile,  // "Bitmap image is not valid: <name>"
    };

    // An empty bitmap: no picture, 0 × 0 pixels; Canvas::Draw paints nothing for it.
    Bitmap() = default;
    // A bitmap holding a copy of the picture, converted to opaque RGB32 (for tests and
    // generators that make pictures without files).
    explicit Bitmap(const QImage& picture);

    // Replaces the picture with the Windows bitmap (BMP) file `name`, a path in UTF-8; a bare
    // name is looked up in the current directory only. Only the BMP format is read, whatever the
    // name's extension, and a picture declaring more than MaxPictureBytes of pixels is refused.
    // Throws PlatformError "Cannot open file <name>" when the file is missing or cannot be
    // opened for reading, and "Bitmap image is not valid" when its content is no complete,
    // valid BMP picture, followed by ": <name>" with InvalidText::NamingFile. A failed load
    // leaves the previous picture as it was.
    void LoadFromFile(const std::string& name, InvalidText invalidText = InvalidText::Plain);

    bool Empty() const { return Picture_.isNull(); }
    int Width() const { return Picture_.width(); }
    int Height() const { return Picture_.height(); }
    // The picture, RGB32; a null image while the bitmap is empty.
    const QImage& Picture() const { return Picture_; }

    // Upper bound of the decoded picture, bytes (64 MiB: far above any frame or instruction
    // picture, far below what a forged header could make us allocate).
    static constexpr int MaxPictureBytes = 64 * 1024 * 1024;

  private:
    QImage Picture_;
};

}  // namespace cutsim::desktop
