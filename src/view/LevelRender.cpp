/*
 * Renders a whole grid at one zoom by sizing a canvas to fit and letting DrawCells fill it.
 */
#include "view/LevelRender.h"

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

}  // namespace zmap
