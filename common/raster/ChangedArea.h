#pragma once

#include "common/raster/Surface.h"

namespace cutsim::raster {

// A rectangle of pixels: columns Left to Right and rows Top to Bottom, the right and bottom
// edges exclusive.
struct Area {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }

    friend bool operator==(const Area&, const Area&) = default;
};

// The smallest rectangle holding every pixel in which `drawn` differs from `shown`, the picture
// last sent to the screen; empty when the two are alike. Pictures of different sizes differ
// everywhere: the whole of `drawn`. A tick that moves the tool over a few rows of a process
// view leaves most of the picture as it was, and only this rectangle needs showing again.
Area ChangedArea(const Surface& shown, const Surface& drawn);

// Copies the pixels of `area` from `from` into `to`, a surface of the same size.
void CopyArea(const Surface& from, Surface& to, const Area& area);

}  // namespace cutsim::raster
