#pragma once

#include <QString>

class QDockWidget;
class QWidget;

namespace zmap {

// Puts a tool window into a dock of owner, the main window, named name, with the tool's title: it
// floats beside the main window to begin with, and the user docks it by dragging it to the
// bottom of the main window or to a side (or by a double click on its title), and floats it again
// the same way. The tool becomes the dock's content; the dock is hidden until the tool's item
// opens it. An owner that is no QMainWindow (a test's) only floats it.
QDockWidget* DockFor(QWidget* tool, QWidget* owner, const QString& name);

}  // namespace zmap
