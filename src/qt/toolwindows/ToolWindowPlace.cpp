#include "qt/toolwindows/ToolWindowPlace.h"

#include <algorithm>
#include <utility>
#include <vector>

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

}  // namespace zmap
