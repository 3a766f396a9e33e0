#pragma once

#include "base/Result.h"
#include "model/Block.h"

namespace zmap {

// The system clipboard as a carrier of blocks of cells: the editor's own form under its MIME
// type, and the map text's rows as plain text (see formats/ClipboardBlock.h).
void PutBlockOnClipboard(const zmap::Block& block);

// The block on the clipboard, from the editor's own form when it is there, else from the text.
// On failure block is left as it was.
zmap::Result ReadBlockFromClipboard(zmap::Block& block);

// Whether the clipboard offers the editor's form or some text, which Paste may try.
bool ClipboardOffersBlock();

}  // namespace zmap
