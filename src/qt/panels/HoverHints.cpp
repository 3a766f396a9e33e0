/*
 * Filters the events of the watched controls, looks up the hint registered for the one that gets a
 * mouse move and hands its text to the callback. It only listens: the events go on to their
 * controls.
 */
#include "qt/panels/HoverHints.h"

#include <QMouseEvent>
#include <QWidget>

#include "qt/panels/CaptionFrame.h"

namespace zmap {

HoverHints::HoverHints(Show show, QObject* parent) : QObject(parent), show_(std::move(show)) {}

void HoverHints::Watch(QWidget* control, zmap::HoverTarget target, int slot) {
    hints_.insert(control, Hint{target, slot});
    control->installEventFilter(this);
    // A later object may get the address of a destroyed one, so the entry must not stay behind.
    connect(control, &QObject::destroyed, this,
            [this, control] { hints_.remove(static_cast<const QObject*>(control)); });
}

bool HoverHints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto found = hints_.constFind(watched);
        auto* frame = qobject_cast<CaptionFrame*>(watched);
        // The position is relative to the frame, so childAt finds the control inside it that the
        // pointer is really over.
        const bool overChild =
            frame != nullptr &&
            frame->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) != nullptr;
        if (found != hints_.constEnd() && !overChild) {
            if (const std::optional<std::string> hint =
                    zmap::HoverHint(found->target, found->slot)) {
                show_(*hint);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zmap
