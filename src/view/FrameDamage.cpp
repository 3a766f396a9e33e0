/*
 * Works out which rectangles of the buffer must be composed again between two frames. LayersOf
 * takes a snapshot of a frame's sources, and FrameDamage compares the snapshot last shown with the
 * next one, layer by layer, adding both the old and the new place of whatever differs. The Damage
 * helper turns cells into pixels and cuts them to the buffer; its parts are not merged and may
 * overlap. CellsOfBoth joins two areas of cells into one.
 */
#include "view/FrameDamage.h"

#include <algorithm>
#include <limits>

#include "view/DrawCursor.h"
#include "view/DrawMap.h"
#include "view/DrawScreenExtent.h"
#include "view/DrawSelection.h"
#include "view/Region.h"

namespace zmap {

namespace {

// How far past its cell's square any picture reaches at a zoom, from the square's top-left
// corner: the union of every slot's placement at both parities, and the square itself (a cell
// with no picture is cleared to the background).
struct PictureReach {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom one past the last pixel
};

PictureReach ReachAt(int zoom, const Pictures& pictures) {
    // Starting from the bare square keeps the reach at least one cell large even if no picture is
    // loaded. One reach serves all slots because a changed cell is known by its place alone, not
    // by the piece it held before.
    PictureReach reach{0, 0, zoom, zoom};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Canvas& picture = pictures.tile[static_cast<std::size_t>(slot)];
        if (picture.IsNull()) {
            continue;
        }
        const SlotPlacement placement = PlacementOf(slot, picture.Height(), zoom);
        for (int parity = 0; parity < 2; ++parity) {
            reach.left = std::min(reach.left, placement.left[parity]);
            reach.top = std::min(reach.top, placement.top[parity]);
            reach.right = std::max(reach.right, placement.left[parity] + placement.width);
            reach.bottom = std::max(reach.bottom, placement.top[parity] + placement.height);
        }
    }
    return reach;
}

// Damage in the buffer's pixels, each part cut to the buffer; parts far outside it (cells far
// along the level) are computed in 64 bits and dropped.
class Damage {
  public:
    Damage(const FrameLayers& frame, const Pictures& pictures)
        : view_(frame.view),
          bounds_{0, 0, frame.bufferWidth, frame.bufferHeight},
          reach_(ReachAt(frame.view.zoomSize, pictures)) {}

    // Cuts the rectangle to the buffer and drops it if nothing is left: in a buffer 645 wide, x
    // -10 with width 30 becomes x 0 with width 20. Callers may therefore pass sizes that run past
    // the edge.
    void Add(long long x, long long y, long long width, long long height) {
        const long long left = std::max<long long>(x, bounds_.x);
        const long long top = std::max<long long>(y, bounds_.y);
        const long long right = std::min<long long>(x + width, bounds_.x + bounds_.width);
        const long long bottom = std::min<long long>(y + height, bounds_.y + bounds_.height);
        if (left < right && top < bottom) {
            parts_.push_back({static_cast<int>(left), static_cast<int>(top),
                              static_cast<int>(right - left), static_cast<int>(bottom - top)});
        }
    }
    void Add(const Rect& r) { Add(r.x, r.y, r.width, r.height); }

    // Everything the pictures of these cells, and the layers over them, can touch.
    void AddCells(const std::optional<CellArea>& cells) {
        if (!cells || cells->IsEmpty()) {
            return;
        }
        const long long zoom = view_.zoomSize;
        const long long x0 = zoom * (cells->left - view_.scrollX);
        const long long y0 = zoom * (cells->top - RowOffset(view_.scrollY));
        // x1 and y1 are the top-left corner of the last cell, not the end of the area, because the
        // reach is measured from a cell's corner. With zoom 16, scrollX 1 and two columns from
        // column 3, x0 is 32 and x1 is 48; a reach from -4 to 20 then gives x 28 and width 40,
        // ending at 68.
        const long long x1 = x0 + zoom * (cells->columns - 1);
        const long long y1 = y0 + zoom * (cells->rows - 1);
        Add(x0 + reach_.left, y0 + reach_.top, x1 - x0 + reach_.right - reach_.left,
            y1 - y0 + reach_.bottom - reach_.top);
    }

    // Moves the list out, so it can be called just on a Damage that is being given up.
    std::vector<Rect> Parts() && { return std::move(parts_); }

