#include "view/BlockRender.h"

#include <algorithm>

#include "view/DrawMap.h"

namespace zmap {

Canvas RenderBlock(const Block& block, const Pictures& pictures, int zoomSize, Pixel background) {
    if (zoomSize <= 0 || block.IsEmpty()) {
        return {};
    }
    // The block at the level's top-left corner, drawn by the map's own rules.
    Map cells;
    PasteCells(cells, block, 0, 0);
    Canvas picture(block.columns * zoomSize, block.rows * zoomSize, background);
    DrawCells(cells, pictures, zoomSize, 0, 0, picture);
    return picture;
}

int ZoomToFit(const Block& block, int width, int height) {
    if (block.IsEmpty()) {
        return 1;
    }
    return std::clamp(std::min(width / block.columns, height / block.rows), 1, 16);
}

}  // namespace zmap
