// zmap render: the whole level drawn by the map view's cell rules into a PNG.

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

constexpr int kMinPercent = 13;
constexpr int kMaxPercent = 400;

// A percentage as the zoom prompt reads one: a decimal number rounded to a whole percent,
// halves to even, then percent / 100 x 16 rounded the same way. Nothing for text that is not
// a number or a percentage outside 13..400.
std::optional<int> ZoomFromPercent(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    const double percent = std::nearbyint(value);
    if (percent < kMinPercent || percent > kMaxPercent) {
        return std::nullopt;
    }
    return static_cast<int>(std::nearbyint(percent / 100.0 * 16.0));
}

struct RenderOptions {
    std::string map, out;
    int zoom = 16;
    Pixel background = Rgb(255, 255, 255);
};

// Parses MAP OUT [--zoom PERCENT] [--bg COLOUR], the options in any order after the command;
// on a usage error prints what is wrong and returns nothing.
std::optional<RenderOptions> Parse(const Arguments& args, std::ostream& err) {
    RenderOptions options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--zoom" || arg == "--bg") {
            if (i + 1 == args.size()) {
                err << "zmap: " << arg << " needs a value\n";
                return std::nullopt;
            }
            const std::string& value = args[++i];
            if (arg == "--zoom") {
                const std::optional<int> zoom = ZoomFromPercent(value);
                if (!zoom) {
                    err << "zmap: --zoom takes a percentage from 13 to 400, not '" << value
                        << "'\n";
                    return std::nullopt;
                }
                options.zoom = *zoom;
            } else {
                const std::optional<Pixel> colour = BackgroundOption(value, err);
                if (!colour) {
                    return std::nullopt;
                }
                options.background = *colour;
            }
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) {
        return std::nullopt;
    }
    options.map = positional[0];
    options.out = positional[1];
    return options;
}

}  // namespace

int RunRender(const Arguments& args, std::ostream&, std::ostream& err) {
    const std::optional<RenderOptions> options = Parse(args, err);
    if (!options) {
        return kUsage;
    }
    Map grid;
    Pictures pictures;
    if (!LoadLevel(options->map, grid, pictures, err)) {
        return kFailed;
    }
    const Canvas level = RenderLevel(grid, pictures, options->zoom, options->background);
    return WritePng(level, options->out, err) ? kOk : kFailed;
}

}  // namespace zmap::cli
