#pragma once

namespace cutsim::raster {

// A pixel position on a surface: x to the right, y downwards, origin at the top-left corner.
struct Point {
    int X = 0;
    int Y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace cutsim::raster
