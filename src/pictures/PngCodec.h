#pragma once

#include <csetjmp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "raster/Canvas.h"

namespace zmap {

// PNG files through libpng, without Qt: the pictures are read with it, and zmap writes its
// pictures with it a band of rows at a time, so that a large picture never has to be held
// whole.

// The largest picture DecodePng takes, in pixels a side: far beyond any of ours, small enough
// that a file claiming to be huge is refused before memory is asked for its rows.
inline constexpr int kMaxDecodedSide = 4096;

// Decodes a whole PNG file held in bytes into canvas, as opaque 0xffRRGGBB pixels: any bit
// depth and colour type is taken to 8-bit RGB (grey copied to the three channels, a palette
// looked up) and alpha is dropped, each pixel keeping its stored colour. Fails, saying why and
// leaving canvas untouched, for bytes that are no PNG, a damaged or truncated file, or a
// picture larger than kMaxDecodedSide. Never throws.
bool DecodePng(std::string_view bytes, Canvas& canvas, std::string& error);

// Encodes a picture of width x height opaque pixels into PNG bytes (8-bit RGB, not interlaced),
// taking its rows in order from top to bottom, any number at a time: only those rows and the
// compressed bytes so far are held. After the last row, Finish() gives the whole file.
class PngRowWriter {
  public:
    // Precondition: 0 < width, height <= 2^31 - 1 (PNG's own limit).
    PngRowWriter(int width, int height);
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // The next rows: rows x width pixels from the canvas's top, at most the rows still missing.
    // False (with Error() saying why) once the encoder has failed; further rows are ignored.
    bool WriteRows(const Canvas& band, int rows);
    // The same for one row given as width pixels.
    bool WriteRow(const Pixel* row);

    // The file, once every row was written; empty (with Error()) otherwise.
    std::string Finish();
    const std::string& Error() const { return error_; }

  private:
    struct State;
    std::unique_ptr<State> state_;
    int width_, height_, written_ = 0;
    std::string error_;
};

}  // namespace zmap
