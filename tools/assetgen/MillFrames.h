#pragma once

#include <QImage>
#include <QPointF>

namespace assetgen {

// Paints a face mill with `teeth` inserts in its holder, seen from the side, over `image`. The
// centre of the cutter face lies at `faceCentre`; one unit of the drawing (the cutter's diameter
// is 271 units) covers `scale` px. `turn` is the cutter's rotation, rad, clockwise as seen from
// the spindle. Pixels outside the tool keep their colour; edge pixels are blended.
void PaintFaceMill(QImage& image, QPointF faceCentre, double scale, int teeth, double turn);

// One frame of the face mill animation: 270 × 220 px, white around the tool, the face on the last
// row and the axis on column 135. Frames 1..6 are shown in that order; each turns the cutter on by
// a sixth of the tooth pitch, so frame 1 follows frame 6 seamlessly.
QImage DrawMillFrame(int teeth, int frameNumber);

}  // namespace assetgen
