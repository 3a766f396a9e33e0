#pragma once

#include "qt/panels/CaptionFrame.h"

namespace zmap {

class ClientStretch;

// The panel `Frm_WarpVine` ("Pipes / Warps / Vines / Misc:") at its place in the client area:
// the controls of a warp, all inert but the Add button, which does nothing yet.
class WarpPanel : public CaptionFrame {
  public:
    explicit WarpPanel(QWidget* client);

    // The panel moves down with the map box's bottom edge.
    void FollowMapBox(ClientStretch& stretch);
};

}  // namespace zmap
