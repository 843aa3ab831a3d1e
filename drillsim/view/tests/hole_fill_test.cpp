// The drill fills the hole it cuts: painted with the program's own frame files, for every drill
// size, every frame and depth after depth, in drilling and in enlarging, no white pixel lies
// inside the hole outline (between the walls, below the surface line, above the hole bottom),
// except in the white strip of the hole drilled beforehand.

#include <QDir>
#include <QImage>
#include <QtTest>
#include <cstdlib>

#include "common/desktop/Bitmap.h"
#include "common/desktop/Canvas.h"
#include "common/desktop/Colors.h"
#include "drillsim/model/DrillingSimulation.h"
#include "drillsim/model/IdleDrillingDisplay.h"
#include "drillsim/view/ProcessView.h"

using cutsim::desktop::Bitmap;
using cutsim::desktop::Canvas;
namespace Colors = cutsim::desktop::Colors;
using drillsim::DrillingSimulation;

namespace {

constexpr int AxisX = drillsim::AxisXPx;
constexpr int SurfaceY = drillsim::kSurfaceYPx;

// The first white pixel inside the hole outline, scanning each row from the axis outwards
// until the black outline; an empty string when there is none.
QString WhiteInsideTheHole(const QImage& view, const DrillingSimulation& simulation) {
    const bool enlarging = simulation.Mode == drillsim::Enlarging;
    const int preHole = simulation.PreHoleHalfWidthPx;
    const int halfWidth = simulation.DrillHalfWidthPx;
    for (int y = SurfaceY + 1; y < simulation.TipYPx; ++y) {
        for (const int side : {-1, 1}) {
            for (int offset = 1; offset <= halfWidth; ++offset) {
                const QRgb pixel = view.pixel(AxisX + side * offset, y);
                if (pixel == Colors::Black) break;
                if (pixel == Colors::White && !(enlarging && offset <= preHole)) {
                    return QString("white at (%1, %2)").arg(AxisX + side * offset).arg(y);
                }
            }
        }
    }
    return {};
}

}  // namespace

class HoleFillTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void DrillFillsTheHole_data();
    void DrillFillsTheHole();

  private:
    QString PreviousFolder;
};

void HoleFillTest::initTestCase() {
    PreviousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(DRILLSIM_ASSETS_DIR));
    QVERIFY(QFile::exists("50_4.BMP"));
}

void HoleFillTest::cleanupTestCase() {
    QDir::setCurrent(PreviousFolder);
}

void HoleFillTest::DrillFillsTheHole_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("enlarging");
    QTest::addColumn<int>("feed");  // 0.01 mm/rev: how far the drill goes down per tick
    for (int size = 1; size <= 7; ++size) {
        for (const bool enlarging : {false, true}) {
            for (const int feed : {20, 37, 100}) {
                QTest::addRow("size %d, %s, feed %d", size, enlarging ? "enlarging" : "drilling",
                              feed)
                    << size << enlarging << feed;
            }
        }
    }
}

void HoleFillTest::DrillFillsTheHole() {
    QFETCH(int, size);
    QFETCH(bool, enlarging);
    QFETCH(int, feed);
    drillsim::IdleDrillingDisplay display;
    DrillingSimulation simulation(',');
    simulation.Initialize(display);
    simulation.SetHoleDepth(40);
    simulation.SetDrillSize(size, 40);
    simulation.SetFeed(feed);
    if (enlarging) {
        simulation.SelectEnlarging();
        // A pre-hole of about half the drill's diameter.
        simulation.SetPreHoleDiameter(static_cast<int>(simulation.DrillDiameter) / 2);
    }
    Bitmap frame;
    QImage view(drillsim::ViewWidthPx, drillsim::ViewHeightPx, QImage::Format_RGB32);
    int checked = 0;
    // Tick by tick down to the end of the travel: every frame at many depths. Once the drill
    // stands at the end of its travel, the run goes on up to five ticks more, to the next
    // frame 0, while the cut still deepens below the standing drill; those views are not
    // the drill's to fill.
    for (int tick = 0; tick < 5000; ++tick) {
        const double top = simulation.DrillTopY;
        simulation.Tick();
        if (simulation.DrillTopY == top) break;
        Canvas canvas(view);
        drillsim::DrawProcessView(canvas, simulation, frame);
        const QString white = WhiteInsideTheHole(view, simulation);
        if (!white.isEmpty()) {
            const QString name = QDir::temp().filePath(
                QString("hole_fill_%1_%2_%3.png").arg(size).arg(enlarging).arg(feed));
            view.save(name);
            QFAIL(qPrintable(QString("tick %1, frame index %2, tip at %3: %4 (view in %5)")
                                 .arg(tick + 1)
                                 .arg(simulation.FrameIndex)
                                 .arg(simulation.TipYPx)
                                 .arg(white, name)));
        }
        if (simulation.TipYPx > SurfaceY) ++checked;
    }
    // The drill went 40 mm deep, 80 px, every frame at a dozen depths or more.
    QVERIFY2(simulation.TipYPx > SurfaceY + 75, qPrintable(QString::number(simulation.TipYPx)));
    QVERIFY(checked >= 6 * 12);
}

QTEST_GUILESS_MAIN(HoleFillTest)
#include "hole_fill_test.moc"
