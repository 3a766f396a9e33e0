#pragma once

#include <QObject>
#include <QPointF>

#include "editing/MapMouse.h"
#include "editing/WindowState.h"

class QTimer;

namespace zmap {

// The timer of auto-scroll (Tmr_AutoScroll, editing/AutoScroll.h): it runs while a drag that
// scrolls goes on with the pointer near an edge of the map area. Each tick scrolls the view and
// hands the map mouse a move at the pointer's still position, so the drag reaches the cells that
// came into view, all inside one change of the window's state.
class AutoScroller : public QObject {
    Q_OBJECT

  public:
    AutoScroller(zmap::MapMouseTarget target, zmap::WindowState& state, QObject* parent);

    // After each move of the map box, with the buttons and modifiers it carried.
    void Follow(QPointF at, int buttons, int modifiers);
    void Stop();
    // One tick, as the timer runs it.
    void Tick();

  private:
    bool Due() const;

    zmap::MapMouseTarget target_;
    zmap::WindowState& state_;
    QTimer* timer_ = nullptr;
    QPointF at_;
    int buttons_ = 0;
    int modifiers_ = 0;
};

}  // namespace zmap
