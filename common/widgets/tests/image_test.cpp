// The picture control shows its canvas's pixels as they are, without a copy between them.
#include "common/widgets/Image.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include "common/widgets/Colors.h"

using namespace cutsim::desktop;

class ImageTest : public QObject {
    Q_OBJECT

  private slots:
    void ImageShowsItsCanvasUnscaled();
    void PictureSharesTheCanvasPixels();
    void RedrawRepaintsOnlyWhatChanged();
};

namespace {

// Records the rectangles the control is asked to paint.
class PaintRecorder : public QObject {
  public:
    QList<QRect> Rects;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) Rects.append(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

}  // namespace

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

void ImageTest::RedrawRepaintsOnlyWhatChanged() {
    Image image(40, 30);
    image.show();
    QVERIFY(QTest::qWaitForWindowExposed(&image));
    PaintRecorder recorder;
    image.installEventFilter(&recorder);
    const auto drawWithBox = [](int left) {
        return [left](cutsim::raster::Canvas& canvas) {
            canvas.Brush.Color = Colors::White;
            canvas.Pen.Color = Colors::White;
            canvas.Rectangle(0, 0, 40, 30);
            canvas.Brush.Color = Colors::Silver;
            canvas.Pen.Color = Colors::Black;
            canvas.Rectangle(left, 10, left + 5, 20);
        };
    };
    // The box drawn, then moved two pixels right: only the pixels it left and covered.
    image.Redraw(drawWithBox(10));
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Rects, QList<QRect>{QRect(10, 10, 5, 10)});
    recorder.Rects.clear();
    image.Redraw(drawWithBox(12));
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Rects, QList<QRect>{QRect(10, 10, 7, 10)});
    // The same picture again: nothing to repaint.
    recorder.Rects.clear();
    image.Redraw(drawWithBox(12));
    QCoreApplication::processEvents();
    QVERIFY(recorder.Rects.isEmpty());
    // A drawing through the canvas shows, and a redraw that covers it again shows that too:
    // what is on the screen is read back from the window.
    const auto onScreen = [&image] {
        return image.screen()
            ->grabWindow(image.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    image.Canvas().Rectangle(30, 0, 35, 5);
    QCoreApplication::processEvents();
    QCOMPARE(onScreen().pixel(32, 2), Colors::Silver);
    image.Redraw(drawWithBox(12));
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(), image.Picture());
}

QTEST_MAIN(ImageTest)
#include "image_test.moc"
