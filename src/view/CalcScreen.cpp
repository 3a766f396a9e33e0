#include "view/CalcScreen.h"

#include <algorithm>

#include "view/DrawMap.h"

namespace zmap {

namespace {

constexpr int kCellPixels = 16;  // the screen is the level at 100 %

}  // namespace

Canvas InScreenGreys(const Canvas& picture) {
    Canvas greys = picture;
    Pixel* const pixels = greys.Pixels();
    const std::size_t count = static_cast<std::size_t>(greys.Width()) * greys.Height();
    for (std::size_t i = 0; i < count; ++i) {
        pixels[i] = ScreenGrey(pixels[i]);
    }
    return greys;
}

Canvas Enlarged(const Canvas& picture, int scale) {
    scale = std::max(1, scale);
    if (scale == 1) {
        return picture;
    }
    Canvas large(picture.Width() * scale, picture.Height() * scale);
    for (int y = 0; y < large.Height(); ++y) {
        for (int x = 0; x < large.Width(); ++x) {
            large.Set(x, y, picture.At(x / scale, y / scale));
        }
    }
    return large;
}

Canvas ScreenBlock(const Map& grid, const Pictures& pictures, Pixel background, int column) {
    column = std::clamp(column, 0, kLastScreenColumn);
    // The cells from the screen's first column on, drawn as the whole-level render draws them:
    // the same cell placement relative to the level's left edge (column is a whole number of
    // cells, so every rounding falls the same way), with pictures of earlier columns that reach
    // into the block (a picture shifted right) drawn as well, and the level's bottom as the
    // canvas's.
    Canvas cells(kScreenWidth, kRows * kCellPixels, background);
    DrawCells(grid, pictures, kCellPixels, column, 0, cells);
    // Right of the level the view shows black; pictures of the last column that reach past the
    // level's edge are cut off there, as the level render cuts them.
    const int levelRight = (kColumns - column) * kCellPixels;
    cells.Fill({levelRight, 0, kScreenWidth, cells.Height()}, kScreenBlack);
    Canvas block(kScreenWidth, kScreenHeight);
    block.Copy(cells, 0, kScreenTop, kScreenWidth, kScreenHeight, 0, 0);
    return block;
}

Canvas CalcScreen(const Map& grid, const Pictures& pictures, Pixel background,
                  const ScreenOptions& options) {
    const Canvas block = ScreenBlock(grid, pictures, background, options.column);
    const int scale = std::clamp(options.scale, kMinScreenScale, kMaxScreenScale);
    return Enlarged(options.colour ? block : InScreenGreys(block), scale);
}

int ScreenColumnAtPointer(int pointerColumn) {
    return std::clamp(pointerColumn - kScreenColumns / 2, 0, kLastFullScreenColumn);
}

}  // namespace zmap
