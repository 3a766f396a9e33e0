/*
 * Draws the level at a given zoom into a canvas of its own, either whole or as a band of pixel
 * rows, leaving the cells themselves to the map view's drawing functions.
 */
#include "view/LevelRender.h"

#include <algorithm>

#include "view/DrawMap.h"

namespace zmap {

Canvas RenderLevel(const Map& grid, const Pictures& pictures, int zoomSize, Pixel background) {
    if (zoomSize <= 0) {
        return {};
    }
    Canvas level(kColumns * zoomSize, kRows * zoomSize, background);
    DrawCells(grid, pictures, zoomSize, 0, 0, level);
    return level;
}

Canvas RenderLevelRows(const Map& grid, const Pictures& pictures, int zoomSize, Pixel background,
                       int top, int rows) {
    if (zoomSize <= 0 || top < 0) {
        return {};
    }
    const long long levelHeight = static_cast<long long>(kRows) * zoomSize;
    // At zoom 16 the level is 256 pixels high, so 20 rows from 250 become 6.
    const long long height = std::min<long long>(rows, levelHeight - top);
    if (height <= 0) {
        return {};
    }
    Canvas band(kColumns * zoomSize, static_cast<int>(height), background);
    DrawCellsFromPixelRow(grid, pictures, zoomSize, 0, top, band);
    return band;
}

}  // namespace zmap
