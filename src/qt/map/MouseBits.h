#pragma once

#include <Qt>

namespace zmap {

// The bit sets the map box handlers take: buttons 1 left, 2 right, 4 middle; modifiers
// 1 Shift, 2 Ctrl, 4 Alt. Other buttons and modifiers have no bit and are left out.
int ButtonBits(Qt::MouseButtons buttons);
int ModifierBits(Qt::KeyboardModifiers modifiers);

}  // namespace zmap
