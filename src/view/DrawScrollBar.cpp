#include "view/DrawScrollBar.h"

namespace zmap {

namespace {

Rect Whole(const Canvas& picture) {
    return {0, 0, picture.Width(), picture.Height()};
}

void CopyWhole(Canvas& buffer, const Canvas& picture, int x, int y) {
    buffer.Copy(picture, 0, 0, picture.Width(), picture.Height(), x, y);
}

}  // namespace

void DrawScrollBar(const Editor& editor, const Pictures& pictures, Canvas& buffer) {
    // Positions on the right follow the map box's outer width; the vertical ones are fixed
    // numbers that fit the 276-pixel surface.
    constexpr int W = kBoxOuterWidth;
    constexpr int BW = kBoxOuterWidth;
    constexpr int BH = kBoxOuterHeight;
    const int tabWidth = pictures.ScrollTabUp.Width();
    const int tabHeight = pictures.ScrollTabVertDown.Height();

    buffer.StretchCopy(pictures.BuffWhite, Whole(pictures.BuffWhite), {0, 256, BW + 200, 100});
    buffer.StretchCopy(pictures.BuffWhite, Whole(pictures.BuffWhite), {W - 24, 0, 200, BH + 100});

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
