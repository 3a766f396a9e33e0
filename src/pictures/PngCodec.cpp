/*
 * Decodes PNG bytes held in memory into a Canvas, and encodes rows of pixels into PNG bytes, with
 * libpng reading and writing through callbacks instead of files. Decoding is one call: the
 * signature is checked, the image is converted to packed RGB rows, and these become the pixels of
 * a new canvas. Encoding is spread over calls: the constructor writes the header, each row is
 * packed and compressed as it comes, and Finish closes the file once the row count matches. A
 * writer that has failed stays failed.
 */
#include "pictures/PngCodec.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace zmap {

namespace {

// libpng reports a fatal fault by calling its error function, which must not return: it jumps
// back to the setjmp of the call that was under way. Nothing with a destructor may live
// between that setjmp and the libpng call, so every buffer is made before it.
struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
    std::string error;
};

void ReadFromBytes(png_structp png, png_bytep to, png_size_t count) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    // Comparing with what is left cannot wrap, since at never passes the size. With 100 bytes and
    // at 96, a request for 8 exceeds the remaining 4 and ends the decode before anything is
    // copied.
    if (count > reader->bytes.size() - reader->at) {
        png_error(png, "the file ends early");
    }
    std::memcpy(to, reader->bytes.data() + reader->at, count);
    reader->at += count;
}

// Serves reader and writer alike, as both register a std::string as the error pointer. The text is
// copied before the jump, so the caller can still quote it after the libpng structs are destroyed.
void RecordError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

Pixel Opaque(const png_byte* rgb) {
    return Rgb(rgb[0], rgb[1], rgb[2]);
}

// Runs the decode proper; false with error set on any fault. The caller owns png and info.
bool DecodeInto(png_structp png, png_infop info, Reader& reader, std::vector<png_byte>& rows,
                std::vector<png_bytep>& rowPointers, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_read_fn(png, &reader, ReadFromBytes);
    png_set_user_limits(png, kMaxDecodedSide, kMaxDecodedSide);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    // Every form becomes 8-bit RGB without alpha: the pictures are opaque.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    // Applies the conversions requested above to info, so the row size checked next is that of the
    // converted rows: a picture 100 wide must give 300 bytes, or the row pointers below would be
    // spaced wrongly.
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 3) {
        png_error(png, "an unexpected pixel layout");
    }
    // The sizes are bounded by the user limits, so this is at most 4096 x 4096 x 3 bytes.
    rows.resize(static_cast<std::size_t>(width) * height * 3);
    rowPointers.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rowPointers[y] = rows.data() + static_cast<std::size_t>(y) * width * 3;
    }
    png_read_image(png, rowPointers.data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool DecodePng(std::string_view bytes, Canvas& canvas, std::string& error) {
    // The length is tested first because png_sig_cmp reads eight bytes. The reader still starts at
    // 0, as libpng expects to read the signature itself.
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8)) {
        error = "it is no PNG file";
        return false;
    }
    Reader reader{bytes, 0, {}};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader.error, RecordError, IgnoreWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    std::vector<png_byte> rows;
    std::vector<png_bytep> rowPointers;
    png_uint_32 width = 0, height = 0;
    const bool decoded = DecodeInto(png, info, reader, rows, rowPointers, width, height);
    // Freed on success and failure alike; the pixels and the error text live in local buffers, not
    // in the libpng structs.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded) {
        error = "it is damaged (" + reader.error + ")";
        return false;
    }
    Canvas picture(static_cast<int>(width), static_cast<int>(height));
    for (png_uint_32 y = 0; y < height; ++y) {
        for (png_uint_32 x = 0; x < width; ++x) {
            picture.Set(static_cast<int>(x), static_cast<int>(y), Opaque(rowPointers[y] + 3 * x));
        }
    }
    canvas = std::move(picture);
    return true;
}

// libpng keeps the addresses of error and bytes, so they live in this heap object, which stays put
// for the writer's lifetime.
struct PngRowWriter::State {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string bytes;
    std::vector<png_byte> row;
    bool failed = false;
    std::string error;
};

namespace {

void AppendToBytes(png_structp png, png_bytep data, png_size_t count) {
    auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), count);
}

// Given in place of null, for which libpng would fall back to its own flush and treat the string
// as a FILE.
void NoFlush(png_structp) {}

}  // namespace

PngRowWriter::PngRowWriter(int width, int height)
    : state_(std::make_unique<State>()), width_(width), height_(height) {
    State& state = *state_;
    state.row.resize(static_cast<std::size_t>(width) * 3);
    state.png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &state.error, RecordError, IgnoreWarning);
    state.info = state.png != nullptr ? png_create_info_struct(state.png) : nullptr;
    if (state.info == nullptr) {
        state.failed = true;
        error_ = "The picture could not be encoded as PNG: out of memory.";
        return;
    }
    if (setjmp(png_jmpbuf(state.png))) {
        state.failed = true;
        error_ = "The picture could not be encoded as PNG: " + state.error + ".";
        return;
    }
    png_set_write_fn(state.png, &state.bytes, AppendToBytes, NoFlush);
    png_set_IHDR(state.png, state.info, static_cast<png_uint_32>(width),
                 static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state.png, state.info);
}

PngRowWriter::~PngRowWriter() {
    png_destroy_write_struct(&state_->png, &state_->info);
}

bool PngRowWriter::WriteRow(const Pixel* pixels) {
    State& state = *state_;
    if (state.failed || written_ >= height_) {
        return !state.failed;
    }
    png_byte* to = state.row.data();
    for (int x = 0; x < width_; ++x, to += 3) {
        // The casts keep the low byte of each shift: 0xff102030 is stored as 0x10, 0x20, 0x30,
        // without the alpha.
        to[0] = static_cast<png_byte>(pixels[x] >> 16);
        to[1] = static_cast<png_byte>(pixels[x] >> 8);
        to[2] = static_cast<png_byte>(pixels[x]);
    }
    // Each call that enters libpng sets its own jump target, since the one set in an earlier call
    // is dead once that function has returned.
    if (setjmp(png_jmpbuf(state.png))) {
        state.failed = true;
        error_ = "The picture could not be encoded as PNG: " + state.error + ".";
        return false;
    }
    png_write_row(state.png, state.row.data());
    ++written_;
    return true;
}

bool PngRowWriter::WriteRows(const Canvas& band, int rows) {
    for (int y = 0; y < rows && y < band.Height(); ++y) {
        // Steps by the band's width while WriteRow reads the picture's, so the two must be equal.
        if (!WriteRow(band.Pixels() + static_cast<std::size_t>(y) * band.Width())) {
            return false;
        }
    }
    return !state_->failed;
}

std::string PngRowWriter::Finish() {
    State& state = *state_;
    if (!state.failed && written_ != height_) {
        error_ = "The picture could not be encoded as PNG: " + std::to_string(written_) +
                 " of its " + std::to_string(height_) + " rows were given.";
        return {};
    }
    if (state.failed) {
        return {};
    }
    if (setjmp(png_jmpbuf(state.png))) {
        state.failed = true;
        error_ = "The picture could not be encoded as PNG: " + state.error + ".";
        return {};
    }
    png_write_end(state.png, state.info);
    return std::move(state.bytes);
}

}  // namespace zmap
