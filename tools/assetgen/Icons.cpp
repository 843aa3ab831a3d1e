#include "tools/assetgen/Icons.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>
#include <QTransform>

namespace assetgen {
namespace {

constexpr int IconSize = 32;  // drawing units of every icon, and the window icon's size, px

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

// Light from the left on a turned steel surface between x0 and x1.
QLinearGradient Steel(double x0, double x1) {
    QLinearGradient steel(x0, 0.0, x1, 0.0);
    steel.setColorAt(0.0, QColor(110, 116, 126));
    steel.setColorAt(0.35, QColor(240, 242, 246));
    steel.setColorAt(1.0, QColor(90, 96, 106));
    return steel;
}

// A twist drill standing diagonally, its point towards the lower left.
void PaintDrill(QPainter& painter) {
    painter.save();
    painter.setTransform(QTransform().translate(16.0, 16.0).rotate(45.0), true);
    const double half = 4.2;
    QPainterPath body;
    body.moveTo(-half, -16.0);
    body.lineTo(half, -16.0);
    body.lineTo(half, 9.0);
    body.lineTo(0.0, 9.0 + half / 1.75 * 1.0 + 2.0);
    body.lineTo(-half, 9.0);
    body.closeSubpath();
    painter.setPen(QPen(QColor(30, 32, 38), 0.8));
    painter.setBrush(Steel(-half, half));
    painter.drawPath(body);
    // Flutes as dark slanted bands.
    painter.setClipPath(body, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 44, 52, 200));
    for (double y = -18.0; y < 12.0; y += 6.5) {
        QPolygonF flute{{-half, y}, {half, y - 3.5}, {half, y - 1.0}, {-half, y + 2.5}};
        painter.drawPolygon(flute);
    }
    painter.restore();
}

// A face mill seen from the side, in its holder, cutting the workpiece under it: the taper, the
// flange, the body with dark chip pockets and gold inserts at its face.
void PaintFaceMillOverWorkpiece(QPainter& painter) {
    painter.save();
    const QPen outline(QColor(30, 32, 38), 0.6);
    // Workpiece.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(QRectF(2.0, 26.0, 28.0, 4.0));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRect(QRectF(2.0, 26.0, 28.0, 0.8));
    // Taper and drawbar.
    painter.setPen(outline);
    painter.setBrush(Steel(12.5, 19.5));
    painter.drawPolygon(QPolygonF{{14.2, 2.0}, {17.8, 2.0}, {19.5, 12.0}, {12.5, 12.0}});
    // Flange.
    painter.setBrush(Steel(8.5, 23.5));
    painter.drawPolygon(QPolygonF{{12.0, 12.0}, {20.0, 12.0}, {23.5, 14.5}, {8.5, 14.5}});
    painter.setBrush(QColor(46, 50, 58));
    painter.drawRect(QRectF(10.5, 14.5, 11.0, 2.5));
    // Cutter body.
    painter.setBrush(Steel(2.0, 30.0));
    painter.drawRect(QRectF(2.0, 17.0, 28.0, 8.8));
    // Chip pockets with an insert seated at the face in each.
    for (const double x : {4.6, 11.6, 18.6, 25.6}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(34, 36, 42));
        painter.drawEllipse(QRectF(x - 1.8, 19.2, 3.6, 5.2));
        painter.setPen(QPen(QColor(120, 90, 10), 0.4));
        painter.setBrush(QColor(232, 182, 40));
        painter.drawRect(QRectF(x - 0.3, 22.2, 2.2, 3.6));
    }
    painter.restore();
}

void PaintProgramIcon(QPainter& painter, ProgramIcon icon) {
    painter.setRenderHint(QPainter::Antialiasing);
    DrawTile(painter);
    if (icon == ProgramIcon::Drill) {
        PaintDrill(painter);
    } else {
        PaintFaceMillOverWorkpiece(painter);
    }
}

}  // namespace

QImage DrawProgramIcon(ProgramIcon icon, int sizePx) {
    QImage image(sizePx, sizePx, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(static_cast<double>(sizePx) / IconSize, static_cast<double>(sizePx) / IconSize);
    PaintProgramIcon(painter, icon);
    painter.end();
    return image;
}

QByteArray DrawProgramIconSvg(ProgramIcon icon) {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(IconSize, IconSize));
    svg.setViewBox(QRect(0, 0, IconSize, IconSize));
    svg.setTitle(icon == ProgramIcon::Drill ? "drillsim" : "millsim");
    QPainter painter(&svg);
    PaintProgramIcon(painter, icon);
    painter.end();
    return buffer.data();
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
