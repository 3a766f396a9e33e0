#pragma once

#include <cstdint>

namespace zmap {

// The map box and the off-screen buffer both have an outer size of 649 x 280 with a 2-pixel
// frame, so their drawing surface is 645 x 276.
inline constexpr int kBoxOuterWidth = 649;
inline constexpr int kBoxOuterHeight = 280;
inline constexpr int kSurfaceWidth = 645;
inline constexpr int kSurfaceHeight = 276;

inline constexpr int16_t kStandardZoom = 16;  // 100 %
inline constexpr int16_t kMinZoom = 2;
inline constexpr int16_t kMaxZoom = 64;

// The view's own scroll bars, in the surface's pixels. Drawing and hit tests both read these.
// The horizontal bar lies below the map area, the vertical one right of it; each track starts
// after a 20-pixel arrow and ends before the other arrow. Positions on the right follow the
// box's outer width; the vertical ones are fixed numbers that fit the 276-pixel surface.
namespace scroll_bar {
inline constexpr int kArrowSize = 20;
inline constexpr int kTrackStart = 20;                 // both tracks, after the first arrow
inline constexpr int kMapRight = kBoxOuterWidth - 24;  // the vertical bar starts right of this
inline constexpr int kMapBottom = 256;                 // the horizontal bar starts below this
inline constexpr int kRightArrowLeft = kBoxOuterWidth - 44;  // and the horizontal track ends
inline constexpr int kDownArrowTop = 236;                    // and the vertical track ends
inline constexpr int kHorizontalTrackLength = kRightArrowLeft - kTrackStart;  // W - 64
inline constexpr int kVerticalTrackLength = kDownArrowTop - kTrackStart;      // 216
}  // namespace scroll_bar

// Sizes of the scroll tab pictures: the horizontal tab's width and the vertical tab's height.
// They bound the scroll positions: a tab travels along its track until it meets the far end.
struct TabSizes {
    static constexpr int kDefaultWidth = 114;
    static constexpr int kDefaultHeight = 86;
    int width = kDefaultWidth;
    int height = kDefaultHeight;

    int MaxScrollX() const { return scroll_bar::kHorizontalTrackLength - width; }
    int MaxScrollY() const { return scroll_bar::kVerticalTrackLength - height; }
};

}  // namespace zmap
