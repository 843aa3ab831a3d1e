// Loading the frame bitmap from files made on the spot in a temporary current directory.
#include "common/desktop/Bitmap.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "common/desktop/PlatformError.h"

using namespace cutsim::desktop;

namespace {

// Builds a filled RGB32 picture whose top-left pixel alone has its own colour, so a load that
// flips or shifts rows or columns shows up at pixel (0, 0).
QImage Picture(int width, int height, QRgb color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    return image;
}

// Encodes the picture as BMP in memory, so the test files hold real BMP bytes and broken variants
// can be cut from them with left().
QByteArray BmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A bitmap header that declares a picture of width × height at the given colour depth, and
// no pixel data.
QByteArray ForgedHeader(qint32 width, qint32 height, qint16 bitsPerPixel = 24) {
    // The 54 bytes are the BMP file header and 40-byte info header, written little-endian; the
    // file size and pixel data offset both say 54, so none of the declared pixels follow.
    QByteArray bytes(54, '\0');
    auto put32 = [&bytes](int at, qint32 value) { qToLittleEndian(value, bytes.data() + at); };
    auto put16 = [&bytes](int at, qint16 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    put16(26, 1);
    put16(28, bitsPerPixel);
    return bytes;
}

// Writes the bytes under the given name in the current directory; a failed open records a test
// failure through QVERIFY.
void Write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class BitmapTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void LoadsGoodFileByBareName();
    void FailedLoadKeepsPreviousPicture_data();
    void FailedLoadKeepsPreviousPicture();

  private:
    // Holds every test file; the directory goes away with the test object.
    QTemporaryDir Folder_;
    // The working directory before the test, restored by cleanupTestCase.
    QString OldCurrent_;
};

void BitmapTest::initTestCase() {
    QVERIFY(Folder_.isValid());
    OldCurrent_ = QDir::currentPath();
    // With the temporary folder as current directory, every load can use a bare file name.
    QVERIFY(QDir::setCurrent(Folder_.path()));
    const QByteArray good = BmpBytes(Picture(7, 5, qRgb(192, 192, 192)));
    Write("20_6.BMP", good);
    // Dropping the last 20 bytes keeps a valid header with too few pixel bytes; keeping only 30
    // bytes cuts into the header itself.
    Write("truncated.BMP", good.left(good.size() - 20));
    Write("header only.BMP", good.left(30));
    Write("garbage.BMP", QByteArray("This is no bitmap at all, just text.\n").repeated(4));
    Write("empty.BMP", QByteArray());
    // Headers alone, one declaring a picture far too large and one a negative width.
    Write("huge.BMP", ForgedHeader(100000, 100000));
    Write("negative.BMP", ForgedHeader(-5, 5));
    // Row size times height beyond any 64-bit size.
    Write("beyond size.BMP", ForgedHeader(0x7fffffff, 0x7fffffff, 0x7fff));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Picture(4, 4, qRgb(0, 0, 255)).save(&buffer, "PNG");
    // Valid image data of another format under a .BMP name, which the load must still refuse.
    Write("png inside.BMP", png);
    // A directory with a bitmap's name, which cannot be opened as a file.
    QDir().mkdir("folder.BMP");
}

void BitmapTest::cleanupTestCase() {
    QDir::setCurrent(OldCurrent_);
}

void BitmapTest::LoadsGoodFileByBareName() {
    Bitmap bitmap;
    QVERIFY(bitmap.Empty());
    bitmap.LoadFromFile("20_6.BMP");
    QCOMPARE(bitmap.Width(), 7);
    QCOMPARE(bitmap.Height(), 5);
    QCOMPARE(bitmap.Picture().format(), QImage::Format_RGB32);
    // The marked pixel back at (0, 0) and the fill at the opposite corner (6, 4) show that the
    // picture was not flipped or shifted.
    QCOMPARE(bitmap.Picture().pixel(0, 0), qRgb(1, 2, 3));
    QCOMPARE(bitmap.Picture().pixel(6, 4), qRgb(192, 192, 192));
}

// Each row names a file that must fail to load, with the error text expected when the
// invalid-picture text does not name the file.
void BitmapTest::FailedLoadKeepsPreviousPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "50_6.BMP"
                             << "Cannot open file 50_6.BMP";
    QTest::newRow("other case of a name") << "20_6.bmp"
                                          << "Cannot open file 20_6.bmp";
    QTest::newRow("a folder") << "folder.BMP"
                              << "Cannot open file folder.BMP";
    QTest::newRow("truncated pixels") << "truncated.BMP"
                                      << "Bitmap image is not valid";
    QTest::newRow("truncated header") << "header only.BMP"
                                      << "Bitmap image is not valid";
    QTest::newRow("garbage") << "garbage.BMP"
                             << "Bitmap image is not valid";
    QTest::newRow("empty file") << "empty.BMP"
                                << "Bitmap image is not valid";
    QTest::newRow("100000 x 100000 declared") << "huge.BMP"
                                              << "Bitmap image is not valid";
    QTest::newRow("declared size beyond 64 bits") << "beyond size.BMP"
                                                  << "Bitmap image is not valid";
    QTest::newRow("negative width") << "negative.BMP"
                                    << "Bitmap image is not valid";
    QTest::newRow("another format") << "png inside.BMP"
                                    << "Bitmap image is not valid";
}

void BitmapTest::FailedLoadKeepsPreviousPicture() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    // The same failure with the file named after an invalid picture's text (a missing file is
    // named either way).
    const QString named = message.startsWith("Bitmap image") ? message + ": " + name : message;
    // Both InvalidText modes run on a fresh Bitmap that first holds the good picture, so every
    // failure meets a non-empty earlier state.
    for (const auto& [invalidText, expected] :
         {std::pair{Bitmap::InvalidText::Plain, message},
          std::pair{Bitmap::InvalidText::NamingFile, named}}) {
        Bitmap bitmap;
        bitmap.LoadFromFile("20_6.BMP");
        const QImage before = bitmap.Picture();
        try {
            bitmap.LoadFromFile(name.toStdString(), invalidText);
            QFAIL("the load should have failed");
        } catch (const PlatformError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), expected);
        }
        // The failed load must leave the earlier picture exactly as it was.
        QCOMPARE(bitmap.Picture(), before);
    }
}

QTEST_GUILESS_MAIN(BitmapTest)
#include "bitmap_test.moc"
