// The X selection protocol, read by hand so that a large clipboard is refused before it is
// fetched: ConvertSelection into a property of a window of our own, then either the whole
// property (its size asked first) or an incremental ("INCR") transfer, block by block.
#include "qt/system/X11Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#if ZMAP_HAVE_XCB
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace zmap {

#if ZMAP_HAVE_XCB

namespace {

// An owner that sends nothing for this long is given up.
constexpr std::chrono::milliseconds kPatience(3000);

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

class Connection {
  public:
    Connection() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~Connection() { xcb_disconnect(connection_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    xcb_connection_t* get() const { return connection_; }
    bool ok() const { return xcb_connection_has_error(connection_) == 0; }

  private:
    xcb_connection_t* connection_;
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The next event that match accepts, or nullptr when none came in time.
template <typename Match>
Reply<xcb_generic_event_t> WaitFor(xcb_connection_t* connection, Match match) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            auto owned = Owned(event);
            if (match(*owned)) {
                return owned;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (xcb_connection_has_error(connection) != 0 || left.count() <= 0) {
            return Owned<xcb_generic_event_t>(nullptr);
        }
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&socket, 1, static_cast<int>(left.count()));
    }
}

int EventType(const xcb_generic_event_t& event) {
    return event.response_type & ~0x80;
}

struct PropertyInfo {
    xcb_atom_t type = XCB_ATOM_NONE;
    std::size_t size = 0;  // in bytes
};

// The property's type and size, fetching none of its content.
std::optional<PropertyInfo> Look(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property) {
    const auto reply = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return PropertyInfo{reply->type, reply->bytes_after};
}

// Appends the whole property (known to be size bytes) to bytes and deletes it.
bool Take(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, std::size_t size,
          std::string& bytes) {
    const auto reply = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                         static_cast<uint32_t>((size + 3) / 4)),
        nullptr));
    if (!reply) {
        return false;
    }
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    bytes.append(value, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    return true;
}

ClipboardRead Incremental(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                          std::size_t maxBytes) {
    // The owner announces a lower bound of the size: already too much is refused unread.
    const auto announced = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
        nullptr));
    if (!announced || xcb_get_property_value_length(announced.get()) < 4) {
        return {};
    }
    std::uint32_t lowerBound = 0;
    std::memcpy(&lowerBound, xcb_get_property_value(announced.get()), sizeof lowerBound);
    if (lowerBound > maxBytes) {
        return {ClipboardReadOutcome::TooLarge, {}};
    }
    // Deleting the property asks for the first block; each block taken asks for the next, and
    // an empty one ends the transfer.
    xcb_delete_property(connection, window, property);
    xcb_flush(connection);
    ClipboardRead read{ClipboardReadOutcome::Read, {}};
    for (;;) {
        const auto event = WaitFor(connection, [&](const xcb_generic_event_t& e) {
            if (EventType(e) != XCB_PROPERTY_NOTIFY) {
                return false;
            }
            const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
            return notify.window == window && notify.atom == property &&
                   notify.state == XCB_PROPERTY_NEW_VALUE;
        });
        const std::optional<PropertyInfo> block =
            event ? Look(connection, window, property) : std::nullopt;
        if (!block) {
            return {};
        }
        if (block->size == 0) {
            xcb_delete_property(connection, window, property);
            xcb_flush(connection);
            return read;
        }
        if (read.bytes.size() + block->size > maxBytes) {
            return {ClipboardReadOutcome::TooLarge, {}};  // the owner's transfer times out
        }
        if (!Take(connection, window, property, block->size, read.bytes)) {
            return {};
        }
        xcb_flush(connection);
    }
}

}  // namespace

std::optional<ClipboardRead> ReadX11Clipboard(const char* target, std::size_t maxBytes) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        QGuiApplication::clipboard()->ownsClipboard()) {
        return std::nullopt;
    }
    const Connection x;
    if (!x.ok()) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x.get();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t clipboard = Atom(connection, "CLIPBOARD");
    const xcb_atom_t wanted = Atom(connection, target);
    const xcb_atom_t property = Atom(connection, "ZMAPEDIT_CLIPBOARD");
    const xcb_atom_t incremental = Atom(connection, "INCR");
    if (screen == nullptr || clipboard == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE ||
        property == XCB_ATOM_NONE || incremental == XCB_ATOM_NONE) {
        return ClipboardRead{};
    }
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    xcb_convert_selection(connection, window, clipboard, wanted, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    const auto notified = WaitFor(connection, [&](const xcb_generic_event_t& e) {
        return EventType(e) == XCB_SELECTION_NOTIFY &&
               reinterpret_cast<const xcb_selection_notify_event_t&>(e).requestor == window;
    });
    if (!notified) {
        return ClipboardRead{};
    }
    if (reinterpret_cast<const xcb_selection_notify_event_t&>(*notified).property ==
        XCB_ATOM_NONE) {
        return ClipboardRead{ClipboardReadOutcome::NotOffered, {}};
    }
    const std::optional<PropertyInfo> info = Look(connection, window, property);
    if (!info) {
        return ClipboardRead{};
    }
    if (info->type == incremental) {
        return Incremental(connection, window, property, maxBytes);
    }
    if (info->size > maxBytes) {
        return ClipboardRead{ClipboardReadOutcome::TooLarge, {}};
    }
    ClipboardRead read{ClipboardReadOutcome::Read, {}};
    if (!Take(connection, window, property, info->size, read.bytes)) {
        return ClipboardRead{};
    }
    return read;
}

#else

std::optional<ClipboardRead> ReadX11Clipboard(const char*, std::size_t) {
    return std::nullopt;
}

#endif

}  // namespace zmap
