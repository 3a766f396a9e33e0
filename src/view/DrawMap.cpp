#include "view/DrawMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "view/Region.h"

namespace zmap {

namespace {

constexpr int kStandardHeight = 16;

// The black fills reach this far past their corner, well past the view's surface: 200 and
// 600 pixels past the box's outer size.
int FillWidth(const ViewState& view) {
    return view.surfaceWidth + 2 * kBoxFrame + 200;
}
int FillHeight(const ViewState& view) {
    return view.surfaceHeight + 2 * kBoxFrame + 600;
}

// Up to this zoom a slot's picture is scaled once per frame and then pasted into each of its
// cells; above it a frame shows few cells, and scaling each one directly is cheaper.
constexpr int kLargestScaledZoom = 32;

// Every value rounded here is a multiple of 1/16; halves go to the even neighbour.
int Nearest(double value) {
    return static_cast<int>(std::nearbyint(value));
}

class CellPainter {
  public:
    CellPainter(int zoom, Rect clip, Canvas& target, ScaledPictures& scaled)
        : clip_(clip), target_(target), scales_(zoom <= kLargestScaledZoom), scaled_(scaled) {
        ++scaled_.currentFrame;
    }

    void Paint(int slot, const Canvas& picture, const Rect& to) {
        if (to.width == picture.Width() && to.height == picture.Height()) {
            target_.Paste(picture, to.x, to.y, clip_);
        } else if (scales_) {
            target_.Paste(ScaledPicture(slot, picture, to.width, to.height), to.x, to.y, clip_);
        } else {
            target_.StretchCopy(picture, picture.Bounds(), to, clip_);
        }
    }

  private:
    const Canvas& ScaledPicture(int slot, const Canvas& picture, int width, int height) {
        const std::size_t index = static_cast<std::size_t>(slot);
        Canvas& scaled = scaled_.picture[index];
        if (scaled_.frame[index] != scaled_.currentFrame) {
            if (scaled.Width() != width || scaled.Height() != height) {
                scaled = Canvas(width, height);
            }
            // The whole picture stretched over the whole canvas writes every pixel.
            scaled.StretchCopy(picture, picture.Bounds(), scaled.Bounds());
            scaled_.frame[index] = scaled_.currentFrame;
        }
        return scaled;
    }

