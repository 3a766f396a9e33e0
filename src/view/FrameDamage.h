#pragma once

#include <optional>
#include <vector>

#include "model/Block.h"
#include "raster/Canvas.h"
#include "view/ComposeFrame.h"
#include "view/Pictures.h"

namespace zmap {

// What a composed frame showed, kept until the next one: everything it was composed from but
// the document's cells, whose changes their notices tell.
struct FrameLayers {
    ViewState view;
    ScrollBarState scrollBar;
    bool buildMode = true;
    Pixel background = 0;
    Selection selection;
    bool showGrid = false;
    std::optional<int> screenColumn;
    std::optional<ToolPreview> toolPreview;
    PieceMarks pieceMarks;
    int bufferWidth = 0, bufferHeight = 0;

    friend bool operator==(const FrameLayers&, const FrameLayers&) = default;
};

FrameLayers LayersOf(const FrameSources& sources, const Canvas& buffer);

// The parts of the buffer to compose again, after a frame of `shown`, for one of `next` when
// the document's cells in changedCells (none: no cell) changed in between; each lies inside
// the buffer, and an empty list means the frame stays as it is. Nothing when the whole frame
// is to be composed: the view scrolled or zoomed, the buffer changed size, the background,
// the grid lines or the marked piece changed.
//
// A cell's part is wherever any picture drawn for it can reach (the taller pictures, the
// raised one and the shifted one reach into their neighbours); the cursor's is its old and its
// new square, a selection's or a tool preview's their old and new cells (a move drag also
// changes the cells it lifts), the screen extent's its old and new edges.
std::optional<std::vector<Rect>> FrameDamage(const FrameLayers& shown, const FrameLayers& next,
                                             const std::optional<CellArea>& changedCells,
                                             const Pictures& pictures);

// The smallest area holding both; nothing counts as no cell.
std::optional<CellArea> CellsOfBoth(const std::optional<CellArea>& a,
                                    const std::optional<CellArea>& b);

}  // namespace zmap
