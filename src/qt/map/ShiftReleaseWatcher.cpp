#include "qt/map/ShiftReleaseWatcher.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <utility>

namespace zmap {

ShiftReleaseWatcher::ShiftReleaseWatcher(std::function<void()> released, QObject* parent)
    : QObject(parent), released_(std::move(released)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool ShiftReleaseWatcher::eventFilter(QObject* watched, QEvent* event) {
    // A key release reaches the focus widget and then its parents; the callback may run more
    // than once for one release, which ends a step that is already ended.
    if (event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift &&
        QGuiApplication::mouseButtons() == Qt::NoButton) {
        released_();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zmap