    Rect clip_;
    Canvas& target_;
    bool scales_;
    ScaledPictures& scaled_;
};

// At a zoom of a few pixels a frame shows thousands of cells, each a handful of pixels, and a
// general copy per cell costs far more than its pixels: there every slot's picture is scaled
// once per frame into a stamp that the cells write pixel by pixel.
constexpr int kLargestStampZoom = 4;
constexpr int kLargestStampHeight = 16;  // taller scaled pictures take the general way

struct Stamp {
    SlotPlacement placement;
    int height = 0;
    std::array<Pixel, static_cast<std::size_t>(kLargestStampZoom) * kLargestStampHeight> pixels;
};

enum class StampState : std::uint8_t { Unmade, Drawn, Skipped, TooTall };

// Scales the slot's picture the way a stretch over its cell rectangle does: the stamp's pixel
// (i, j) is the source pixel under its centre, column floor((2i + 1) * w / (2 * width)) and
// the same for the row.
StampState MakeStamp(int slot, const Canvas& picture, int zoom, Stamp& stamp) {
    if (picture.IsNull()) {
        return StampState::Skipped;  // nothing to sample
    }
    stamp.placement = PlacementOf(slot, picture.Height(), zoom);
    const int width = stamp.placement.width, height = stamp.placement.height;
    if (height <= 0) {
        return StampState::Skipped;  // an empty rectangle draws nothing
    }
    if (height > kLargestStampHeight) {
        return StampState::TooTall;
    }
    stamp.height = height;
    const long long sourceWidth = picture.Width(), sourceHeight = picture.Height();
    for (int j = 0; j < height; ++j) {
        const long long sourceRow = (2LL * j + 1) * sourceHeight / (2LL * height);
        for (int i = 0; i < width; ++i) {
            const long long sourceColumn = (2LL * i + 1) * sourceWidth / (2LL * width);
            stamp.pixels[static_cast<std::size_t>(j * width + i)] =
                picture.At(static_cast<int>(sourceColumn), static_cast<int>(sourceRow));
        }
    }
    return StampState::Drawn;
}

// DrawCellsBelowPixelIn for a zoom of Zoom pixels, at most kLargestStampZoom; a picture that scales
// too tall for a stamp goes through painter.
template <int Zoom>
void DrawStampedCells(const Map& grid, const Pictures& pictures, int firstColumn, int top,
                      int firstDrawn, int lastDrawn, Rect clip, CellPainter& painter,
                      Canvas& target) {
    std::array<Stamp, kSlotCount> stamps;
    std::array<StampState, kSlotCount> state{};
    Pixel* const pixels = target.Pixels();
    const std::size_t stride = static_cast<std::size_t>(target.Width());
    const int clipLeft = clip.x, clipTop = clip.y;
    const int clipRight = clip.x + clip.width, clipBottom = clip.y + clip.height;
    const int16_t* const cells = grid.Cells().data();
    for (int column = firstDrawn; column <= lastDrawn; ++column) {
        const int x0 = Zoom * (column - firstColumn);
        const int xParity = x0 & 1;
        for (int row = kRows - 1; row >= 0; --row) {
            const int slot = cells[row * kColumns + column];
            if (slot < 0 || slot >= kSlotCount) {
                continue;
            }
            const std::size_t index = static_cast<std::size_t>(slot);
            const Stamp& stamp = stamps[index];
            const int y0 = Zoom * row - top;
            if (state[index] != StampState::Drawn) {
                if (state[index] == StampState::Unmade) {
                    state[index] = MakeStamp(slot, pictures.tile[index], Zoom, stamps[index]);
                }
                if (state[index] == StampState::TooTall) {
                    painter.Paint(slot, pictures.tile[index], stamp.placement.At(x0, y0));
                }
                if (state[index] != StampState::Drawn) {
                    continue;
                }
            }
            const int x = x0 + stamp.placement.left[xParity];
            const int y = y0 + stamp.placement.top[y0 & 1];
            const Pixel* from = stamp.pixels.data();
            if (x >= clipLeft && x + Zoom <= clipRight && y >= clipTop &&
                y + stamp.height <= clipBottom) {
                Pixel* to = pixels + static_cast<std::size_t>(y) * stride + x;
                for (int j = 0; j < stamp.height; ++j, to += stride, from += Zoom) {
                    for (int i = 0; i < Zoom; ++i) {
                        to[i] = from[i];
                    }
                }
                continue;
            }
            const int firstI = std::max(0, clipLeft - x), endI = std::min(Zoom, clipRight - x);
            const int firstJ = std::max(0, clipTop - y);
            const int endJ = std::min(stamp.height, clipBottom - y);
            for (int j = firstJ; j < endJ; ++j) {
                Pixel* to = pixels + static_cast<std::size_t>(y + j) * stride + x;
                for (int i = firstI; i < endI; ++i) {
                    to[i] = from[j * Zoom + i];
                }
            }
        }
    }
}

// DrawCells, touching only the pixels inside clip, with the grid's top edge at y = -top: top is
// a pixel row, zoom x firstRow for a view that starts at a whole row.
void DrawCellsBelowPixelIn(const Map& grid, const Pictures& pictures, int zoom, int firstColumn,
                           int top, Rect clip, Canvas& target, ScaledPictures& scaled) {
    if (zoom <= 0) {
        return;  // every rectangle would be empty
    }
    clip = Intersection(clip, target.Bounds());
    if (clip.width <= 0 || clip.height <= 0) {
        return;
    }
    // A cell's picture spans at most [x0, x0 + 2 * zoom) horizontally (slot 59 reaches half a
    // cell into the next column), so only these columns can touch the clip.
    const int firstDrawn = std::max(0, firstColumn + clip.x / zoom - 1);
    const int lastDrawn = std::min(kColumns - 1, firstColumn + (clip.x + clip.width - 1) / zoom);
    CellPainter painter(zoom, clip, target, scaled);
    static_assert(kLargestStampZoom == 4);
    switch (zoom) {
        case 1:
            return DrawStampedCells<1>(grid, pictures, firstColumn, top, firstDrawn, lastDrawn,
                                       clip, painter, target);
        case 2:
            return DrawStampedCells<2>(grid, pictures, firstColumn, top, firstDrawn, lastDrawn,
                                       clip, painter, target);
        case 3:
            return DrawStampedCells<3>(grid, pictures, firstColumn, top, firstDrawn, lastDrawn,
                                       clip, painter, target);
        case 4:
            return DrawStampedCells<4>(grid, pictures, firstColumn, top, firstDrawn, lastDrawn,
                                       clip, painter, target);
        default:
            break;
    }
    std::array<SlotPlacement, kSlotCount> placements;
    std::array<bool, kSlotCount> placed{};
    for (int column = firstDrawn; column <= lastDrawn; ++column) {
        const int x0 = zoom * (column - firstColumn);
        for (int row = kRows - 1; row >= 0; --row) {
            const int slot = grid.Get(row, column);
            if (slot < 0 || slot >= kSlotCount) {
                continue;
            }
            const std::size_t index = static_cast<std::size_t>(slot);
            const Canvas& picture = pictures.tile[index];
            if (picture.IsNull()) {
                continue;  // nothing to sample
            }
            if (!placed[index]) {
                placements[index] = PlacementOf(slot, picture.Height(), zoom);
                placed[index] = true;
            }
            painter.Paint(slot, picture, placements[index].At(x0, zoom * row - top));
        }
    }
}

// Clears to background every pixel of area (a part of the grid's squares, whose top-left
// square is the cell (firstRow, firstColumn) at (0, 0)) except the squares that their own
// cell's picture covers exactly: a plain 16-high picture in its place. Uncovered squares next
// to each other along a row are cleared as one run.
void ClearUncoveredSquares(const Map& grid, const Pictures& pictures, int zoom, int firstColumn,
                           int firstRow, Rect area, Pixel background, Canvas& target) {
    std::array<bool, kSlotCount> covers{};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Canvas& picture = pictures.tile[static_cast<std::size_t>(slot)];
        covers[static_cast<std::size_t>(slot)] =
            slot != kRaisedSlot && !picture.IsNull() && picture.Height() == kStandardHeight;
    }
    // area lies inside target, so the runs are written without clipping: at a small zoom
    // they are a few pixels each, less than a call to clip them would cost.
    Pixel* const pixels = target.Pixels();
    const std::size_t stride = static_cast<std::size_t>(target.Width());
    const auto clearRun = [&](int left, int top, int width, int height) {
        Pixel* to = pixels + static_cast<std::size_t>(top) * stride + left;
        for (int y = 0; y < height; ++y, to += stride) {
            std::fill_n(to, width, background);
        }
    };
    const int right = area.x + area.width, bottom = area.y + area.height;
    const int firstSquareColumn = area.x / zoom, lastSquareColumn = (right - 1) / zoom;
    for (int squareRow = area.y / zoom; squareRow * zoom < bottom; ++squareRow) {
        const int top = std::max(area.y, squareRow * zoom);
        const int height = std::min(bottom, (squareRow + 1) * zoom) - top;
        const int16_t* const cells = grid.Cells().data() + (firstRow + squareRow) * kColumns;
        int runStart = area.x;
        for (int squareColumn = firstSquareColumn; squareColumn <= lastSquareColumn;
             ++squareColumn) {
            const int slot = cells[firstColumn + squareColumn];
            if (slot >= 0 && slot < kSlotCount && covers[static_cast<std::size_t>(slot)]) {
                const int left = std::max(area.x, squareColumn * zoom);
                clearRun(runStart, top, left - runStart, height);
                runStart = std::min(right, (squareColumn + 1) * zoom);
            }
        }
        clearRun(runStart, top, right - runStart, height);
    }
}

}  // namespace

