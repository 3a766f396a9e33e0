#pragma once

class QWidget;

namespace zmap {

// The lists and spin boxes below root, in root's own window (not in tool windows or dialogs
// that are its children), change with the wheel only while they have the focus: a
// wheel turned over one that has not goes on to the widgets around it, as if the control were
// not there. A click or Tab gives them the focus (the wheel no longer does).
void RequireFocusForWheel(QWidget* root);

}  // namespace zmap
