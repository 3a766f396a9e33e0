#pragma once

// What the window tests read behind the real main window's controls: the document it edits and
// the window's state (view, tools, scroll bars, captions, selection). The window keeps both to
// itself; it names this one class a friend so that the tests need no accessors of its own.
#include "qt/window/MainWindow.h"

namespace zmap::test_support {

class WindowInsides {
  public:
    static Document& DocumentOf(MainWindow& window) { return window.document_; }
    static WindowState& StateOf(MainWindow& window) { return window.state_; }
};

inline Document& DocumentOf(MainWindow& window) {
    return WindowInsides::DocumentOf(window);
}
// A part changed from outside a handler is shown once a Change of the state has ended.
inline WindowState& StateOf(MainWindow& window) {
    return WindowInsides::StateOf(window);
}
inline const ViewState& ViewOf(MainWindow& window) {
    return StateOf(window).view;
}
inline const ToolState& ToolsOf(MainWindow& window) {
    return StateOf(window).tools;
}
inline const ScrollBarState& ScrollBarOf(MainWindow& window) {
    return StateOf(window).scrollBar;
}
inline const StatusCaptions& CaptionsOf(MainWindow& window) {
    return StateOf(window).captions;
}
inline const Selection& SelectionOf(MainWindow& window) {
    return StateOf(window).selection;
}

}  // namespace zmap::test_support
