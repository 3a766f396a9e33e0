#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zmap {

class MapView;

// Makes the map's keys work whenever one of the editor's windows is active and no text box is
// being typed in, whichever control has the focus: a key that no menu item took and that the
// focused control is not typing goes to the map box. A click on a palette slot, a tool button or
// the level overview gives the focus back to the map box (and the overview hands the activation
// back to the main window). It also tells the map box of the modifier keys wherever the focus
// is: Shift going down (the start of a stroke), Ctrl going down or up (the start and end of a
// pan) and any other
// key pressed with Ctrl (a shortcut, not a pan). It watches the whole application and lives as
// long as its parent.
class MapKeyRouter : public QObject {
  public:
    // mainWindow holds the map box; companion is a tool window whose keys count as the main
    // window's (the level overview).
    MapKeyRouter(MapView* mapBox, QWidget* mainWindow, QWidget* companion, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether the widget lies in the main window or the companion window.
    bool InOurWindows(const QWidget* widget) const;
    bool RouteKey(QObject* watched, QEvent* event);
    void FollowModifiers(const QEvent* event);
    void FocusMapAfterClick(QObject* watched);

    QPointer<MapView> mapView_;
    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> companion_;
};

}  // namespace zmap
