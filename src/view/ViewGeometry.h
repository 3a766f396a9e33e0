#pragma once

#include <cstdint>

#include "raster/Canvas.h"

namespace zmap {

// At its default size the map box and the off-screen buffer both have an outer size of
// 649 x 280 with a 2-pixel frame, so their drawing surface is 645 x 276. The box grows with
// the window; its surface is never smaller than this.
inline constexpr int kBoxFrame = 2;
inline constexpr int kBoxOuterWidth = 649;
inline constexpr int kBoxOuterHeight = 280;
inline constexpr int kSurfaceWidth = kBoxOuterWidth - 2 * kBoxFrame;
inline constexpr int kSurfaceHeight = kBoxOuterHeight - 2 * kBoxFrame;

inline constexpr int16_t kStandardZoom = 16;  // 100 %
inline constexpr int16_t kMinZoom = 2;
inline constexpr int16_t kMaxZoom = 64;

// The sizes of the scroll bars' parts, whatever the size of the box.
namespace scroll_bar {
inline constexpr int kArrowSize = 20;
inline constexpr int kTrackStart = 20;  // both troughs, after the first arrow
// The troughs of the default box. They fix the default box's scroll ranges (see
// ViewGeometry::MaxScrollX).
inline constexpr int kDefaultHorizontalTrackLength = kSurfaceWidth - 3 * kArrowSize;  // 585
inline constexpr int kDefaultVerticalTrackLength = kSurfaceHeight - 3 * kArrowSize;   // 216
}  // namespace scroll_bar

// Sizes of the scroll tab pictures: the horizontal tab's width and the vertical tab's height.
// They bound the default box's scroll positions: there a tab travels along its trough until it
// meets the far end, one pixel for each unit of ScrollX or ScrollY. MaxScrollX and MaxScrollY
// are those ends; ViewGeometry's are the ranges of every box.
struct TabSizes {
    static constexpr int kDefaultWidth = 114;
    static constexpr int kDefaultHeight = 86;
    int width = kDefaultWidth;
    int height = kDefaultHeight;

    int MaxScrollX() const { return scroll_bar::kDefaultHorizontalTrackLength - width; }
    int MaxScrollY() const { return scroll_bar::kDefaultVerticalTrackLength - height; }

    friend bool operator==(const TabSizes&, const TabSizes&) = default;
};

// The parts of the map box that a pointer can be over, as the mouse handlers tell them apart.
enum class BoxArea : std::uint8_t {
    Map,  // left of the vertical bar and above the horizontal one
    Corner,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    HorizontalTab,
    VerticalTab,
    HorizontalTrough,  // the rest of the horizontal bar, and what lies below or beside it
    VerticalTrough,    // the rest of the vertical bar, and what lies right of it
};

// Where everything of the map box lies for a drawing surface of width x height pixels. The
// horizontal bar runs along the bottom edge below the map area, the vertical one along the
// right edge beside it, the corner box where they meet; each trough starts after a 20-pixel
// arrow and ends before the other arrow. A tab's travel is its trough's length less the tab;
// the scroll range is spread over it, so a larger box moves its tabs further per unit.
// Drawing, hit tests and the view's rules all read these numbers.
struct ViewGeometry {
    int surfaceWidth = kSurfaceWidth;
    int surfaceHeight = kSurfaceHeight;
    TabSizes tabs;
    int zoomSize = kStandardZoom;  // the width of a cell, which the scroll ranges count in

    // The scroll ranges: the largest ScrollX (first column) and ScrollY. In the default box they
    // are the tabs' (471 and 130 with the standard pictures) at every zoom. Along an axis on
    // which the box is larger, the range ends where the level's last column (row) meets the map
    // area's far edge as a whole cell, and it is 0 when the whole level fits: a larger box
    // never scrolls into the black beyond the level.
    int MaxScrollX() const;
    int MaxScrollY() const;

    int MapRight() const { return surfaceWidth - scroll_bar::kArrowSize; }    // 625 by default
    int MapBottom() const { return surfaceHeight - scroll_bar::kArrowSize; }  // 256 by default
    int MapAreaWidth() const { return MapRight(); }
    int MapAreaHeight() const { return MapBottom(); }
    int RightArrowLeft() const { return MapRight() - scroll_bar::kArrowSize; }  // 605
    int DownArrowTop() const { return MapBottom() - scroll_bar::kArrowSize; }   // 236
    int HorizontalTrackLength() const { return RightArrowLeft() - scroll_bar::kTrackStart; }
    int VerticalTrackLength() const { return DownArrowTop() - scroll_bar::kTrackStart; }
    int HorizontalTabTravel() const { return HorizontalTrackLength() - tabs.width; }
    int VerticalTabTravel() const { return VerticalTrackLength() - tabs.height; }

    // Where a tab starts, in pixels from its trough's start, for a scroll position, and the
    // scroll position whose tab starts nearest a pixel offset: the range spread over the tab's
    // travel. In the default box both are the identity; with a range of 0 the tab stays at the
    // start.
    int HorizontalTabOffset(int scrollX) const;
    int VerticalTabOffset(int scrollY) const;
    int ScrollXAtTabOffset(int offset) const;
    int ScrollYAtTabOffset(int offset) const;

    // The parts, as drawn.
    Rect LeftArrow() const { return {0, MapBottom(), kArrow, kArrow}; }
    Rect RightArrow() const { return {RightArrowLeft(), MapBottom(), kArrow, kArrow}; }
    Rect UpArrow() const { return {MapRight(), 0, kArrow, kArrow}; }
    Rect DownArrow() const { return {MapRight(), DownArrowTop(), kArrow, kArrow}; }
    Rect HorizontalTrough() const;
    Rect VerticalTrough() const;
    Rect HorizontalTab(int scrollX) const;
    Rect VerticalTab(int scrollY) const;
    Rect Corner() const { return {MapRight(), MapBottom(), kArrow, kArrow}; }

    // Whether (x, y) lies in the map area: left of the vertical bar and above the horizontal
    // one, the bars' edge lines included, and everything beyond the surface's top and left (a
    // drag goes on there). AreaAt calls these points Map.
    bool InMapArea(double x, double y) const { return x <= MapRight() && y <= MapBottom(); }
    // Whether a pointer at (x, y) is over the map area: the points AreaAt calls Map that lie on
    // the surface, so that the box's keys (the eyedropper, the cursor that follows the view)
    // and the mouse agree on every edge.
    bool PointerOverMap(double x, double y) const { return x >= 0 && y >= 0 && InMapArea(x, y); }

    // The part under the point (x, y) of the surface, for a view scrolled to (scrollX,
    // scrollY). Points outside the surface count too, as a drag goes on outside the box: an
    // arrow, for example, reaches as far as the pointer can go beyond its corner of the box.
    // Where parts overlap, the first of corner, arrows (left, right, up, down) and tabs
    // (horizontal, vertical) wins.
    BoxArea AreaAt(double x, double y, int scrollX, int scrollY) const;

    friend bool operator==(const ViewGeometry&, const ViewGeometry&) = default;

  private:
    static constexpr int kArrow = scroll_bar::kArrowSize;
};

}  // namespace zmap
