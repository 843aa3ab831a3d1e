#include "common/widgets/Image.h"

#include <QPainter>

#include "common/raster/Colors.h"

namespace cutsim::desktop {

Image::Image(int width, int height, QWidget* parent)
    : QWidget(parent),
      Surface_(width, height, cutsim::raster::Colors::White),
      // The surface's pixels have the layout of RGB32 and never move: Qt reads them in place.
      Picture_(reinterpret_cast<const uchar*>(Surface_.Data()), Surface_.Width(), Surface_.Height(),
               static_cast<qsizetype>(Surface_.Width()) * 4, QImage::Format_RGB32),
      Canvas_(Surface_) {
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cutsim::raster::Canvas& Image::Canvas() {
    update();
    return Canvas_;
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Picture_);
}

}  // namespace cutsim::desktop
