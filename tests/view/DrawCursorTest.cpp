/*
 * Checks DrawCursor pixel by pixel against a rule worked out in the test. Each case draws the
 * cursor on a fresh copy of a patterned map and then walks the whole surface: pixels in the
 * frame's band must be kBlue, and the others must still equal the map. The comparison therefore
 * catches a misplaced frame as well as a painted-over inside.
 */
#include "view/DrawCursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "SyntheticPictures.h"

namespace zmap {
namespace {

using test_support::kBlue;

// A map whose pixels all differ, so any change inside the square shows.
Canvas PatternedMap() {
    Canvas canvas(kSurfaceWidth, kSurfaceHeight);
    for (int y = 0; y < kSurfaceHeight; ++y) {
        for (int x = 0; x < kSurfaceWidth; ++x) {
            canvas.Set(x, y, Rgb(x & 0xff, y, (x >> 8) * 60 + 1));
        }
    }
    return canvas;
}

TEST(DrawCursor, FramesTheCellInBlueAndKeepsTheInside) {
    const Pictures pictures = test_support::SyntheticPictures();
    const Canvas map = PatternedMap();
    struct Case {
        int16_t zoom, cursorX, cursorY;
        Rect square;
        int thickness;  // the 2-pixel frame of the 20 x 20 picture, scaled to the square
    };
    // The square reaches 2 pixels past the cell on every side, whatever the zoom. Cell 9,3 at zoom
    // 64 starts at 576,192, so its square starts at 574,190 and is 64 + 4 = 68 wide. The frame
    // scales with it: 2 * 68 / 20 = 6.8, rounded to 7.
    for (const Case c : std::vector<Case>{
             {16, 3, 5, {46, 78, 20, 20}, 2},
             {32, 3, 5, {94, 158, 36, 36}, 4},
             {16, 0, 0, {-2, -2, 20, 20}, 2},
             {2, 0, 0, {-2, -2, 6, 6}, 1},
             {2, 7, 9, {12, 16, 6, 6}, 1},
             {5, 10, 3, {48, 13, 9, 9}, 1},
             {64, 9, 3, {574, 190, 68, 68}, 7},
         }) {
        ViewState view;
        view.zoomSize = c.zoom;
        view.cursorX = c.cursorX;
        view.cursorY = c.cursorY;
        Canvas buffer = map;
        DrawCursor(view, pictures, buffer);
        const Rect& s = c.square;
        for (int y = 0; y < kSurfaceHeight; ++y) {
            for (int x = 0; x < kSurfaceWidth; ++x) {
                const bool inSquare =
                    x >= s.x && x < s.x + s.width && y >= s.y && y < s.y + s.height;
                const bool inInside = x >= s.x + c.thickness && x < s.x + s.width - c.thickness &&
                                      y >= s.y + c.thickness && y < s.y + s.height - c.thickness;
                const Pixel expected = inSquare && !inInside ? kBlue : map.At(x, y);
                ASSERT_EQ(buffer.At(x, y), expected)
                    << "zoom " << c.zoom << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace zmap
