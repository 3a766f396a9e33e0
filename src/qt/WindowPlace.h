#pragma once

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

// The remembered place, when there is one that can be used on a screen whose free area is
// available: a size from minimum up to the area's size. A missing or damaged entry, or a size
// that does not fit, gives nothing (the window then takes its default). A place that lies
// wholly off the area keeps its size and is centred on the area.
std::optional<WindowPlace> LoadWindowPlace(QSize minimum, const QRect& available);

// Remembers window's place and size as they are when not maximised, and whether it is.
void StoreWindowPlace(const QWidget& window);

}  // namespace zmap
