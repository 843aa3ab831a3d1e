#pragma once

#include <QImage>
#include <QWidget>

#include "common/raster/Canvas.h"
#include "common/raster/ChangedArea.h"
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
    // Lets `draw` draw the picture anew through the canvas, then schedules a repaint of the
    // smallest rectangle holding every pixel that changed: a tick that moves the tool over a
    // few rows sends only those to the screen, and a picture drawn the same repaints nothing.
    template <class Draw>
    void Redraw(Draw&& draw) {
        draw(Canvas_);
        ShowChanges();
    }
    // The canvas's pixels as an RGB32 picture, wrapped without copying them: it always shows
    // what was drawn last. A copy of it shares the same pixels; QImage::copy() keeps those of
    // one moment.
    const QImage& Picture() const { return Picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ShowChanges();

    cutsim::raster::Surface Surface_;
    // The pixels as the repaints already scheduled show them, and whether Canvas() may have
    // drawn past it since.
    cutsim::raster::Surface Shown_;
    bool ShownStale_ = false;
    QImage Picture_;
    cutsim::raster::Canvas Canvas_;
};

}  // namespace cutsim::desktop
