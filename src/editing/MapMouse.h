#pragma once

#include "view/Editor.h"

namespace zmap {

// Button and modifier bit sets of the map box mouse events. For a move the buttons are all
// those held; for a press or release only the button concerned.
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
inline constexpr int kShiftKey = 1, kCtrlKey = 2, kAltKey = 4;

inline constexpr const char* kMapBoxHint =
    "Left Click: Place Tile --- Right Click: Erase Tile --- Hold Shift To Paint Tiles --- Ctrl "
    "To PAN";

// Sizes of the scroll tab pictures: TW is the horizontal tab's width, TH the vertical tab's
// height. They bound ScrollX (W - 64 - TW) and ScrollY (216 - TH).
struct TabSizes {
    int TW = 114;
    int TH = 86;

    // The tabs' travel along their tracks, which bounds ScrollX and ScrollY: the horizontal
    // track runs from x 20 to W - 44, the vertical one from y 20 to 236.
    int MaxScrollX() const { return kBoxOuterWidth - 64 - TW; }
    int MaxScrollY() const { return 216 - TH; }
};

// The three handlers of the map box. Positions are in the box's drawing coordinates and are
// compared unrounded; events with a non-finite position are ignored.
void MouseDown(Editor& editor, const TabSizes& tabs, int buttons, int modifiers, float x, float y);
void MouseMove(Editor& editor, const TabSizes& tabs, int buttons, int modifiers, float x, float y);
void MouseUp(Editor& editor, const TabSizes& tabs, int buttons, int modifiers, float x, float y);

}  // namespace zmap
