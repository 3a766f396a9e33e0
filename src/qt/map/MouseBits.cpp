/*
 * Translates Qt's button and modifier flags into the map handlers' own bits, testing each known
 * flag separately.
 */
#include "qt/map/MouseBits.h"

#include "editing/MapMouse.h"

namespace zmap {

// Left and right together give 1 | 2 = 3; Back alone gives 0, which makes MapView ignore the press
// or release.
int ButtonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons.testFlag(Qt::LeftButton)) {
        bits |= kLeftButton;
    }
    if (buttons.testFlag(Qt::RightButton)) {
        bits |= kRightButton;
    }
    if (buttons.testFlag(Qt::MiddleButton)) {
        bits |= kMiddleButton;
    }
    return bits;
}

int ModifierBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        bits |= kShiftKey;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        bits |= kCtrlKey;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        bits |= kAltKey;
    }
    return bits;
}

}  // namespace zmap
