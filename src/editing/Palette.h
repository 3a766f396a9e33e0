#pragma once

#include <optional>
#include <string>

#include "editing/ToolState.h"
#include "model/Document.h"
#include "platform/Dialogs.h"
#include "view/ViewState.h"

namespace zmap {

// Whether a palette slot can be picked: a slot of 0..97 that carries a tile code. The slots
// without a code (56, 74, 79) cannot be selected, because a map holding one could be neither
// saved nor exported.
bool IsSelectable(int slot);

// Whether there is a slot to place: the selected slot is a selectable one.
bool HasSelection(const ToolState& tools);

// A click on palette slot `slot` (also the " W" label over kWhiteSlot): it becomes the selection,
// edit mode switches to build mode (the fill and rectangle tools stay) and the clipboard brush
// is put away; a slot that cannot be selected changes nothing.
void SelectSlot(ToolState& tools, int slot);

// A click on tool button `index`: 0 build mode, 1 edit mode (drops the selection), 2 zoom in,
// 3 zoom out (by 4 instead of 1 when the click came with Shift, with a message at the 2..64
// limits); any
// other index does nothing.
void ToolClick(ToolState& tools, ViewState& view, Dialogs& dialogs, int index, bool shift);

enum class HoverTarget {
    Tile,
    BuildTool,
    EditTool,
    ZoomInTool,
    ZoomOutTool,
    MapNameBox,
    TimeBox,
    FrameBackground
};

// The tool buttons' hover targets, by button index.
inline constexpr HoverTarget kToolHoverTargets[] = {HoverTarget::BuildTool, HoverTarget::EditTool,
                                                    HoverTarget::ZoomInTool,
                                                    HoverTarget::ZoomOutTool};

// The Lbl_Status caption for the pointer over `target` (the empty text clears it). `slot` names
// the palette slot for HoverTarget::Tile. The texts are as the user sees them; the label
// shows its text as is.
std::optional<std::string> HoverHint(HoverTarget target, int slot = -1);

}  // namespace zmap
