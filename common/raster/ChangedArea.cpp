/*
 * Finds the smallest rectangle in which a freshly drawn picture differs from the one last shown,
 * and copies such a rectangle between two surfaces. ChangedArea drops unchanged rows from the top
 * and bottom with whole-row comparisons, then narrows the columns row by row, and CopyArea copies
 * just those pixels.
 */
#include "common/raster/ChangedArea.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace cutsim::raster {

namespace {

// A count of zero or less compares nothing and counts as alike, so a row whose remaining columns
// were already ruled out costs no call.
bool Alike(const Rgb* a, const Rgb* b, int count) {
    return count <= 0 || std::memcmp(a, b, static_cast<std::size_t>(count) * sizeof(Rgb)) == 0;
}

}  // namespace

Area ChangedArea(const Surface& shown, const Surface& drawn) {
    const int width = drawn.Width();
    const int height = drawn.Height();
    if (shown.Width() != width || shown.Height() != height) return {0, 0, width, height};
    int top = 0;
    while (top < height && Alike(shown.Row(top), drawn.Row(top), width)) ++top;
    if (top == height) return {};
    int bottom = height;
    while (Alike(shown.Row(bottom - 1), drawn.Row(bottom - 1), width)) --bottom;
    // Each row narrows the columns still to look at: only pixels left of the leftmost change
    // found so far, and right of the rightmost, are compared.
    int left = width;
    int right = 0;
    for (int y = top; y < bottom; ++y) {
        const Rgb* a = shown.Row(y);
        const Rgb* b = drawn.Row(y);
        if (!Alike(a, b, left)) {
            int x = 0;
            while (a[x] == b[x]) ++x;
            left = x;
        }
        // For example, with width 10, left 3 and right 7, only columns 7 to 9 are compared; when
        // left lies beyond right, the scan starts at left.
        const int from = std::max(right, left);
        if (!Alike(a + from, b + from, width - from)) {
            int x = width;
            while (a[x - 1] == b[x - 1]) --x;
            right = x;
        }
    }
    return {left, top, right, bottom};
}

void CopyArea(const Surface& from, Surface& to, const Area& area) {
    if (area.Empty()) return;
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::memcpy(to.Row(y) + area.Left, from.Row(y) + area.Left,
                    static_cast<std::size_t>(area.Width()) * sizeof(Rgb));
    }
}

}  // namespace cutsim::raster