Rect CellRectangle(int slot, int pictureHeight, int row, int column, int zoom, int firstColumn,
                   int firstRow) {
    const int x0 = zoom * (column - firstColumn);
    const int y0 = zoom * (row - firstRow);
    if (pictureHeight == kStandardHeight) {
        return {x0, slot == kRaisedSlot ? y0 - kRaisePixels : y0, zoom, zoom};
    }
    const double z = zoom;
    // The offset is the absolute difference, so short pictures are raised as well.
    const int top = Nearest(y0 - std::abs(pictureHeight - kStandardHeight) * z / 16.0);
    const int height = Nearest(pictureHeight * z / 16.0);
    const int left = slot == kShiftedSlot ? Nearest(x0 + z / 2.0) : x0;
    return {left, top, zoom, height};
}

SlotPlacement PlacementOf(int slot, int pictureHeight, int zoom) {
    // Rounding a half to even commutes with adding an even number, so a corner's offsets
    // depend only on whether it is even or odd: read them off the cell at (0, 0) and, for an
    // odd zoom, the cell at (1, 1), whose corner is (zoom, zoom).
    const Rect even = CellRectangle(slot, pictureHeight, 0, 0, zoom, 0, 0);
    const Rect odd = CellRectangle(slot, pictureHeight, 1, 1, zoom, 0, 0);
    SlotPlacement placement;
    placement.left[0] = even.x;
    placement.top[0] = even.y;
    placement.left[1] = (zoom & 1) != 0 ? odd.x - zoom : even.x;
    placement.top[1] = (zoom & 1) != 0 ? odd.y - zoom : even.y;
    placement.width = even.width;
    placement.height = even.height;
    return placement;
}

