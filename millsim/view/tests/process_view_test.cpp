#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "common/desktop/Colors.h"
#include "common/desktop/PlatformError.h"
#include "millsim/model/IdleMillingDisplay.h"
#include "millsim/view/ProcessView.h"

using cutsim::desktop::Bitmap;
using cutsim::desktop::Canvas;
using cutsim::desktop::DotOffPx;
using cutsim::desktop::DotOnPx;
using cutsim::desktop::PlatformError;
namespace Colors = cutsim::desktop::Colors;

namespace {

// The plain colour of the test frame of a tooth count and frame number (1..6), so that every
// file shows which one was loaded.
QRgb FrameColour(int teeth, int frameNumber) {
    return qRgb(teeth * 10, frameNumber * 40, 100);
}

}  // namespace

class ProcessViewTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir Folder_;
    QString PreviousFolder_;
    millsim::IdleMillingDisplay Display_;
    std::unique_ptr<millsim::MillingSimulation> Model_;
    Bitmap FrameBitmap_;
    QImage Surface_;

    // Paints the view of the current model state on a fresh grey surface, so that every pixel
    // the view leaves alone shows.
    void Paint() {
        Surface_ = QImage(millsim::ViewWidthPx, millsim::ViewHeightPx, QImage::Format_RGB32);
        Surface_.fill(qRgb(1, 2, 3));
        Canvas canvas(Surface_);
        millsim::DrawProcessView(canvas, *Model_, FrameBitmap_);
    }
    QRgb At(int x, int y) const { return Surface_.pixel(x, y); }

  private slots:
    void initTestCase() {
        QVERIFY(Folder_.isValid());
        PreviousFolder_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(Folder_.path()));
        for (int teeth : {8, 12, 16, 24}) {
            for (int frame = 1; frame <= 6; ++frame) {
                QImage picture(270, 220, QImage::Format_RGB32);
                picture.fill(FrameColour(teeth, frame));
                QVERIFY(picture.save(QStringLiteral("%1_%2.BMP").arg(teeth).arg(frame), "BMP"));
            }
        }
    }
    void cleanupTestCase() { QDir::setCurrent(PreviousFolder_); }

    void init() {
        Model_ = std::make_unique<millsim::MillingSimulation>();
        Model_->Initialize(Display_);
        FrameBitmap_ = Bitmap();
    }

    void FrameFileNames_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("name");
        QTest::newRow("first of 8 teeth") << 1 << 0 << "8_1.BMP";
        QTest::newRow("12 teeth, fourth") << 2 << 3 << "12_4.BMP";
        QTest::newRow("16 teeth, fifth") << 3 << 4 << "16_5.BMP";
        QTest::newRow("last of 24 teeth") << 4 << 5 << "24_6.BMP";
        QTest::newRow("size 0") << 0 << 0 << "";
        QTest::newRow("size 5") << 5 << 0 << "";
        QTest::newRow("frame -1") << 1 << -1 << "";
        QTest::newRow("frame 6") << 1 << 6 << "";
    }
    void FrameFileNames() {
        QFETCH(int, size);
        QFETCH(int, frame);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(millsim::FrameFileName(size, frame)), name);
    }

    void StartPicture() {
        Paint();
        // Background with its silver frame, the cutter frame "8_1.BMP" at (90, 1).
        QCOMPARE(At(0, 100), Colors::Silver);
        QCOMPARE(At(368, 100), Colors::Silver);
        QCOMPARE(At(50, 100), Colors::White);
        QCOMPARE(At(90, 1), FrameColour(8, 1));
        QCOMPARE(At(359, 220), FrameColour(8, 1));
        QCOMPARE(At(89, 1), Colors::White);
        QCOMPARE(At(360, 1), Colors::White);
        // The workpiece: columns 0 to 79, rows 205 to 280, outlined in black.
        QCOMPARE(At(40, 204), Colors::White);
        QCOMPARE(At(40, 205), Colors::Black);
        QCOMPARE(At(40, 250), Colors::Silver);
        QCOMPARE(At(40, 280), Colors::Black);
        QCOMPARE(At(0, 250), Colors::Black);
        QCOMPARE(At(79, 250), Colors::Black);
        QCOMPARE(At(80, 250), Colors::White);
        // No profile: the frame is whole where the profile would begin.
        QCOMPARE(At(90, 212), FrameColour(8, 1));
        // The dotted axis on column 225 down to row 239, its gaps silver.
        for (int y = 0; y < 240; ++y) {
            const bool dot = y % (DotOnPx + DotOffPx) < DotOnPx;
            QCOMPARE(At(225, y), dot ? Colors::Black : Colors::Silver);
        }
        QCOMPARE(At(225, 240), Colors::White);
        // The strip: rows 204 to 219 of columns 360 to 367, white over the white background.
        QCOMPARE(At(360, 204), Colors::White);
        QCOMPARE(At(367, 219), Colors::White);
    }

    // After a reset the entry profile keeps the values of the last run (top to x 90, ramp down
    // to (99, 221)); it shows only once the workpiece reaches past the cutter's left edge.
    void ProfileOnlyPastTheCutterEdge_data() {
        QTest::addColumn<int>("travel");
        QTest::addColumn<QRgb>("underRamp");
        QTest::newRow("travel 10: no profile") << 10 << FrameColour(8, 1);
        QTest::newRow("travel 11: profile") << 11 << Colors::Silver;
    }
    void ProfileOnlyPastTheCutterEdge() {
        QFETCH(int, travel);
        QFETCH(QRgb, underRamp);
        Model_->TravelPx = travel;
        Model_->ProfileTopEndX = 1;
        Model_->ProfileRampEndX = 10;
        Model_->ProfileRampEndDepthPx = 0;
        Paint();
        QCOMPARE(At(92, 215), underRamp);
    }

    void ProfileUnderTheCutter() {
        // Well into the cut: uncut top to x 90, ramp down to (99, 221), cut surface to the end.
        Model_->TravelPx = 100;
        Model_->ProfileTopEndX = 1;
        Model_->ProfileRampEndX = 10;
        Model_->ProfileRampEndDepthPx = 0;
        Paint();
        QCOMPARE(At(92, 215), Colors::Silver);     // allowance left under the ramp
        QCOMPARE(At(97, 210), FrameColour(8, 1));  // cut away: the cutter shows
        QCOMPARE(At(150, 221), Colors::Black);     // the cut surface line
        QCOMPARE(At(150, 230), Colors::Silver);    // the workpiece below it
        QCOMPARE(At(179, 230), Colors::Black);     // the workpiece's right end
        QCOMPARE(At(180, 230), Colors::White);
        QCOMPARE(At(225, 230), Colors::Black);  // the axis goes on into the workpiece
        QCOMPARE(At(225, 233), Colors::Silver);
    }

    void BandToTheRightEdge() {
        Model_->TravelPx = 369;
        Model_->ProfileTopEndX = 1;
        Model_->ProfileRampEndX = 10;
        Model_->ProfileRampEndDepthPx = 0;
        Paint();
        // The band's right outline is clipped away: column 368 keeps the allowance.
        QCOMPARE(At(368, 210), Colors::Silver);
        QCOMPARE(At(368, 205), Colors::Black);
        // The strip removes it in columns 360 to 367, rows 204 to 219; row 220 keeps it.
        QCOMPARE(At(360, 205), Colors::White);
        QCOMPARE(At(367, 219), Colors::White);
        QCOMPARE(At(363, 220), Colors::Silver);
        QCOMPARE(At(363, 250), Colors::Silver);
    }

    void LargerCutterThinnerLayer() {
        Model_->SetCutterDiameter(240);
        QCOMPARE(Model_->DepthPx, 7);
        Paint();
        QCOMPARE(At(40, 213), Colors::White);
        QCOMPARE(At(40, 214), Colors::Black);
        QCOMPARE(At(40, 215), Colors::Silver);
        // The cutter keeps its size.
        QCOMPARE(At(90, 1), FrameColour(8, 1));
        QCOMPARE(At(359, 220), FrameColour(8, 1));
        QCOMPARE(At(360, 1), Colors::White);
    }

    void FrameOfSizeAndPhase() {
        Model_->SetCutterSize(3);
        Model_->FrameIndex = 4;
        Paint();
        QCOMPARE(At(200, 100), FrameColour(16, 5));
    }

    void SizeOutsideTheTableDrawsTheLastPicture() {
        Paint();
        Model_->CutterSizeIndex = 5;
        Model_->FrameIndex = 3;
        Paint();
        QCOMPARE(At(200, 100), FrameColour(8, 1));
        // Before any load there is nothing to draw.
        FrameBitmap_ = Bitmap();
        Paint();
        QCOMPARE(At(200, 100), Colors::White);
        QCOMPARE(At(225, 0), Colors::Black);
    }

    void MissingFrameStopsAfterTheWorkpiece() {
        QVERIFY(QFile::rename("8_1.BMP", "8_1.hidden"));
        QString error;
        try {
            Paint();
        } catch (const PlatformError& failure) {
            error = QString::fromUtf8(failure.what());
        }
        QVERIFY(QFile::rename("8_1.hidden", "8_1.BMP"));
        QCOMPARE(error, QStringLiteral("Cannot open file 8_1.BMP"));
        // Background and workpiece only: no cutter, no axis.
        QCOMPARE(At(40, 205), Colors::Black);
        QCOMPARE(At(40, 250), Colors::Silver);
        QCOMPARE(At(200, 100), Colors::White);
        QCOMPARE(At(225, 0), Colors::Silver);
        QCOMPARE(At(225, 100), Colors::White);
    }

    void DamagedFrameKeepsThePlainText() {
        QVERIFY(QFile::rename("8_1.BMP", "8_1.hidden"));
        QFile damaged("8_1.BMP");
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(2000, 'x'));
        damaged.close();
        QString error;
        try {
            Paint();
        } catch (const PlatformError& failure) {
            error = QString::fromUtf8(failure.what());
        }
        QVERIFY(QFile::remove("8_1.BMP"));
        QVERIFY(QFile::rename("8_1.hidden", "8_1.BMP"));
        QCOMPARE(error, QStringLiteral("Bitmap image is not valid"));
    }
};

QTEST_MAIN(ProcessViewTest)
#include "process_view_test.moc"
