#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zmap {

// What a bounded read of the X clipboard found.
enum class ClipboardReadOutcome {
    Read,        // bytes holds the content
    TooLarge,    // the content is longer than the bound; nothing past it was kept
    NotOffered,  // the owner has no content in that target
    Failed,      // no owner, or it did not answer in time
};

struct ClipboardRead {
    ClipboardReadOutcome outcome = ClipboardReadOutcome::Failed;
    std::string bytes;
};

// Reads the X server's CLIPBOARD in target (an X atom name: a MIME type or "UTF8_STRING"), on a
// connection of its own, holding at most maxBytes plus one block of the transfer: the size the
// owner offers (a whole property, or the lower bound that an incremental transfer announces
// first) is checked before anything is fetched, and an incremental transfer is given up as
// soon as it passes the bound. Qt's clipboard, by contrast, fetches everything first.
// nullopt where this cannot be done: not on X11, built without XCB, or the clipboard is this
// program's own (Qt holds that in memory, no transfer is made).
std::optional<ClipboardRead> ReadX11Clipboard(const char* target, std::size_t maxBytes);

}  // namespace zmap
