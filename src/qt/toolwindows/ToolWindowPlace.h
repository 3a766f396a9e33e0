#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "view/ViewState.h"

class QWidget;

namespace zmap {

// Where a tool window of the given frame size opens that would go to wanted (its remembered
// place, or its first place beside the main window): wholly on available, the free area of the
// screen that holds the main window (at the area's left or top edge where it is larger); clear
// of keepClear (the map area's rows) where the screen has room, and then over as few of
// ratherClear (the window's panels) as it can. Of the best places the one nearest wanted, so
// wanted itself, moved onto the screen, whenever it is clear already.
QPoint ToolWindowPlace(QPoint wanted, QSize size, const QRect& available, const QRect& keepClear,
                       const QList<QRect>& ratherClear);

// Moves a tool window of mainWindow (whose map box `MapBox` shows view) where ToolWindowPlace
// puts it: at wanted (next to the main window, or where it was), wholly on the main window's
// screen and off the map area's rows; a first place (not remembered, not one the user gave it)
// keeps clear of the panels and the map box's scroll bars too where it can.
void PlaceToolWindow(QWidget* tool, QPoint wanted, const QWidget& mainWindow,
                     const zmap::ViewState& view, const zmap::TabSizes& tabs,
                     bool remembered = false);

}  // namespace zmap
