#include "qt/toolwindows/ToolWindowPlace.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "model/Map.h"
#include "qt/window/WindowPlace.h"

namespace zmap {

namespace {

// How badly a place covers what it should leave clear: keepClear first, then how many of the
// others; the smaller, the better.
std::pair<bool, long> Covered(const QRect& place, const QRect& keepClear,
                              const QList<QRect>& ratherClear) {
    return {place.intersects(keepClear),
            std::count_if(ratherClear.begin(), ratherClear.end(),
                          [&](const QRect& clear) { return place.intersects(clear); })};
}

}  // namespace

QPoint ToolWindowPlace(QPoint wanted, QSize size, const QRect& available, const QRect& keepClear,
                       const QList<QRect>& ratherClear) {
    const QPoint start = KeptOnScreen(wanted, size, available);
    QList<QRect> clearOf = ratherClear;
    clearOf.prepend(keepClear);
    // The places next to each rectangle that a place covers, on the side it is moved the least
    // to, twice over: a place moved off one rectangle may land on another.
    std::vector<QPoint> places{start};
    for (int round = 0; round < 2; ++round) {
        const std::vector<QPoint> from = places;
        for (const QPoint at : from) {
            for (const QRect& clear : clearOf) {
                if (clear.isEmpty() || !QRect(at, size).intersects(clear)) {
                    continue;
                }
                for (const QPoint moved : {QPoint(at.x(), clear.bottom() + 1),
                                           QPoint(at.x(), clear.top() - size.height()),
                                           QPoint(clear.right() + 1, at.y()),
                                           QPoint(clear.left() - size.width(), at.y())}) {
                    places.push_back(KeptOnScreen(moved, size, available));
                }
            }
        }
    }
    const auto distance = [start](QPoint at) { return (at - start).manhattanLength(); };
    return *std::min_element(places.begin(), places.end(), [&](QPoint a, QPoint b) {
        const auto coveredA = Covered(QRect(a, size), keepClear, ratherClear);
        const auto coveredB = Covered(QRect(b, size), keepClear, ratherClear);
        return coveredA != coveredB ? coveredA < coveredB : distance(a) < distance(b);
    });
}

void PlaceToolWindow(QWidget* tool, QPoint wanted, const QWidget& mainWindow,
                     const zmap::ViewState& view, const zmap::TabSizes& tabs, bool remembered) {
    const QWidget* mapBox = mainWindow.findChild<QWidget*>(QStringLiteral("MapBox"));
    if (mapBox == nullptr) {
        return;
    }
    // The map area's rows that show the level, on the screen.
    const zmap::ViewGeometry geometry = zmap::GeometryOf(view, tabs);
    const int rowsHigh = std::min(geometry.MapAreaHeight(),
                                  (zmap::kRows - zmap::RowOffset(view.scrollY)) * view.zoomSize);
    const QPoint mapTopLeft = mapBox->mapToGlobal(mapBox->contentsRect().topLeft());
    const QRect rows(mapTopLeft, QSize(geometry.MapAreaWidth(), std::max(0, rowsHigh)));
    // The panels beside the map box and its scroll bars, which a first place keeps clear of too.
    QList<QRect> panels;
    if (!remembered) {
        for (const QWidget* panel :
             mapBox->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (panel != mapBox && panel->isVisibleTo(&mainWindow)) {
                panels.append(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()));
            }
        }
        panels.append(QRect(mapTopLeft + QPoint(0, geometry.MapBottom()),
                            QSize(geometry.surfaceWidth, zmap::scroll_bar::kArrowSize)));
        panels.append(QRect(mapTopLeft + QPoint(geometry.MapRight(), 0),
                            QSize(zmap::scroll_bar::kArrowSize, geometry.surfaceHeight)));
    }
    // A window not shown yet has not laid itself out, nor does it know its frame: taken as
    // thick as the main window's.
    QSize size = tool->frameGeometry().size();
    if (!tool->isVisible()) {
        if (QLayout* layout = tool->layout()) {
            layout->activate();
        }
        size = tool->size() + mainWindow.frameGeometry().size() - mainWindow.size();
    }
    const QScreen* screen = mainWindow.screen();
    const QPoint place = ToolWindowPlace(
        wanted, size, screen != nullptr ? screen->availableGeometry() : QRect(), rows, panels);
    // One that stays where it was is not moved: a window not shown yet may be off by its frame.
    if (!remembered || place != wanted) {
        tool->move(place);
    }
}

}  // namespace zmap
