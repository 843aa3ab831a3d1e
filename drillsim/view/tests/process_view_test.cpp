// Pixel tests of the process view on its 369 × 353 surface, with small frame files of our own
// written into a temporary current directory. Every frame pixel carries its family, frame
// number and row in its colour, so a test can tell which file was drawn and where.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <string>

#include "common/desktop/Bitmap.h"
#include "common/desktop/Canvas.h"
#include "common/desktop/Colors.h"
#include "common/desktop/PlatformError.h"
#include "drillsim/model/DrillingSimulation.h"
#include "drillsim/model/IdleDrillingDisplay.h"
#include "drillsim/view/ProcessView.h"

using cutsim::desktop::Bitmap;
using cutsim::desktop::Canvas;
namespace Colors = cutsim::desktop::Colors;
using drillsim::DrawProcessView;
using drillsim::DrillingSimulation;

namespace {

constexpr int FrameHeightPx = 370;

// The colour of row `row` of frame `frameNumber` of a family.
QRgb FramePixel(int family, int frameNumber, int row) {
    return qRgb(family, frameNumber * 40 + (row >> 8), row & 0xFF);
}

// True when column x of the surface shows the dotted axis from row `from` to row `to`: black
// dots and silver gaps in the pattern that starts at the top of the view.
bool DottedAxisAt(const QImage& surface, int x, int from, int to) {
    constexpr int period = cutsim::desktop::DotOnPx + cutsim::desktop::DotOffPx;
    for (int y = from; y <= to; ++y) {
        const QRgb expected =
            y % period < cutsim::desktop::DotOnPx ? Colors::Black : Colors::Silver;
        if (surface.pixel(x, y) != expected) return false;
    }
    return true;
}

}  // namespace

class ProcessViewTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void StartPicture();
    void FrameFileNames_data();
    void FrameFileNames();
    void LargestDrillUsesFamilyFifty();
    void DrillTopIsRoundedHalfToEven_data();
    void DrillTopIsRoundedHalfToEven();
    void PointEnteringTheWorkpiece();
    void ConeFullyInTheMaterial();
    void EnlargingBeforeTheFirstTickKeepsTheDrillingShape();
    void EnlargingCutOutlinesThePreHoleWall();
    void PreHoleShapeWithoutPreHoleInDrillingMode();
    void PreHoleOfZeroWidthIsOneLine();
    void OutOfRangeSizeDrawsThePreviousFrame();
    void MissingFrameStopsAfterThePreHole();
    void DamagedFrameIsNamed_data();
    void DamagedFrameIsNamed();

  private:
    void Draw();
    QRgb At(int x, int y) const { return Surface.pixel(x, y); }
    // Places the drill so that its frame reaches down to row y of the view.
    void PutFrameBottomAt(int y) { Simulation.DrillTopY = y - (FrameHeightPx - 1); }

    QTemporaryDir FrameFolder;
    QString PreviousFolder;
    drillsim::IdleDrillingDisplay Display;
    DrillingSimulation Simulation;
    Bitmap FrameBitmap;
    QImage Surface;
};

void ProcessViewTest::initTestCase() {
    QVERIFY(FrameFolder.isValid());
    // A frame file of every drill of the set, as wide as its picture.
    for (const drillsim::DrillSize& size : drillsim::kDrillSizes) {
        const int family = size.FrameLabel;
        const int halfWidth = size.HalfWidthPx;
        for (int frameNumber = 1; frameNumber <= 6; ++frameNumber) {
            QImage frame(2 * halfWidth + 1, FrameHeightPx, QImage::Format_RGB32);
            for (int row = 0; row < FrameHeightPx; ++row) {
                for (int column = 0; column < frame.width(); ++column) {
                    frame.setPixel(column, row, FramePixel(family, frameNumber, row));
                }
            }
            const QString name = QString("%1_%2.BMP").arg(family).arg(frameNumber);
            QVERIFY(frame.save(FrameFolder.filePath(name), "BMP"));
        }
    }
    PreviousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(FrameFolder.path()));
}

void ProcessViewTest::cleanupTestCase() {
    QDir::setCurrent(PreviousFolder);
}

