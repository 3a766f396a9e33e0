// zmap screen and zmap greys: what the calculator's four-grey screen shows of a level.

#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "cli/PictureOutput.h"
#include "model/TileCatalogue.h"
#include "view/CalcScreen.h"
#include "view/GreyLookalikes.h"

namespace zmap::cli {

namespace {

// A whole decimal number from low to high, nothing else (no sign but '-', no blanks).
std::optional<int> WholeNumber(const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

struct ScreenRequest {
    std::string map, out;
    ScreenOptions screen;
    Pixel background = Rgb(255, 255, 255);
};

// Parses MAP OUT [--column N] [--scale S] [--bg COLOUR] [--colour], the options in any order
// after the command; on a usage error prints what is wrong and returns nothing.
std::optional<ScreenRequest> ParseScreen(const Arguments& args, std::ostream& err) {
    ScreenRequest request;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--colour") {
            request.screen.colour = true;
            continue;
        }
        if (arg != "--column" && arg != "--scale" && arg != "--bg") {
            positional.push_back(arg);
            continue;
        }
        if (i + 1 == args.size()) {
            err << "zmap: " << arg << " needs a value\n";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--column") {
            const std::optional<int> column = WholeNumber(value, 0, kLastScreenColumn);
            if (!column) {
                err << "zmap: --column takes a column from 0 to 500, not '" << value << "'\n";
                return std::nullopt;
            }
            request.screen.column = *column;
        } else if (arg == "--scale") {
            const std::optional<int> scale = WholeNumber(value, kMinScreenScale, kMaxScreenScale);
            if (!scale) {
                err << "zmap: --scale takes 1, 2, 3 or 4, not '" << value << "'\n";
                return std::nullopt;
            }
            request.screen.scale = *scale;
        } else {
            const std::optional<Pixel> colour = BackgroundOption(value, err);
            if (!colour) {
                return std::nullopt;
            }
            request.background = *colour;
        }
    }
    if (positional.size() != 2) {
        return std::nullopt;
    }
    request.map = positional[0];
    request.out = positional[1];
    return request;
}

}  // namespace

int RunScreen(const Arguments& args, std::ostream&, std::ostream& err) {
    const std::optional<ScreenRequest> request = ParseScreen(args, err);
    if (!request) {
        return kUsage;
    }
    Map grid;
    Pictures pictures;
    if (!LoadLevel(request->map, grid, pictures, err)) {
        return kFailed;
    }
    const Canvas screen = CalcScreen(grid, pictures, request->background, request->screen);
    return WritePng(screen, request->out, err) ? kOk : kFailed;
}

// Prints, one tab-separated line each, first every pair of palette pieces that look alike in
// grey, then every such pair that the map puts into neighbouring cells:
//   alike   SLOT_A  SLOT_B  DIFFERING/PIXELS  NAME_A  NAME_B
//   beside  SLOT_A  SLOT_B  COLUMN,COLUMN...  NAME_A  NAME_B
int RunGreys(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        return kUsage;
    }
    Map grid;
    Pictures pictures;
    if (!LoadLevel(args[0], grid, pictures, err)) {
        return kFailed;
    }
    const std::vector<GreyLookalike> lookalikes = FindGreyLookalikes(pictures);
    for (const GreyLookalike& pair : lookalikes) {
        out << "alike\t" << pair.first << '\t' << pair.second << '\t' << pair.differing << '/'
            << pair.pixels << '\t' << PieceName(pair.first) << '\t' << PieceName(pair.second)
            << '\n';
    }
    for (const LookalikesInLevel& used : LookalikesSideBySide(grid, lookalikes)) {
        out << "beside\t" << used.pair.first << '\t' << used.pair.second << '\t';
        const char* separator = "";
        for (const int column : used.Columns()) {
            out << separator << column;
            separator = ",";
        }
        out << '\t' << PieceName(used.pair.first) << '\t' << PieceName(used.pair.second) << '\n';
    }
    return FinishOutput(out, err);
}

}  // namespace zmap::cli
