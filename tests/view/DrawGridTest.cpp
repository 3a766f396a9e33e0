/*
 * Checks the grid lines on their own, then their colour, then their place in the composed frame.
 * The first test counts changed pixels on a white canvas, so a line that is too long, missing or
 * doubled shows in the sum, and probes single pixels around the first cell. The last test composes
 * the same frame with and without the grid and compares the two to learn what is drawn over the
 * lines.
 */
#include "view/DrawGrid.h"

#include <gtest/gtest.h>

#include <string>

#include "SyntheticPictures.h"
#include "model/Document.h"
#include "view/Backgrounds.h"
#include "view/ComposeFrame.h"

namespace zmap {
namespace {

using namespace test_support;

// How many pixels differ between the two canvases.
long ChangedPixels(const Canvas& before, const Canvas& after) {
    long changed = 0;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            changed += before.At(x, y) != after.At(x, y) ? 1 : 0;
        }
    }
    return changed;
}

TEST(DrawGrid, LinesBetweenTheLevelsCellsInsideTheMapArea) {
    struct Case {
        ViewState view;
        long changed;
        int lastLineX;  // the rightmost vertical line; -1 for none
    };
    // Lines run only between cells, so 16 rows give 15 lines and the 40 columns begun within 625
    // pixels give 39. The first case sums to 15 * 625 + 39 * 241 = 9375 + 9399 = 18774; the 15
    // crossings in each column line are taken off because the row lines already count them.
    const Case kCases[] = {
        // 15 row lines of 625 pixels, 39 column lines of 256 pixels less the crossings.
        {{16, 0, 0, 0, 0}, 15L * 625 + 39L * (256 - 15), 624},
        // Up to the level's last column (30 columns shown): 29 column lines, rows 480 wide.
        {{16, 471, 0, 0, 0}, 15L * 480 + 29L * (256 - 15), 464},
        // Two rows scrolled away: 13 row lines, columns 14 rows high.
        {{16, 0, 16, 0, 0}, 13L * 625 + 39L * (224 - 13), 624},
        {{3, 0, 0, 0, 0}, 0, -1},  // too small a zoom for lines
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "zoom " << c.view.zoomSize << " scroll "
                                          << c.view.scrollX << "," << c.view.scrollY);
        const Canvas before(kSurfaceWidth, kSurfaceHeight, kWhite);
        Canvas after = before;
        DrawGrid(c.view, after);
        EXPECT_EQ(ChangedPixels(before, after), c.changed);
        if (c.lastLineX < 0) {
            continue;
        }
        // The line colour is derived from the pixel beneath it. Drawing a crossing twice would
        // apply GridPixel to its own result, which is why the probe at 16,16 expects the same
        // value as the rest of the line.
        const Pixel line = GridPixel(kWhite);
        EXPECT_EQ(after.At(c.lastLineX, 5), line);
        EXPECT_EQ(after.At(c.lastLineX + 1, 5), kWhite);
        EXPECT_EQ(after.At(0, 5), kWhite) << "no line left of the first column";
        EXPECT_EQ(after.At(5, 0), kWhite) << "no line above the first row";
        EXPECT_EQ(after.At(16, 16), line) << "a crossing is changed once";
        EXPECT_EQ(after.At(16, 17), line);
        EXPECT_EQ(after.At(17, 17), kWhite);
    }
}

TEST(DrawGrid, TheLineColourReadsOnEveryBackground) {
    for (const NamedBackground& background : kBackgrounds) {
        const Pixel line = GridPixel(background.colour);
        int difference = 0;
        // Adds up the absolute difference of the three colour channels. The limit of 3 * 127 = 381
        // holds for the sum, so one channel may differ by less if the others make up for it.
        for (const int shift : {0, 8, 16}) {
            const int a = static_cast<int>((background.colour >> shift) & 0xff);
            const int b = static_cast<int>((line >> shift) & 0xff);
            difference += a > b ? a - b : b - a;
        }
        EXPECT_GE(difference, 3 * 127) << std::string(background.name);
        EXPECT_EQ(line >> 24, 0xffu) << "stays opaque";
    }
}

TEST(DrawGrid, TheFrameDrawsItUnderTheCursorAndTheLine) {
    Document document;
    const Pictures pictures = SyntheticPictures();
    ViewState view;
    view.cursorX = 1;  // the cursor's frame covers x 14, 15, 32 and 33
    view.cursorY = 9;
    ScrollBarState bars;
    Canvas plain(kSurfaceWidth, kSurfaceHeight), gridded(kSurfaceWidth, kSurfaceHeight);
    ScaledPictures scaled;
    ComposeFrame({document, view, bars, true, kWhite, nullptr, false}, pictures, plain, scaled);
    ComposeFrame({document, view, bars, true, kWhite, nullptr, true}, pictures, gridded, scaled);

    EXPECT_EQ(gridded.At(48, 5), GridPixel(kWhite));
    EXPECT_EQ(gridded.At(48, 156), kCalcTopLineColour) << "the line lies over the grid";
    // The cursor at row 9 covers y 142 to 161, so y 150 crosses both sides of its frame. Of these
    // four columns, x 32 is the one where a column line would run.
    for (const int x : {14, 15, 32, 33}) {
        EXPECT_EQ(gridded.At(x, 150), plain.At(x, 150)) << "the cursor lies over the grid";
    }
    EXPECT_EQ(gridded.At(20, 260), plain.At(20, 260)) << "the scroll bars lie over the grid";
}

}  // namespace
}  // namespace zmap