void ProcessViewTest::init() {
    Simulation = DrillingSimulation(',');
    Simulation.Initialize(Display);
    FrameBitmap = Bitmap();
    Surface = QImage(drillsim::ViewWidthPx, drillsim::ViewHeightPx, QImage::Format_RGB32);
    Surface.fill(Qt::magenta);
}

void ProcessViewTest::Draw() {
    Canvas canvas(Surface);
    DrawProcessView(canvas, Simulation, FrameBitmap);
}

void ProcessViewTest::StartPicture() {
    Draw();
    // Background: white, silver outline on the left, top and bottom edges only.
    QCOMPARE(At(60, 200), Colors::White);
    QCOMPARE(At(0, 200), Colors::Silver);
    QCOMPARE(At(60, 0), Colors::Silver);
    QCOMPARE(At(60, 352), Colors::Silver);
    QCOMPARE(At(368, 200), Colors::White);
    // Workpiece: silver with a black outline along x = 120, 249 and y = 74, 352.
    QCOMPARE(At(130, 200), Colors::Silver);
    QCOMPARE(At(120, 200), Colors::Black);
    QCOMPARE(At(249, 200), Colors::Black);
    QCOMPARE(At(250, 200), Colors::White);
    QCOMPARE(At(130, 352), Colors::Black);
    // "20_6.BMP" with its top-left corner at (163, -300): rows 300 to 369 show.
    QCOMPARE(At(163, 10), FramePixel(20, 6, 310));
    QCOMPARE(At(207, 69), FramePixel(20, 6, 369));
    QCOMPARE(At(162, 10), Colors::White);
    QCOMPARE(At(208, 10), Colors::White);
    QCOMPARE(At(170, 70), Colors::White);
    // The surface line stays black across the drill's width.
    for (int x = 121; x < 249; ++x) {
        if (x != 185) QCOMPARE(At(x, 74), Colors::Black);
    }
    QVERIFY(DottedAxisAt(Surface, 185, 0, 352));
}

void ProcessViewTest::FrameFileNames_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("frameIndex");
    QTest::addColumn<QString>("name");
    QTest::newRow("5 mm, first frame") << 1 << 0 << "5_6.BMP";
    QTest::newRow("20 mm, after one tick") << 4 << 1 << "20_5.BMP";
    QTest::newRow("30 mm, last frame") << 6 << 5 << "30_1.BMP";
    QTest::newRow("35 mm is family 50") << 7 << 2 << "50_4.BMP";
    QTest::newRow("size 0") << 0 << 0 << "";
    QTest::newRow("size 8") << 8 << 0 << "";
    QTest::newRow("frame index -1") << 4 << -1 << "";
    QTest::newRow("frame index 6") << 4 << 6 << "";
}

void ProcessViewTest::FrameFileNames() {
    QFETCH(int, size);
    QFETCH(int, frameIndex);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(drillsim::FrameFileName(size, frameIndex)), name);
}

void ProcessViewTest::LargestDrillUsesFamilyFifty() {
    Simulation.SetDrillSize(7, 20);
    Simulation.FrameIndex = 3;
    Draw();
    QCOMPARE(At(149, 10), FramePixel(50, 3, 310));
    QCOMPARE(At(221, 10), FramePixel(50, 3, 310));
    QCOMPARE(At(148, 10), Colors::White);
    QCOMPARE(At(222, 10), Colors::White);
}

void ProcessViewTest::DrillTopIsRoundedHalfToEven_data() {
    QTest::addColumn<double>("drillTop");
    QTest::addColumn<int>("drawnTop");
    QTest::newRow("-299.5 to -300") << -299.5 << -300;
    QTest::newRow("-298.5 to -298") << -298.5 << -298;
    QTest::newRow("-297.6 to -298") << -297.6 << -298;
}

void ProcessViewTest::DrillTopIsRoundedHalfToEven() {
    QFETCH(double, drillTop);
    QFETCH(int, drawnTop);
    Simulation.DrillTopY = drillTop;
    Draw();
    QCOMPARE(At(170, 10), FramePixel(20, 6, 10 - drawnTop));
}

