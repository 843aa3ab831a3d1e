#include "common/widgets/Image.h"

#include <QPaintEvent>
#include <QPainter>

#include "common/raster/Colors.h"

namespace cutsim::desktop {

Image::Image(int width, int height, QWidget* parent)
    : QWidget(parent),
      Surface_(width, height, cutsim::raster::Colors::White),
      Shown_(Surface_),
      // The surface's pixels have the layout of RGB32 and never move: Qt reads them in place.
      Picture_(reinterpret_cast<const uchar*>(Surface_.Data()), Surface_.Width(), Surface_.Height(),
               static_cast<qsizetype>(Surface_.Width()) * 4, QImage::Format_RGB32),
      Canvas_(Surface_) {
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cutsim::raster::Canvas& Image::Canvas() {
    ShownStale_ = true;
    update();
    return Canvas_;
}

void Image::ShowChanges() {
    if (ShownStale_) {
        // What the screen shows since the canvas was handed out is not known here: all of it.
        Shown_ = Surface_;
        ShownStale_ = false;
        update();
        return;
    }
    const cutsim::raster::Area changed = cutsim::raster::ChangedArea(Shown_, Surface_);
    if (changed.Empty()) return;
    cutsim::raster::CopyArea(Surface_, Shown_, changed);
    update(changed.Left, changed.Top, changed.Width(), changed.Height());
}

void Image::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), Picture_, area);
}

}  // namespace cutsim::desktop
