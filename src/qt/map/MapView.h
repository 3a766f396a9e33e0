#pragma once

#include <QFrame>
#include <QKeySequence>
#include <QList>
#include <functional>

#include "editing/MapMouse.h"
#include "editing/WindowState.h"

namespace zmap {

class AutoScroller;
class Canvas;
class Dialogs;

// The visible map: a box with a 2-pixel frame, 649 x 280 at the window's default size and larger
// in a larger window, that shows the off-screen buffer on its drawing surface. Its mouse events go
// to the map mouse handlers in the surface's own pixels, unrounded, each inside one change of the
// window's state; it draws nothing but the buffer, which the composer brings up to date just
// before each paint, and of the buffer only the parts Qt asks to paint. The wheel scrolls across,
// Shift+wheel down, Ctrl+wheel zooms around the pointer. The navigation and zoom keys move the view
// (MapKeys) and I picks the piece under the pointer; they reach the box with the focus, and from
// the rest of the window through MapKeyRouter. A release that leaves no button held ends the
// gesture's edit step, and so does a bare move without Shift after a Shift stroke.
class MapView : public QFrame {
    Q_OBJECT

  public:
    static constexpr int kFrameWidth = 2;

    MapView(zmap::MapMouseTarget target, zmap::WindowState& state, const zmap::Canvas& buffer,
            QWidget* parent);

    // What brings the buffer up to date before a paint.
    void SetComposer(std::function<void()> compose);

    // What the keys need besides the view: the dialogs for the zoom limit messages, and the
    // eyedropper (the key I while the pointer is over the map), which changes the palette.
    void SetKeyActions(zmap::Dialogs& dialogs, std::function<void()> pickPiece);

    // A key meant for the map, whichever control has the focus: true when the map used it.
    bool TakeKey(QKeyEvent* event);
    // The keys the box acts on itself, which no menu item may take from it.
    static QList<QKeySequence> OwnKeys();
    // The modifier keys, told wherever the focus is (see MapKeyRouter): Shift went down (a
    // stroke starts at the cell under the pointer), Ctrl went down or up (a pan begins at the
    // pointer, or ends), a key went down with Ctrl (a shortcut: a pan gives back its scrolling).
    void ShiftWentDown(Qt::KeyboardModifiers modifiers);
    void CtrlWentDown(Qt::KeyboardModifiers modifiers);
    void CtrlWentUp();
    void KeyWentDownWithCtrl();
    // The view moved under a still pointer by a window command (a menu item or its key): the
    // cursor and the coordinates caption follow, as they do after the map's own keys.
    void FollowView();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    // The arrow keys move the selection one cell in edit mode; true when the key was used.
    bool HandleSelectionKey(QKeyEvent* event);

    enum class WheelAction { ScrollAcross, ScrollDown, Zoom };

    // After the view has moved under a still pointer: a bare move at the same place brings the
    // cursor and the coordinates caption up to date.
    void FollowPointer(QPointF at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    QPointF TrackPointer(QPointF inBox);

    zmap::MapMouseTarget target_;
    zmap::WindowState& state_;
    const zmap::Canvas& buffer_;
    std::function<void()> compose_;
    // The part of a notch a trackpad has sent so far, for the action it was sent for.
    int wheelPending_ = 0;
    WheelAction wheelAction_ = WheelAction::ScrollAcross;
    zmap::Dialogs* dialogs_ = nullptr;
    std::function<void()> pickPiece_;
    // Whether the pointer is over the map area, and where, as the last move left it.
    bool pointerOverMap_ = false;
    bool pointerInBox_ = false;  // over any part of the drawing surface, the scroll bars too
    QPointF pointer_;
    AutoScroller* autoScroll_ = nullptr;  // scrolls during a drag near the edge
};

}  // namespace zmap
