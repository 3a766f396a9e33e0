/*
 * Advances a wrapping phase and derives the ring's colour from it, one step a call.
 */
#include "view/Highlight.h"

namespace zmap {

namespace {

constexpr int kPhaseStep = 5;
constexpr int kPhaseLimit = 511;
constexpr int kPhaseTurn = 255;

}  // namespace

void AdvanceHighlight(Highlight& highlight) {
    highlight.phase += kPhaseStep;
    // 510 is the last phase kept; 515 wraps to 0.
    if (highlight.phase > kPhaseLimit) {
        highlight.phase = 0;
    }
    const int phase = highlight.phase;
    if (phase < kPhaseTurn) {
        highlight.colour = Rgb(phase, 50, 255 - phase);
    } else if (phase > kPhaseTurn) {
        // Phase 260 gives (251, 50, 5).
        highlight.colour = Rgb(kPhaseLimit - phase, 50, phase - kPhaseTurn);
    }
}

}  // namespace zmap
