#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace zmap {

// A tool window that a checkable item of the main window opens and closes: the item's check
// says whether the window is open, and both that and the window's place are remembered from one
// run to the next. The window shows only while the main window does, so one left open by the
// last run waits for it and the window manager keeps it above; each time it shows, the owner
// places it (on its screen, clear of the map). Closed by its title bar, the window unchecks the
// item, unless the run is ending: then it is still open next time.
class ToolWindowItem : public QObject {
  public:
    struct Keys {
        QString open;
        QString geometry;
    };

    // The window takes the place the last run left it at; place puts it where it shows, each
    // time it shows, told whether it has a place of its own (remembered, or taken earlier in the
    // run) or opens for the first time. ending says whether the run is ending. Lives as long as
    // owner, whose showing the window follows.
    ToolWindowItem(QAction* item, QWidget* window, Keys keys,
                   std::function<void(bool remembered)> place, std::function<bool()> ending,
                   QWidget* owner);

    // Checks the item as the last run left it (a damaged value reads as closed).
    void RestoreOpen();
    // The owner is now shown: the window is shown too while its item is checked.
    void ShowWithOwner();
    // Remembers whether the window is open and, while it is, its place; one closed earlier in
    // the run kept its place as it closed.
    void Save() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show();

    QAction* item_;
    QWidget* window_;
    Keys keys_;
    std::function<void(bool)> place_;
    std::function<bool()> ending_;
    bool placed_ = false;
};

}  // namespace zmap
