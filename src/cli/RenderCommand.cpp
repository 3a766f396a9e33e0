// zmap render: the whole level drawn by the map view's cell rules into a PNG, a band of rows
// at a time.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "cli/PictureOutput.h"
#include "view/LevelRender.h"

namespace zmap::cli {

namespace {

constexpr double kMenuMinPercent = 12.5;
constexpr int kMinPercent = 13;
constexpr int kMaxPercent = 400;
// The pixels of one band of the level that is drawn and encoded at a time (1 MiB of them).
constexpr int kBandPixels = 1 << 18;

// A percentage as the zoom prompt reads one: a decimal number rounded to a whole percent,
// halves to even, then percent / 100 x 16 rounded the same way; and 12.5, the smallest zoom
// of the View menu, which that rounding would take to 12. Nothing for text that is not a
// number or a percentage outside 12.5..400.
std::optional<int> ZoomFromPercent(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    if (value == kMenuMinPercent) {
        return 2;  // 12.5 % of 16 pixels
    }
    const double percent = std::nearbyint(value);
    if (percent < kMinPercent || percent > kMaxPercent) {
        return std::nullopt;
    }
    return static_cast<int>(std::nearbyint(percent / 100.0 * 16.0));
}

}  // namespace

int RunRender(const Invocation& call, std::ostream& out, std::ostream& err) {
    int zoom = 16;
    if (const std::optional<std::string> value = call.Value("zoom")) {
        const std::optional<int> percent = ZoomFromPercent(*value);
        if (!percent) {
            err << "zmap: --zoom takes a percentage from 12.5 to 400, not '" << *value << "'\n";
            return kUsage;
        }
        zoom = *percent;
    }
    Pixel background = Rgb(255, 255, 255);
    if (const std::optional<std::string> value = call.Value("bg")) {
        const std::optional<Pixel> colour = BackgroundOption(*value, err);
        if (!colour) {
            return kUsage;
        }
        background = *colour;
    }
    Map grid;
    Pictures pictures;
    if (!LoadLevel(call.operands[0], grid, pictures, err)) {
        return kFailed;
    }
    // Bands of an even number of rows (each starts on an even row, as RenderLevelRows needs),
    // of about kBandPixels pixels: at 400 % a band of 8 rows instead of the level's 1,024.
    const int width = kColumns * zoom, height = kRows * zoom;
    const int bandRows = std::max(2, kBandPixels / width / 2 * 2);
    const auto drawRows = [&](PngRowWriter& writer) {
        for (int top = 0; top < height; top += bandRows) {
            const Canvas band = RenderLevelRows(grid, pictures, zoom, background, top, bandRows);
            if (!writer.WriteRows(band, band.Height())) {
                return;
            }
        }
    };
    return WritePng(width, height, drawRows, call.operands[1], out, err) ? kOk : kFailed;
}

}  // namespace zmap::cli
