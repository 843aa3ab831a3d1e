#pragma once

#include <QImage>

namespace assetgen {

struct DrillFamily;

// One frame of a turning twist drill of a family seen from the side: 2·HalfWidthPx + 1 columns,
// 370 rows, the point's flat centred on the last row, white around the silhouette, which covers
// DrillSilhouetteHalfWidth columns either side of the middle column on every row (the whole
// width above the point cone). Frames are numbered 1..6 and shown in the order 6, 5, 4, 3, 2, 1,
// 6, so each lower number shows the drill turned on by a twelfth of a revolution.
QImage DrawDrillFrame(const DrillFamily& family, int frameNumber);

}  // namespace assetgen
