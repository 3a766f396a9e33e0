#pragma once

class QKeyEvent;

namespace zmap {

// A tool window that uses some keys itself while it has the focus (the screen preview's Left
// and Right, a list's Up and Down); every other key goes on to the map and the main window's
// items (MapKeyRouter).
class KeepsKeys {
  public:
    virtual ~KeepsKeys() = default;
    virtual bool KeepsKey(const QKeyEvent& key) const = 0;
};

}  // namespace zmap
