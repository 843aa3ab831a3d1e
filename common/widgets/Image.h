#pragma once

#include <QImage>
#include <QWidget>

#include "common/raster/Canvas.h"
#include "common/raster/Surface.h"

namespace cutsim::desktop {

// A picture control: shows a picture of fixed size unscaled from its top-left corner and
// gives its canvas for drawing. The picture starts white.
class Image : public QWidget {
    Q_OBJECT

  public:
    // A picture of width × height pixels; the control takes the same fixed size.
    Image(int width, int height, QWidget* parent = nullptr);

    // The canvas of the picture. Each call schedules a repaint of the control, so whatever is
    // drawn through it shows once control returns to the event loop.
    cutsim::raster::Canvas& Canvas();
    // The canvas's pixels as an RGB32 picture, wrapped without copying them: it always shows
    // what was drawn last. A copy of it shares the same pixels; QImage::copy() keeps those of
    // one moment.
    const QImage& Picture() const { return Picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    cutsim::raster::Surface Surface_;
    QImage Picture_;
    cutsim::raster::Canvas Canvas_;
};

}  // namespace cutsim::desktop
