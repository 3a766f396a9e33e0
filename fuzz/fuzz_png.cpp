// Arbitrary bytes into the PNG decoder that reads the pictures. It must never crash or leak;
// on success the canvas has the size the file's header gives, within the bound, every pixel
// opaque; on failure the canvas is left as it was. A decoded picture written again with the
// row writer must decode to the same pixels.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pictures/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zmap::Canvas canvas(1, 1, zmap::Rgb(1, 2, 3));
    std::string error;
    if (!zmap::DecodePng(bytes, canvas, error)) {
        if (error.empty() || canvas.Width() != 1 || canvas.At(0, 0) != zmap::Rgb(1, 2, 3)) {
            std::abort();
        }
        return 0;
    }
    if (canvas.IsNull() || canvas.Width() > zmap::kMaxDecodedSide ||
        canvas.Height() > zmap::kMaxDecodedSide) {
        std::abort();
    }
    const std::size_t count = static_cast<std::size_t>(canvas.Width()) * canvas.Height();
    if (!std::all_of(canvas.Pixels(), canvas.Pixels() + count,
                     [](zmap::Pixel p) { return (p >> 24) == 0xffu; })) {
        std::abort();
    }
    zmap::PngRowWriter writer(canvas.Width(), canvas.Height());
    writer.WriteRows(canvas, canvas.Height());
    const std::string again = writer.Finish();
    zmap::Canvas reread;
    if (!zmap::DecodePng(again, reread, error) || reread.Width() != canvas.Width() ||
        reread.Height() != canvas.Height() ||
        !std::equal(canvas.Pixels(), canvas.Pixels() + count, reread.Pixels())) {
        std::abort();
    }
    return 0;
}
