#pragma once

#include <QObject>
#include <functional>

namespace zmap {

// Calls back when Shift goes up while no mouse button is held, whichever widget has the
// keyboard focus: the end of a Shift stroke, which paints with no button held. It watches the
// whole application and lives as long as its parent.
class ShiftReleaseWatcher : public QObject {
  public:
    ShiftReleaseWatcher(std::function<void()> released, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> released_;
};

}  // namespace zmap
