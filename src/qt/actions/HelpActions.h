#pragma once

#include <QObject>
#include <QPointer>
#include <string>

class QMenu;
class QMenuBar;
class QWidget;

namespace zmap {

class Dialogs;

// The Help menu `HelpMenu`: Keyboard Shortcuts, a window that lists every item of the menus
// that has keys, read from the items themselves each time it opens (so it never says other keys
// than the ones that act), and About, the program's name, version, licence and the Qt it runs
// on, shown through the platform's message box.
class HelpActions : public QObject {
  public:
    // Fills help; the shortcuts are those of the menus of bar; the window opens over window.
    HelpActions(QMenu* help, QMenuBar* bar, zmap::Dialogs& dialogs, QWidget* window);

    // About's text: "zmapedit VERSION", the caption, the licence and the Qt version.
    static std::string AboutText();

  private:
    void ShowShortcuts();

    QMenuBar* bar_;
    zmap::Dialogs& dialogs_;
    QWidget* window_;
    QPointer<QWidget> shortcuts_;
};

}  // namespace zmap
