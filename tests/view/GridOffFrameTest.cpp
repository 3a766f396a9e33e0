// The grid is optional; with it off, the frames are the ones the map view has always drawn.
// Their checksums were taken from the frame composer before the grid existed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SyntheticPictures.h"
#include "model/Document.h"
#include "view/Backgrounds.h"
#include "view/ComposeFrame.h"

namespace zmap {
namespace {

using namespace test_support;

// Every kind of cell (empty, out-of-range values, each slot) somewhere, in a pattern that
// depends on nothing but integer arithmetic.
Map PatternedGrid() {
    Map grid;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int value = (row * 7 + column * 13 + (column * column) % 11) % (kSlotCount + 4);
            grid.Set(row, column, static_cast<int16_t>(value - 2));
        }
    }
    return grid;
}

std::uint64_t Checksum(const Canvas& canvas) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    const Pixel* pixels = canvas.Pixels();
    for (long i = 0; i < static_cast<long>(canvas.Width()) * canvas.Height(); ++i) {
        hash = (hash ^ pixels[i]) * 1099511628211ull;
    }
    return hash;
}

TEST(GridOffFrame, EveryFrameIsTheOneDrawnBeforeTheGrid) {
    Document document;
    document.ReplaceCells(PatternedGrid());
    const Pictures pictures = SyntheticPictures();
    struct Case {
        ViewState view;
        bool buildMode;
        const char* background;
        std::uint64_t checksum;
    };
    const Case kCases[] = {
        {{16, 0, 0, 3, 4}, true, "White", 153109532494734305ull},
        {{2, 0, 0, 0, 0}, false, "Black", 13528792687005551246ull},
        {{3, 200, 40, 10, 2}, true, "Dark Gry", 8494180272155245203ull},
        {{24, 471, 130, 5, 5}, true, "Light Gry", 6518851343165229649ull},
        {{64, 250, 77, 1, 1}, false, "White", 894419150711009801ull},
        {{7, 13, 9, 30, 9}, true, "Black", 1027353729264348748ull},
    };
    for (const Case& c : kCases) {
        ScrollBarState bars;
        Canvas buffer(kSurfaceWidth, kSurfaceHeight, Rgb(1, 2, 3));
        ScaledPictures scaled;
        ComposeFrame({document, c.view, bars, c.buildMode, *BackgroundColourNamed(c.background)},
                     pictures, buffer, scaled);
        EXPECT_EQ(Checksum(buffer), c.checksum)
            << "zoom " << c.view.zoomSize << " scroll " << c.view.scrollX << "," << c.view.scrollY;
    }
}

}  // namespace
}  // namespace zmap
