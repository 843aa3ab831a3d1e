#include "tools/assetgen/Icons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include "tools/assetgen/MillFrames.h"

namespace assetgen {
namespace {

constexpr int IconSize = 32;

QImage BlankIcon() {
    QImage image(IconSize, IconSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A rounded tile with a blue gradient behind the tool.
void DrawTile(QPainter& painter) {
    QLinearGradient ground(0.0, 0.0, 0.0, IconSize);
    ground.setColorAt(0.0, QColor(74, 128, 196));
    ground.setColorAt(1.0, QColor(26, 58, 112));
    painter.setPen(QPen(QColor(16, 36, 72), 1.0));
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(0.5, 0.5, IconSize - 1.0, IconSize - 1.0), 5.0, 5.0);
}

}  // namespace

QImage DrawDrillIcon() {
    QImage image = BlankIcon();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawTile(painter);

    // A twist drill standing diagonally, its point towards the lower left.
    painter.setTransform(QTransform().translate(16.0, 16.0).rotate(45.0));
    const double half = 4.2;
    QLinearGradient steel(-half, 0.0, half, 0.0);
    steel.setColorAt(0.0, QColor(110, 116, 126));
    steel.setColorAt(0.35, QColor(240, 242, 246));
    steel.setColorAt(1.0, QColor(90, 96, 106));
    QPainterPath body;
    body.moveTo(-half, -16.0);
    body.lineTo(half, -16.0);
    body.lineTo(half, 9.0);
    body.lineTo(0.0, 9.0 + half / 1.75 * 1.0 + 2.0);
    body.lineTo(-half, 9.0);
    body.closeSubpath();
    painter.setPen(QPen(QColor(30, 32, 38), 0.8));
    painter.setBrush(steel);
    painter.drawPath(body);
    // Flutes as dark slanted bands.
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 44, 52, 200));
    for (double y = -18.0; y < 12.0; y += 6.5) {
        QPolygonF flute{{-half, y}, {half, y - 3.5}, {half, y - 1.0}, {-half, y + 2.5}};
        painter.drawPolygon(flute);
    }
    painter.end();
    return image;
}

QImage DrawMillIcon() {
    QImage tool(IconSize, IconSize, QImage::Format_RGB32);
    tool.fill(Qt::white);
    PaintFaceMill(tool, QPointF(16.0, 26.0), 0.105, 8, 0.15);

    QImage image = BlankIcon();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawTile(painter);
    // Workpiece under the cutter.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(QRectF(2.0, 26.0, 28.0, 4.0));
    painter.end();
    // Copy the cutter's pixels over the tile.
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            const QColor pixel = tool.pixelColor(x, y);
            if (pixel != QColor(Qt::white)) {
                image.setPixelColor(x, y, pixel);
            }
        }
    }
    return image;
}

QImage DrawHelpIcon() {
    QImage image = BlankIcon();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Page edges seen at the bottom and right of the closed book.
    painter.setPen(QPen(QColor(120, 110, 90), 0.8));
    painter.setBrush(QColor(250, 248, 236));
    painter.drawRoundedRect(QRectF(7.5, 4.5, 21.0, 25.0), 1.5, 1.5);
    // Cover.
    QLinearGradient cover(4.0, 0.0, 26.0, 0.0);
    cover.setColorAt(0.0, QColor(20, 60, 150));
    cover.setColorAt(1.0, QColor(60, 110, 210));
    painter.setPen(QPen(QColor(10, 30, 80), 1.0));
    painter.setBrush(cover);
    painter.drawRoundedRect(QRectF(4.5, 2.5, 21.0, 25.0), 2.0, 2.0);
    // Spine.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(12, 36, 96));
    painter.drawRect(QRectF(5.0, 3.0, 3.5, 24.0));
    // Question mark.
    QFont font("DejaVu Sans");
    font.setPixelSize(19);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 214, 64));
    painter.drawText(QRectF(8.0, 2.0, 17.0, 25.0), Qt::AlignCenter, QString("?"));
    painter.end();
    return image;
}

}  // namespace assetgen
