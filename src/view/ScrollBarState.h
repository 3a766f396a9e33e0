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
    // Pan mode (Ctrl alone over the map box): both drags follow the pointer, measured from where
    // it was when the pan began, for as long as Ctrl is held.
    bool panning = false;
    // A button was held during the pan: its release writes nothing, even after Ctrl went up.
    bool panButtonHeld = false;
    // The pan is the middle button's, held since its press, rather than Ctrl's.
    bool panByButton = false;
    // Ctrl went down with another key (a shortcut): no pan starts until Ctrl is up.
    bool panHeldOff = false;
    // The view's scroll position when the pan began, which a shortcut puts back.
    int16_t panFromScrollX = 0;
    int16_t panFromScrollY = 0;

    bool Dragging() const { return horizontalDragging || verticalDragging; }

    friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

}  // namespace zmap
