/*
 * Keeps a raster of pixels, stored row after row in one block, and draws into it: fills, rectangle
 * copies, scaled copies and lines one pixel thick. The copies and lines leave out whatever falls
 * outside the canvas, so callers may pass rectangles and endpoints that lie partly or wholly off
 * it. Both copies take a raster operation that merges source and destination, so a mask and an
 * image can be laid over a picture in two calls.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace zmap {

namespace {

inline Pixel Apply(Pixel destination, Pixel source, RasterOp op) {
    switch (op) {
        case RasterOp::And:
            return destination & source;
        case RasterOp::Or:
            return destination | source;
        case RasterOp::Copy:
            break;
    }
    return source;
}

}  // namespace

// A negative size counts as 0 and gives an empty canvas. pixels_ is sized from width_ and height_,
// so the class must declare those two before it.
Canvas::Canvas(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Canvas::Clear(Pixel colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Canvas::Copy(const Canvas& source, int sx, int sy, int width, int height, int dx, int dy,
                  RasterOp op) {
    // Clip against the source, then against the destination, moving both origins together.
    if (sx < 0) {
        // With sx = -3, width = 10 and dx = 5, the three missing source columns are dropped: width
        // becomes 7, dx 8 and sx 0.
        width += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        height += sy;
        dy -= sy;
        sy = 0;
    }
    if (dx < 0) {
        width += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        height += dy;
        sy -= dy;
        dy = 0;
    }
    // Both origins are final and non-negative by now, so only the far edges remain; a rectangle
    // wholly outside gives a size of 0 or less.
    width = std::min({width, source.width_ - sx, width_ - dx});
    height = std::min({height, source.height_ - sy, height_ - dy});
    if (width <= 0 || height <= 0) {
        return;
    }
    for (int row = 0; row < height; ++row) {
        const Pixel* from = source.pixels_.data() + static_cast<std::size_t>(sy + row) * source.width_ + sx;
        Pixel* to = pixels_.data() + static_cast<std::size_t>(dy + row) * width_ + dx;
        if (op == RasterOp::Copy) {
            std::copy_n(from, width, to);
        } else {
            for (int column = 0; column < width; ++column) {
                to[column] = Apply(to[column], from[column], op);
            }
        }
    }
}

void Canvas::StretchCopy(const Canvas& source, Rect from, Rect to, RasterOp op) {
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) {
        return;
    }
    // Only the loop bounds are clipped. Sampling still counts from to.x and to.y, so a rectangle
    // partly off the canvas keeps its scale and alignment.
    const int left = std::max(to.x, 0);
    const int top = std::max(to.y, 0);
    const int right = std::min(to.x + to.width, width_);
    const int bottom = std::min(to.y + to.height, height_);
    if (left >= right || top >= bottom) {
        return;
    }
    // Destination pixel i of the rectangle samples the source at the centre of that pixel:
    // from.x + floor((i + 0.5) * from.width / to.width), in integers.
    const auto sample = [](int i, int fromStart, int fromLength, int toLength) {
        // For 20 source pixels stretched to 36, i = 0 gives 20 / 72 = 0 and i = 35 gives 1420 / 72
        // = 19, so the result stays inside the source span. The 2LL makes the product 64-bit.
        return fromStart + static_cast<int>((2LL * i + 1) * fromLength / (2LL * toLength));
    };
    for (int y = top; y < bottom; ++y) {
        const int sourceY = sample(y - to.y, from.y, from.height, to.height);
        // Where the sample falls outside the source, the destination keeps its pixel.
        if (sourceY < 0 || sourceY >= source.height_) {
            continue;
        }
        Pixel* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
        const Pixel* sourceRow = source.pixels_.data() + static_cast<std::size_t>(sourceY) * source.width_;
        for (int x = left; x < right; ++x) {
            const int sourceX = sample(x - to.x, from.x, from.width, to.width);
            if (sourceX < 0 || sourceX >= source.width_) {
                continue;
            }
            row[x] = Apply(row[x], sourceRow[sourceX], op);
        }
    }
}

void Canvas::DrawLine(float x0, float y0, float x1, float y1, Pixel colour) {
    // Endpoints fall on the nearest pixel; then a plain DDA walks the longer axis.
    const long ax = std::lrint(x0), ay = std::lrint(y0);
    const long bx = std::lrint(x1), by = std::lrint(y1);
    const long steps = std::max(std::labs(bx - ax), std::labs(by - ay));
    for (long i = 0; i <= steps; ++i) {
        // When both endpoints round to the same pixel, steps is 0; the loop still runs once and
        // this avoids 0 / 0.
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / static_cast<double>(steps);
        const long x = std::lrint(static_cast<double>(ax) + t * static_cast<double>(bx - ax));
        const long y = std::lrint(static_cast<double>(ay) + t * static_cast<double>(by - ay));
        if (x >= 0 && x < width_ && y >= 0 && y < height_) {
            Set(static_cast<int>(x), static_cast<int>(y), colour);
        }
    }
}

}  // namespace zmap
