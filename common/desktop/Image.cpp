/*
 * A fixed-size widget that paints its RGB32 picture from the top-left corner; drawing goes through
 * a canvas whose getter also schedules a repaint.
 */
#include "common/desktop/Image.h"

#include <QPainter>

namespace cutsim::desktop {

Image::Image(int width, int height, QWidget* parent)
    : QWidget(parent), Picture_(width, height, QImage::Format_RGB32), Canvas_(Picture_) {
    Picture_.fill(Colors::White);
    setFixedSize(width, height);
    // The paint event covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cutsim::desktop::Canvas& Image::Canvas() {
    update();
    return Canvas_;
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Picture_);
}

}  // namespace cutsim::desktop
