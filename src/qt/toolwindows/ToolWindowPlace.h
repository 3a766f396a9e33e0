#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zmap {

// Where a tool window of the given frame size opens that would go to wanted (its remembered
// place, or its first place beside the main window): wholly on available, the free area of the
// screen that holds the main window (at the area's left or top edge where it is larger); clear
// of keepClear (the map area's rows) where the screen has room, and then over as few of
// ratherClear (the window's panels) as it can. Of the best places the one nearest wanted, so
// wanted itself, moved onto the screen, whenever it is clear already.
QPoint ToolWindowPlace(QPoint wanted, QSize size, const QRect& available, const QRect& keepClear,
                       const QList<QRect>& ratherClear);

}  // namespace zmap
