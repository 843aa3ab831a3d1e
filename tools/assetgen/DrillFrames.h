#pragma once

#include <QImage>

namespace assetgen {

// One frame of a turning twist drill seen from the side: 2·halfWidthPx + 1 columns, 370 rows,
// the point on the middle column of the last row, white around the silhouette. Frames are
// numbered 1..6 and shown in the order 6, 5, 4, 3, 2, 1, 6, so each lower number shows the
// drill turned on by a twelfth of a revolution.
QImage DrawDrillFrame(int halfWidthPx, int frameNumber);

}  // namespace assetgen
