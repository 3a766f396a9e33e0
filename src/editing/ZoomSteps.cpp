/*
 * Steps the zoom along a sorted table of standard sizes, using binary searches that also work from
 * a size between two entries. The table must stay in ascending order.
 */
#include "editing/ZoomSteps.h"

#include <algorithm>

namespace zmap {

int16_t StandardZoomAfter(int16_t zoom, int steps) {
    for (; steps > 0; --steps) {
        // Finds the first entry strictly above zoom: 20 goes to 24, and 24 to 32.
        const auto larger = std::upper_bound(kStandardZooms.begin(), kStandardZooms.end(), zoom);
        zoom = larger != kStandardZooms.end() ? *larger : std::max(zoom, kStandardZooms.back());
    }
    for (; steps < 0; ++steps) {
        // Finds the first entry not below zoom, so the one before it is strictly smaller: both 20
        // and 24 go to 16.
        const auto notSmaller =
            std::lower_bound(kStandardZooms.begin(), kStandardZooms.end(), zoom);
        zoom = notSmaller != kStandardZooms.begin() ? *(notSmaller - 1)
                                                    : std::min(zoom, kStandardZooms.front());
    }
    return zoom;
}

void StepStandardZoom(ViewState& view, Dialogs& dialogs, int direction) {
    if (direction > 0 && view.zoomSize >= kStandardZooms.back()) {
        dialogs.ShowMessage("Can't Zoom In Any Closer!", "Zoom In Max", MessageButtons::Ok);
        view.zoomSize = kMaxZoom;
        return;
    }
    if (direction < 0 && view.zoomSize <= kStandardZooms.front()) {
        dialogs.ShowMessage("Can't Zoom Out Any Further!", "Zoom Out Max", MessageButtons::Ok);
        view.zoomSize = kMinZoom;
        return;
    }
    view.zoomSize = StandardZoomAfter(view.zoomSize, direction > 0 ? 1 : -1);
}

}  // namespace zmap
