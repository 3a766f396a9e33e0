#pragma once

#include <vector>

#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/CalcScreen.h"
#include "view/Pictures.h"

namespace zmap {

// The screens a player scrolling through the level meets: one every `step` columns from column
// 0, and the last full screen (column 491) at the end, laid out in rows of five on a light grey
// sheet, each screen's first column written in black digits under it.
inline constexpr int kDefaultSheetStep = 10;
inline constexpr int kMinSheetStep = 1;
inline constexpr int kMaxSheetStep = kLastFullScreenColumn;  // 491: screens 0 and 491 only
inline constexpr int kSheetScreensPerRow = 5;
inline constexpr Pixel kSheetColour = Rgb(224, 224, 224);
inline constexpr Pixel kSheetLabelColour = Rgb(0, 0, 0);

struct ScreenSheetOptions {
    int step = kDefaultSheetStep;
    int scale = 1;  // as ScreenOptions::scale, for the screens, the gaps and the digits
    bool colour = false;
};

// The first columns of the sheet's screens, in order: 0, step, 2 step, ... up to 491, then 491
// unless it came already. A step below 1 counts as 1.
std::vector<int> SheetColumns(int step);

// Where the screen at index (in SheetColumns' order) sits on the sheet.
Rect SheetScreenPlace(int index, int scale);

// The sheet's size in pixels for these options, without drawing it.
Rect SheetBounds(const ScreenSheetOptions& options);

// The whole sheet: each screen exactly as CalcScreen draws it at its column.
Canvas ScreenSheet(const Map& grid, const Pictures& pictures, Pixel background,
                   const ScreenSheetOptions& options);

}  // namespace zmap
