/*
 * Derives the first visible row and the percent text from the view's scroll position and zoom, and
 * holds both scroll positions within the ranges that ViewGeometry gives.
 */
#include "view/ViewState.h"

#include <algorithm>
#include <cmath>

#include "base/Version.h"

namespace zmap {

std::string ProgramCaption() {
    return std::string("Brimvale - QVX89 ~~ Map Editor v") + kShortVersion;
}

int RowOffset(int scrollY) {
    // std::nearbyint rounds half to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(scrollY) / 130.0 * 16.0));
}

void KeepScrollInRange(ViewState& view, TabSizes tabs) {
    const ViewGeometry geometry = GeometryOf(view, tabs);
    // A tab longer than its trough makes the range negative, and std::clamp needs an upper bound
    // no lower than 0 here.
    view.scrollX =
        static_cast<int16_t>(std::clamp<int>(view.scrollX, 0, std::max(0, geometry.MaxScrollX())));
    view.scrollY =
        static_cast<int16_t>(std::clamp<int>(view.scrollY, 0, std::max(0, geometry.MaxScrollY())));
}

std::string ZoomPercentText(int zoomSize) {
    // zoomSize x 100 / 16 = zoomSize x 25 / 4: at most two decimals, all exact.
    const long hundredths = static_cast<long>(zoomSize) * 625;  // value x 100
    const bool negative = hundredths < 0;
    const long magnitude = negative ? -hundredths : hundredths;
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
    // Zoom 3 gives 1875, so "18" is followed by ".75"; zoom 2 gives 1250, whose last zero is
    // dropped for "12.5".
    long fraction = magnitude % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

}  // namespace zmap
