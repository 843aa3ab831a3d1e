#include "common/desktop/Bitmap.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "common/desktop/PlatformError.h"

namespace cutsim::desktop {

namespace {

// BMP file layout: a 14-byte file header (the offset of the pixel data at byte 10), then the
// information header, whose first four bytes give its size: 12 for the old core header
// (16-bit width and height), 40 or more for the later ones (32-bit width and height, a
// negative height for top-down rows, and a compression method).
constexpr int FileHeaderBytes = 14;
constexpr quint32 CoreHeaderBytes = 12;
constexpr quint32 InfoHeaderBytes = 40;
// Compression methods whose pixel rows are stored plainly, one after another.
constexpr quint32 PlainRgb = 0;
constexpr quint32 BitFields = 3;
constexpr quint32 AlphaBitFields = 6;

// False when the header of an uncompressed bitmap declares more pixel rows than the file
// holds; Qt's reader would silently leave the missing rows blank.
bool PixelRowsComplete(QFile& file) {
    const QByteArray head = file.peek(FileHeaderBytes + InfoHeaderBytes);
    if (head.size() < FileHeaderBytes + static_cast<int>(CoreHeaderBytes)) return true;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const quint32 dataOffset = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes + FileHeaderBytes);
    long long width = 0;
    long long height = 0;
    long long bitsPerPixel = 0;
    if (headerSize == CoreHeaderBytes) {
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
    } else if (headerSize >= InfoHeaderBytes && head.size() >= FileHeaderBytes + 40) {
        const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
        if (compression != PlainRgb && compression != BitFields && compression != AlphaBitFields) {
            return true;
        }
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qFromLittleEndian<qint32>(bytes + 22);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    } else {
        return true;
    }
    if (height < 0) height = -height;
    if (width <= 0 || bitsPerPixel <= 0) return true;  // Qt's reader refuses these itself
    const long long rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    // A declared size beyond 64 bits is no file that could hold its rows.
    long long pixelBytes = 0;
    if (__builtin_mul_overflow(rowBytes, height, &pixelBytes)) return false;
    return file.size() - static_cast<long long>(dataOffset) >= pixelBytes;
}

}  // namespace

Bitmap::Bitmap(const QImage& picture) : Picture_(picture.convertToFormat(QImage::Format_RGB32)) {}

void Bitmap::LoadFromFile(const std::string& name, InvalidText invalidText) {
    QFile file(QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw MissingFileError(name);
    }
    const auto invalid = [&name, invalidText] {
        std::string text = "Bitmap image is not valid";
        if (invalidText == InvalidText::NamingFile) text += ": " + name;
        return PlatformError(text);
    };
    if (!PixelRowsComplete(file)) throw invalid();
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(MaxPictureBytes / (1024 * 1024));
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() ||
        static_cast<long long>(size.width()) * size.height() * 4 > MaxPictureBytes) {
        throw invalid();
    }
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) {
        throw invalid();
    }
    Picture_ = picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace cutsim::desktop
