#include "view/DrawScrollBar.h"

#include <algorithm>

namespace zmap {

namespace {

Rect Whole(const Canvas& picture) {
    return {0, 0, picture.Width(), picture.Height()};
}

void CopyWhole(Canvas& buffer, const Canvas& picture, int x, int y) {
    buffer.Copy(picture, 0, 0, picture.Width(), picture.Height(), x, y);
}

// The white strips: below the map area and right of it, reaching past the buffer.
constexpr Rect kBottomStrip{0, 256, kBoxOuterWidth + 200, 100};
constexpr Rect kRightStrip{kBoxOuterWidth - 24, 0, 200, kBoxOuterHeight + 100};

}  // namespace

Rect AreaLeftByScrollBars(const Pictures& pictures, const Canvas& buffer) {
    const bool stripsCoverTheRest = !pictures.BuffWhite.IsNull() &&
                                    buffer.Width() <= kBottomStrip.x + kBottomStrip.width &&
                                    buffer.Height() <= kBottomStrip.y + kBottomStrip.height &&
                                    buffer.Width() <= kRightStrip.x + kRightStrip.width &&
                                    buffer.Height() <= kRightStrip.y + kRightStrip.height;
    if (!stripsCoverTheRest) {
        return {0, 0, buffer.Width(), buffer.Height()};
    }
    return {0, 0, std::min(buffer.Width(), kRightStrip.x),
            std::min(buffer.Height(), kBottomStrip.y)};
}

void DrawScrollBar(const Editor& editor, const Pictures& pictures, Canvas& buffer) {
    // Positions on the right follow the map box's outer width; the vertical ones are fixed
    // numbers that fit the 276-pixel surface.
    constexpr int W = kBoxOuterWidth;
    const int tabWidth = pictures.ScrollTabUp.Width();
    const int tabHeight = pictures.ScrollTabVertDown.Height();

    buffer.StretchCopy(pictures.BuffWhite, Whole(pictures.BuffWhite), kBottomStrip);
    buffer.StretchCopy(pictures.BuffWhite, Whole(pictures.BuffWhite), kRightStrip);

    CopyWhole(buffer, editor.LeftArrowDown ? pictures.ScrollLeftDown : pictures.ScrollLeftUp, 0,
              256);
    CopyWhole(buffer, editor.RightArrowDown ? pictures.ScrollRightDown : pictures.ScrollRightUp,
              W - 44, 256);
    buffer.StretchCopy(pictures.ScrollBar, {0, 0, 20, 16}, {20, 258, W - 64, 16});
    buffer.StretchCopy(editor.HTabHot ? pictures.ScrollTabDown : pictures.ScrollTabUp,
                       {0, 0, tabWidth, 20}, {editor.ScrollX + 20, 256, tabWidth, 20});

    CopyWhole(buffer, editor.UpArrowDown ? pictures.ScrollUpDown : pictures.ScrollUpUp, W - 24, 0);
    CopyWhole(buffer, editor.DownArrowDown ? pictures.ScrollDownDown : pictures.ScrollDownUp,
              W - 24, 236);
    buffer.StretchCopy(pictures.ScrollBarVert, {0, 0, 20, 20}, {W - 24, 20, 20, 216});
    buffer.StretchCopy(editor.VTabHot ? pictures.ScrollTabVertDown : pictures.ScrollTabVertUp,
                       {0, 0, 20, tabHeight}, {W - 24, editor.ScrollY + 20, 20, tabHeight});

    CopyWhole(buffer, pictures.Corner, W - 24, 256);
}

}  // namespace zmap
