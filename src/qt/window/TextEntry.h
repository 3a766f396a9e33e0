#pragma once

class QWidget;

namespace zmap {

// Whether the widget takes typed text: a line edit (also the one inside an editable list), an
// editable list, a spin box or a text box. While one has the focus, the keys are the user's
// typing and belong to it, not to the map.
bool IsTextEntry(const QWidget* widget);

}  // namespace zmap