  private:
    // A reference into the frame given to the constructor, which must outlive this object.
    const ViewState& view_;
    Rect bounds_;
    PictureReach reach_;
    std::vector<Rect> parts_;
};

// Works on copies, giving a the cursor fields of b before comparing the whole state, so any other
// field that differs counts as a change of view.
bool SameViewButCursor(ViewState a, ViewState b) {
    a.cursorX = b.cursorX;
    a.cursorY = b.cursorY;
    a.cursorOnLevel = b.cursorOnLevel;
    return a == b;
}

// Whether the frame draws the cell cursor: in build mode, over the level.
bool ShowsCursor(const FrameLayers& frame) {
    return frame.buildMode && frame.view.cursorOnLevel;
}

// Compares the pressed and hot flags alone. Where the tabs stand follows from the view's scroll
// position, and a change there already asks for a whole frame.
bool SameBarsDrawn(const ScrollBarState& a, const ScrollBarState& b) {
    return a.leftArrowDown == b.leftArrowDown && a.rightArrowDown == b.rightArrowDown &&
           a.upArrowDown == b.upArrowDown && a.downArrowDown == b.downArrowDown &&
           a.horizontalTabHot == b.horizontalTabHot && a.verticalTabHot == b.verticalTabHot;
}

// The cells a selection changes in the frame: the tint and frame over the cells shown, and the
// cells a move drag lifts.
void AddSelection(Damage& damage, const Selection& selection) {
    // Without a move both calls cover the same cells. During one, the first covers the place the
    // block leaves and the second the place it would land.
    damage.AddCells(selection.area);
    damage.AddCells(SelectionShown(selection));
}

void AddPreview(Damage& damage, const std::optional<ToolPreview>& preview) {
    if (preview) {
        damage.AddCells(
            CellArea{preview->top, preview->left, preview->cells.rows, preview->cells.columns});
    }
}

void AddScreenExtent(Damage& damage, const ViewState& view, const std::optional<int>& column) {
    if (column) {
        for (const Rect& edge : ScreenExtentEdges(view, *column)) {
            damage.Add(edge);
        }
    }
}

std::optional<CellArea> CellOf(const std::optional<GridCell>& cell) {
    if (!cell) {
        return std::nullopt;
    }
    return CellArea{cell->row, cell->column, 1, 1};
}

}  // namespace

// Copies what the source pointers refer to, so later changes to the selection, tool preview or
// marks do not alter the snapshot. A null pointer leaves that layer at its default.
FrameLayers LayersOf(const FrameSources& sources, const Canvas& buffer) {
    FrameLayers layers;
    layers.view = sources.view;
    layers.scrollBar = sources.scrollBar;
    layers.buildMode = sources.buildMode;
    layers.background = sources.background;
    if (sources.selection != nullptr) {
        layers.selection = *sources.selection;
    }
    layers.showGrid = sources.showGrid;
    layers.screenColumn = sources.screenColumn;
    if (sources.toolPreview != nullptr) {
        layers.toolPreview = *sources.toolPreview;
    }
    if (sources.pieceMarks != nullptr) {
        layers.pieceMarks = *sources.pieceMarks;
    }
    layers.bufferWidth = buffer.Width();
    layers.bufferHeight = buffer.Height();
    return layers;
}

std::optional<std::vector<Rect>> FrameDamage(const FrameLayers& shown, const FrameLayers& next,
                                             const std::optional<CellArea>& changedCells,
                                             const Pictures& pictures) {
    // This must come first: the steps below place the old frame's cells with the next frame's
    // zoom, scroll and buffer size, which is right only while these are equal.
    if (!SameViewButCursor(shown.view, next.view) || shown.bufferWidth != next.bufferWidth ||
        shown.bufferHeight != next.bufferHeight || shown.background != next.background ||
        shown.showGrid != next.showGrid || shown.pieceMarks.slot != next.pieceMarks.slot ||
        shown.pieceMarks.within != next.pieceMarks.within) {
        return std::nullopt;
    }
    Damage damage(next, pictures);
    damage.AddCells(changedCells);
    // Past the check above, the views can differ only in their cursor fields. The second test
    // catches a switch of build mode, which shows or hides the cursor without touching the view.
    if (shown.view != next.view || ShowsCursor(shown) != ShowsCursor(next)) {
        if (ShowsCursor(shown)) {
            damage.Add(CursorRectangle(shown.view));
        }
        if (ShowsCursor(next)) {
            damage.Add(CursorRectangle(next.view));
        }
    }
    if (shown.selection != next.selection) {
        AddSelection(damage, shown.selection);
        AddSelection(damage, next.selection);
    }
    if (shown.toolPreview != next.toolPreview) {
        AddPreview(damage, shown.toolPreview);
        AddPreview(damage, next.toolPreview);
    }
    // A change of the current mark alone costs two cells, while a change of slot or within has
    // already led to a whole frame.
    if (shown.pieceMarks.current != next.pieceMarks.current) {
        damage.AddCells(CellOf(shown.pieceMarks.current));
        damage.AddCells(CellOf(next.pieceMarks.current));
    }
    if (shown.screenColumn != next.screenColumn) {
        AddScreenExtent(damage, shown.view, shown.screenColumn);
        AddScreenExtent(damage, next.view, next.screenColumn);
    }
    if (!SameBarsDrawn(shown.scrollBar, next.scrollBar)) {
        // Both bars with their strips, as far as the buffer goes.
        const ViewGeometry geometry = GeometryOf(next.view, TabSizesOf(pictures));
        // The width and height reach past the buffer on purpose, as Add cuts them back to its
        // edges.
        damage.Add(0, geometry.MapBottom(), next.bufferWidth, next.bufferHeight);
        damage.Add(geometry.MapRight(), 0, next.bufferWidth, next.bufferHeight);
    }
    return std::move(damage).Parts();
}

std::optional<CellArea> CellsOfBoth(const std::optional<CellArea>& a,
                                    const std::optional<CellArea>& b) {
    if (!a || a->IsEmpty()) {
        return b;
    }
    if (!b || b->IsEmpty()) {
        return a;
    }
    // Bottom and Right name the last row and column, hence the + 1. Columns 3 to 4 joined with
    // column 10 give 8 columns from 3, including the unchanged ones between.
    const int top = std::min(a->top, b->top), left = std::min(a->left, b->left);
    const int bottom = std::max(a->Bottom(), b->Bottom());
    const int right = std::max(a->Right(), b->Right());
    return CellArea{top, left, bottom - top + 1, right - left + 1};
}

}  // namespace zmap
