/*
 * Checks the scaled, clipped and unscaled drawing of Canvas by comparing whole canvases pixel for
 * pixel with results worked out in a slower, plainer way. Numbered supplies the source and
 * Backdrop the destination; ReferenceStretch computes the expected picture one destination pixel
 * at a time, and Masked cuts a clipped expectation out of an unclipped drawing. The clipped test
 * therefore relies on the unclipped drawing being right, which the stretch and copy tests check
 * against the reference. Those comparisons start from a fresh Backdrop, so a pixel that should
 * have stayed untouched counts as much as a drawn one.
 */
#include "raster/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace zmap {
namespace {

// A source whose every pixel is different, so a wrong sample shows.
Canvas Numbered(int width, int height) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A pixel names its own coordinates: (3, 2) holds Rgb(3, 2, 0x5a), so a failed
            // comparison can be traced back to the source pixel that was taken.
            canvas.Set(x, y, Rgb(x, y, 0x5a));
        }
    }
    return canvas;
}

// The destination before drawing: also all different, so AND and OR results are checkable.
Canvas Backdrop(int width, int height) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The constant differs from the source's 0x5a so that the three operations can be told
            // apart: Copy leaves 0x5a, And gives 0x42 and Or gives 0xdb. At 60 by 50 the other two
            // arguments stay within 141 to 200 and 0 to 147.
            canvas.Set(x, y, Rgb(200 - x, 3 * y, 0xc3));
        }
    }
    return canvas;
}

// Works on the whole Pixel bit by bit. Copy leaves the switch and shares the final return, which
// ignores the destination.
Pixel Combine(Pixel destination, Pixel source, RasterOp op) {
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

// Straight from the definition: destination pixel (i, j) of the rectangle takes the source
// pixel under its centre, floor((i + 0.5) * from / to), when that pixel exists.
Canvas ReferenceStretch(Canvas destination, const Canvas& source, Rect from, Rect to, RasterOp op) {
    // The destination is a copy of the caller's canvas, so drawing into it is harmless to the
    // caller. A zero or negative target size runs no round of these loops, so the divisions by its
    // width and height below are not reached with zero.
    for (int j = 0; j < to.height; ++j) {
        for (int i = 0; i < to.width; ++i) {
            const int x = to.x + i, y = to.y + j;
            // The halves are doubled away to stay in integers, and the product comes before the
            // division so no fraction is lost early. Shrinking 16 to 2 samples 1 * 16 / 4 = 4 and
            // 3 * 16 / 4 = 12. The start is added after dividing, so a negative one does not
            // disturb the rounding down.
            const long sx = from.x + (2L * i + 1) * from.width / (2L * to.width);
            const long sy = from.y + (2L * j + 1) * from.height / (2L * to.height);
            // A pixel without a source is skipped, not filled from the nearest edge. With a source
            // 23 wide, taking 16 columns from 15 on and stretching them to 33, column 16 would
            // sample 15 + 33 * 16 / 66 = 23, so columns 16 to 32 keep the backdrop.
            if (x < 0 || y < 0 || x >= destination.Width() || y >= destination.Height() || sx < 0 ||
                sy < 0 || sx >= source.Width() || sy >= source.Height()) {
                continue;
            }
            destination.Set(x, y,
                            Combine(destination.At(x, y),
                                    source.At(static_cast<int>(sx), static_cast<int>(sy)), op));
        }
    }
    return destination;
}

bool SamePixels(const Canvas& a, const Canvas& b) {
    // The sizes are compared first, so the pixel run is only walked when both canvases have the
    // same length.
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Pixels(), a.Pixels() + a.Width() * a.Height(), b.Pixels());
}

