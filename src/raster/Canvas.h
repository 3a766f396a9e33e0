#pragma once

#include <cstdint>
#include <vector>

namespace zmap {

// 0xffRRGGBB, the layout of QImage::Format_RGB32, so the Qt layer can wrap the pixels unchanged.
using Pixel = uint32_t;

constexpr Pixel Rgb(int red, int green, int blue) {
    return 0xff000000u | (static_cast<Pixel>(red & 0xff) << 16) |
           (static_cast<Pixel>(green & 0xff) << 8) | static_cast<Pixel>(blue & 0xff);
}

enum class RasterOp {
    Copy,  // destination = source
    And,   // destination = destination AND source
    Or,    // destination = destination OR source
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A raster of 32-bit pixels, row by row with no padding. Pictures are canvases too. Every
// operation clips at every edge; negative coordinates and rectangles reaching past an edge are
// allowed, and what lies outside leaves no trace.
class Canvas {
  public:
    Canvas() = default;
    Canvas(int width, int height, Pixel fill = Rgb(0, 0, 0));

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsNull() const { return width_ == 0 || height_ == 0; }
    // The whole canvas as a rectangle at 0,0.
    Rect Bounds() const { return {0, 0, width_, height_}; }

    Pixel* Pixels() { return pixels_.data(); }
    const Pixel* Pixels() const { return pixels_.data(); }
    // Precondition: inside the canvas.
    Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void Set(int x, int y, Pixel p) { pixels_[static_cast<std::size_t>(y) * width_ + x] = p; }

    void Clear(Pixel colour);

    // Unscaled copy of a w x h block from (sx, sy) of source to (dx, dy).
    void Copy(const Canvas& source, int sx, int sy, int width, int height, int dx, int dy,
              RasterOp op = RasterOp::Copy);

    // Scales the source rectangle to the destination rectangle, nearest pixel, no smoothing:
    // each destination pixel takes the source pixel under its centre.
    void StretchCopy(const Canvas& source, Rect from, Rect to, RasterOp op = RasterOp::Copy);

    // The same stretch, touching only the pixels inside clip: every pixel it does touch gets
    // exactly the value the unclipped stretch gives it, so a picture can be drawn in parts.
    void StretchCopy(const Canvas& source, Rect from, Rect to, Rect clip,
                     RasterOp op = RasterOp::Copy);

    // Unscaled copy of the whole source with its top-left corner at (dx, dy), touching only the
    // pixels inside clip. The map's cells come through here thousands of times a frame, so it
    // clips once and then copies whole rows.
    void Paste(const Canvas& source, int dx, int dy, Rect clip);

    // Fills the part of area inside the canvas with colour.
    void Fill(Rect area, Pixel colour);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace zmap
