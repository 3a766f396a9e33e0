#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace zmap {

// Where the main window was at the end of the last run, kept in the application's settings
// (keys under "window/"): its place and size when not maximised, and whether it was maximised.
struct WindowPlace {
    QRect normal;
    bool maximised = false;
};

// The remembered place, when there is one that can be used on the screens whose free areas are
// given (the first is the primary screen): a size from minimum up to the free area of the
// screen that holds the place's centre. A missing or damaged entry, or a size that does not
// fit, gives nothing (the window then takes its default). A place whose centre lies on no
// screen (one that is gone) keeps its size and is centred on the primary screen.
std::optional<WindowPlace> LoadWindowPlace(QSize minimum, const QList<QRect>& screens);

// Where a window of the given size goes that should lie at wanted (beside the main window, say):
// moved as little as needed to lie wholly on the free area of the screen, or at the area's
// left or top edge where it is larger than the area.
QPoint KeptOnScreen(QPoint wanted, QSize size, const QRect& available);

// Before the first showing: the place and size remembered from the last run, maximised if it
// was, or else the window's default size centred on the screen.
void PlaceOnScreen(QWidget& window);

// Remembers window's place and size as they are when not maximised, and whether it is.
void StoreWindowPlace(const QWidget& window);

}  // namespace zmap
