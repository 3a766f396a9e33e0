// The X selection protocol, read by hand so that a large clipboard is refused before it is
// fetched: ConvertSelection into a property of a window of our own, then either the whole
// property (its size asked first) or an incremental ("INCR") transfer, block by block. The
// owner's answers are events on our connection, taken as they come by a socket notifier of the
// event loop, so that a slow owner never holds up the window; the X server's own replies
// (atoms, property sizes) are quick and waited for.
#include "qt/system/X11Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#if ZMAP_HAVE_XCB
#include <xcb/xcb.h>

#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#endif

namespace zmap {

#if ZMAP_HAVE_XCB

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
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

// One read, from the request to its outcome, owned by its context. It takes the owner's events
// as the event loop hands them over and stops at the deadline, whatever the owner still sends.
class X11ClipboardReader : public QObject {
  public:
    X11ClipboardReader(QObject* context, std::vector<std::string> targets, std::size_t maxBytes,
                       std::function<void(const ClipboardRead&)> done)
        : QObject(context),
          targets_(std::move(targets)),
          maxBytes_(maxBytes),
          done_(std::move(done)),
          connection_(xcb_connect(nullptr, nullptr)) {}
    ~X11ClipboardReader() override {
        delete notifier_;  // before the socket it watches is closed
        xcb_disconnect(connection_);
    }
    X11ClipboardReader(const X11ClipboardReader&) = delete;
    X11ClipboardReader& operator=(const X11ClipboardReader&) = delete;

    // Sends the first request; false when there is no X server to ask.
    bool Begin(std::chrono::milliseconds deadline) {
        if (xcb_connection_has_error(connection_) != 0 || targets_.empty()) {
            return false;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        clipboard_ = Atom(connection_, "CLIPBOARD");
        property_ = Atom(connection_, "ZMAPEDIT_CLIPBOARD");
        incremental_ = Atom(connection_, "INCR");
        notifier_ =
            new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { Pump(); });
        QTimer::singleShot(deadline, Qt::PreciseTimer, this, [this] {
            Finish({ClipboardReadOutcome::TookTooLong, {}, 0});
        });
        if (screen == nullptr || clipboard_ == XCB_ATOM_NONE || property_ == XCB_ATOM_NONE ||
            incremental_ == XCB_ATOM_NONE) {
            Finish({ClipboardReadOutcome::Failed, {}, 0});
            return true;
        }
        window_ = xcb_generate_id(connection_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        Request();
        // Events that arrived while the atoms were asked for wait in the connection's queue,
        // where the socket notifier does not see them.
        QTimer::singleShot(0, this, [this] { Pump(); });
        return true;
    }

  private:
    enum class Stage { Requested, Incremental, Finished };

    void Request() {
        wanted_ = Atom(connection_, targets_[current_].c_str());
        if (wanted_ == XCB_ATOM_NONE) {
            Finish({ClipboardReadOutcome::Failed, {}, 0});
            return;
        }
        xcb_convert_selection(connection_, window_, clipboard_, wanted_, property_,
                              XCB_CURRENT_TIME);
        xcb_flush(connection_);
        stage_ = Stage::Requested;
    }

    // Every event that has come, in order; each step's own requests may queue more.
    void Pump() {
        while (stage_ != Stage::Finished) {
            const auto event = Owned(xcb_poll_for_event(connection_));
            if (!event) {
                break;
            }
            Handle(*event);
        }
        if (stage_ != Stage::Finished && xcb_connection_has_error(connection_) != 0) {
            Finish({ClipboardReadOutcome::Failed, {}, 0});
        }
    }

    void Handle(const xcb_generic_event_t& event) {
        if (stage_ == Stage::Requested && EventType(event) == XCB_SELECTION_NOTIFY) {
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
            if (notify.requestor == window_ && notify.target == wanted_) {
                Answered(notify.property);
            }
        } else if (stage_ == Stage::Incremental && EventType(event) == XCB_PROPERTY_NOTIFY) {
            const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            if (notify.window == window_ && notify.atom == property_ &&
                notify.state == XCB_PROPERTY_NEW_VALUE) {
                NextBlock();
            }
        }
    }

    // The owner answered the request for the current target.
    void Answered(xcb_atom_t answer) {
        if (answer == XCB_ATOM_NONE) {
            if (++current_ == targets_.size()) {
                Finish({ClipboardReadOutcome::NotOffered, {}, 0});
            } else {
                Request();
            }
            return;
        }
        const std::optional<PropertyInfo> info = Look(connection_, window_, property_);
        if (!info) {
            Finish({ClipboardReadOutcome::Failed, {}, 0});
        } else if (info->type == incremental_) {
            BeginIncremental();
        } else if (info->size > maxBytes_) {
            Finish({ClipboardReadOutcome::TooLarge, {}, current_});
        } else if (std::string bytes; Take(connection_, window_, property_, info->size, bytes)) {
            Finish({ClipboardReadOutcome::Read, std::move(bytes), current_});
        } else {
            Finish({ClipboardReadOutcome::Failed, {}, 0});
        }
    }

    void BeginIncremental() {
        // The owner announces a lower bound of the size: already too much is refused unread.
        const auto announced = Owned(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
            nullptr));
        if (!announced || xcb_get_property_value_length(announced.get()) < 4) {
            Finish({ClipboardReadOutcome::Failed, {}, 0});
            return;
        }
        std::uint32_t lowerBound = 0;
        std::memcpy(&lowerBound, xcb_get_property_value(announced.get()), sizeof lowerBound);
        if (lowerBound > maxBytes_) {
            Finish({ClipboardReadOutcome::TooLarge, {}, current_});
            return;
        }
        // Deleting the property asks for the first block; each block taken asks for the next,
        // and an empty one ends the transfer.
        stage_ = Stage::Incremental;
        xcb_delete_property(connection_, window_, property_);
        xcb_flush(connection_);
    }

