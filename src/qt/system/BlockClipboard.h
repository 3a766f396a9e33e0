#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "base/Result.h"
#include "model/Block.h"

namespace zmap {

// The report of a read that another program's clipboard did not finish in time.
inline constexpr const char* kClipboardTookTooLong =
    "The clipboard could not be read: it took too long.";

// The system clipboard as a carrier of blocks of cells: the editor's own form under its MIME
// type, and the map text's rows as plain text (see formats/ClipboardBlock.h).
void PutBlockOnClipboard(const zmap::Block& block);

// Reads the block on the clipboard, from the editor's own form when it is there, else from the
// text, and hands done the outcome and, when it is a success, the block. Where Qt holds the
// content (this program's own clipboard, a window system other than X11) done is called at
// once. Another program's clipboard under X11 is read from the event loop, which goes on
// painting and taking input, and done is called once the owner has answered, or with
// kClipboardTookTooLong when it has not finished within kClipboardDeadline; done is dropped
// when context goes first.
void ReadBlockFromClipboard(QObject* context,
                            std::function<void(const zmap::Result&, const zmap::Block&)> done);

// What the status line says of a read that found no block, for the command named by what
// ("Nothing pasted"): "Nothing pasted: the clipboard holds no tiles.", or the deadline's report
// as it stands.
std::string ClipboardFailureReport(const std::string& what, const zmap::Result& read);

// Whether the clipboard offers the editor's form or some text, which Paste may try.
bool ClipboardOffersBlock();

}  // namespace zmap
