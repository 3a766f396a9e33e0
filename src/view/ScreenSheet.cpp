#include "view/ScreenSheet.h"

#include <algorithm>
#include <array>
#include <string>

namespace zmap {

namespace {

// The labels are a few digits, drawn from this 3 x 5 font rather than through a font engine:
// the command-line tool has no display to ask for fonts, and fixed dots give the same sheet on
// every system. Each row of a digit is three bits, the left dot the highest.
constexpr std::array<std::array<int, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 7, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 1, 1, 1},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
}};
constexpr int kDotPixels = 2;     // a dot is 2 x 2 pixels at scale 1
constexpr int kGapPixels = 8;     // around and between the screens
constexpr int kLabelHeight = 16;  // under each screen: 3 above, 10 digits, 3 below
constexpr int kLabelTop = 3;
constexpr int kDigitAdvance = 4 * kDotPixels;  // three dots and one apart

int Held(int scale) {
    return std::clamp(scale, kMinScreenScale, kMaxScreenScale);
}

void DrawNumber(int number, int x, int y, int scale, Canvas& sheet) {
    const std::string digits = std::to_string(number);
    const int dot = kDotPixels * scale;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto& rows = kDigits[static_cast<std::size_t>(digits[i] - '0')];
        const int left = x + static_cast<int>(i) * kDigitAdvance * scale;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                if ((rows[static_cast<std::size_t>(row)] >> (2 - column) & 1) != 0) {
                    sheet.Fill({left + column * dot, y + row * dot, dot, dot}, kSheetLabelColour);
                }
            }
        }
    }
}

}  // namespace

std::vector<int> SheetColumns(int step) {
    step = std::max(step, kMinSheetStep);
    std::vector<int> columns;
    for (int column = 0; column <= kLastFullScreenColumn; column += step) {
        columns.push_back(column);
    }
    if (columns.back() != kLastFullScreenColumn) {
        columns.push_back(kLastFullScreenColumn);
    }
    return columns;
}

Rect SheetScreenPlace(int index, int scale) {
    scale = Held(scale);
    const int gap = kGapPixels * scale;
    const int width = kScreenWidth * scale, height = kScreenHeight * scale;
    return {gap + index % kSheetScreensPerRow * (width + gap),
            gap + index / kSheetScreensPerRow * (height + kLabelHeight * scale + gap), width,
            height};
}

Rect SheetBounds(const ScreenSheetOptions& options) {
    const int count = static_cast<int>(SheetColumns(options.step).size());
    const int scale = Held(options.scale);
    const int rows = (count + kSheetScreensPerRow - 1) / kSheetScreensPerRow;
    const int gap = kGapPixels * scale;
    return {0, 0, gap + kSheetScreensPerRow * (kScreenWidth * scale + gap),
            gap + rows * ((kScreenHeight + kLabelHeight) * scale + gap)};
}

Canvas ScreenSheet(const Map& grid, const Pictures& pictures, Pixel background,
                   const ScreenSheetOptions& options) {
    const Rect bounds = SheetBounds(options);
    Canvas sheet(bounds.width, bounds.height, kSheetColour);
    const std::vector<int> columns = SheetColumns(options.step);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Rect place = SheetScreenPlace(static_cast<int>(i), options.scale);
        const Canvas screen =
            CalcScreen(grid, pictures, background, {columns[i], options.scale, options.colour});
        sheet.Copy(screen, 0, 0, screen.Width(), screen.Height(), place.x, place.y);
        DrawNumber(columns[i], place.x, place.y + place.height + kLabelTop * Held(options.scale),
                   Held(options.scale), sheet);
    }
    return sheet;
}

}  // namespace zmap
