#include "qt/map/MapView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <optional>

#include "editing/MapKeys.h"
#include "editing/MapWheel.h"
#include "editing/Selection.h"
#include "qt/map/AutoScroller.h"
#include "qt/map/MouseBits.h"
#include "qt/system/CanvasImage.h"
#include "raster/Canvas.h"
#include "view/MapArea.h"

namespace zmap {

namespace {

// The map's keys: the bare navigation keys, and the zoom keys with Ctrl.
struct MapKeyBinding {
    Qt::Key key;
    bool withCtrl;
    zmap::MapKey action;
};
constexpr MapKeyBinding kMapKeys[] = {
    {Qt::Key_Left, false, zmap::MapKey::ColumnLeft},
    {Qt::Key_Right, false, zmap::MapKey::ColumnRight},
    {Qt::Key_Up, false, zmap::MapKey::StepUp},
    {Qt::Key_Down, false, zmap::MapKey::StepDown},
    {Qt::Key_PageUp, false, zmap::MapKey::PageLeft},
    {Qt::Key_PageDown, false, zmap::MapKey::PageRight},
    {Qt::Key_Home, false, zmap::MapKey::First},
    {Qt::Key_End, false, zmap::MapKey::Last},
    {Qt::Key_0, true, zmap::MapKey::ZoomStandard},
    {Qt::Key_Equal, true, zmap::MapKey::ZoomIn},
    {Qt::Key_Plus, true, zmap::MapKey::ZoomIn},
    {Qt::Key_Minus, true, zmap::MapKey::ZoomOut},
};

// The map key of a key press. Shift is ignored with the zoom keys, as "+" needs it on many
// layouts.
std::optional<zmap::MapKey> MapKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool bare = modifiers == Qt::NoModifier;
    const bool ctrl = (modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier;
    for (const MapKeyBinding& binding : kMapKeys) {
        if (event.key() == binding.key && (binding.withCtrl ? ctrl : bare)) {
            return binding.action;
        }
    }
    return std::nullopt;
}

}  // namespace

MapView::MapView(zmap::MapMouseTarget target, zmap::WindowState& state, const zmap::Canvas& buffer,
                 QWidget* parent)
    : QFrame(parent), target_(target), state_(state), buffer_(buffer) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kFrameWidth);
    // Moves without a button held arrive too: painting with Shift alone needs them.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    // A click on the map takes the focus from a text box, so that Ctrl+Z after a map edit
    // reaches the Edit menu rather than the box's own undo; Tab reaches it too.
    setFocusPolicy(Qt::StrongFocus);
    autoScroll_ = new AutoScroller(target_, state_, this);
}

QList<QKeySequence> MapView::OwnKeys() {
    QList<QKeySequence> keys{QKeySequence(Qt::Key_I)};  // the eyedropper; the arrows nudge too
    for (const MapKeyBinding& binding : kMapKeys) {
        keys.append(binding.withCtrl ? QKeySequence(Qt::CTRL | binding.key)
                                     : QKeySequence(binding.key));
    }
    return keys;
}

void MapView::SetKeyActions(zmap::Dialogs& dialogs, std::function<void()> pickPiece) {
    dialogs_ = &dialogs;
    pickPiece_ = std::move(pickPiece);
}

void MapView::SetComposer(std::function<void()> compose) {
    compose_ = std::move(compose);
}

