#include "view/DrawScrollBar.h"

#include <algorithm>

namespace zmap {

namespace {

using namespace scroll_bar;

void CopyWhole(Canvas& buffer, const Canvas& picture, int x, int y) {
    buffer.Copy(picture, 0, 0, picture.Width(), picture.Height(), x, y);
}

// The white strips: below the map area and right of it, reaching past the buffer.
constexpr Rect kBottomStrip{0, kMapBottom, kBoxOuterWidth + 200, 100};
constexpr Rect kRightStrip{kMapRight, 0, 200, kBoxOuterHeight + 100};

}  // namespace

Rect AreaLeftByScrollBars(const Pictures& pictures, const Canvas& buffer) {
    const bool stripsCoverTheRest = !pictures.BuffWhite.IsNull() &&
                                    buffer.Width() <= kBottomStrip.x + kBottomStrip.width &&
                                    buffer.Height() <= kBottomStrip.y + kBottomStrip.height &&
                                    buffer.Width() <= kRightStrip.x + kRightStrip.width &&
                                    buffer.Height() <= kRightStrip.y + kRightStrip.height;
    if (!stripsCoverTheRest) {
        return buffer.Bounds();
    }
    return {0, 0, std::min(buffer.Width(), kRightStrip.x),
            std::min(buffer.Height(), kBottomStrip.y)};
}

void DrawScrollBar(const ViewState& view, const ScrollBarState& bars, const Pictures& pictures,
                   Canvas& buffer) {
    const int tabWidth = pictures.ScrollTabUp.Width();
    const int tabHeight = pictures.ScrollTabVertDown.Height();

    buffer.StretchCopy(pictures.BuffWhite, pictures.BuffWhite.Bounds(), kBottomStrip);
    buffer.StretchCopy(pictures.BuffWhite, pictures.BuffWhite.Bounds(), kRightStrip);

    CopyWhole(buffer, bars.leftArrowDown ? pictures.ScrollLeftDown : pictures.ScrollLeftUp, 0,
              kMapBottom);
    CopyWhole(buffer, bars.rightArrowDown ? pictures.ScrollRightDown : pictures.ScrollRightUp,
              kRightArrowLeft, kMapBottom);
    buffer.StretchCopy(pictures.ScrollBar, {0, 0, 20, 16},
                       {kTrackStart, kMapBottom + 2, kHorizontalTrackLength, 16});
    buffer.StretchCopy(bars.horizontalTabHot ? pictures.ScrollTabDown : pictures.ScrollTabUp,
                       {0, 0, tabWidth, kArrowSize},
                       {view.scrollX + kTrackStart, kMapBottom, tabWidth, kArrowSize});

    CopyWhole(buffer, bars.upArrowDown ? pictures.ScrollUpDown : pictures.ScrollUpUp, kMapRight, 0);
    CopyWhole(buffer, bars.downArrowDown ? pictures.ScrollDownDown : pictures.ScrollDownUp,
              kMapRight, kDownArrowTop);
    buffer.StretchCopy(pictures.ScrollBarVert, {0, 0, 20, 20},
                       {kMapRight, kTrackStart, kArrowSize, kVerticalTrackLength});
    buffer.StretchCopy(bars.verticalTabHot ? pictures.ScrollTabVertDown : pictures.ScrollTabVertUp,
                       {0, 0, kArrowSize, tabHeight},
                       {kMapRight, view.scrollY + kTrackStart, kArrowSize, tabHeight});

    CopyWhole(buffer, pictures.Corner, kMapRight, kMapBottom);
}

}  // namespace zmap
