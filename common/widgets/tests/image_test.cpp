// The picture control shows its canvas's pixels as they are, without a copy between them.
#include "common/widgets/Image.h"

#include <QTest>

#include "common/widgets/Colors.h"

using namespace cutsim::desktop;

class ImageTest : public QObject {
    Q_OBJECT

  private slots:
    void ImageShowsItsCanvasUnscaled();
    void PictureSharesTheCanvasPixels();
};

void ImageTest::ImageShowsItsCanvasUnscaled() {
    Image image(5, 4);
    QCOMPARE(image.size(), QSize(5, 4));
    QCOMPARE(image.Picture().pixel(4, 3), Colors::White);
    cutsim::raster::Canvas& canvas = image.Canvas();
    canvas.Brush.Color = Colors::Silver;
    canvas.Pen.Color = Colors::Black;
    canvas.Rectangle(1, 1, 4, 4);
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, image.Picture());
    QCOMPARE(shown.pixel(2, 2), Colors::Silver);
    QCOMPARE(shown.pixel(3, 3), Colors::Black);
    QCOMPARE(shown.pixel(0, 0), Colors::White);
}

void ImageTest::PictureSharesTheCanvasPixels() {
    Image image(6, 3);
    const uchar* pixels = image.Picture().constBits();
    QCOMPARE(image.Picture().format(), QImage::Format_RGB32);
    QCOMPARE(image.Picture().bytesPerLine(), 6 * 4);
    cutsim::raster::Canvas& canvas = image.Canvas();
    canvas.Pen.Color = Colors::Red;
    canvas.MoveTo(0, 2);
    canvas.LineTo(6, 2);
    // Drawn on the canvas, seen in the picture at once, in the same memory.
    QCOMPARE(image.Picture().pixel(5, 2), Colors::Red);
    QCOMPARE(image.Picture().constBits(), pixels);
    QCOMPARE(image.Picture().pixel(5, 1), Colors::White);
}

QTEST_MAIN(ImageTest)
#include "image_test.moc"
