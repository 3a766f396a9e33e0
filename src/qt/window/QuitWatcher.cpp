/*
 * Lets a callback veto a request to quit the application, and passes the desktop session's request
 * to save on to a second callback.
 */
#include "qt/window/QuitWatcher.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <utility>

namespace zmap {

QuitWatcher::QuitWatcher(std::function<bool()> closeMain, std::function<void()> saveState,
                         QObject* parent)
    : QObject(parent), closeMain_(std::move(closeMain)) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [save = std::move(saveState)](QSessionManager& /*manager*/) { save(); });
}

bool QuitWatcher::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the events of every object in the application, so closeMain_ stands last and
    // runs only for the application's own Quit.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && !closeMain_()) {
        event->ignore();
        return true;  // the main window stays open, and so does everything else
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zmap