TEST(CanvasStretch, MatchesCentreSamplingEverywhere) {
    const Canvas source = Numbered(23, 17);
    struct Case {
        const char* what;
        Rect from, to;
    };
    // The cases are measured against a source of 23 by 17 and a destination of 60 by 50. That
    // makes the 64-pixel enlargement run off the right and bottom as well, and the 22-row source
    // rectangle ask for five rows that do not exist.
    const std::vector<Case> cases = {
        {"one to one", {0, 0, 16, 16}, {3, 4, 16, 16}},
        {"one to one past the corner", {2, 1, 16, 16}, {-5, -7, 16, 16}},
        {"enlarge 16 to 64", {0, 0, 16, 16}, {1, 2, 64, 64}},
        {"enlarge by odd factors", {0, 0, 16, 22}, {-3, 5, 19, 26}},
        {"shrink 16 to 2", {0, 0, 16, 16}, {7, 9, 2, 2}},
        {"shrink 20 to 6 (a small cursor)", {3, 0, 20, 17}, {10, 10, 6, 6}},
        {"squeeze wide, stretch tall", {0, 0, 23, 4}, {0, 0, 5, 40}},
        {"clipped on all four sides", {0, 0, 23, 17}, {-20, -15, 120, 90}},
        {"source rectangle past the source", {15, 10, 16, 16}, {0, 0, 33, 31}},
        {"source rectangle before the source", {-4, -3, 10, 10}, {2, 2, 25, 15}},
        {"wholly outside", {0, 0, 16, 16}, {70, 0, 16, 16}},
        {"wholly above", {0, 0, 16, 16}, {0, -40, 30, 30}},
    };
    for (const RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Or}) {
        for (const Case& c : cases) {
            Canvas actual = Backdrop(60, 50);
            const Canvas expected = ReferenceStretch(Backdrop(60, 50), source, c.from, c.to, op);
            actual.StretchCopy(source, c.from, c.to, op);
            EXPECT_TRUE(SamePixels(actual, expected)) << c.what << ", op " << static_cast<int>(op);
        }
    }
}

TEST(CanvasStretch, ShrunkenFrameKeepsAllFourSides) {
    // A 20 x 20 picture whose outer 2 pixels are marked, shrunk to 6 x 6: every border pixel of
    // the result comes from the frame and the middle from the inside.
    constexpr Pixel kFrame = Rgb(0, 0, 255), kInside = Rgb(9, 9, 9);
    Canvas picture(20, 20, kInside);
    for (int i = 0; i < 20; ++i) {
        for (int k : {0, 1, 18, 19}) {
            picture.Set(i, k, kFrame);
            picture.Set(k, i, kFrame);
        }
    }
    // Sampling at centres is what keeps the far sides: at edge 6 the last column takes 11 * 20 /
    // 12 = 18, inside the frame, while sampling at left corners would take 5 * 20 / 6 = 16 and
    // lose it. The sizes above 20 check the same when enlarging.
    for (const int edge : {6, 7, 9, 36, 68}) {
        Canvas target(edge, edge, Rgb(1, 1, 1));
        target.StretchCopy(picture, {0, 0, 20, 20}, {0, 0, edge, edge});
        for (int i = 0; i < edge; ++i) {
            EXPECT_EQ(target.At(i, 0), kFrame) << edge;
            EXPECT_EQ(target.At(i, edge - 1), kFrame) << edge;
            EXPECT_EQ(target.At(0, i), kFrame) << edge;
            EXPECT_EQ(target.At(edge - 1, i), kFrame) << edge;
        }
        EXPECT_EQ(target.At(edge / 2, edge / 2), kInside) << edge;
    }
}

TEST(CanvasStretch, EmptyRectanglesDrawNothing) {
    const Canvas source = Numbered(4, 4);
    // Each pair has one zero or negative side, in the source or in the target rectangle; a
    // negative size counts as empty and does not mirror the picture.
    for (const auto& [from, to] :
         std::vector<std::pair<Rect, Rect>>{{{0, 0, 0, 4}, {0, 0, 8, 8}},
                                            {{0, 0, 4, 4}, {0, 0, 0, 8}},
                                            {{0, 0, 4, -1}, {0, 0, 8, 8}},
                                            {{0, 0, 4, 4}, {0, 0, 8, -8}}}) {
        Canvas target = Backdrop(10, 10);
        target.StretchCopy(source, from, to);
        EXPECT_TRUE(SamePixels(target, Backdrop(10, 10)));
    }
    Canvas target = Backdrop(10, 10);
    // Here both rectangles have a size and only the source is empty, so checking the rectangles
    // alone would not be enough.
    target.StretchCopy(Canvas(), {0, 0, 4, 4}, {0, 0, 8, 8});
    EXPECT_TRUE(SamePixels(target, Backdrop(10, 10)));
}

// Only the pixels inside the clip change, and those take the unclipped result's values.
Canvas Masked(const Canvas& inside, const Canvas& outside, Rect clip) {
    Canvas result = outside;
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            // The right and bottom bounds are exclusive: the clip {5, 6, 20, 13} admits columns 5
            // to 24 and rows 6 to 18, and a width of 0 admits nothing.
            if (x >= clip.x && y >= clip.y && x < clip.x + clip.width && y < clip.y + clip.height) {
                result.Set(x, y, inside.At(x, y));
            }
        }
    }
    return result;
}