void ProcessViewTest::PointEnteringTheWorkpiece() {
    // The point is 6 px deep and has cut a radius of 10 px; the shoulder is still at the surface.
    Simulation.ShoulderYPx = 74;
    Simulation.TipYPx = 80;
    Simulation.CutRadiusPx = 10;
    PutFrameBottomAt(80);
    Draw();
    // Along the surface: black outline from the drill's edge to the cut radius, both sides.
    for (int a = 10; a <= 22; ++a) {
        QCOMPARE(At(185 - a, 74), Colors::Black);
        QCOMPARE(At(185 + a, 74), Colors::Black);
    }
    // Row 77: uncut silver beside the drill, one black flank pixel, then the drill frame.
    const QRgb frame = FramePixel(20, 6, 77 - static_cast<int>(Simulation.DrillTopY));
    QCOMPARE(At(165, 77), Colors::Silver);
    QCOMPARE(At(205, 77), Colors::Silver);
    QCOMPARE(At(184, 77), frame);
    QCOMPARE(At(186, 77), frame);
    int leftFlank = 0;
    int rightFlank = 0;
    for (int a = 1; a <= 22; ++a) {
        leftFlank += At(185 - a, 77) == Colors::Black;
        rightFlank += At(185 + a, 77) == Colors::Black;
    }
    QCOMPARE(leftFlank, 1);
    QCOMPARE(rightFlank, 1);
    // The bottom flat of the hole is outlined up to the axis.
    QCOMPARE(At(183, 80), Colors::Black);
    QCOMPARE(At(184, 80), Colors::Black);
    QCOMPARE(At(186, 80), Colors::Black);
}

void ProcessViewTest::ConeFullyInTheMaterial() {
    Simulation.CutRadiusPx = 22;
    Simulation.ShoulderYPx = 90;
    Simulation.TipYPx = 103;
    PutFrameBottomAt(103);
    Draw();
    const int top = static_cast<int>(Simulation.DrillTopY);
    // The hole walls run from the surface down to the shoulder; the drill fills the hole.
    QCOMPARE(At(163, 85), Colors::Black);
    QCOMPARE(At(207, 85), Colors::Black);
    QCOMPARE(At(175, 85), FramePixel(20, 6, 85 - top));
    // Below the shoulder the uncut material beside the cone is silver, also on the wall line.
    QCOMPARE(At(163, 95), Colors::Silver);
    QCOMPARE(At(165, 100), Colors::Silver);
    QCOMPARE(At(205, 100), Colors::Silver);
    QCOMPARE(At(184, 100), FramePixel(20, 6, 100 - top));
}

void ProcessViewTest::EnlargingBeforeTheFirstTickKeepsTheDrillingShape() {
    Simulation.SelectEnlarging();
    Simulation.SetPreHoleDiameter(10);  // p = 11
    Simulation.CutRadiusPx = 22;
    Simulation.ShoulderYPx = 90;
    Simulation.TipYPx = 103;
    PutFrameBottomAt(103);
    Draw();
    // The white pre-hole with black walls at 174 and 196 from the surface down.
    QCOMPARE(At(180, 200), Colors::White);
    QCOMPARE(At(174, 200), Colors::Black);
    QCOMPARE(At(196, 200), Colors::Black);
    QCOMPARE(At(173, 200), Colors::Silver);
    QCOMPARE(At(197, 200), Colors::Silver);
    // EnlargingCut is clear: the cone's silver covers the pre-hole wall at row 100.
    QCOMPARE(At(174, 100), Colors::Silver);
    QCOMPARE(At(196, 100), Colors::Silver);
}

void ProcessViewTest::EnlargingCutOutlinesThePreHoleWall() {
    Simulation.SelectEnlarging();
    Simulation.SetPreHoleDiameter(10);
    Simulation.EnlargingCut = 1;
    Simulation.CutRadiusPx = 22;
    Simulation.ShoulderYPx = 90;
    Simulation.TipYPx = 103;
    Simulation.PreHoleCutYPx = 97;
    PutFrameBottomAt(103);
    Draw();
    const int top = static_cast<int>(Simulation.DrillTopY);
    // Silver between the drill's width and the pre-hole wall below the flank's end...
    QCOMPARE(At(165, 100), Colors::Silver);
    QCOMPARE(At(205, 100), Colors::Silver);
    // ... the black pre-hole wall down to the point, over the drill frame ...
    for (int y = 97; y <= 103; ++y) {
        QCOMPARE(At(174, y), Colors::Black);
        QCOMPARE(At(196, y), Colors::Black);
    }
    // ... and the drill between the walls, the pre-hole white below the point.
    QCOMPARE(At(178, 100), FramePixel(20, 6, 100 - top));
    QCOMPARE(At(178, 120), Colors::White);
}