void DrawCells(const Map& grid, const Pictures& pictures, int zoom, int firstColumn, int firstRow,
               Canvas& target, ScaledPictures* scaled) {
    ScaledPictures local;
    DrawCellsBelowPixelIn(grid, pictures, zoom, firstColumn, zoom * firstRow, target.Bounds(),
                          target, scaled != nullptr ? *scaled : local);
}

void DrawCellsFromPixelRow(const Map& grid, const Pictures& pictures, int zoom, int firstColumn,
                           int top, Canvas& target) {
    ScaledPictures local;
    DrawCellsBelowPixelIn(grid, pictures, zoom, firstColumn, top, target.Bounds(), target, local);
}

void DrawMap(const Map& grid, const ViewState& view, const Pictures& pictures, Canvas& buffer,
             ScaledPictures* scaled) {
    const int zoom = view.zoomSize;
    const int rowOffset = RowOffset(view.scrollY);
    DrawCells(grid, pictures, zoom, view.scrollX, rowOffset, buffer, scaled);

    // Black below the last row and right of the last column, reaching well past the buffer.
    const Canvas& black = pictures.beyondLevel;
    const int fillWidth = FillWidth(view), fillHeight = FillHeight(view);
    buffer.StretchCopy(black, black.Bounds(),
                       {0, zoom * (kRows - rowOffset), fillWidth, fillHeight});
    buffer.StretchCopy(black, black.Bounds(),
                       {zoom * (kColumns - view.scrollX), 0, fillWidth, fillHeight});
}

void ClearAndDrawMap(const Map& grid, const ViewState& view, const Pictures& pictures,
                     Pixel background, Rect visible, Canvas& buffer, ScaledPictures& scaled) {
    const int zoom = view.zoomSize;
    const int firstColumn = view.scrollX;
    const int rowOffset = RowOffset(view.scrollY);
    // The one pass relies on the black covering everything of the buffer outside the grid's
    // squares, and on those squares starting at the buffer's top-left corner; any other view
    // takes the plain way.
    constexpr int kLargestZoom = 256;
    const int fillWidth = FillWidth(view), fillHeight = FillHeight(view);
    const bool blackCoversTheRest = !pictures.beyondLevel.IsNull() && buffer.Width() <= fillWidth &&
                                    buffer.Height() <= fillHeight;
    const Rect clip = Intersection(visible, buffer.Bounds());
    const Canvas& black = pictures.beyondLevel;
    if (zoom < 1 || zoom > kLargestZoom || firstColumn < 0 || firstColumn > kColumns ||
        rowOffset < 0 || rowOffset > kRows || !blackCoversTheRest) {
        // Cleared, the cells, then the black, as DrawMap draws them.
        buffer.Fill(clip, background);
        DrawCellsBelowPixelIn(grid, pictures, zoom, firstColumn, zoom * rowOffset, clip, buffer,
                              scaled);
        buffer.StretchCopy(black, black.Bounds(),
                           {0, zoom * (kRows - rowOffset), fillWidth, fillHeight}, clip);
        buffer.StretchCopy(black, black.Bounds(),
                           {zoom * (kColumns - firstColumn), 0, fillWidth, fillHeight}, clip);
        return;
    }
    const Rect squares =
        Intersection(clip, {0, 0, zoom * (kColumns - firstColumn), zoom * (kRows - rowOffset)});
    if (squares.width > 0 && squares.height > 0) {
        ClearUncoveredSquares(grid, pictures, zoom, firstColumn, rowOffset, squares, background,
                              buffer);
        DrawCellsBelowPixelIn(grid, pictures, zoom, firstColumn, zoom * rowOffset, squares, buffer,
                              scaled);
    }
    const int gridWidth = zoom * (kColumns - firstColumn), gridHeight = zoom * (kRows - rowOffset);
    buffer.StretchCopy(black, black.Bounds(), {0, gridHeight, fillWidth, fillHeight}, clip);
    buffer.StretchCopy(black, black.Bounds(), {gridWidth, 0, fillWidth, fillHeight}, clip);
}

}  // namespace zmap
