#include "qt/window/MapKeyRouter.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "qt/map/MapView.h"
#include "qt/panels/ClickableLabel.h"
#include "qt/toolwindows/KeepsKeys.h"
#include "qt/toolwindows/LevelOverview.h"
#include "qt/window/TextEntry.h"

namespace zmap {

namespace {

// The tool window (docked or floating) that holds widget and keeps some keys, if any.
const KeepsKeys* KeeperOf(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* keeper = dynamic_cast<const KeepsKeys*>(widget)) {
            return keeper;
        }
        if (widget->isWindow()) {
            break;
        }
    }
    return nullptr;
}

// Whether widget lies in the level overview, which never takes the keyboard.
bool InOverview(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (qobject_cast<const LevelOverview*>(widget) != nullptr) {
            return true;
        }
        if (widget->isWindow()) {
            break;
        }
    }
    return false;
}

bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_unknown:
            return true;
        default:
            return false;
    }
}

}  // namespace

MapKeyRouter::MapKeyRouter(MapView* mapBox, QWidget* mainWindow, QObject* parent)
    : QObject(parent), mapView_(mapBox), mainWindow_(mainWindow) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool MapKeyRouter::IsCompanion(const QWidget* window) const {
    return window != nullptr && mainWindow_ != nullptr && window != mainWindow_ &&
           window->parentWidget() == mainWindow_ && window->windowType() == Qt::Tool;
}

bool MapKeyRouter::InOurWindows(const QWidget* widget) const {
    if (widget == nullptr) {
        return false;
    }
    const QWidget* window = widget->window();
    return window == mainWindow_ || IsCompanion(window);
}

bool MapKeyRouter::TriggerWindowItem(const QKeyEvent& key) {
    if (mainWindow_ == nullptr || key.isAutoRepeat()) {
        return false;
    }
    const QKeySequence pressed(key.keyCombination());
    for (QAction* item : mainWindow_->findChildren<QAction*>()) {
        if (item->isEnabled() && item->shortcuts().contains(pressed)) {
            item->trigger();
            return true;
        }
    }
    return false;
}

bool MapKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            // An open menu, a list dropped from a combo or any other popup has the keys: a menu
            // hands Left and Right to the menu bar, which moves to the neighbouring menu, and
            // nothing pressed there starts a stroke or a pan on the map.
            if (QApplication::activePopupWidget() != nullptr) {
                break;
            }
            FollowModifiers(event);
            if (event->type() == QEvent::KeyPress && RouteKey(watched, event)) {
                return true;
            }
            break;
        case QEvent::KeyRelease:
            FollowModifiers(event);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            FocusMapAfterClick(watched);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// A key press reaches the focused control and then its parents, so each event can be seen more
// than once here; every call below does no harm a second time.
void MapKeyRouter::FollowModifiers(const QEvent* event) {
    if (mapView_ == nullptr) {
        return;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        if (key->key() == Qt::Key_Control) {
            mapView_->CtrlWentUp();
        }
        return;
    }
    if (!IsModifierKey(key->key())) {
        if (key->modifiers().testFlag(Qt::ControlModifier)) {
            mapView_->KeyWentDownWithCtrl();
        }
        return;
    }
    if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Control &&
        !key->isAutoRepeat() && InOurWindows(QApplication::activeWindow())) {
        mapView_->CtrlWentDown(key->modifiers());
    }
    // Shift starts a stroke at the cell under the pointer, unless it is typing a capital.
    if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Shift && !key->isAutoRepeat() &&
        InOurWindows(QApplication::activeWindow()) && !IsTextEntry(QApplication::focusWidget())) {
        mapView_->ShiftWentDown(key->modifiers());
    }
}

bool MapKeyRouter::RouteKey(QObject* watched, QEvent* event) {
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (mapView_ == nullptr || receiver == nullptr || receiver == mapView_ ||
        !InOurWindows(receiver) || IsTextEntry(QApplication::focusWidget())) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const KeepsKeys* keeper = KeeperOf(QApplication::focusWidget());
    if (keeper != nullptr && keeper->KeepsKey(*key)) {
        return false;
    }
    // From a floating tool window the main window's items need a hand too.
    return mapView_->TakeKey(key) || (IsCompanion(receiver->window()) && TriggerWindowItem(*key));
}

void MapKeyRouter::FocusMapAfterClick(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (mapView_ == nullptr || widget == nullptr) {
        return;
    }
    // The overview, which never takes the focus, hands it back at once, docked or floating.
    QWidget* window = widget->window();
    const bool onCompanion = InOverview(widget);
    const bool onControl =
        qobject_cast<ClickableLabel*>(widget) != nullptr && window == mainWindow_;
    if (!onCompanion && !onControl) {
        return;
    }
    if (onCompanion && mainWindow_ != nullptr && QApplication::activeWindow() != mainWindow_) {
        mainWindow_->activateWindow();
    }
    mapView_->setFocus(Qt::MouseFocusReason);
}

}  // namespace zmap
