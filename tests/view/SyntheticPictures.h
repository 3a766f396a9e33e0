#pragma once

#include <cstddef>
#include <optional>

#include "model/TileCatalogue.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"

namespace zmap::test_support {

// Each palette slot is a plain picture of its catalogue size in a colour of its own, so a test
// can tell exactly which slot covers which pixels.
constexpr Pixel TileColour(int slot) {
    return Rgb(1, slot + 1, 7);
}

// Scroll bar parts, each a plain colour of its own.
inline constexpr Pixel kLeftUp = Rgb(10, 0, 1), kLeftDown = Rgb(10, 0, 2);
inline constexpr Pixel kRightUp = Rgb(10, 0, 3), kRightDown = Rgb(10, 0, 4);
inline constexpr Pixel kUpUp = Rgb(10, 0, 5), kUpDown = Rgb(10, 0, 6);
inline constexpr Pixel kDownUp = Rgb(10, 0, 7), kDownDown = Rgb(10, 0, 8);
inline constexpr Pixel kTrack = Rgb(10, 0, 9), kTrackVert = Rgb(10, 0, 10);
inline constexpr Pixel kTabUp = Rgb(10, 0, 11), kTabDown = Rgb(10, 0, 12);
inline constexpr Pixel kTabVertUp = Rgb(10, 0, 13), kTabVertDown = Rgb(10, 0, 14);
inline constexpr Pixel kCorner = Rgb(10, 0, 15);
inline constexpr Pixel kWhite = Rgb(255, 255, 255), kBlack = Rgb(0, 0, 0);
inline constexpr Pixel kBlue = Rgb(0, 0, 255);

// The cursor picture: left half a 2-pixel blue frame around black, right half its mask, a
// black frame around white.
inline Canvas SyntheticCursor() {
    Canvas cursor(40, 20, kBlack);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool frame = x < 2 || x >= 18 || y < 2 || y >= 18;
            cursor.Set(x, y, frame ? kBlue : kBlack);
            cursor.Set(20 + x, y, frame ? kBlack : kWhite);
        }
    }
    return cursor;
}

inline Pictures SyntheticPictures() {
    Pictures pictures;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TileSlot& entry = Catalogue()[static_cast<std::size_t>(slot)];
        pictures.tile[static_cast<std::size_t>(slot)] =
            Canvas(entry.width, entry.height, TileColour(slot));
    }
    pictures.leftArrow = Canvas(20, 20, kLeftUp);
    pictures.leftArrowPressed = Canvas(20, 20, kLeftDown);
    pictures.rightArrow = Canvas(20, 20, kRightUp);
    pictures.rightArrowPressed = Canvas(20, 20, kRightDown);
    pictures.upArrow = Canvas(20, 20, kUpUp);
    pictures.upArrowPressed = Canvas(20, 20, kUpDown);
    pictures.downArrow = Canvas(20, 20, kDownUp);
    pictures.downArrowPressed = Canvas(20, 20, kDownDown);
    pictures.horizontalTrack = Canvas(20, 16, kTrack);
    pictures.verticalTrack = Canvas(20, 20, kTrackVert);
    pictures.horizontalTab = Canvas(114, 20, kTabUp);
    pictures.horizontalTabHot = Canvas(114, 20, kTabDown);
    pictures.verticalTab = Canvas(20, 86, kTabVertUp);
    pictures.verticalTabHot = Canvas(20, 86, kTabVertDown);
    pictures.corner = Canvas(20, 20, kCorner);
    pictures.cursorFrame = SyntheticCursor();
    pictures.beyondLevel = Canvas(3, 3, kBlack);
    pictures.barStrip = Canvas(3, 3, kWhite);
    return pictures;
}

// The smallest rectangle holding every pixel of colour, or nothing when there is none.
inline std::optional<Rect> BoundsOf(const Canvas& canvas, Pixel colour) {
    int left = canvas.Width(), top = canvas.Height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.At(x, y) == colour) {
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return Rect{left, top, right - left + 1, bottom - top + 1};
}

// How many pixels have colour.
inline long CountOf(const Canvas& canvas, Pixel colour) {
    long count = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            count += canvas.At(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// The pixels of colour form exactly the rectangle expected (clipped to the canvas).
inline bool IsExactlyRect(const Canvas& canvas, Pixel colour, Rect expected) {
    const std::optional<Rect> bounds = BoundsOf(canvas, colour);
    return bounds && *bounds == expected &&
           CountOf(canvas, colour) == static_cast<long>(expected.width) * expected.height;
}

}  // namespace zmap::test_support
