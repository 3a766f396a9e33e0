#pragma once

#include <array>
#include <cstdint>

#include "platform/Dialogs.h"
#include "view/ViewState.h"

namespace zmap {

// The standard zooms that the zoom keys and Ctrl+wheel step through, as ZoomSize (sixteenths
// of the standard cell width): 12.5, 25, 50, 75, 100, 150, 200, 300 and 400 %.
inline constexpr std::array<int16_t, 9> kStandardZooms{2, 4, 8, 12, 16, 24, 32, 48, 64};

// The zoom `steps` standard zooms away from zoom: the next larger one for each step up, the
// next smaller one for each step down, so a zoom between two standard ones goes to its
// neighbour. Past the first or last standard zoom it stays there.
int16_t StandardZoomAfter(int16_t zoom, int steps);

// Ctrl+= (up) and Ctrl+- (down): one standard zoom further. A step at the limit shows the zoom
// tools' limit message and leaves the zoom there.
void StepStandardZoom(ViewState& view, Dialogs& dialogs, int direction);

}  // namespace zmap