    void NextBlock() {
        const std::optional<PropertyInfo> block = Look(connection_, window_, property_);
        if (!block) {
            Finish({ClipboardReadOutcome::Failed, {}, 0});
        } else if (block->size == 0) {
            xcb_delete_property(connection_, window_, property_);
            xcb_flush(connection_);
            Finish({ClipboardReadOutcome::Read, std::move(bytes_), current_});
        } else if (bytes_.size() + block->size > maxBytes_) {
            Finish(
                {ClipboardReadOutcome::TooLarge, {}, current_});  // the owner's transfer times out
        } else if (!Take(connection_, window_, property_, block->size, bytes_)) {
            Finish({ClipboardReadOutcome::Failed, {}, 0});
        } else {
            xcb_flush(connection_);
        }
    }

    // The outcome goes to done from the event loop, and the reader with it; done may end the
    // context, and this reader with it, so nothing of the reader is used after it.
    void Finish(ClipboardRead read) {
        if (stage_ == Stage::Finished) {
            return;
        }
        stage_ = Stage::Finished;
        if (notifier_ != nullptr) {
            notifier_->setEnabled(false);
        }
        QMetaObject::invokeMethod(
            this,
            [this, read = std::move(read)] {
                const std::function<void(const ClipboardRead&)> done = std::move(done_);
                deleteLater();
                done(read);
            },
            Qt::QueuedConnection);
    }

    std::vector<std::string> targets_;
    std::size_t current_ = 0;
    std::size_t maxBytes_;
    std::function<void(const ClipboardRead&)> done_;
    xcb_connection_t* connection_;
    QSocketNotifier* notifier_ = nullptr;
    Stage stage_ = Stage::Requested;
    xcb_window_t window_ = 0;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE;
    xcb_atom_t property_ = XCB_ATOM_NONE;
    xcb_atom_t incremental_ = XCB_ATOM_NONE;
    xcb_atom_t wanted_ = XCB_ATOM_NONE;
    std::string bytes_;  // an incremental transfer's blocks so far
};

}  // namespace

bool StartX11ClipboardRead(QObject* context, std::vector<std::string> targets, std::size_t maxBytes,
                           std::function<void(const ClipboardRead&)> done,
                           std::chrono::milliseconds deadline) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        QGuiApplication::clipboard()->ownsClipboard()) {
        return false;
    }
    auto* reader = new X11ClipboardReader(context, std::move(targets), maxBytes, std::move(done));
    if (!reader->Begin(deadline)) {
        delete reader;
        return false;
    }
    return true;
}

#else

bool StartX11ClipboardRead(QObject*, std::vector<std::string>, std::size_t,
                           std::function<void(const ClipboardRead&)>, std::chrono::milliseconds) {
    return false;
}

#endif

}  // namespace zmap