void MapView::paintEvent(QPaintEvent* event) {
    if (compose_) {
        compose_();
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Only the drawing surface shows the buffer, and of it only the parts to paint; the frame
    // stays around it.
    const QImage image = zmap::WrapCanvas(buffer_);
    const QPoint surface(kFrameWidth, kFrameWidth);
    for (const QRect& part : event->region() & contentsRect()) {
        painter.drawImage(part.topLeft(), image, part.translated(-surface));
    }
}

// Qt keeps sending moves and the release to the box while a button pressed in it is held, with
// positions relative to the box, so a drag that leaves the box goes on as the handlers expect.
void MapView::mousePressEvent(QMouseEvent* event) {
    // Buttons without a bit (Back, Forward and the like) do nothing on the map.
    if (zmap::ButtonBits(event->button()) == 0) {
        event->ignore();
        return;
    }
    const zmap::WindowState::Change change(state_);
    const QPointF at = event->position() - QPointF(kFrameWidth, kFrameWidth);
    zmap::MouseDown(target_, zmap::ButtonBits(event->button()),
                    zmap::ModifierBits(event->modifiers()), static_cast<float>(at.x()),
                    static_cast<float>(at.y()));
    event->accept();
}

// Where the pointer is, in the drawing surface's coordinates, from a position in the box's.
QPointF MapView::TrackPointer(QPointF inBox) {
    const QPointF at = inBox - QPointF(kFrameWidth, kFrameWidth);
    pointer_ = at;
    pointerInBox_ = contentsRect().contains(inBox.toPoint());
    pointerOverMap_ = zmap::GeometryOf(target_.view, target_.tabs).PointerOverMap(at.x(), at.y());
    return at;
}

// The pointer back over the box without a move (a question that opened under it has closed):
// the cursor and the coordinates follow it at once, so a key that moves the view next finds it.
void MapView::enterEvent(QEnterEvent* event) {
    const zmap::WindowState::Change change(state_);
    TrackPointer(event->position());
    FollowView();
    QFrame::enterEvent(event);
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const zmap::WindowState::Change change(state_);
    const QPointF at = TrackPointer(event->position());
    zmap::MouseMove(target_, zmap::ButtonBits(event->buttons()),
                    zmap::ModifierBits(event->modifiers()), static_cast<float>(at.x()),
                    static_cast<float>(at.y()));
    event->accept();
    // A bare move without Shift: no stroke is going on any more.
    if (event->buttons() == Qt::NoButton && !event->modifiers().testFlag(Qt::ShiftModifier)) {
        zmap::EndMapGesture(target_.document);
    }
    autoScroll_->Follow(at, zmap::ButtonBits(event->buttons()),
                        zmap::ModifierBits(event->modifiers()));
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (zmap::ButtonBits(event->button()) == 0) {
        event->ignore();
        return;
    }
    const zmap::WindowState::Change change(state_);
    const QPointF at = event->position() - QPointF(kFrameWidth, kFrameWidth);
    zmap::MouseUp(target_, zmap::ButtonBits(event->button()),
                  zmap::ModifierBits(event->modifiers()), static_cast<float>(at.x()),
                  static_cast<float>(at.y()));
    event->accept();
    if (event->buttons() == Qt::NoButton) {
        zmap::EndMapGesture(target_.document);
        autoScroll_->Stop();
    }
}

// Wheel down (towards the user) scrolls right, or down with Shift; wheel up with Ctrl zooms
// in. A sideways delta (a tilted wheel, a trackpad) counts the same way, which also covers
// systems that turn Shift+wheel into a sideways turn.
void MapView::wheelEvent(QWheelEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const WheelAction action = modifiers.testFlag(Qt::ControlModifier) ? WheelAction::Zoom
                               : modifiers.testFlag(Qt::ShiftModifier) ? WheelAction::ScrollDown
                                                                       : WheelAction::ScrollAcross;
    if (action != wheelAction_) {
        wheelAction_ = action;
        wheelPending_ = 0;  // a part notch does not carry over into another action
    }
    const QPointF at = event->position() - QPointF(kFrameWidth, kFrameWidth);
    const QPoint delta = event->angleDelta();
    const int notches = zmap::TakeWheelNotches(wheelPending_, delta.x() + delta.y());
    event->accept();
    if (notches == 0) {
        return;
    }
    const zmap::WindowState::Change change(state_);
    if (action == WheelAction::Zoom) {
        zmap::KeyWithCtrl(target_.view, target_.scrollBar);  // Ctrl is zooming, not panning
        zmap::StandardZoomAround(target_.view, target_.tabs, notches, at.x(), at.y());
    } else {
        zmap::WheelScroll(target_.view, target_.tabs, -notches, action == WheelAction::ScrollDown);
    }

    FollowPointer(at, event->buttons(), event->modifiers());
}

// With no button and no modifier but Ctrl the move handler writes no cell; Ctrl stays in, so
// that the move neither ends a Ctrl held off by a shortcut (such as Ctrl+=) nor starts a pan
// after it. During a drag it is left out, as it would move the tab.
void MapView::FollowPointer(QPointF at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    if (buttons != Qt::NoButton || target_.scrollBar.Dragging()) {
        return;
    }
    zmap::MouseMove(target_, 0, zmap::ModifierBits(modifiers & Qt::ControlModifier),
                    static_cast<float>(at.x()), static_cast<float>(at.y()));
}

// The keys move the view only, unless edit mode's selection takes the arrows; none of the view's
// keys writes a cell or marks the map changed.
void MapView::keyPressEvent(QKeyEvent* event) {
    if (!TakeKey(event)) {
        QFrame::keyPressEvent(event);
    }
}

bool MapView::TakeKey(QKeyEvent* event) {
    const zmap::WindowState::Change change(state_);
    if (HandleSelectionKey(event)) {
        event->accept();
        return true;
    }
    const std::optional<zmap::MapKey> key = MapKeyOf(*event);
    if (key && dialogs_ != nullptr) {
        zmap::PressMapKey(target_.view, target_.tabs, *dialogs_, *key);
        event->accept();
        if (pointerOverMap_) {
            FollowPointer(pointer_, QGuiApplication::mouseButtons(), event->modifiers());
        }
        return true;
    }
    const bool bare = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Not during an edit-mode drag: the piece picked would switch to build mode under it.
    const bool dragging =
        target_.selection != nullptr && target_.selection->gesture != zmap::SelectionGesture::None;
    if (bare && event->key() == Qt::Key_I && pointerOverMap_ && !dragging && pickPiece_) {
        pickPiece_();
        event->accept();
        return true;
    }
    return false;
}

void MapView::ShiftWentDown(Qt::KeyboardModifiers modifiers) {
    if (!pointerOverMap_) {
        return;
    }
    const zmap::WindowState::Change change(state_);
    // A key event carries no buttons: those Qt last saw held.
    zmap::ShiftDown(target_, zmap::ButtonBits(QGuiApplication::mouseButtons()),
                    zmap::ModifierBits(modifiers), static_cast<float>(pointer_.x()),
                    static_cast<float>(pointer_.y()));
}

void MapView::CtrlWentDown(Qt::KeyboardModifiers modifiers) {
    if (pointerInBox_) {
        const zmap::WindowState::Change change(state_);
        zmap::CtrlDown(target_, zmap::ModifierBits(modifiers), static_cast<float>(pointer_.x()),
                       static_cast<float>(pointer_.y()));
    }
}

void MapView::CtrlWentUp() {
    const zmap::WindowState::Change change(state_);
    zmap::CtrlUp(target_.scrollBar);
}

void MapView::KeyWentDownWithCtrl() {
    const zmap::WindowState::Change change(state_);
    zmap::KeyWithCtrl(target_.view, target_.scrollBar);
}

void MapView::FollowView() {
    if (pointerOverMap_) {
        FollowPointer(pointer_, QGuiApplication::mouseButtons(),
                      QGuiApplication::keyboardModifiers());
    }
}

bool MapView::HandleSelectionKey(QKeyEvent* event) {
    zmap::Selection* selection = target_.selection;
    if (selection == nullptr || !selection->area || target_.tools.InBuildMode() ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        selection->gesture != zmap::SelectionGesture::None) {
        return false;
    }
    int down = 0, across = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            across = -1;
            break;
        case Qt::Key_Right:
            across = 1;
            break;
        case Qt::Key_Up:
            down = -1;
            break;
        case Qt::Key_Down:
            down = 1;
            break;
        default:
            return false;
    }
    // Each press is a step of its own, so a held key undoes one cell at a time.
    zmap::NudgeSelection(target_.document, *selection, down, across);
    return true;
}

// The pointer is no longer over the map: a paste goes to the selection or the view.
void MapView::leaveEvent(QEvent* event) {
    const zmap::WindowState::Change change(state_);
    if (target_.pointer != nullptr) {
        target_.pointer->overMap.reset();
    }
    pointerOverMap_ = false;
    pointerInBox_ = false;
    QFrame::leaveEvent(event);
}

}  // namespace zmap
