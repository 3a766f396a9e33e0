#pragma once

#include <optional>

#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

// The calculator's screen shows 10 columns of the level's lowest 100 pixel rows (6.25 rows at
// 16 pixels a cell): the pixels below the blue line. Its first column can be any of the
// level's columns; past the level's right end it shows black, as the map view does.
inline constexpr int kScreenColumns = 10;
inline constexpr int kScreenWidth = kScreenColumns * 16;       // 160
inline constexpr int kScreenTop = 156;                         // in the level drawn at 100 %
inline constexpr int kScreenHeight = kRows * 16 - kScreenTop;  // 100
inline constexpr int kLastScreenColumn = kColumns - 1;         // 500
inline constexpr int kLastFullScreenColumn = kColumns - kScreenColumns;  // 491: no black
inline constexpr int kMinScreenScale = 1;
inline constexpr int kMaxScreenScale = 4;

// How the screen is shown: its first column, how many times each of its pixels is repeated
// across and down, and whether in the calculator's four greys or in the map's colours.
struct ScreenOptions {
    int column = 0;
    int scale = 1;
    bool colour = false;
    friend bool operator==(const ScreenOptions&, const ScreenOptions&) = default;
};

// The four greys of the calculator's screen, lightest first.
inline constexpr Pixel kScreenWhite = Rgb(255, 255, 255);
inline constexpr Pixel kScreenLightGrey = Rgb(170, 170, 170);
inline constexpr Pixel kScreenDarkGrey = Rgb(85, 85, 85);
inline constexpr Pixel kScreenBlack = Rgb(0, 0, 0);

// (299 R + 587 G + 114 B + 500) / 1000: the pixel's brightness from 0 to 255, rounded.
constexpr int Luminance(Pixel p) {
    const int red = static_cast<int>((p >> 16) & 0xff);
    const int green = static_cast<int>((p >> 8) & 0xff);
    const int blue = static_cast<int>(p & 0xff);
    return (299 * red + 587 * green + 114 * blue + 500) / 1000;
}

// The grey a pixel shows as: white from a luminance of 192, light grey from 128, dark grey from
// 64, black below.
constexpr Pixel ScreenGrey(Pixel p) {
    const int luminance = Luminance(p);
    if (luminance >= 192) {
        return kScreenWhite;
    }
    if (luminance >= 128) {
        return kScreenLightGrey;
    }
    if (luminance >= 64) {
        return kScreenDarkGrey;
    }
    return kScreenBlack;
}

// Every pixel of picture turned into its grey.
Canvas InScreenGreys(const Canvas& picture);

// Each pixel of picture repeated scale x scale times; a scale below 1 counts as 1.
Canvas Enlarged(const Canvas& picture, int scale);

// The 160 x 100 colour block of the screen at first column `column` (held inside 0..500): the
// pixels x in [16 column, 16 column + 160), y in [156, 256) of RenderLevel at zoom 16 on
// background, black right of the level.
Canvas ScreenBlock(const Map& grid, const Pictures& pictures, Pixel background, int column);

// The screen as shown: the block, in greys unless options.colour, enlarged by options.scale
// (held inside 1..4).
Canvas CalcScreen(const Map& grid, const Pictures& pictures, Pixel background,
                  const ScreenOptions& options);

// The first column of a screen that follows the pointer: five columns left of the pointer's,
// held inside 0..491 so that the screen never reaches past the level.
int ScreenColumnAtPointer(int pointerColumn);

// How long the pointer rests on a column before the screen follows it.
inline constexpr int kScreenFollowRestMs = 300;

// A screen that follows the pointer once it has rested on a column for a moment, and can be moved
// by other means in between. A pointer that passes over the map (on its way to the preview, say)
// moves nothing; the screen moves only after the pointer reached another column and stayed on it
// for kScreenFollowRestMs, so a resting pointer leaves a screen moved by a key where it is; while
// the pointer is elsewhere (nothing), the screen stays.
struct ScreenFollow {
    std::optional<int> restingColumn;   // the pointer's column since it last changed
    std::optional<int> followedColumn;  // the pointer's column when last followed

    // The pointer is over pointerColumn now, or elsewhere (nothing). True when it reached another
    // column of the map: its rest begins now, and Rested is due kScreenFollowRestMs later.
    bool PointerAt(std::optional<int> pointerColumn) {
        if (pointerColumn == restingColumn) {
            return false;
        }
        restingColumn = pointerColumn;
        if (!pointerColumn) {
            followedColumn.reset();  // back at the same column later, it is followed again
            return false;
        }
        return true;
    }

    // The pointer has rested since the last PointerAt that returned true: the screen's new first
    // column, or nothing to leave it as it is.
    std::optional<int> Rested() {
        if (!restingColumn || restingColumn == followedColumn) {
            return std::nullopt;
        }
        followedColumn = restingColumn;
        return ScreenColumnAtPointer(*restingColumn);
    }
};

}  // namespace zmap
