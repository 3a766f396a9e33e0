#pragma once

#include <QObject>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zmap {

// What a bounded read of the X clipboard found.
enum class ClipboardReadOutcome {
    Read,         // bytes holds the content
    TooLarge,     // the content is longer than the bound; nothing past it was kept
    NotOffered,   // the owner has none of the targets
    Failed,       // no connection to the X server, or it broke
    TookTooLong,  // the owner did not finish within the deadline
};

struct ClipboardRead {
    ClipboardReadOutcome outcome = ClipboardReadOutcome::Failed;
    std::string bytes;
    std::size_t target = 0;  // Read, TooLarge: which of the targets asked for answered
};

// The whole of a read of another program's clipboard, from the request to the last block: an
// owner that answers slowly, a byte at a time, or never, is given up after this long.
inline constexpr std::chrono::milliseconds kClipboardDeadline{2000};

// Starts reading the X server's CLIPBOARD in the first of targets (X atom names: MIME types or
// "UTF8_STRING") that its owner offers, on a connection of its own, holding at most maxBytes
// plus one block of the transfer: the size the owner offers (a whole property, or the lower
// bound that an incremental transfer announces first) is checked before anything is fetched,
// and an incremental transfer is given up as soon as it passes the bound. Qt's clipboard, by
// contrast, fetches everything first, and waits for it.
//
// The read runs from the event loop, which goes on painting and taking input meanwhile; done
// is called once, from the event loop, with what was found, at the latest after deadline. The
// read belongs to context: when context goes first, done is never called. False, with done
// never called, where this cannot be done: not on X11, built without XCB, or the clipboard is
// this program's own (Qt holds that in memory, no transfer is made).
bool StartX11ClipboardRead(QObject* context, std::vector<std::string> targets, std::size_t maxBytes,
                           std::function<void(const ClipboardRead&)> done,
                           std::chrono::milliseconds deadline = kClipboardDeadline);

}  // namespace zmap