void ProcessViewTest::PreHoleShapeWithoutPreHoleInDrillingMode() {
    Simulation.SetPreHoleDiameter(10);
    Simulation.EnlargingCut = 1;
    Simulation.CutRadiusPx = 22;
    Simulation.ShoulderYPx = 90;
    Simulation.TipYPx = 103;
    Simulation.PreHoleCutYPx = 97;
    PutFrameBottomAt(103);
    Draw();
    QCOMPARE(At(174, 100), Colors::Black);
    QCOMPARE(At(178, 120), Colors::Silver);
    QCOMPARE(At(174, 200), Colors::Silver);
}

void ProcessViewTest::PreHoleOfZeroWidthIsOneLine() {
    Simulation.SelectEnlarging();  // p stays at its start value 0
    Draw();
    // No white strip: just the column of the axis, where the dotted axis covers the line.
    QCOMPARE(At(184, 200), Colors::Silver);
    QCOMPARE(At(186, 200), Colors::Silver);
    QVERIFY(DottedAxisAt(Surface, 185, 75, 352));
}

void ProcessViewTest::OutOfRangeSizeDrawsThePreviousFrame() {
    Simulation.FrameIndex = 2;
    Draw();
    Simulation.DrillSizeIndex = 8;
    Simulation.FrameIndex = 0;
    Surface.fill(Qt::magenta);
    Draw();
    QCOMPARE(At(163, 10), FramePixel(20, 4, 310));
    QVERIFY(DottedAxisAt(Surface, 185, 0, 352));
}

void ProcessViewTest::MissingFrameStopsAfterThePreHole() {
    QVERIFY(QFile::rename("20_6.BMP", "20_6.saved"));
    Simulation.SelectEnlarging();
    Simulation.SetPreHoleDiameter(10);
    QString error;
    try {
        Draw();
    } catch (const cutsim::desktop::PlatformError& failure) {
        error = QString::fromUtf8(failure.what());
    }
    QVERIFY(QFile::rename("20_6.saved", "20_6.BMP"));
    QVERIFY2(error.contains("20_6.BMP"), qPrintable(error));
    // Background, workpiece and pre-hole are there ...
    QCOMPARE(At(60, 200), Colors::White);
    QCOMPARE(At(130, 200), Colors::Silver);
    QCOMPARE(At(180, 200), Colors::White);
    QCOMPARE(At(174, 200), Colors::Black);
    // ... but neither the drill nor the axis.
    QCOMPARE(At(170, 10), Colors::White);
    QCOMPARE(At(185, 10), Colors::White);
    QCOMPARE(At(185, 11), Colors::White);
    QCOMPARE(At(185, 12), Colors::White);
}

void ProcessViewTest::DamagedFrameIsNamed_data() {
    QTest::addColumn<QByteArray>("content");
    QFile good("20_4.BMP");
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();
    QTest::newRow("truncated") << whole.left(whole.size() / 2);
    QTest::newRow("garbage") << QByteArray(2000, 'x');
    QTest::newRow("empty") << QByteArray();
}

void ProcessViewTest::DamagedFrameIsNamed() {
    QFETCH(QByteArray, content);
    QVERIFY(QFile::rename("20_4.BMP", "20_4.saved"));
    QFile damaged("20_4.BMP");
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(content);
    damaged.close();
    Simulation.FrameIndex = 2;  // frame number 4
    QString error;
    try {
        Draw();
    } catch (const cutsim::desktop::PlatformError& failure) {
        error = QString::fromUtf8(failure.what());
    }
    QVERIFY(QFile::remove("20_4.BMP"));
    QVERIFY(QFile::rename("20_4.saved", "20_4.BMP"));
    QCOMPARE(error, "Bitmap image is not valid: 20_4.BMP");
}

QTEST_GUILESS_MAIN(ProcessViewTest)
#include "process_view_test.moc"
