#include "raster/Canvas.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zmap {

namespace {

template <RasterOp Op>
inline Pixel Apply(Pixel destination, Pixel source) {
    if constexpr (Op == RasterOp::And) {
        return destination & source;
    } else if constexpr (Op == RasterOp::Or) {
        return destination | source;
    } else {
        return source;
    }
}

// Map cells are short runs (2 to 64 pixels), where a call to memcpy per row costs more than
// the copy itself; the compiler must not turn the short loop back into such a call.
#if defined(__clang__)
#define ZMAP_NO_MEMCPY_CALLS __attribute__((no_builtin("memcpy", "memmove")))
#elif defined(__GNUC__)
#define ZMAP_NO_MEMCPY_CALLS __attribute__((optimize("no-tree-loop-distribute-patterns")))
#else
#define ZMAP_NO_MEMCPY_CALLS
#endif

ZMAP_NO_MEMCPY_CALLS inline void CopyShortRun(Pixel* __restrict to, const Pixel* __restrict from,
                                              int count) {
    for (int i = 0; i < count; ++i) {
        to[i] = from[i];
    }
}

template <RasterOp Op>
ZMAP_NO_MEMCPY_CALLS void CombineRow(Pixel* __restrict to, const Pixel* __restrict from,
                                     int count) {
    if constexpr (Op == RasterOp::Copy) {
        constexpr int kShortRun = 64;
        if (count <= kShortRun) {
            CopyShortRun(to, from, count);
        } else {
            std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(Pixel));
        }
    } else {
        for (int i = 0; i < count; ++i) {
            to[i] = Apply<Op>(to[i], from[i]);
        }
    }
}

// A block of rows; the strides are taken once, as the stores could otherwise alias them.
template <RasterOp Op>
ZMAP_NO_MEMCPY_CALLS void CombineRows(Pixel* to, int toStride, const Pixel* from, int fromStride,
                                      int width, int height) {
    const std::size_t toStep = static_cast<std::size_t>(toStride);
    const std::size_t fromStep = static_cast<std::size_t>(fromStride);
    for (int row = 0; row < height; ++row, to += toStep, from += fromStep) {
        CombineRow<Op>(to, from, width);
    }
}

// Nearest-pixel sampling along one axis: destination pixel i (counted from the start of the
// destination rectangle) takes source pixel fromStart + floor((i + 0.5) * fromLength /
// toLength), the source pixel under the destination pixel's centre. Stepping keeps the
// quotient and remainder of (2i + 1) * fromLength / (2 * toLength) in integers, with no
// division per pixel.
class AxisSampler {
  public:
    AxisSampler(long long first, int fromStart, int fromLength, int toLength)
        : denominator_(2LL * toLength),
          stepQuotient_(2LL * fromLength / denominator_),
          stepRemainder_(2LL * fromLength % denominator_) {
        const long long numerator = (2LL * first + 1) * fromLength;
        quotient_ = fromStart + numerator / denominator_;
        remainder_ = numerator % denominator_;
    }

    long long Current() const { return quotient_; }

    void Advance() {
        quotient_ += stepQuotient_;
        remainder_ += stepRemainder_;
        if (remainder_ >= denominator_) {
            remainder_ -= denominator_;
            ++quotient_;
        }
    }

  private:
    long long denominator_, stepQuotient_, stepRemainder_;
    long long quotient_ = 0, remainder_ = 0;
};

// Source column of every destination column of one stretch; most stretches are one cell wide,
// so a small table on the stack serves, and wider ones use the heap.
class ColumnTable {
  public:
    explicit ColumnTable(int count) {
        if (count > static_cast<int>(local_.size())) {
            heap_.resize(static_cast<std::size_t>(count));
            data_ = heap_.data();
        }
    }
    int& operator[](int i) { return data_[i]; }
    const int* Data() const { return data_; }

  private:
    std::array<int, 1024> local_;
    std::vector<int> heap_;
    int* data_ = local_.data();
};

