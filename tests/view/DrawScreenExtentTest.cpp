#include "view/DrawScreenExtent.h"

#include <gtest/gtest.h>

#include "SyntheticPictures.h"

namespace zmap {
namespace {

using namespace test_support;

constexpr Pixel kPaper = Rgb(1, 2, 3);

// Whether exactly the outer pixels of frame (clipped to the map area) have the frame's colour.
void ExpectFrame(const Canvas& buffer, Rect frame) {
    int wrong = 0;
    for (int y = 0; y < buffer.Height(); ++y) {
        for (int x = 0; x < buffer.Width(); ++x) {
            const bool inside = x >= frame.x && x < frame.x + frame.width && y >= frame.y &&
                                y < frame.y + frame.height;
            const bool edge = inside && (x == frame.x || x == frame.x + frame.width - 1 ||
                                         y == frame.y || y == frame.y + frame.height - 1);
            const bool inMap = x < 625 && y < 256;  // left of and above the scroll bars
            wrong += (buffer.At(x, y) == kScreenExtentColour) != (edge && inMap) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(DrawScreenExtent, FramesTenColumnsFromTheBlueLineToTheLevelsBottom) {
    struct Case {
        ViewState view;
        int column;
        Rect frame;
    };
    const Case kCases[] = {
        {{.zoomSize = 16}, 0, {0, 156, 160, 100}},
        {{.zoomSize = 16, .scrollX = 40}, 45, {80, 156, 160, 100}},
        {{.zoomSize = 16, .scrollX = 40}, 30, {-160, 156, 160, 100}},  // left of the view
        {{.zoomSize = 16, .scrollX = 0}, 35, {560, 156, 160, 100}},    // cut by the map's edge
        {{.zoomSize = 4, .scrollX = 10}, 12, {8, 39, 40, 25}},
        {{.zoomSize = 3}, 0, {0, 29, 30, 19}},    // 29.25 rounds down, the bottom is 48
        {{.zoomSize = 10}, 0, {0, 98, 100, 62}},  // 97.5 rounds to even
        {{.zoomSize = 32, .scrollY = 65}, 0, {0, 56, 320, 200}},  // 8 rows scrolled off
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.view.zoomSize << " " << c.view.scrollX << " "
                                        << c.view.scrollY << " " << c.column);
        EXPECT_EQ(ScreenExtent(c.view, c.column), c.frame);
        Canvas buffer(645, 276, kPaper);
        DrawScreenExtent(c.view, c.column, buffer);
        ExpectFrame(buffer, c.frame);
    }
}

}  // namespace
}  // namespace zmap
