#pragma once

#include "qt/panels/CaptionFrame.h"

namespace zmap {

// The panel `Frm_WarpVine` ("Pipes / Warps / Vines / Misc:") at its place in the client area:
// the controls of a warp, all inert but the Add button, which does nothing yet.
class WarpPanel : public CaptionFrame {
  public:
    explicit WarpPanel(QWidget* client);
};

}  // namespace zmap
