// The raster layer's frame bitmap reads BMP files to the same pixels as Qt's own reader: the
// programs' frame pictures, and pictures of every kind Qt writes, laid out bottom-up and
// top-down.
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "common/raster/Bitmap.h"

using cutsim::raster::Bitmap;

namespace {

// The first difference between the bitmap and Qt's picture; empty when they are the same.
QString Difference(const Bitmap& bitmap, const QImage& expected) {
    // Both readers are compared in RGB32, so Qt's indexed, one-bit and ARGB readings come out in
    // the same pixel form as the bitmap's.
    const QImage picture = expected.convertToFormat(QImage::Format_RGB32);
    if (bitmap.Width() != picture.width() || bitmap.Height() != picture.height()) {
        return QString("size %1 x %2, Qt reads %3 x %4")
            .arg(bitmap.Width())
            .arg(bitmap.Height())
            .arg(picture.width())
            .arg(picture.height());
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The scan goes row by row from the top-left pixel and returns at the first mismatch,
            // so a failure names one pixel rather than flooding the log.
            if (bitmap.Picture().Pixel(x, y) != picture.pixel(x, y)) {
                return QString("pixel (%1, %2) is %3, Qt reads %4")
                    .arg(x)
                    .arg(y)
                    .arg(bitmap.Picture().Pixel(x, y), 8, 16)
                    .arg(picture.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

// A picture with a different colour in every pixel, so that a mirrored, shifted or
// channel-swapped reading shows.
QImage Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 37, y * 53, (x + y) * 11));
    }
    return image;
}

// Qt writes the file into memory, so a row can get its bytes changed before anything reaches the
// disk.
QByteArray BmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The same file with its rows stored top-down: a negative height and the rows reversed.
QByteArray TopDown(const QByteArray& bottomUp) {
    QByteArray bytes = bottomUp;
    const auto* head = reinterpret_cast<const uchar*>(bytes.constData());
    // The header fields are little-endian whatever the host, hence qFromLittleEndian.
    const quint32 dataOffset = qFromLittleEndian<quint32>(head + 10);
    const qint32 width = qFromLittleEndian<qint32>(head + 18);
    const qint32 height = qFromLittleEndian<qint32>(head + 22);
    const quint16 bits = qFromLittleEndian<quint16>(head + 28);
    // Each stored row is padded to a multiple of four bytes: 13 pixels of 24 bits give (312 + 31)
    // / 32 * 4 = 40 bytes, 39 of pixels and one of padding.
    const int rowBytes = (width * bits + 31) / 32 * 4;
    // Rows are read from the untouched `bottomUp` and written into `bytes`, so a row already
    // swapped is never read again; rows keep their length, so the file size and data offset stay
    // as they were.
    for (int row = 0; row < height; ++row) {
        bytes.replace(dataOffset + row * rowBytes, rowBytes,
                      bottomUp.mid(dataOffset + (height - 1 - row) * rowBytes, rowBytes));
    }
    // Only after the rows are swapped is the height negated, for example 7 becoming -7, which
    // marks the rows as stored top-down.
    qToLittleEndian<qint32>(-height, bytes.data() + 22);
    return bytes;
}

}  // namespace

class FrameBitmapTest : public QObject {
    Q_OBJECT

  private slots:
    void FramePicturesAsQtReadsThem_data();
    void FramePicturesAsQtReadsThem();
    void PicturesQtWritesAsQtReadsThem_data();
    void PicturesQtWritesAsQtReadsThem();
};

void FrameBitmapTest::FramePicturesAsQtReadsThem_data() {
    QTest::addColumn<QString>("path");
    int count = 0;
    // Frame pictures from both programs' asset folders are gathered, each becoming one data row
    // named after its file.
    for (const char* folder : {DRILLSIM_ASSETS_DIR, MILLSIM_ASSETS_DIR}) {
        QDirIterator files(folder, {"*.BMP"}, QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
            ++count;
        }
    }
    // The check fails when the folders together hold fewer than 48 pictures, so a wrong folder
    // cannot leave the test with no rows and let it pass.
    QVERIFY(count >= 2 * 24);
}

void FrameBitmapTest::FramePicturesAsQtReadsThem() {
    QFETCH(QString, path);
    const QImage expected(path, "BMP");
    QVERIFY(!expected.isNull());
    Bitmap bitmap;
    bitmap.LoadFromFile(path.toStdString());
    const QString difference = Difference(bitmap, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void FrameBitmapTest::PicturesQtWritesAsQtReadsThem_data() {
    QTest::addColumn<QByteArray>("file");
    // The pattern is converted into each format Qt writes, so every colour layout the bitmap
    // reader handles is built from one source.
    const QImage pattern = Pattern(13, 7);  // rows of 24-bit pixels need padding
    const QByteArray direct = BmpBytes(pattern);
    QTest::newRow("24-bit") << direct;
    QTest::newRow("24-bit, top-down") << TopDown(direct);
    // Bytes past the last row must be ignored by both readers.
    QTest::newRow("24-bit, bytes after the rows") << direct + QByteArray(100, 'x');
    QTest::newRow("32-bit with colour masks")
        << BmpBytes(pattern.convertToFormat(QImage::Format_ARGB32));
    QImage translucent = pattern.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < translucent.width(); ++x) {
        translucent.setPixel(x, 0, qRgba(200, 100, 50, x * 19));  // alpha 0 .. 228
    }
    QTest::newRow("32-bit with colour masks, translucent") << BmpBytes(translucent);
    const QByteArray indexed = BmpBytes(pattern.convertToFormat(QImage::Format_Indexed8));
    QTest::newRow("8-bit colour table") << indexed;
    QTest::newRow("8-bit colour table, top-down") << TopDown(indexed);
    QTest::newRow("1-bit colour table") << BmpBytes(pattern.convertToFormat(QImage::Format_Mono));
}

void FrameBitmapTest::PicturesQtWritesAsQtReadsThem() {
    QFETCH(QByteArray, file);
    // The bitmap loads only from a path, so each file is written into a temporary folder that is
    // removed when the test ends.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("frame.BMP");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    // Closing flushes the bytes before Qt and the bitmap open the file.
    out.close();
    const QImage expected(path, "BMP");
    QVERIFY(!expected.isNull());
    Bitmap bitmap;
    bitmap.LoadFromFile(path.toStdString());
    const QString difference = Difference(bitmap, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Only QImage and files are used, so no window system is needed.
QTEST_GUILESS_MAIN(FrameBitmapTest)
#include "frame_bitmap_test.moc"
