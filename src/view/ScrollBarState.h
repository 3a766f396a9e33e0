#pragma once

#include <cstdint>

namespace zmap {

// The scroll bars' interaction: the parts drawn pressed or hot, the drags in progress (a tab
// drag, or both at once while panning), and the pointer position that a drag is measured from.
struct ScrollBarState {
    bool leftArrowDown = false;
    bool rightArrowDown = false;
    bool upArrowDown = false;
    bool downArrowDown = false;
    bool horizontalTabHot = false;
    bool verticalTabHot = false;
    bool horizontalDragging = false;
    bool verticalDragging = false;
    int16_t anchorX = 0;
    int16_t anchorY = 0;

    bool Dragging() const { return horizontalDragging || verticalDragging; }

    friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

}  // namespace zmap
