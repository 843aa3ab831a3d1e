#pragma once

#include <QImage>
#include <QWidget>

#include "common/desktop/Canvas.h"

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
    cutsim::desktop::Canvas& Canvas();
    const QImage& Picture() const { return Picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage Picture_;
    cutsim::desktop::Canvas Canvas_;
};

}  // namespace cutsim::desktop