TEST(CanvasClipped, StretchPasteAndFillTouchOnlyTheClip) {
    const Canvas source = Numbered(16, 22);
    const std::vector<Rect> clips = {
        {0, 0, 60, 50},      // the whole canvas
        {5, 6, 20, 13},      // inside
        {-8, -9, 30, 30},    // reaching past the top-left corner
        {40, 30, 100, 100},  // reaching past the bottom-right corner
        {10, 10, 0, 5},      // empty
        {70, 0, 10, 10},     // outside
    };
    const std::vector<Rect> targets = {
        {3, 4, 16, 22},    // one to one
        {-5, -7, 16, 22},  // one to one past the corner
        {7, 9, 2, 3},      // shrunk
        {1, 2, 64, 88},    // enlarged past the canvas
        {18, 0, 5, 7},     // odd factors
    };
    for (const Rect& clip : clips) {
        for (const Rect& to : targets) {
            for (const RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Or}) {
                Canvas whole = Backdrop(60, 50);
                whole.StretchCopy(source, {0, 0, 16, 22}, to, op);
                Canvas clipped = Backdrop(60, 50);
                // The clip must not change the scale or the sampling: the source position still
                // follows from the full target rectangle, or the pixels inside would differ from
                // the unclipped drawing.
                clipped.StretchCopy(source, {0, 0, 16, 22}, to, clip, op);
                EXPECT_TRUE(SamePixels(clipped, Masked(whole, Backdrop(60, 50), clip)))
                    << "stretch to " << to.x << "," << to.y << " " << to.width << "x" << to.height
                    << " clip " << clip.x << "," << clip.y << " op " << static_cast<int>(op);
            }
            Canvas copied = Backdrop(60, 50);
            // Paste has no operation and no source rectangle, so it is held against a plain Copy
            // of the full 16 by 22 source. Only the position of the target is used here, not its
            // size.
            copied.Copy(source, 0, 0, 16, 22, to.x, to.y);
            Canvas pasted = Backdrop(60, 50);
            pasted.Paste(source, to.x, to.y, clip);
            EXPECT_TRUE(SamePixels(pasted, Masked(copied, Backdrop(60, 50), clip)))
                << "paste at " << to.x << "," << to.y << " clip " << clip.x << "," << clip.y;
        }
        Canvas filled = Backdrop(60, 50);
        filled.Fill(clip, Rgb(7, 8, 9));
        EXPECT_TRUE(
            SamePixels(filled, Masked(Canvas(60, 50, Rgb(7, 8, 9)), Backdrop(60, 50), clip)))
            << "fill " << clip.x << "," << clip.y;
    }
}

TEST(CanvasCopy, ClipsAtEveryEdgeOfBothCanvases) {
    const Canvas source = Numbered(8, 6);
    struct Case {
        int sx, sy, width, height, dx, dy;
    };
    // Clipping at the source's start must also shift the destination: from (-2, -1) to (0, 0),
    // source pixel (0, 0) lands at (2, 1). From (5, 4) only 3 by 2 pixels exist, and they fill the
    // destination's columns 7 to 9 and rows 8 to 9.
    for (const Case c : std::vector<Case>{{0, 0, 8, 6, 2, 3},
                                          {0, 0, 8, 6, -3, -2},
                                          {-2, -1, 8, 6, 0, 0},
                                          {5, 4, 8, 6, 7, 8},
                                          {0, 0, 30, 30, 0, 0},
                                          {0, 0, 8, 6, 12, 0}}) {
        for (const RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Or}) {
            Canvas actual = Backdrop(12, 10);
            actual.Copy(source, c.sx, c.sy, c.width, c.height, c.dx, c.dy, op);
            // An unscaled copy is a stretch whose rectangles have the same size.
            const Canvas expected =
                ReferenceStretch(Backdrop(12, 10), source, {c.sx, c.sy, c.width, c.height},
                                 {c.dx, c.dy, c.width, c.height}, op);
            EXPECT_TRUE(SamePixels(actual, expected))
                << c.sx << "," << c.sy << " -> " << c.dx << "," << c.dy;
        }
    }
}

}  // namespace
}  // namespace zmap
