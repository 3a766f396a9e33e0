#pragma once

#include "raster/Canvas.h"

namespace zmap {

// How often the palette's highlight moves on to its next colour while it shows.
inline constexpr int kHighlightStepMs = 16;

// The colour cycle of the ring behind the selected palette slot: the phase runs 5, 10, ..., 510,
// 0, 5, ... (103 steps a cycle), fading from blue (0, 50, 255) through violet to red
// (250, 50, 5) and back. The ring starts red; at phase 255 the colour stays as it was.
struct Highlight {
    int phase = 0;
    Pixel colour = Rgb(255, 0, 0);
};

// One step of the cycle.
void AdvanceHighlight(Highlight& highlight);

}  // namespace zmap
