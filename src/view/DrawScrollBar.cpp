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
    const bool stripsCoverTheRest = !pictures.buffWhite.IsNull() &&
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
    const int tabWidth = pictures.scrollTabUp.Width();
    const int tabHeight = pictures.scrollTabVertDown.Height();

    buffer.StretchCopy(pictures.buffWhite, pictures.buffWhite.Bounds(), kBottomStrip);
    buffer.StretchCopy(pictures.buffWhite, pictures.buffWhite.Bounds(), kRightStrip);

    CopyWhole(buffer, bars.leftArrowDown ? pictures.scrollLeftDown : pictures.scrollLeftUp, 0,
              kMapBottom);
    CopyWhole(buffer, bars.rightArrowDown ? pictures.scrollRightDown : pictures.scrollRightUp,
              kRightArrowLeft, kMapBottom);
    buffer.StretchCopy(pictures.scrollBar, {0, 0, 20, 16},
                       {kTrackStart, kMapBottom + 2, kHorizontalTrackLength, 16});
    buffer.StretchCopy(bars.horizontalTabHot ? pictures.scrollTabDown : pictures.scrollTabUp,
                       {0, 0, tabWidth, kArrowSize},
                       {view.scrollX + kTrackStart, kMapBottom, tabWidth, kArrowSize});

    CopyWhole(buffer, bars.upArrowDown ? pictures.scrollUpDown : pictures.scrollUpUp, kMapRight, 0);
    CopyWhole(buffer, bars.downArrowDown ? pictures.scrollDownDown : pictures.scrollDownUp,
              kMapRight, kDownArrowTop);
    buffer.StretchCopy(pictures.scrollBarVert, {0, 0, 20, 20},
                       {kMapRight, kTrackStart, kArrowSize, kVerticalTrackLength});
    buffer.StretchCopy(bars.verticalTabHot ? pictures.scrollTabVertDown : pictures.scrollTabVertUp,
                       {0, 0, kArrowSize, tabHeight},
                       {kMapRight, view.scrollY + kTrackStart, kArrowSize, tabHeight});

    CopyWhole(buffer, pictures.corner, kMapRight, kMapBottom);
}

}  // namespace zmap
