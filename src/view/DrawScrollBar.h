#pragma once

#include "document/Editor.h"
#include "ui/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

// The view's own scroll bars, drawn last over everything else: white strips under both bars,
// the four arrows (pressed or released), the two tracks, the two tabs at ScrollX and ScrollY
// pixels along their tracks (hot or normal), and the corner box.
void DrawScrollBar(const Editor& editor, const Pictures& pictures, Canvas& buffer);

}  // namespace zmap