template <RasterOp Op>
ZMAP_NO_MEMCPY_CALLS void StretchRows(Pixel* pixels, int width, const Canvas& source,
                                      const Rect& from, const Rect& to, int left, int right,
                                      int top, int bottom) {
    // The source columns, trimmed at both ends to those that exist in the source; sampling is
    // monotonic, so the columns that exist form one run.
    ColumnTable columns(right - left);
    int begin = 0, end = 0;
    {
        AxisSampler sampler(static_cast<long long>(left) - to.x, from.x, from.width, to.width);
        int count = 0;
        for (int x = left; x < right; ++x, sampler.Advance()) {
            const long long column = sampler.Current();
            if (column < 0) {
                begin = ++count;
                continue;
            }
            if (column >= source.Width()) {
                break;
            }
            columns[count++] = static_cast<int>(column);
        }
        end = count;
    }
    if (begin >= end) {
        return;
    }
    const int runLeft = left + begin;
    const int runLength = end - begin;
    const int* columnOf = columns.Data() + begin;
    // A contiguous source run (1:1 horizontally) combines whole rows at once.
    const bool contiguous = columnOf[runLength - 1] - columnOf[0] == runLength - 1;

    AxisSampler rows(static_cast<long long>(top) - to.y, from.y, from.height, to.height);
    long long previousSourceRow = -1;
    const Pixel* previousRow = nullptr;
    for (int y = top; y < bottom; ++y, rows.Advance()) {
        const long long sourceRow = rows.Current();
        if (sourceRow < 0 || sourceRow >= source.Height()) {
            continue;
        }
        Pixel* row = pixels + static_cast<std::size_t>(y) * width + runLeft;
        if constexpr (Op == RasterOp::Copy) {
            // Enlarging repeats source rows: the row just written is the same again.
            if (sourceRow == previousSourceRow) {
                std::memcpy(row, previousRow, static_cast<std::size_t>(runLength) * sizeof(Pixel));
                previousRow = row;
                continue;
            }
        }
        const Pixel* sourcePixels =
            source.Pixels() + static_cast<std::size_t>(sourceRow) * source.Width();
        if (contiguous) {
            CombineRow<Op>(row, sourcePixels + columnOf[0], runLength);
        } else {
            for (int i = 0; i < runLength; ++i) {
                row[i] = Apply<Op>(row[i], sourcePixels[columnOf[i]]);
            }
        }
        previousSourceRow = sourceRow;
        previousRow = row;
    }
}

}  // namespace

