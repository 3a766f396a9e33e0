#pragma once

#include <QObject>
#include <functional>

namespace zmap {

// The ways the editor ends besides its own window's closing: the desktop session's end (which
// first asks the application to save its state, then tells it to quit) and any request to quit.
// Qt answers a quit by closing every window in no set order, so a tool window could close
// before the main window and be remembered as closed by the user. Here the main window is asked
// first: closeMain runs before any window closes, and a false answer (the user chose to stay)
// cancels the quit. saveState runs when the session asks for it. It watches the whole
// application and lives as long as its parent.
class QuitWatcher : public QObject {
  public:
    QuitWatcher(std::function<bool()> closeMain, std::function<void()> saveState, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool()> closeMain_;
};

}  // namespace zmap
