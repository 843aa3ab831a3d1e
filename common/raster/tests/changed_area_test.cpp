// The rectangle of a picture that changed since it was last shown.
#include <gtest/gtest.h>

#include <vector>

#include "common/raster/ChangedArea.h"
#include "common/raster/Point.h"

using namespace cutsim::raster;

TEST(ChangedAreaTest, BoundsEveryChangedPixel) {
    constexpr int Width = 37;  // odd sizes: no change hides in a block the scan skips
    constexpr int Height = 23;
    struct Case {
        const char* name;
        std::vector<Point> changed;
        Area expected;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one pixel", {{5, 7}}, {5, 7, 6, 8}},
        {"the corners", {{0, 0}, {Width - 1, Height - 1}}, {0, 0, Width, Height}},
        {"the other corners", {{Width - 1, 0}, {0, Height - 1}}, {0, 0, Width, Height}},
        // A later row reaching further left, and one further right, than the first.
        {"a widening band", {{10, 3}, {4, 9}, {30, 15}}, {4, 3, 31, 16}},
        {"a narrowing band", {{2, 3}, {33, 4}, {15, 5}}, {2, 3, 34, 6}},
        {"one column", {{12, 0}, {12, 11}, {12, 22}}, {12, 0, 13, 23}},
        {"the last column", {{Width - 1, 8}}, {Width - 1, 8, Width, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Surface shown(Width, Height, Colors::White);
        Surface drawn = shown;
        for (const Point& p : c.changed) drawn.Row(p.Y)[p.X] = Colors::Black;
        const Area area = ChangedArea(shown, drawn);
        EXPECT_EQ(area, c.expected);
        // The copy of that area makes the shown picture the drawn one.
        Surface copy = shown;
        CopyArea(drawn, copy, area);
        EXPECT_EQ(copy, drawn);
    }
}

TEST(ChangedAreaTest, PictureOfAnotherSizeChangedEverywhere) {
    EXPECT_EQ(ChangedArea(Surface(), Surface(4, 3)), (Area{0, 0, 4, 3}));
    EXPECT_EQ(ChangedArea(Surface(4, 3), Surface(3, 4)), (Area{0, 0, 3, 4}));
    EXPECT_TRUE(ChangedArea(Surface(), Surface()).Empty());
}