Canvas::Canvas(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Canvas::Clear(Pixel colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

ZMAP_NO_MEMCPY_CALLS void Canvas::Copy(const Canvas& source, int sx, int sy, int width, int height,
                                       int dx, int dy, RasterOp op) {
    // Clip against the source, then against the destination, moving both origins together.
    if (sx < 0) {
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
    width = std::min({width, source.width_ - sx, width_ - dx});
    height = std::min({height, source.height_ - sy, height_ - dy});
    if (width <= 0 || height <= 0) {
        return;
    }
    const Pixel* from = source.pixels_.data() + static_cast<std::size_t>(sy) * source.width_ + sx;
    Pixel* to = pixels_.data() + static_cast<std::size_t>(dy) * width_ + dx;
    switch (op) {
        case RasterOp::Copy:
            CombineRows<RasterOp::Copy>(to, width_, from, source.width_, width, height);
            break;
        case RasterOp::And:
            CombineRows<RasterOp::And>(to, width_, from, source.width_, width, height);
            break;
        case RasterOp::Or:
            CombineRows<RasterOp::Or>(to, width_, from, source.width_, width, height);
            break;
    }
}

void Canvas::StretchCopy(const Canvas& source, Rect from, Rect to, RasterOp op) {
    StretchCopy(source, from, to, {0, 0, width_, height_}, op);
}

void Canvas::StretchCopy(const Canvas& source, Rect from, Rect to, Rect clip, RasterOp op) {
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) {
        return;
    }
    // The pixels to touch: the destination rectangle within the clip within the canvas. Clip
    // in 64 bits so a rectangle near the integer limits cannot overflow.
    const auto endOf = [](const Rect& r, bool horizontal) {
        return horizontal ? static_cast<long long>(r.x) + r.width
                          : static_cast<long long>(r.y) + r.height;
    };
    const int left = static_cast<int>(std::max<long long>({to.x, clip.x, 0}));
    const int top = static_cast<int>(std::max<long long>({to.y, clip.y, 0}));
    const int right = static_cast<int>(
        std::min<long long>({endOf(to, true), endOf(clip, true), static_cast<long long>(width_)}));
    const int bottom = static_cast<int>(std::min<long long>(
        {endOf(to, false), endOf(clip, false), static_cast<long long>(height_)}));
    if (left >= right || top >= bottom) {
        return;
    }
    if (from.width == to.width && from.height == to.height) {
        // One to one: every destination pixel samples the source pixel at the same offset.
        Copy(source, from.x + (left - to.x), from.y + (top - to.y), right - left, bottom - top,
             left, top, op);
        return;
    }
    switch (op) {
        case RasterOp::Copy:
            StretchRows<RasterOp::Copy>(pixels_.data(), width_, source, from, to, left, right, top,
                                        bottom);
            break;
        case RasterOp::And:
            StretchRows<RasterOp::And>(pixels_.data(), width_, source, from, to, left, right, top,
                                       bottom);
            break;
        case RasterOp::Or:
            StretchRows<RasterOp::Or>(pixels_.data(), width_, source, from, to, left, right, top,
                                      bottom);
            break;
    }
}

ZMAP_NO_MEMCPY_CALLS void Canvas::Paste(const Canvas& source, int dx, int dy, Rect clip) {
    const int left = std::max({dx, clip.x, 0});
    const int top = std::max({dy, clip.y, 0});
    const long long right = std::min<long long>({static_cast<long long>(dx) + source.width_,
                                                 static_cast<long long>(clip.x) + clip.width,
                                                 static_cast<long long>(width_)});
    const long long bottom = std::min<long long>({static_cast<long long>(dy) + source.height_,
                                                  static_cast<long long>(clip.y) + clip.height,
                                                  static_cast<long long>(height_)});
    if (left >= right || top >= bottom) {
        return;
    }
    const int count = static_cast<int>(right - left);
    const int rows = static_cast<int>(bottom - top);
    const Pixel* from =
        source.pixels_.data() + static_cast<std::size_t>(top - dy) * source.width_ + (left - dx);
    Pixel* to = pixels_.data() + static_cast<std::size_t>(top) * width_ + left;
    CombineRows<RasterOp::Copy>(to, width_, from, source.width_, count, rows);
}

ZMAP_NO_MEMCPY_CALLS void Canvas::Fill(Rect area, Pixel colour) {
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const long long right =
        std::min(static_cast<long long>(area.x) + area.width, static_cast<long long>(width_));
    const long long bottom =
        std::min(static_cast<long long>(area.y) + area.height, static_cast<long long>(height_));
    if (left >= right || top >= bottom) {
        return;
    }
    // The first row is filled pixel by pixel and then copied to the others: long copies take
    // the processor's fast string moves, which a fill of 32-bit pixels does not.
    const std::size_t count = static_cast<std::size_t>(right - left);
    const Pixel* first = pixels_.data() + static_cast<std::size_t>(top) * width_ + left;
    std::fill_n(pixels_.data() + static_cast<std::size_t>(top) * width_ + left, count, colour);
    for (long long y = top + 1; y < bottom; ++y) {
        Pixel* row = pixels_.data() + static_cast<std::size_t>(y) * width_ + left;
        CombineRow<RasterOp::Copy>(row, first, static_cast<int>(count));
    }
}

}  // namespace zmap
