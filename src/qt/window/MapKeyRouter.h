#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zmap {

class MapView;

// Makes the map's keys work whenever one of the editor's windows is active and no text box is
// being typed in, whichever control has the focus: a key that no menu item took and that the
// focused control is not typing goes to the map box. The companion windows are the main
// window's tool windows (the overview, the screen preview, the grey check): from them, a key
// the window does not keep for itself (KeepsKeys) goes to the map box, or else to the main
// window's item with that key (B, E, F, R choose the tools). A click on a palette slot, a tool
// button or the level overview gives the focus back to the map box (and the overview, which
// never takes the focus, hands the activation back to the main window from whichever window had
// it). It also tells the map box of the modifier keys wherever the focus is: Shift going down
// (the start of a stroke), Ctrl going down or up (the start and end of a pan) and any other key
// pressed with Ctrl (a shortcut, not a pan). It watches the whole application and lives as long
// as its parent.
class MapKeyRouter : public QObject {
  public:
    // mainWindow holds the map box; its tool windows' keys count as its own.
    MapKeyRouter(MapView* mapBox, QWidget* mainWindow, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether the widget lies in the main window or one of its tool windows.
    bool InOurWindows(const QWidget* widget) const;
    bool IsCompanion(const QWidget* window) const;
    // A key from a tool window that no control used: the main window's item with that key.
    bool TriggerWindowItem(const QKeyEvent& key);
    bool RouteKey(QObject* watched, QEvent* event);
    void FollowModifiers(const QEvent* event);
    void FocusMapAfterClick(QObject* watched);

    QPointer<MapView> mapView_;
    QPointer<QWidget> mainWindow_;
};

}  // namespace zmap
