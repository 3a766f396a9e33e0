// A frame of a map box larger than the default is the default's rules applied to that box: the
// composed frame against a reference painted here layer by layer, in the plainest way, from the
// box's size alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "SyntheticPictures.h"
#include "view/ComposeFrame.h"
#include "view/DrawCursor.h"
#include "view/DrawMap.h"

namespace zmap {
namespace {

using namespace test_support;

constexpr Pixel kPaper = Rgb(255, 255, 255);  // "White"

struct Scene {
    int width, height;  // the drawing surface
    int16_t zoom, scrollX, scrollY, cursorX, cursorY;
    bool pressed;  // every arrow pressed and both tabs hot
};

// Cells of every slot, tall, raised and shifted ones among them, across the whole level.
Map PatternedGrid() {
    Map grid;
    for (int row = 0; row < kRows; ++row) {
        for (int column = (row * 5) % 3; column < kColumns; column += 1 + row % 4) {
            grid.Set(row, column, static_cast<int16_t>((row * 13 + column * 3) % kSlotCount));
        }
    }
    return grid;
}

Canvas Reference(const Map& grid, const Scene& s, const Pictures& pictures) {
    Canvas expected(s.width, s.height, kPaper);
    const int zoom = s.zoom, rowOffset = RowOffset(s.scrollY);
    // Every cell of the level, each picture stretched over its rectangle.
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kRows - 1; row >= 0; --row) {
            const int slot = grid.Get(row, column);
            if (slot < 0) {
                continue;
            }
            const Canvas& picture = pictures.tile[static_cast<std::size_t>(slot)];
            expected.StretchCopy(
                picture, picture.Bounds(),
                CellRectangle(slot, picture.Height(), row, column, zoom, s.scrollX, rowOffset));
        }
    }
    // Black below the level and right of it.
    const int levelRight = zoom * (kColumns - s.scrollX), levelBottom = zoom * (kRows - rowOffset);
    expected.Fill({0, levelBottom, s.width, s.height}, kBlack);
    expected.Fill({levelRight, 0, s.width, s.height}, kBlack);
    DrawCursor(ViewState{s.zoom, s.scrollX, s.scrollY, s.cursorX, s.cursorY, s.width, s.height},
               pictures, expected);
    const int lineY = static_cast<int>(std::nearbyint(zoom / 16.0 * 156.0 - zoom * rowOffset));
    if (lineY >= 0 && lineY < s.height) {
        expected.Fill({0, lineY, s.width, 1}, kCalcTopLineColour);
    }

    // The bars along the bottom and right edges; white under both.
    const int right = s.width - 20, bottom = s.height - 20;
    expected.Fill({0, bottom, s.width, 20}, kWhite);
    expected.Fill({right, 0, 20, s.height}, kWhite);
    // The scroll ranges: the default box's, or those that end with the level's last column
    // (row) as the last whole one in view; the tabs spread them over their travel.
    const int rangeX = s.width == kSurfaceWidth ? 471 : std::max(0, kColumns - right / zoom);
    int rangeY = s.height == kSurfaceHeight ? 130 : 0;
    while (s.height != kSurfaceHeight && RowOffset(rangeY) < kRows - bottom / zoom) {
        ++rangeY;
    }
    const auto spread = [](int scroll, int range, int travel) {
        return range == 0 ? 0 : static_cast<int>(std::lround(1.0 * scroll * travel / range));
    };
    const int hTab = spread(s.scrollX, rangeX, s.width - 60 - 114);
    const int vTab = spread(s.scrollY, rangeY, s.height - 60 - 86);
    expected.Fill({0, bottom, 20, 20}, s.pressed ? kLeftDown : kLeftUp);
    expected.Fill({right - 20, bottom, 20, 20}, s.pressed ? kRightDown : kRightUp);
    expected.Fill({20, bottom + 2, s.width - 60, 16}, kTrack);
    expected.Fill({20 + hTab, bottom, 114, 20}, s.pressed ? kTabDown : kTabUp);
    expected.Fill({right, 0, 20, 20}, s.pressed ? kUpDown : kUpUp);
    expected.Fill({right, bottom - 20, 20, 20}, s.pressed ? kDownDown : kDownUp);
    expected.Fill({right, 20, 20, s.height - 60}, kTrackVert);
    expected.Fill({right, 20 + vTab, 20, 86}, s.pressed ? kTabVertDown : kTabVertUp);
    expected.Fill({right, bottom, 20, 20}, kCorner);
    return expected;
}

std::string FirstDifference(const Canvas& actual, const Canvas& expected) {
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            if (actual.At(x, y) != expected.At(x, y)) {
                std::ostringstream out;
                out << "first difference at " << x << "," << y << ": " << std::hex
                    << actual.At(x, y) << " instead of " << expected.At(x, y);
                return out.str();
            }
        }
    }
    return "";
}

TEST(LargeFrame, IsTheDefaultRulesAppliedToTheLargerBox) {
    const Pictures pictures = SyntheticPictures();
    Document document;
    const Map grid = PatternedGrid();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            document.SetCell(row, column, grid.Get(row, column));
        }
    }
    document.EndStep();
    const Scene scenes[] = {
        {645, 276, 16, 100, 0, 3, 4, false},  // the default box, for comparison
        {1596, 696, 16, 300, 0, 80, 12, false},
        {1596, 696, 32, 452, 0, 10, 3, true},   // the last column at the edge, black below
        {1200, 900, 5, 265, 0, 200, 1, false},  // stamped cells, the tab at its end
        {1800, 1000, 64, 474, 5, 1, 1, true},   // both tabs at their ends
        {700, 300, 3, 17, 0, 0, 0, true},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(::testing::Message() << s.width << " x " << s.height << " at zoom " << s.zoom
                                          << ", scrolled " << s.scrollX << "," << s.scrollY);
        ViewState view{s.zoom, s.scrollX, s.scrollY, s.cursorX, s.cursorY, s.width, s.height};
        ScrollBarState bars;
        bars.leftArrowDown = bars.rightArrowDown = bars.upArrowDown = bars.downArrowDown =
            s.pressed;
        bars.horizontalTabHot = bars.verticalTabHot = s.pressed;
        Canvas buffer(s.width, s.height, Rgb(1, 2, 3));
        ScaledPictures scaled;
        ComposeFrame({document, view, bars, true, Rgb(255, 255, 255)}, pictures, buffer, scaled);
        EXPECT_EQ(FirstDifference(buffer, Reference(grid, s, pictures)), "");
    }
}

}  // namespace
}  // namespace zmap
