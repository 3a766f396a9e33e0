#pragma once

#include <optional>

#include "editing/StatusCaptions.h"
#include "editing/ToolState.h"
#include "model/Block.h"
#include "model/Document.h"
#include "model/Map.h"
#include "view/SelectionState.h"
#include "view/ToolPreview.h"

namespace zmap {

// Button and modifier bit sets of the map box mouse events. For a move the buttons are all
// those held; for a press or release only the button concerned.
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
inline constexpr int kShiftKey = 1, kCtrlKey = 2, kAltKey = 4;

// Where the pointer has been: the cell the last write of a Shift stroke or a right-button drag
// went to, so that the next position is joined to it by a line (nothing between strokes), and
// the grid cell under the pointer while it is over the map area (for a paste).
struct PointerTrack {
    std::optional<GridCell> strokeEnd;
    std::optional<GridCell> overMap;
};

// What a tool reads and changes: the level, the tools (the capture tool makes its cells the
// stamp's brush), the status captions, and when given the edit-mode selection and the pointer's
// track.
struct ToolContext {
    Document& document;
    ToolState& tools;
    StatusCaptions& captions;
    Selection* selection = nullptr;
    PointerTrack* pointer = nullptr;

    std::optional<CellArea> SelectedArea() const {
        return selection != nullptr ? selection->area : std::nullopt;
    }
};

// A press, move or release as the map mouse hands it to the active tool. Cell is the level's
// cell under the pointer when the map area took the event (none over the scroll bars, during a
// tab drag or a pan, and for a release outside the map area). Over the map area beyond the
// level's last row or column the cell lies beyond the level too (OnLevel is false): a line to it
// ends at the level's edge, and nothing is written at it. StrokeEnd (moves only): where the
// stroke in progress wrote last.
struct PointerEvent {
    int buttons = 0;
    int modifiers = 0;
    std::optional<GridCell> cell;
    std::optional<GridCell> strokeEnd;

    bool OnLevel() const { return cell && Map::Contains(cell->row, cell->column); }
};

// What a tool's drag in progress shows in the frame, from the press cell to the pointer's,
// with the piece it would write: the window compares it to announce a change of its layers.
struct ToolGesture {
    std::optional<GridCell> from;  // none: no drag in progress
    GridCell to;
    int16_t piece = kEmptyCell;

    bool Active() const { return from.has_value(); }
    friend bool operator==(const ToolGesture&, const ToolGesture&) = default;
};

// One tool of the map: what a press, a move and a release over the map do, what the status
// line and the frame show of it, and how its gesture ends early. Each tool keeps the state of
// its gesture itself; the map mouse keeps only the view's parts (the scroll bars, the pan, the
// cursor cell) and hands the rest to the active tool.
class MapTool {
  public:
    virtual ~MapTool() = default;

    // The press of one button, after the map mouse opened the gesture's edit step.
    virtual void Press(const ToolContext& context, const PointerEvent& press) = 0;
    // Every move, also with no button held (Shift painting) and over the scroll bars (where the
    // cell is none).
    virtual void Move(const ToolContext& context, const PointerEvent& move) = 0;
    // The release of one button. Writes is false for the release that ends a pan or a tab
    // drag, which writes nothing wherever it happens.
    virtual void Release(const ToolContext& context, const PointerEvent& release, bool writes) = 0;
    // The gesture in progress ends without writing (Esc, a change of tool): true when there
    // was one.
    virtual bool Cancel(const ToolContext& context) = 0;

    // The status line's hint over the map.
    virtual const char* Hint() const = 0;
    // What the frame shows before the tool writes, over grid as it is now: pointer is the cell
    // under the pointer while it is over the map.
    virtual std::optional<ToolPreview> Preview(const ToolState& /*tools*/, const Map& /*grid*/,
                                               const std::optional<CellArea>& /*selection*/,
                                               const std::optional<GridCell>& /*pointer*/) const {
        return std::nullopt;
    }
    // The drag in progress, as the frame shows it.
    virtual ToolGesture Status() const { return {}; }
    // Whether the gesture in progress reaches for cells out of view, so that the view scrolls
    // when the pointer nears the map area's edge (editing/AutoScroll.h).
    virtual bool ReachesOutOfView(const ToolContext& /*context*/, int /*buttons*/,
                                  int /*modifiers*/) const {
        return false;
    }
};

}  // namespace zmap
